/*
 * Follows customer orders from issue to their end. Orders enter the book through 订单发放逻辑, with
 * scripted draws where the outcome must be known, or are added directly with chosen values. They
 * leave it when 订单期限检测逻辑 lets them lapse or when the player accepts or rejects them on the detail
 * screen. Accepting checks the stock both before the question and at its answer, so several tests
 * change the state between the two.
 */
#include "TradeTest.h"

namespace qm::test {
namespace {

class OrderTest : public TradeTest {
protected:
    static DingDanData& orders() { return *DingDanData::Instance; }
    static DingDanManager& manager() { return *DingDanManager::Instance; }
    static const 订单属性& order(int id) { return *orders().查找订单(id); }
    void AddLine(int type) { items().新增生产线(0, type); }
    // Opens the book and the detail screen of an order.
    void OpenOrder(int id)
    {
        // The call toggles the screen, so calling it on an open book would close it. An open
        // detail screen is closed first for the same reason: picking the row must open it for the
        // new id.
        if (!manager().订单界面->Shown()) Run("call DingDanManager.控制订单界面显示");
        if (manager().订单详情界面->Shown()) Run("call DingDanManager.控制订单详情界面显示");
        Run("row DingDanManager.订单列表父物体 " + std::to_string(id));
    }
};

TEST_F(OrderTest, WithoutAProductionLineNoOrderIsEverIssued)
{
    // Ten days give ten chances of an order, so an empty book is not just the luck of one day's
    // draw.
    Run("hours 240");
    EXPECT_TRUE(orders().订单列表.empty());
    EXPECT_TRUE(LogLines("订单通知：").empty());
}

TEST_F(OrderTest, IssuedOrdersFollowTheLineTypeTheBatchAndThePremium)
{
    struct Case {
        int type;
        int itemIndex;   // among the catalogue items of the type
        int multiple;
        float premium;
        int item, quantity, price;
    };
    const Case cases[] = {
        {生产类型序号::造车类, 3, 500, 0.2f, 物品序号::汽车, 500, 75940},
        {生产类型序号::造车类, 3, 1000, 0.4f, 物品序号::汽车, 1000, 88597},
        {生产类型序号::印刷类, 0, 500, 0.2f, 物品序号::纸张, 10000, 4},
        {生产类型序号::印刷类, 0, 500, 0.4f, 物品序号::纸张, 10000, 5},
        {生产类型序号::农场, 0, 500, 0.2f, 物品序号::水稻, 5000, 12},
        {生产类型序号::农场, 6, 1000, 0.4f, 物品序号::草药, 10000, 14},
        // r × P is 90.99999… exactly but rounds to 91 in single precision.
        {生产类型序号::造车类, 0, 600, 0x1.b26c9ap-3f, 物品序号::轮胎, 600, 520},
    };
    for (const Case& c : cases) {
        // With a single line in the list the type is fixed, and with an empty book the new order
        // is the one at index 0.
        items().生产线列表.clear();
        orders().订单列表.clear();
        AddLine(c.type);
        // The leading 0 lets an order through where a 1 would stop it; the last two values choose
        // the item and the number of batches. The premium is cut to a whole amount: 汽车 at 63284
        // with 0.2 gives 63284 + 12656 = 75940. For 轮胎 at 429 the product must round to 91, giving
        // 520; in double precision it would be cut to 90 and give 519.
        random().ScriptInts({0, 0, c.itemIndex, c.multiple});
        random().ScriptFloats({c.premium});
        manager().订单发放逻辑();
        ASSERT_EQ(orders().订单列表.size(), 1u) << c.item;
        const 订单属性& o = orders().订单列表[0];
        EXPECT_EQ(std::tie(o.物品序号, o.数量, o.单价, o.剩余期限), std::tie(c.item, c.quantity, c.price, DingDanManager::kOrderDays))
            << c.item << " " << c.premium;
    }
    EXPECT_EQ(LogLines("订单通知：").size(), std::size(cases));
    EXPECT_EQ(LogLines("订单通知：")[0], "订单通知：有新的订单待处理！");
}

TEST_F(OrderTest, AFarmLineAsksForFarmGoodsAtTwelveToFourteen)
{
    AddLine(生产类型序号::农场);
    // The draws are left random here, and on a round without an order the inner loop simply checks
    // nothing. The limits are those of a batch of 10 and a price of 10: 500 to 1000 batches, and 2
    // to 4 on top.
    for (int i = 0; i < 200; ++i) {
        orders().订单列表.clear();
        manager().订单发放逻辑();
        for (const 订单属性& o : orders().订单列表) {
            EXPECT_GE(o.物品序号, 物品序号::水稻);
            EXPECT_LE(o.物品序号, 物品序号::草药);
            EXPECT_GE(o.数量, 5000);
            EXPECT_LE(o.数量, 10000);
            EXPECT_EQ(o.数量 % 10, 0);
            EXPECT_GE(o.单价, 12);
            EXPECT_LE(o.单价, 14);
        }
    }
}

TEST_F(OrderTest, IdsComeFromTheCompanyCounterAndAreNeverReused)
{
    AddLine(生产类型序号::农场);
    for (int i = 0; i < 3; ++i) {
        random().ScriptInts({0});
        manager().订单发放逻辑();
    }
    // The order with the highest id is deleted on purpose: numbering from the largest id left in
    // the book would hand out 3 again.
    orders().删除订单(3);
    random().ScriptInts({0});
    manager().订单发放逻辑();
    std::vector<int> ids;
    for (const auto& o : orders().订单列表) ids.push_back(o.序号);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4}));
}

TEST_F(OrderTest, NoOrderOnTheOtherHalfOfTheDaysOrForAControlledGood)
{
    AddLine(生产类型序号::农场);
    random().ScriptInts({1});
    manager().订单发放逻辑();
    EXPECT_TRUE(orders().订单列表.empty());

    player().新增管制(物品序号::水稻);
    // The item draw picks 水稻, the controlled good. The order is dropped as a whole and no other
    // item takes its place.
    random().ScriptInts({0, 0, 0, 500});
    random().ScriptFloats({0.3f});
    manager().订单发放逻辑();
    EXPECT_TRUE(orders().订单列表.empty());
    EXPECT_TRUE(LogLines("订单通知：").empty());
}

TEST_F(OrderTest, TheBookHoldsAtMostTwentyOrders)
{
    AddLine(生产类型序号::农场);
    // With 30 to 49 days left, none of the twenty can lapse in the check below, so only the full
    // book keeps the new order out.
    for (int i = 0; i < 20; ++i) orders().新增订单(物品序号::水稻, 5000, 12, 30 + i);
    random().ScriptInts({0});
    manager().订单期限检测逻辑();
    manager().订单发放逻辑();
    EXPECT_EQ(orders().订单列表.size(), 20u);
    // A full book may leave the scripted 0 undrawn, and it must not reach the later steps.
    random().ClearScript();

    orders().订单列表.front().剩余期限 = 1;   // lapses at the next check
    manager().订单期限检测逻辑();
    EXPECT_EQ(orders().订单列表.size(), 19u);
    random().ScriptInts({0});
    manager().订单发放逻辑();
    EXPECT_EQ(orders().订单列表.size(), 20u);
    EXPECT_EQ(orders().订单列表.back().剩余期限, 60);
}

TEST_F(OrderTest, AnOrderOfDayDShowsOneDayLeftOnDayDPlus59AndIsGoneOnDayDPlus60)
{
    AddLine(生产类型序号::农场);
    random().ScriptInts({0});
    manager().订单发放逻辑();   // day d = 1990/1/1
    ASSERT_EQ(orders().订单列表.size(), 1u);
    const int id = orders().订单列表[0].序号;

    // January and February 1990 have 31 + 28 = 59 days, so day d + 59 is March 1. Other orders may
    // arrive on the way, which is why the order is looked up by its id from here on.
    Run("hours " + std::to_string(59 * 24 + 23));   // 1990/3/1 23:00, day d + 59
    ASSERT_EQ(std::tie(date().月, date().日, date().时), std::make_tuple(3, 1, 23));
    OpenOrder(id);
    const std::string detail = Run("text DingDanManager.订单详情界面_内容显示");
    EXPECT_NE(detail.find("订单剩余期限:<color=blue>1</color>天"), std::string::npos) << detail;
    // Both screens must be closed again, since the clock refuses to run while the book is open.
    Run("call DingDanManager.控制订单详情界面显示\ncall DingDanManager.控制订单界面显示");

    Run("hours 1");   // hour 0 of day d + 60
    EXPECT_EQ(orders().查找订单(id), nullptr);
}

TEST_F(OrderTest, TheOrderScreenStopsTheClock)
{
    // An hour takes 1.0 of frame time. 0.9 is on the timer when the book opens, the 10 spent in it
    // must not count, and 0.05 twice afterwards completes the hour. A timer that had been reset
    // would still show hour 0 at the end.
    Run("frame 0.9\ncall DingDanManager.控制订单界面显示\nframe 5\nframe 5");
    EXPECT_EQ(date().时, 0);
    EXPECT_THROW(Run("hours 1"), headless::DriverError);
    // The timer neither ran nor was reset while the book was open.
    Run("call DingDanManager.控制订单界面显示\nframe 0.05");
    EXPECT_EQ(date().时, 0);
    Run("frame 0.05");
    EXPECT_EQ(date().时, 1);
}

TEST_F(OrderTest, AcceptingDeliversTheWholeQuantityOrNothing)
{
    orders().新增订单(物品序号::水稻, 5000, 13, 60);
    item(物品序号::水稻).数量 = 4999;
    OpenOrder(1);
    EXPECT_EQ(Run("rows DingDanManager.订单列表父物体"), "1\t1\t水稻\t5000\t￥65000\n");
    EXPECT_EQ(Run("text DingDanManager.订单详情界面_内容显示"),
              "订单序号:<color=blue>1</color>\\r\\n订单物品:<color=blue>水稻</color>\\r\\n订单数量:<color=blue>5000</color>"
              "\\r\\n订单单价:<color=blue>￥13</color>\\r\\n订单金额:<color=blue>￥65000</color>"
              "\\r\\n订单剩余期限:<color=blue>60</color>天\\r\\n物品参考单价:<color=blue>￥10</color>"
              "\\r\\n物品仓库数量:<color=blue>4999</color>\n");

    // Refused at the button, and at the answer when the stock fell short after the question.
    Run("call DingDanManager.订单详情界面_同意");
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());
    EXPECT_EQ(Popups(), std::vector<std::string>{"仓库物品数量不足！"});
    // One more unit makes the stock exactly 5000, enough for the question to appear. Taking it
    // away before the answer shows that the stock is checked again, and the refusal leaves stock,
    // funds, order and detail screen as they were.
    items().增加物品(物品序号::水稻, 1);
    Run("call DingDanManager.订单详情界面_同意");
    EXPECT_EQ(game().screen().Canvas().Dialogs()[0].question, "您确定要同意此订单交易吗？");
    items().扣除物品(物品序号::水稻, 1);
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"仓库物品数量不足！"});
    EXPECT_EQ(item(物品序号::水稻).数量, 4999);
    EXPECT_EQ(player().获取公司资金(), 2000000);
    EXPECT_NE(orders().查找订单(1), nullptr);
    EXPECT_TRUE(manager().订单详情界面->Shown());

    items().增加物品(物品序号::水稻, 1);
    Run("call DingDanManager.订单详情界面_同意\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"您同意了此订单！"});
    EXPECT_EQ(item(物品序号::水稻).数量, 0);
    EXPECT_EQ(player().获取公司资金(), 2000000 + 65000);
    EXPECT_EQ(player().获取月生产收入(), Decimal(65000));
    EXPECT_EQ(player().获取年生产收入(), Decimal(65000));
    EXPECT_TRUE(orders().订单列表.empty());
    EXPECT_FALSE(manager().订单详情界面->Shown());
    EXPECT_EQ(Run("rows DingDanManager.订单列表父物体"), "");
}

TEST_F(OrderTest, RejectingCostsNothing)
{
    // Order 1 is for goods never put in stock here, because rejecting must not depend on the
    // stock. The other order keeps its id 2 after the removal.
    orders().新增订单(物品序号::汽车, 500, 80000, 60);
    orders().新增订单(物品序号::水稻, 5000, 12, 60);
    OpenOrder(1);
    Run("call DingDanManager.订单详情界面_拒绝");
    EXPECT_EQ(game().screen().Canvas().Dialogs()[0].question, "您确定要拒绝此订单交易吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"您拒绝了此订单！"});
    EXPECT_EQ(player().获取公司资金(), 2000000);
    EXPECT_EQ(Run("rows DingDanManager.订单列表父物体"), "2\t2\t水稻\t5000\t￥60000\n");
    EXPECT_FALSE(manager().订单详情界面->Shown());
}

TEST_F(OrderTest, AGoneOrderCannotBeAcceptedOrRejectedTwice)
{
    orders().新增订单(物品序号::水稻, 5000, 12, 60);
    // 20000 would cover four deliveries, so the second answer can fail only because the order
    // itself is gone, not for lack of goods.
    item(物品序号::水稻).数量 = 20000;
    OpenOrder(1);
    Run("call DingDanManager.订单详情界面_同意\ncall DingDanManager.订单详情界面_同意\nconfirm");
    Popups();
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"此订单已不存在！"});
    EXPECT_EQ(item(物品序号::水稻).数量, 15000);
    EXPECT_EQ(player().获取公司资金(), 2000000 + 60000);

    // A gone order has no row to pick, so its id is set by hand to open the detail screen on it.
    // The rejection is then refused before any question is asked.
    GameUIManager::Instance->统一序号 = 1;
    Run("call DingDanManager.控制订单详情界面显示\ncall DingDanManager.订单详情界面_拒绝");
    EXPECT_EQ(Popups(), std::vector<std::string>{"此订单已不存在！"});
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());
}

TEST_F(OrderTest, AControlledGoodCannotBeDelivered)
{
    orders().新增订单(物品序号::钻石, 100, 500, 60);
    // The stock matches the order exactly, which leaves the control as the only ground for
    // refusal. The order stays in the book.
    item(物品序号::钻石).数量 = 100;
    player().新增管制(物品序号::钻石);
    OpenOrder(1);
    Run("call DingDanManager.订单详情界面_同意");
    EXPECT_EQ(Popups(), std::vector<std::string>{"此物品正在管制中！"});
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());
    EXPECT_EQ(item(物品序号::钻石).数量, 100);
    EXPECT_NE(orders().查找订单(1), nullptr);
}

} // namespace
} // namespace qm::test
