/*
 * Checks the purchase of raw resources, from the eleven closed orders of a new game to the list
 * and detail screens. In each hourly step an open order draws a supply, which is bought at the bid
 * if the bid reaches the reference price and the funds cover all of it. A target caps the last
 * delivery and closes the order with a log notice; a target of 0 keeps it running until it is
 * stopped. Some tests call the step directly with a scripted supply, others go through the clock.
 */
#include "TradeTest.h"

namespace qm::test {
namespace {

class PurchaseTest : public TradeTest {};

TEST_F(PurchaseTest, ANewGameHasOneClosedOrderPerRawResource)
{
    // Catalogue order, which is not sorted by id. Other tests rely on it: order 1 is 煤炭 (81),
    // order 5 is 钻石 (75) and order 10 is 铁 (78).
    const int expected[11] = {81, 82, 84, 85, 75, 83, 76, 77, 79, 78, 80};
    const auto& list = CaiGouData::Instance->采购列表;
    ASSERT_EQ(list.size(), 11u);
    for (int i = 0; i < 11; ++i) {
        const 采购属性& r = list[static_cast<size_t>(i)];
        EXPECT_EQ(r.序号, i + 1);
        EXPECT_EQ(r.采购序号, expected[i]);
        EXPECT_EQ(std::tie(r.采购数量, r.已采购数量, r.采购出价, r.采购状态), std::make_tuple(0, 0, 0, false));
    }
    EXPECT_EQ(CaiGouData::Instance->获取采购排序序号(物品序号::钻石), 5);
    // Lookups answer 0 when nothing matches, here for an item that is not a raw resource and for a
    // position past the eleventh. That works because positions start at 1.
    EXPECT_EQ(CaiGouData::Instance->获取采购排序序号(物品序号::水稻), 0);
    EXPECT_EQ(CaiGouData::Instance->获取采购序号(12), 0);
    EXPECT_FALSE(CaiGouData::Instance->获取采购状态(0));
}

TEST_F(PurchaseTest, ABidBelowTheReferencePriceNeverBuysAndOneAtItBuysAtTheBid)
{
    StartPurchase(1, "0", "69");   // 煤炭, reference price 70
    Popups();
    Run("hours 10");
    EXPECT_EQ(item(物品序号::煤炭).数量, 0);
    EXPECT_EQ(player().获取公司资金(), 2000000);
    // A bid that is too low fails silently and stays open; the player gets neither a popup nor a
    // log line.
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(LogLines("采购通知：").empty());
    EXPECT_TRUE(purchase(1).采购状态);

    // A running order refuses a second start, so it has to be stopped before the bid can be
    // raised.
    Run("call CaiGouManager.采购详情界面_停止采购\nconfirm");
    StartPurchase(1, "0", "70");
    Run("hours 3");
    const int bought = item(物品序号::煤炭).数量;
    // Hourly supply lies between 60 and 120, so three hours give 180 to 360 units. They cost at
    // most 25200, so the funds never limit the purchase.
    EXPECT_GE(bought, 3 * 60);
    EXPECT_LE(bought, 3 * 120);
    EXPECT_EQ(purchase(1).已采购数量, bought);
    EXPECT_EQ(player().获取公司资金(), 2000000 - 70 * bought);
    EXPECT_EQ(player().获取月生产支出(), Decimal(70 * bought));
    EXPECT_EQ(player().获取年生产支出(), Decimal(70 * bought));
}

TEST_F(PurchaseTest, EveryOpenOrderDrawsItsSupplyInListOrderEvenBelowTheReferencePrice)
{
    StartPurchase(2, "0", "80");   // 石油
    StartPurchase(1, "0", "69");   // 煤炭, one below its reference price, first in the list
    // 煤炭 comes first in the list although it was started second, and it uses up the 100 without
    // buying. If orders with a low bid skipped their draw, 石油 would receive 100 instead of 61.
    random().ScriptInts({100, 61});
    CaiGouManager::Instance->物品采购逻辑();
    EXPECT_EQ(item(物品序号::煤炭).数量, 0);
    EXPECT_EQ(item(物品序号::石油).数量, 61);
}

TEST_F(PurchaseTest, NoPartialDeliveryWhenTheFundsFallShort)
{
    StartPurchase(5, "0", "500");   // 钻石
    Popups();
    // One short of the 50000 that 100 units cost at a bid of 500. The 99 units it could pay for
    // are not bought either.
    player().公司().资金 = 500 * 100 - 1;
    random().ScriptInts({100});
    CaiGouManager::Instance->物品采购逻辑();
    EXPECT_EQ(item(物品序号::钻石).数量, 0);
    EXPECT_EQ(player().获取公司资金(), 49999);
    EXPECT_EQ(player().获取月生产支出(), Decimal(0));
    EXPECT_TRUE(Popups().empty());

    player().公司().资金 = 500 * 100;
    // The failed attempt consumed its draw, so the supply has to be scripted again.
    random().ScriptInts({100});
    CaiGouManager::Instance->物品采购逻辑();
    EXPECT_EQ(item(物品序号::钻石).数量, 100);
    EXPECT_EQ(player().获取公司资金(), 0);
}

TEST_F(PurchaseTest, ATargetOfOneHundredDeliversSeventyThenThirtyAndCloses)
{
    StartPurchase(10, "100", "80");   // 铁
    random().ScriptInts({70});
    CaiGouManager::Instance->物品采购逻辑();
    EXPECT_EQ(purchase(10).已采购数量, 70);
    EXPECT_TRUE(purchase(10).采购状态);

    // The supply of 80 is cut to the 30 still missing from the target, so 100 units are paid for
    // at 80 each, 8000 in all.
    random().ScriptInts({80});
    CaiGouManager::Instance->物品采购逻辑();
    EXPECT_EQ(item(物品序号::铁).数量, 100);
    EXPECT_EQ(player().获取公司资金(), 2000000 - 8000);
    // Reaching the target resets the order completely, so the 100 bought is no longer visible
    // here, only in the stock.
    const 采购属性& r = purchase(10);
    EXPECT_EQ(std::tie(r.采购数量, r.已采购数量, r.采购出价, r.采购状态), std::make_tuple(0, 0, 0, false));
    EXPECT_EQ(LogLines("采购通知："), std::vector<std::string>{"采购通知：<color=blue>铁</color>采购完成！"});
}

TEST_F(PurchaseTest, ATargetOrderDeliversAcrossHoursThroughTheClock)
{
    // One hour brings at most 120, so the order must still be open after it; three hours bring at
    // least 180, so 150 is then certain to be reached.
    StartPurchase(3, "150", "50");   // 木材: at most 120 an hour, at least 60
    Run("hours 1");
    EXPECT_GE(purchase(3).已采购数量, 60);
    EXPECT_TRUE(purchase(3).采购状态);
    Run("hours 2");
    EXPECT_EQ(item(物品序号::木材).数量, 150);
    EXPECT_EQ(player().获取公司资金(), 2000000 - 50 * 150);
    EXPECT_FALSE(purchase(3).采购状态);
    EXPECT_EQ(LogLines("采购通知："), std::vector<std::string>{"采购通知：<color=blue>木材</color>采购完成！"});
}

TEST_F(PurchaseTest, StartAsksAndStopCloses)
{
    // The last argument leaves the question unanswered, so that its text can be checked before
    // confirming.
    StartPurchase(2, "0", "80", false);
    ASSERT_EQ(Dialogs(), 1u);
    EXPECT_EQ(game().screen().Canvas().Dialogs()[0].question, "您确定要开始采购吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"开始采购！"});
    EXPECT_EQ(player().获取公司资金(), 2000000);   // opening costs nothing

    // Starting a running order, like stopping an idle one below, is refused at once with a popup
    // and no question.
    Run("call CaiGouManager.采购详情界面_开始采购");
    EXPECT_EQ(Popups(), std::vector<std::string>{"已在采购中，请先停止采购！"});
    Run("call CaiGouManager.采购详情界面_停止采购");
    EXPECT_EQ(game().screen().Canvas().Dialogs()[0].question, "您确定要停止采购吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"停止采购完成！"});
    EXPECT_FALSE(purchase(2).采购状态);
    Run("call CaiGouManager.采购详情界面_停止采购");
    EXPECT_EQ(Popups(), std::vector<std::string>{"未进行采购，无需停止！"});
    EXPECT_EQ(Dialogs(), 0u);
}

TEST_F(PurchaseTest, AControlledResourceCannotBeOrdered)
{
    player().新增管制(物品序号::金);
    StartPurchase(7, "0", "300");
    EXPECT_EQ(Popups(), std::vector<std::string>{"此物品正在管制中！"});
    EXPECT_FALSE(purchase(7).采购状态);
}

TEST_F(PurchaseTest, TheListAndTheLiveDetail)
{
    Run("call CaiGouManager.控制采购界面显示");
    const std::string rows = Run("rows CaiGouManager.采购列表父物体");
    EXPECT_EQ(rows.substr(0, rows.find('\n')), "1\t煤炭\t0\t￥70\t未采购");
    EXPECT_NE(rows.find("\n5\t钻石\t0\t￥400\t未采购\n"), std::string::npos);

    StartPurchase(5, "200", "400");
    // The driver prints line breaks as the visible characters \r\n, which is why the backslashes
    // are doubled.
    EXPECT_EQ(Run("text CaiGouManager.采购详情界面_内容显示"),
              "物品名称:<color=blue>钻石</color>\\r\\n物品数量:<color=blue>0</color>\\r\\n物品价格:<color=blue>400</color>"
              "\\r\\n采购数量:<color=blue>0</color>/<color=blue>200</color>\\r\\n采购单价:<color=blue>400</color>"
              "\\r\\n采购状态:<color=blue>采购中</color>\n");
    // One second of frame time is one game hour. The detail screen stays open meanwhile, so its
    // stock and bought count must refresh by themselves, from 0 to 64.
    random().ScriptInts({64});
    Run("frame 1");
    EXPECT_EQ(Run("text CaiGouManager.采购详情界面_内容显示"),
              "物品名称:<color=blue>钻石</color>\\r\\n物品数量:<color=blue>64</color>\\r\\n物品价格:<color=blue>400</color>"
              "\\r\\n采购数量:<color=blue>64</color>/<color=blue>200</color>\\r\\n采购单价:<color=blue>400</color>"
              "\\r\\n采购状态:<color=blue>采购中</color>\n");
    Run("call CaiGouManager.控制采购详情界面显示");
    // After the detail is closed the list shows the new stock and state, while its price column
    // keeps the reference price.
    EXPECT_NE(Run("rows CaiGouManager.采购列表父物体").find("\n5\t钻石\t64\t￥400\t采购中\n"), std::string::npos);
}

} // namespace
} // namespace qm::test
