/*
 * Runs the control of raw resources in two ways: by letting the clock reach the 10th of each
 * month, and by calling the check directly with scripted draws, so that the chosen goods are known
 * in advance. The outcome is read from 管制列表, the log, the popups and the panels. Further tests
 * carry it over to trading, where a controlled good loses its running orders and cannot get new
 * ones until a later draw frees it.
 */
#include "TradeTest.h"

#include "company/PlayerManager.h"
#include "trade/ShiChangManager.h"

#include <set>

namespace qm::test {
namespace {

class ControlTest : public TradeTest {
protected:
    std::vector<int> Controlled()
    {
        std::vector<int> ids;
        for (const auto& g : player().管制列表) ids.push_back(g.物品序号);
        return ids;
    }
    static std::string Announcement(const std::string& name)
    {
        return "管制通知：<color=blue>" + name + "</color>开始管制，暂停采购和卖出！";
    }
    // Runs the control check on the 10th with scripted draws: the count, then a position in
    // the pool of uncontrolled raw resources for each.
    void ControlOnTheTenth(std::initializer_list<int> draws)
    {
        // Only the day is set and no hours pass, so two calls in a row act as two monthly checks
        // with no trade moving stock in between.
        date().日 = 10;
        random().ScriptInts(draws);
        PlayerManager::Instance->资源管制判断逻辑();
    }
};

TEST_F(ControlTest, OnTheTenthOneToFourDistinctRawResourcesAreControlledAndAnnounced)
{
    std::set<size_t> counts;
    for (int month = 1; month <= 12; ++month) {
        // From hour 0 of the 1st, 9 × 24 = 216 hours lead to January 10. After that the length of
        // the previous month leads from one 10th to the next, 31 × 24 = 744 hours into February.
        Run("hours " + std::to_string(24 * (month == 1 ? 9 : TimeData::返回月份天数(1990, month - 1))));
        ASSERT_EQ(std::tie(date().月, date().日, date().时), std::make_tuple(month, 10, 0));
        const std::vector<int> ids = Controlled();
        counts.insert(ids.size());
        ASSERT_GE(ids.size(), 1u);
        ASSERT_LE(ids.size(), 4u);
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
        std::vector<std::string> announced;
        for (int id : ids) {
            EXPECT_EQ(item(id).物品类型, 0) << id;
            announced.push_back(Announcement(items().获取物品名称(id)));
        }
        EXPECT_EQ(LogLines("管制通知："), announced);
    }
    EXPECT_GT(counts.size(), 1u);   // the count is drawn anew each month
}

TEST_F(ControlTest, NothingHappensOnOtherDays)
{
    for (int day : {1, 9, 11, 30}) {
        date().日 = day;
        // A draw made on one of these days would find a count of 4. Clearing the script afterwards
        // keeps an unused value out of the next round.
        random().ScriptInts({4});
        PlayerManager::Instance->资源管制判断逻辑();
        random().ClearScript();
        EXPECT_TRUE(player().管制列表.empty()) << day;
    }
}

TEST_F(ControlTest, TheDrawsPickFromTheUncontrolledResourcesInCatalogueOrder)
{
    // Pool 81 82 84 85 75 83 76 77 79 78 80: position 4 is 钻石; without it position 9 is 硅.
    ControlOnTheTenth({2, 4, 9});
    EXPECT_EQ(Controlled(), (std::vector<int>{物品序号::钻石, 物品序号::硅}));
    EXPECT_EQ(LogLines("管制通知："), (std::vector<std::string>{Announcement("钻石"), Announcement("硅")}));

    // With 钻石 and 硅 already controlled, these nine use up all eleven raw resources, and the result
    // 0 means that nothing is left to draw. Dropping the last one added, 78, leaves 铁 as the sole
    // candidate whatever the draw.
    for (int id : {81, 82, 84, 85, 83, 76, 77, 79, 78}) player().新增管制(id);
    EXPECT_EQ(player().随机获取未管制物品序号(), 0);
    player().管制列表.pop_back();
    EXPECT_EQ(player().随机获取未管制物品序号(), 物品序号::铁);
}

TEST_F(ControlTest, RunningOrdersAndSalesOfControlledResourcesAreCancelled)
{
    item(物品序号::铁).数量 = 500;
    item(物品序号::钢).数量 = 500;
    StartPurchase(10, "1000", "80");   // 铁
    StartPurchase(1, "0", "70");       // 煤炭
    StartSale(物品序号::铁, "0", "80");
    Run("hours 2");
    // Something must have been bought by now, or finding 已采购数量 at 0 after the control would prove
    // nothing.
    ASSERT_GT(purchase(10).已采购数量, 0);
    const int iron = item(物品序号::铁).数量;

    ControlOnTheTenth({1, 9});   // 铁
    ASSERT_EQ(Controlled(), std::vector<int>{物品序号::铁});
    const 采购属性& p = purchase(10);
    EXPECT_EQ(std::tie(p.采购数量, p.已采购数量, p.采购出价, p.采购状态), std::make_tuple(0, 0, 0, false));
    const 物品属性& s = item(物品序号::铁);
    EXPECT_EQ(std::tie(s.出售状态, s.出售数量, s.已出售数量, s.出售出价), std::make_tuple(false, 0, 0, 0));
    EXPECT_EQ(s.数量, iron);   // what was bought and sold stays
    EXPECT_TRUE(purchase(1).采购状态);

    Popups();
    StartPurchase(10, "0", "80");
    StartSale(物品序号::铁, "0", "80");
    EXPECT_EQ(Popups(), (std::vector<std::string>{"此物品正在管制中！", "此物品正在管制中！"}));
    StartSale(物品序号::钢, "0", "234");   // made from 铁, not controlled
    EXPECT_EQ(Popups(), std::vector<std::string>{"开始出售！"});

    ControlOnTheTenth({1, 0});   // next month: 煤炭 only; 铁 is free again, silently
    EXPECT_EQ(Controlled(), std::vector<int>{物品序号::煤炭});
    EXPECT_FALSE(purchase(1).采购状态);
    StartPurchase(10, "0", "80");
    EXPECT_EQ(Popups(), std::vector<std::string>{"开始采购！"});
}

TEST_F(ControlTest, AResourceDrawnAgainIsAnnouncedAgain)
{
    // Position 4 gives 钻石 twice only if the old controls are lifted before the draw; with 75 still
    // out of the pool it would give 83.
    ControlOnTheTenth({1, 4});
    ControlOnTheTenth({1, 4});
    EXPECT_EQ(Controlled(), std::vector<int>{物品序号::钻石});
    EXPECT_EQ(LogLines("管制通知：").size(), 2u);
}

TEST_F(ControlTest, TheControlledGoodsPanelListsThemAndFollowsTheTenth)
{
    Run("call GuanLiManager.控制管理界面显示");
    EXPECT_NE(Run("layout").find("GuanLiManager.管理界面\t管制\tCaiGouManager.控制资源管制界面显示"),
              std::string::npos);
    Run("call CaiGouManager.控制资源管制界面显示");
    EXPECT_EQ(Run("rows CaiGouManager.资源管制列表父物体"), "");
    // The first draw takes 81 out of the pool, so position 0 then gives 82. The panel is open
    // meanwhile and must show both without being reopened.
    ControlOnTheTenth({2, 0, 0});
    EXPECT_EQ(Run("rows CaiGouManager.资源管制列表父物体"), "81\t煤炭\n82\t石油\n");
    Run("row CaiGouManager.资源管制列表父物体 82");
    EXPECT_EQ(GameUIManager::Instance->统一序号, 82);
    EXPECT_TRUE(CaiGouManager::Instance->资源管制界面->Shown());

    Run("call CaiGouManager.控制采购界面显示\ncall CaiGouManager.控制采购界面显示");   // no rows while closed
    Run("call CaiGouManager.控制资源管制界面显示");
    EXPECT_EQ(Run("rows CaiGouManager.资源管制列表父物体"), "");
    EXPECT_EQ(CaiGouManager::Instance->采购列表父物体->rows.size(), 11u);   // closing rebuilt the purchase list
    // One sound for each toggle: three panels opened (1), then two closed (2). Picking a row adds
    // none.
    EXPECT_EQ(Run("sounds"), "1 1 1 2 2\n");
}

TEST_F(ControlTest, TheMarketBoardListsTheSeventyFourGoodsAtTheirReferencePrices)
{
    Run("call ShiChangManager.控制市场界面显示");
    const std::string rows = Run("rows ShiChangManager.市场列表父物体");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 74);
    EXPECT_EQ(rows.substr(0, rows.find('\n')), "1\t水稻\t￥10");
    EXPECT_NE(rows.find("\n16\t汽车\t￥63284\n"), std::string::npos);
    EXPECT_EQ(rows.substr(rows.rfind('\n', rows.size() - 2) + 1), "74\t橡胶\t￥130\n");
    EXPECT_EQ(rows.find("煤炭"), std::string::npos);
    Run("row ShiChangManager.市场列表父物体 16");
    EXPECT_EQ(GameUIManager::Instance->统一序号, 16);
    EXPECT_TRUE(ShiChangManager::Instance->市场界面->Shown());

    // 800 hours are 33 days and 8 hours, so a 10th and a change of month pass while the board is
    // closed, and neither may move a reference price.
    Run("call ShiChangManager.控制市场界面显示\nhours 800\ncall ShiChangManager.控制市场界面显示");
    EXPECT_EQ(Run("rows ShiChangManager.市场列表父物体"), rows);
    Run("call ShiChangManager.控制市场界面显示");
    EXPECT_TRUE(ShiChangManager::Instance->市场列表父物体->rows.empty());
}

} // namespace
} // namespace qm::test
