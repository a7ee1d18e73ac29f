/*
 * Covers warehouse sales from the start dialog to the money booked. A sale runs hour by hour: a
 * random demand is drawn, limited by stock and by what is left of the target, and nothing sells
 * above the price ceiling. Tests either advance the clock and check ranges, or script the random
 * numbers and call the sales step directly for exact results. Item state, funds, income, log,
 * popups and panel text are compared afterwards.
 */
#include "TradeTest.h"

namespace qm::test {
namespace {

class WarehouseSaleTest : public TradeTest {};

TEST_F(WarehouseSaleTest, TheCeilingIsTheReferencePricePlusAFifthForGoodsOnly)
{
    for (const 物品属性& r : items().物品列表) {
        // Integer division drops the fraction of the fifth. Rice at 10 gives 10 + 2 = 12, while
        // type 0 items get no markup.
        const int expected = r.物品类型 == 0 ? r.价格 : r.价格 + r.价格 / 5;
        EXPECT_EQ(CangKuManager::返回出售价格上限(r.价格, r.物品类型), expected) << r.名称;
    }
}

TEST_F(WarehouseSaleTest, AtTheCeilingItSellsAndOneAboveNothingHappens)
{
    struct Case {
        int id;
        int ceiling;
    };
    const Case cases[] = {{物品序号::水稻, 12}, {物品序号::纸张, 4}, {物品序号::汽车, 75940}, {物品序号::钻石, 400}};
    for (const Case& c : cases) {
        // More than the largest hourly demand of 135, so the draw and not the stock decides how
        // much is sold.
        item(c.id).数量 = 1000;
        StartSale(c.id, "0", std::to_string(c.ceiling));
        const int64_t funds = player().获取公司资金();
        Run("hours 1");
        const int sold = 1000 - item(c.id).数量;
        EXPECT_GE(sold, 90) << c.id;
        EXPECT_LE(sold, 135) << c.id;
        EXPECT_EQ(player().获取公司资金() - funds, int64_t{c.ceiling} * sold) << c.id;

        // The running sale has to be stopped first, since a second start would be refused.
        // Stopping also clears the sold count, which is why it is expected to be 0 below.
        Run("call CangKuManager.仓库详情界面_停止出售\nconfirm");
        StartSale(c.id, "0", std::to_string(c.ceiling + 1));
        // Reading the popups empties them, so the start message does not count in the check after
        // the three hours.
        Popups();
        const std::string log = Log();
        Run("hours 3");
        EXPECT_EQ(item(c.id).数量, 1000 - sold) << c.id;
        EXPECT_TRUE(item(c.id).出售状态) << c.id;
        EXPECT_EQ(item(c.id).已出售数量, 0) << c.id;
        EXPECT_EQ(Log(), log) << c.id;
        EXPECT_TRUE(Popups().empty()) << c.id;
        Run("call CangKuManager.仓库详情界面_停止出售\nconfirm");
    }
}

TEST_F(WarehouseSaleTest, EveryItemOnSaleDrawsItsDemandInListOrderEvenAboveTheCeiling)
{
    // 小麦 comes before 钻石 in the list; its price is one above its ceiling.
    for (int id : {物品序号::小麦, 物品序号::钻石}) item(id).数量 = 1000;
    StartSale(物品序号::钻石, "0", "400");
    StartSale(物品序号::小麦, "0", "13");
    // Wheat takes the 100 although its price blocks the sale, which leaves 91 for the diamonds. If
    // blocked items skipped their draw, the diamonds would sell 100.
    random().ScriptInts({100, 91});
    CangKuManager::Instance->物品出售逻辑();
    EXPECT_EQ(item(物品序号::小麦).数量, 1000);
    EXPECT_EQ(item(物品序号::钻石).已出售数量, 91);
}

TEST_F(WarehouseSaleTest, ARiceLineSellsItsOutputEveryHourAtTwelveAndNothingAtThirteen)
{
    // One manager and no workers: one batch of 10 an hour, made before the hour's sales.
    items().新增生产线(0, 生产类型序号::农场);
    items().设置生产线生产物品序号(1, 物品序号::水稻);
    items().设置生产线管理人员(1, player().仅获取人员序号基数());
    items().新增人员("甲乙", 1, 1, 0, 1, 2000);
    items().设置生产线状态(1, true);

    StartSale(物品序号::水稻, "0", "13");
    Popups();
    const std::string log = Log();
    Run("hours 3");
    // Three hours of 10 pile up unsold, because 13 is above the ceiling of 12.
    EXPECT_EQ(item(物品序号::水稻).数量, 30);
    EXPECT_EQ(player().获取公司资金(), 2000000);
    EXPECT_EQ(Log(), log);
    EXPECT_TRUE(Popups().empty());

    Run("call CangKuManager.仓库详情界面_停止出售\nconfirm");
    StartSale(物品序号::水稻, "0", "12");
    for (int hour = 1; hour <= 4; ++hour) {
        Run("hours 1");
        // The first hour sells the 30 in stock plus the 10 just made, and later hours sell 10
        // each. Demand is at least 90, so stock always runs out, and four hours give 70 sold in
        // total.
        EXPECT_EQ(item(物品序号::水稻).数量, 0) << hour;
        EXPECT_EQ(item(物品序号::水稻).已出售数量, 30 + 10 * hour) << hour;
    }
    EXPECT_EQ(player().获取公司资金(), 2000000 + 12 * 70);
    EXPECT_EQ(player().获取月生产收入(), Decimal(12 * 70));
    EXPECT_EQ(player().获取年生产收入(), Decimal(12 * 70));
}

TEST_F(WarehouseSaleTest, SalesAreProductionIncomeOfTheMonthAndTheYear)
{
    item(物品序号::水稻).数量 = 10000;
    StartSale(物品序号::水稻, "0", "12");
    Run("hours 5");
    const int sold = 10000 - item(物品序号::水稻).数量;
    // Five hours sell between 450 and 675, well below the 10000 in stock, so every hour sells its
    // full demand.
    EXPECT_GE(sold, 5 * 90);
    EXPECT_EQ(player().获取公司资金(), 2000000 + 12 * sold);
    EXPECT_EQ(player().获取月生产收入(), Decimal(12 * sold));
    EXPECT_EQ(player().获取年生产收入(), Decimal(12 * sold));
    // Sales count as production income only and must leave operating income untouched.
    EXPECT_EQ(player().获取月经营收入(), Decimal(0));
    const std::string dump = Run("dump");
    // The dump writes these decimal amounts as quoted strings, so the quotes are part of the
    // search.
    EXPECT_NE(dump.find("\"月生产收入\":\"" + std::to_string(12 * sold) + "\""), std::string::npos);
    EXPECT_NE(dump.find("\"年生产收入\":\"" + std::to_string(12 * sold) + "\""), std::string::npos);
}

TEST_F(WarehouseSaleTest, ATargetOfOneHundredClosesWithALogLineInTheHourItIsReached)
{
    item(物品序号::水稻).数量 = 1000;
    StartSale(物品序号::水稻, "100", "12");
    // 90 is short of the target of 100, so the sale stays open and nothing is logged.
    random().ScriptInts({90});
    CangKuManager::Instance->物品出售逻辑();
    EXPECT_EQ(item(物品序号::水稻).已出售数量, 90);
    EXPECT_TRUE(item(物品序号::水稻).出售状态);
    EXPECT_TRUE(LogLines("仓库通知：").empty());

    // Demand is 135 but only 10 remain to the target, so 10 are sold. Stock ends at 1000 - 100 =
    // 900 and funds rise by 100 * 12 = 1200.
    random().ScriptInts({135});
    CangKuManager::Instance->物品出售逻辑();
    const 物品属性& r = item(物品序号::水稻);
    EXPECT_EQ(r.数量, 900);
    // Reaching the target clears all four sale fields, not just the state.
    EXPECT_EQ(std::tie(r.出售状态, r.出售数量, r.已出售数量, r.出售出价), std::make_tuple(false, 0, 0, 0));
    EXPECT_EQ(player().获取公司资金(), 2000000 + 1200);
    EXPECT_EQ(LogLines("仓库通知："), std::vector<std::string>{"仓库通知：<color=blue>水稻</color>出售完成！"});
}

TEST_F(WarehouseSaleTest, WithoutATargetTheSaleOutlivesItsStock)
{
    item(物品序号::水稻).数量 = 50;
    // A target of 0 means no limit. The 50 in stock go in the first hour for 500, and the sale
    // then waits for new goods.
    StartSale(物品序号::水稻, "0", "10");
    Run("hours 1");
    EXPECT_EQ(item(物品序号::水稻).数量, 0);
    EXPECT_EQ(item(物品序号::水稻).已出售数量, 50);
    Run("hours 3");
    EXPECT_EQ(player().获取公司资金(), 2000000 + 500);
    EXPECT_TRUE(item(物品序号::水稻).出售状态);
    // The open sale picks up the new stock by itself, without another start.
    items().增加物品(物品序号::水稻, 200);
    Run("hours 1");
    EXPECT_LT(item(物品序号::水稻).数量, 200);
    EXPECT_TRUE(LogLines("仓库通知：").empty());
}

TEST_F(WarehouseSaleTest, AnEmptyWarehouseSellsAndBooksNothing)
{
    StartSale(物品序号::钢, "100", "195");
    Run("hours 4");
    EXPECT_EQ(player().获取公司资金(), 2000000);
    EXPECT_EQ(player().获取月生产收入(), Decimal(0));
    // Running out of goods does not complete a sale. Only reaching the target or stopping it does.
    EXPECT_TRUE(item(物品序号::钢).出售状态);
    EXPECT_EQ(item(物品序号::钢).已出售数量, 0);
}

TEST_F(WarehouseSaleTest, StartAsksFirstAndStopKeepsWhatWasSold)
{
    item(物品序号::水稻).数量 = 1000;
    StartSale(物品序号::水稻, "500", "11", false);
    ASSERT_EQ(Dialogs(), 1u);
    EXPECT_EQ(game().screen().Canvas().Dialogs()[0].question, "您确定要开始出售吗？");
    Run("cancel");
    EXPECT_FALSE(item(物品序号::水稻).出售状态);
    // The typed amounts survive the cancel, so pressing start again without retyping still gives
    // 500 and 11.
    Run("call CangKuManager.仓库详情界面_开始出售\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"开始出售！"});
    EXPECT_EQ(std::tie(item(物品序号::水稻).出售数量, item(物品序号::水稻).出售出价), std::make_tuple(500, 11));

    Run("hours 1");
    const int stock = item(物品序号::水稻).数量;
    const int64_t funds = player().获取公司资金();
    Run("call CangKuManager.仓库详情界面_停止出售");
    EXPECT_EQ(game().screen().Canvas().Dialogs()[0].question, "您确定要停止出售吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"停止出售完成！"});
    const 物品属性& r = item(物品序号::水稻);
    EXPECT_EQ(std::tie(r.出售状态, r.出售数量, r.已出售数量, r.出售出价), std::make_tuple(false, 0, 0, 0));
    // Stopping resets the sale fields but neither returns goods nor takes back money.
    EXPECT_EQ(r.数量, stock);
    EXPECT_EQ(player().获取公司资金(), funds);

    // With nothing on sale, stop answers with a popup at once and asks no question.
    Run("call CangKuManager.仓库详情界面_停止出售");
    EXPECT_EQ(Popups(), std::vector<std::string>{"未进行出售，无需停止！"});
    EXPECT_EQ(Dialogs(), 0u);
}

TEST_F(WarehouseSaleTest, ASecondStartIsRefusedEvenFromAnOpenDialog)
{
    StartSale(物品序号::水稻, "0", "12", false);
    // Pressed again before the first dialog is answered, so both pass the check made at the
    // button.
    Run("call CangKuManager.仓库详情界面_开始出售");
    ASSERT_EQ(Dialogs(), 2u);
    Run("confirm");
    Popups();
    // The first confirm has already started the sale at 12. This one must check the state again
    // and refuse, or the newly typed 5 would replace the price.
    Run("set CangKuManager.仓库详情界面_出售价格输入框 5\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"已在出售中，请先停止出售！"});
    EXPECT_EQ(item(物品序号::水稻).出售出价, 12);

    Run("call CangKuManager.仓库详情界面_开始出售");
    EXPECT_EQ(Popups(), std::vector<std::string>{"已在出售中，请先停止出售！"});
    EXPECT_EQ(Dialogs(), 0u);
}

TEST_F(WarehouseSaleTest, AControlledGoodCannotBePutOnSale)
{
    // The control is set before the start, and StartSale would confirm any dialog that opened, so
    // the refusal has to hold to the end.
    player().新增管制(物品序号::钻石);
    StartSale(物品序号::钻石, "0", "400");
    EXPECT_EQ(Popups(), std::vector<std::string>{"此物品正在管制中！"});
    EXPECT_FALSE(item(物品序号::钻石).出售状态);
    EXPECT_EQ(item(物品序号::钻石).出售出价, 0);
}

TEST_F(WarehouseSaleTest, TheListShowsEveryItemAndTheDetailFollowsTheSalesLive)
{
    item(物品序号::水稻).数量 = 150;
    Run("call CangKuManager.控制仓库界面显示");
    const std::string rows = Run("rows CangKuManager.仓库列表父物体");
    // One newline per row, so this counts the rows.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 85);
    EXPECT_EQ(rows.substr(0, rows.find('\n')), "1\t水稻\t150\t未出售");
    EXPECT_NE(rows.find("\n81\t煤炭\t0\t未出售\n"), std::string::npos);
    // The search starts before the final newline and so finds the beginning of the last row. The
    // list is not sorted by number: 81 appears earlier and 80 comes last.
    EXPECT_EQ(rows.substr(rows.rfind('\n', rows.size() - 2) + 1), "80\t硅\t0\t未出售\n");
    EXPECT_EQ(Run("sounds"), "1\n");

    StartSale(物品序号::水稻, "100", "12");
    // The text command prints line breaks in escaped form, which is why they are doubled here.
    EXPECT_EQ(Run("text CangKuManager.仓库详情界面_内容显示"),
              "物品名称:<color=blue>水稻</color>\\r\\n物品数量:<color=blue>150</color>\\r\\n物品价格:<color=blue>10</color>"
              "\\r\\n出售数量:<color=blue>0</color>/<color=blue>100</color>\\r\\n出售单价:<color=blue>12</color>"
              "\\r\\n出售状态:<color=blue>出售中</color>\n");
    random().ScriptInts({95});
    // This frame is long enough for one hour of sales. The scripted 95 leaves 55 in stock and the
    // sale 5 short of its target, so it still shows as selling.
    Run("frame 1");
    EXPECT_EQ(Run("text CangKuManager.仓库详情界面_内容显示"),
              "物品名称:<color=blue>水稻</color>\\r\\n物品数量:<color=blue>55</color>\\r\\n物品价格:<color=blue>10</color>"
              "\\r\\n出售数量:<color=blue>95</color>/<color=blue>100</color>\\r\\n出售单价:<color=blue>12</color>"
              "\\r\\n出售状态:<color=blue>出售中</color>\n");

    Run("call CangKuManager.控制仓库详情界面显示");   // closing the detail rebuilds the list
    const std::string rebuilt = Run("rows CangKuManager.仓库列表父物体");
    EXPECT_EQ(rebuilt.substr(0, rebuilt.find('\n')), "1\t水稻\t55\t出售中");
    Run("call CangKuManager.控制仓库界面显示");
    // Closing the list also drops its rows, so they are built again on the next opening.
    EXPECT_TRUE(CangKuManager::Instance->仓库列表父物体->rows.empty());
}

} // namespace
} // namespace qm::test
