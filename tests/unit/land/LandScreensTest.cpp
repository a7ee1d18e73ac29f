/*
 * Walks the land screens by script, from the city list to a city's panel, its plot list and the
 * panels of a single plot, and compares popups, questions, panels and sounds with the records
 * behind them. Clicking a row chooses the city or plot that the following handlers act on, so the
 * order of commands matters. Paid actions are checked at the button and again at the answer, which
 * is why many tests change funds, owners or input while a question is open. Popups and sounds
 * collect until they are read, so tests drain them before the step they want to observe.
 */
#include "TestGame.h"

#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"
#include "services/MinganciManager.h"

#include <algorithm>
#include <limits>

namespace qm::test {
namespace {

class LandScreensTest : public GameTest {
protected:
    TuDiData& land() { return *TuDiData::Instance; }
    TuDiManager& manager() { return *TuDiManager::Instance; }
    const auto& dialogs() { return game().screen().Canvas().Dialogs(); }
    std::string Question() { return dialogs().empty() ? "" : dialogs().back().question; }

    // City list → city panel → its plot list.
    void OpenPlots(int city)
    {
        // The first call is a toggle, so the city list must be closed beforehand. Popups and
        // sounds of the way here are dropped at the end, leaving the test only its own.
        Run("call TuDiManager.控制城市界面显示\nrow TuDiManager.城市列表父物体 " + std::to_string(city) +
            "\ncall TuDiManager.控制地皮管理界面显示");
        Popups();
        driver().audio().TakeEffects();
    }
    // The outcome depends on the plot: a free one asks to be bought, an idle one of the company
    // opens the choice of use, one in use opens its detail, and a rival's only gives a popup.
    void ClickPlot(int id) { Run("row TuDiManager.地皮管理列表父物体 " + std::to_string(id)); }
    // Plot `id` bought through the screens (its city's plot list must be open); a purchase
    // refused at the click asks nothing.
    void Buy(int id)
    {
        ClickPlot(id);
        if (!Question().empty()) Run("confirm");
    }
    int CheapestPlot(int city)
    {
        // The strict comparison keeps the first of equally cheap plots. The city must have at
        // least one plot, since the result is dereferenced.
        const 土地属性* best = nullptr;
        for (const auto& t : land().土地列表)
            if (t.所在地序号 == city && (!best || t.价格 < best->价格)) best = &t;
        return best->序号;
    }
    void SetFunds(int64_t v) { player().公司().资金 = v; }
    // Owner 16 is the player's company, 0 means free and other numbers are rivals. The records are
    // written directly, so nothing is paid and a list that is already open keeps its old rows.
    void Own(int id, int type = 0)
    {
        land().设置土地归属序号(id, 16);
        land().设置土地类型序号(id, type);
    }
    std::string Shown(const std::string& panel) { return Run("shown TuDiManager." + panel); }
};

TEST_F(LandScreensTest, BuyTheCheapestPlotOfTheFirstCityChooseProductionAndEnterIt)
{
    NewGame();

    Run("call GuanLiManager.控制管理界面显示");
    // The call command reaches a handler by name, so the layout is what shows that the menu's
    // button is bound to it.
    const std::string layout = Run("layout");
    EXPECT_NE(layout.find("GuanLiManager.管理界面\t城市\tTuDiManager.控制城市界面显示"), std::string::npos);
    Run("call TuDiManager.控制城市界面显示");
    const 城市属性& city = land().城市列表[0];
    const std::string rows = Run("rows TuDiManager.城市列表父物体");
    const std::string row = rows.substr(0, rows.find('\n'));
    // Population, prosperity and income are read from the record instead of being fixed here. The
    // last cell counts the company's plots in the city.
    EXPECT_EQ(row, "1\t北武\t" + std::to_string(city.人口) + "\t" + std::to_string(city.繁荣度) + "\t￥" +
                       std::to_string(city.平均收入) + "\t0");

    Run("row TuDiManager.城市列表父物体 1");
    EXPECT_EQ(manager().预操作城市号, 1);
    EXPECT_EQ(Run("text TuDiManager.城市选择界面_名称显示"), "北武\n");
    // Kept without its final number, because only the plot count changes after the purchase and
    // the same prefix is compared again below.
    const std::string figures = "城市名称：<color=blue>北武</color>\\r\\n城市繁荣：<color=blue>" +
                                std::to_string(city.繁荣度) + "</color>\\r\\n城市人口：<color=blue>" +
                                std::to_string(city.人口) + "</color>人\\r\\n人均收入：<color=blue>￥" +
                                std::to_string(city.平均收入) + "</color>\\r\\n企业地皮：<color=blue>";
    EXPECT_EQ(Run("text TuDiManager.城市选择界面_内容显示"), figures + "0</color>\n");

    Run("call TuDiManager.控制地皮管理界面显示");
    EXPECT_EQ(Run("text TuDiManager.地皮管理界面_名称显示"), "北武\n");
    EXPECT_EQ(manager().地皮管理列表父物体->rows.size(), 10u);

    const int plot = CheapestPlot(1);
    const int64_t price = land().获取土地价格(plot);
    ClickPlot(plot);
    EXPECT_EQ(Question(), "您确定要花费<color=blue>￥" + std::to_string(price) + "</color>购买此地吗？");
    Run("confirm");
    EXPECT_EQ(player().获取公司资金(), 2000000 - price);
    // The price is booked as a production expense and must not appear among the other expenses as
    // well.
    EXPECT_EQ(player().获取月生产支出(), Decimal(price));
    EXPECT_EQ(player().获取月其他支出(), Decimal(0));
    EXPECT_EQ(Popups(), std::vector<std::string>{"购买成功！资金-￥" + std::to_string(price)});
    EXPECT_EQ(manager().地皮管理列表父物体->FindRow(plot)->cells,
              (std::vector<std::string>{"我的地皮", "闲置", std::to_string(land().获取土地等级(plot)),
                                        "￥" + std::to_string(price), "abc集团"}));

    // The plot now belongs to the company but is still idle, so the same click that asked to buy
    // it opens the choice of use.
    ClickPlot(plot);
    EXPECT_EQ(Shown("地皮用途选择界面"), "1\n");
    Run("call TuDiManager.地皮用途选择界面_选择用途 1");
    EXPECT_EQ(Popups(), std::vector<std::string>{"选择完成！"});
    EXPECT_EQ(Shown("地皮用途选择界面"), "0\n");
    EXPECT_EQ(land().获取土地类型序号(plot), 1);
    EXPECT_EQ(manager().地皮管理列表父物体->FindRow(plot)->cells[1], "生产");

    // Once a use is set, the click leads to the detail panel, from which the plot's own screen is
    // entered.
    ClickPlot(plot);
    EXPECT_EQ(Shown("地皮管理详情界面"), "1\n");
    Run("call TuDiManager.地皮管理详情_进入");
    EXPECT_EQ(Shown("地皮管理详情界面"), "0\n");
    EXPECT_EQ(Run("shown ShengChanManager.生产线界面"), "1\n");
    EXPECT_EQ(manager().预操作土地号, plot);

    // Closing the plot list brings the city panel's count up to date, and closing the city panel
    // does the same for the city list.
    Run("call TuDiManager.控制地皮管理界面显示");
    EXPECT_EQ(Run("text TuDiManager.城市选择界面_内容显示"), figures + "1</color>\n");
    Run("call TuDiManager.控制城市选择界面显示");
    EXPECT_EQ(manager().城市列表父物体->FindRow(1)->cells[4], "1");
}

TEST_F(LandScreensTest, EnterOpensTheScreenOfThePlotsUseType)
{
    NewGame();
    OpenPlots(1);
    const std::pair<int, const char*> screens[] = {
        {1, "ShengChanManager.生产线界面"}, {2, "FangChanManager.房产界面"}, {3, "JingYingManager.经营界面"}};
    for (const auto& [type, screen] : screens) {
        // The same plot is given another use on each pass; the click reads it from the record, so
        // the open list need not be rebuilt.
        Own(2, type);
        ClickPlot(2);
        Run("call TuDiManager.地皮管理详情_进入");
        EXPECT_EQ(Shown("地皮管理详情界面"), "0\n");
        EXPECT_EQ(Run(std::string("shown ") + screen), "1\n") << screen;
        // Hidden directly, so the next screen is tested without this one still showing.
        game().registry().Find<ui::Panel>(screen)->Hide();
    }
}

TEST_F(LandScreensTest, FundsEqualToThePriceSufficeOneYuanLessDoesNot)
{
    NewGame();
    OpenPlots(3);
    const int a = 21, b = 22;
    // One yuan short is refused at the click: no question opens, and owner and funds stay as they
    // were.
    SetFunds(land().获取土地价格(a) - 1);
    ClickPlot(a);
    EXPECT_EQ(Question(), "");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(land().获取土地归属序号(a), 0);
    EXPECT_EQ(player().获取公司资金(), land().获取土地价格(a) - 1);

    // Funds equal to the price pass both checks and end at exactly 0.
    SetFunds(land().获取土地价格(b));
    Buy(b);
    EXPECT_EQ(land().获取土地归属序号(b), 16);
    EXPECT_EQ(land().获取土地名称(b), "我的地皮");
    EXPECT_EQ(land().获取土地类型序号(b), 0);
    EXPECT_EQ(player().获取公司资金(), 0);
}

TEST_F(LandScreensTest, TheLevelCapRefusesTheSeventhPlotAtLevelOne)
{
    NewGame();
    SetFunds(100000000);
    OpenPlots(1);
    // Level one allows six plots. The large funds ensure that the seventh is refused for the cap
    // and not for money.
    for (int id = 1; id <= 6; ++id) Buy(id);
    EXPECT_EQ(player().获取公司土地数量(), 6);
    Popups();
    Buy(7);
    EXPECT_EQ(Popups(), std::vector<std::string>{"企业地皮达到上限，请升级企业！"});
    EXPECT_EQ(land().获取土地归属序号(7), 0);
    // The cap is taken from the company's level at the moment of the click, so raising the level
    // is enough to make the same plot available.
    player().设置公司等级(2);
    Buy(7);
    EXPECT_EQ(land().获取土地归属序号(7), 16);
}

TEST_F(LandScreensTest, ARivalsPlotOnlyTellsWhoseItIs)
{
    NewGame();
    // Set before the list opens, because the row showing the rival's name is built at that point.
    land().设置土地归属序号(3, 5);
    OpenPlots(1);
    EXPECT_EQ(manager().地皮管理列表父物体->FindRow(3)->cells[4], player().获取企业名称(5));
    ClickPlot(3);
    EXPECT_EQ(Popups(), std::vector<std::string>{"此地归属其他企业！"});
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(LandScreensTest, APurchaseConfirmedLateActsOnlyOnAStillFreePlot)
{
    NewGame();
    SetFunds(100000000);   // every question is asked: funds refuse at the click
    OpenPlots(1);
    const int64_t funds = player().获取公司资金();
    ClickPlot(4);
    ClickPlot(4);   // two questions for the same plot
    // Both questions were asked while the plot was free. The second answer finds it already owned
    // and must not charge again.
    Run("confirm\nconfirm");
    EXPECT_EQ(player().获取公司资金(), funds - land().获取土地价格(4));   // paid once

    ClickPlot(5);
    // The owner changes after the question has opened, so only the check at the answer can notice
    // it.
    land().设置土地归属序号(5, 9);   // a rival takes it meanwhile
    Popups();
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"此地归属其他企业！"});
    EXPECT_EQ(land().获取土地归属序号(5), 9);

    ClickPlot(6);
    Run("cancel");
    EXPECT_EQ(land().获取土地归属序号(6), 0);
    EXPECT_EQ(player().获取公司资金(), funds - land().获取土地价格(4));
}

TEST_F(LandScreensTest, SellingAPlotOfPriceOneMillionYields850000)
{
    NewGame();
    OpenPlots(1);
    // A round price makes the figures exact: 15% of 1,000,000 is 150,000 tax, leaving 850,000. The
    // purchase uses up all the funds, so the balance after the sale is the proceeds alone.
    land().查找土地(2)->价格 = 1000000;
    SetFunds(1000000);
    Buy(2);
    // The purchase left plot 2 chosen, so its panel can be toggled open without another click, and
    // an idle plot can be sold from there.
    Run("call TuDiManager.控制地皮用途选择界面显示\ncall TuDiManager.地皮管理详情_出售");
    EXPECT_EQ(Question(), "您确定要出售<color=blue>我的地皮</color>吗？交易税<color=blue>￥150000</color>，"
                          "您将获得<color=blue>￥850000</color>！\r\n(您需将此地皮的所有资产出售后方可出售地皮)");
    Popups();
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"出售完成！资金+850000"});
    EXPECT_EQ(player().获取公司资金(), 850000);
    // Income is booked after tax, and the plot returns to the state of a free one: default name,
    // no owner, no use.
    EXPECT_EQ(player().获取月其他收入(), Decimal(850000));
    EXPECT_EQ(land().获取土地名称(2), "闲置");
    EXPECT_EQ(land().获取土地归属序号(2), 0);
    EXPECT_EQ(land().获取土地类型序号(2), 0);
    EXPECT_EQ(Shown("地皮用途选择界面"), "0\n");
    EXPECT_EQ(manager().地皮管理列表父物体->FindRow(2)->cells[4], "无");

    SetFunds(1000000);
    Buy(2);   // it may be bought again at its current price
    EXPECT_EQ(land().获取土地归属序号(2), 16);
    EXPECT_EQ(player().获取公司资金(), 0);
}

TEST_F(LandScreensTest, ASaleConfirmedTwicePaysOnce)
{
    NewGame();
    Own(8, 1);
    OpenPlots(1);
    ClickPlot(8);
    // Both questions are open before the first answer. After it the plot no longer belongs to the
    // company, so the second pays nothing.
    Run("call TuDiManager.地皮管理详情_出售\ncall TuDiManager.地皮管理详情_出售\nconfirm\nconfirm");
    const int64_t price = land().获取土地价格(8);
    EXPECT_EQ(player().获取公司资金(), 2000000 + price - TuDiManager::返回土地交易税(price));
    EXPECT_EQ(Shown("地皮管理详情界面"), "0\n");
}

TEST_F(LandScreensTest, APlotWithALineOnItPassesTheQuestionButIsNotSold)
{
    NewGame();
    Own(3, 1);
    // The line is an asset on the plot. Its presence does not stop the question, whose text
    // already warns of it; the refusal comes at the answer.
    ShengChanData::Instance->新增生产线(3, 1);
    OpenPlots(1);
    ClickPlot(3);
    Run("call TuDiManager.地皮管理详情_出售");
    ASSERT_EQ(dialogs().size(), 1u);
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"此地皮存在资产！"});
    EXPECT_EQ(land().获取土地归属序号(3), 16);
    EXPECT_EQ(player().获取公司资金(), 2000000);
}

TEST(LandTax, FifteenPercentInSinglePrecisionTruncated)
{
    // A float holds about seven digits, which shows in large prices. 15% of 123456789 is
    // 18518518.35, but floats of that size are 2 apart and the result is 18518520. Small prices
    // come out exact.
    const std::pair<int64_t, int64_t> cases[] = {
        {1000000, 150000}, {880000, 132000}, {1975000, 296250}, {123456789, 18518520}, {16777217, 2516582}, {0, 0}};
    for (const auto& [price, tax] : cases) EXPECT_EQ(TuDiManager::返回土地交易税(price), tax) << price;
}

TEST_F(LandScreensTest, HousingAndBusinessNeedLevelSixProductionNothing)
{
    NewGame();
    Own(1);
    OpenPlots(1);
    struct Case {
        int level, use;
        bool allowed;
    };
    const Case cases[] = {{5, 2, false}, {5, 3, false}, {1, 1, true}, {6, 2, true}, {6, 3, true}};
    for (const Case& c : cases) {
        player().设置公司等级(c.level);
        // Reset to idle, otherwise the click would open the detail panel after a case that was
        // allowed.
        land().设置土地类型序号(1, 0);
        ClickPlot(1);
        Run("call TuDiManager.地皮用途选择界面_选择用途 " + std::to_string(c.use));
        EXPECT_EQ(Popups(), std::vector<std::string>{c.allowed ? "选择完成！" : "企业等级需达到6级！"}) << c.level;
        EXPECT_EQ(land().获取土地类型序号(1), c.allowed ? c.use : 0);
        EXPECT_EQ(Shown("地皮用途选择界面"), c.allowed ? "0\n" : "1\n");
        // A refusal leaves the panel open, so it is toggled shut before the next case clicks the
        // plot again.
        if (!c.allowed) Run("call TuDiManager.控制地皮用途选择界面显示");
    }
}

TEST_F(LandScreensTest, PanelTogglesSoundAndRebuildTheirLists)
{
    NewGame();
    Run("call TuDiManager.控制城市界面显示");
    EXPECT_EQ(manager().城市列表父物体->rows.size(), 21u);
    Run("call TuDiManager.控制城市界面显示");
    // Hiding a panel empties its list and showing it fills the list anew, so rows are not doubled
    // by repeated toggles.
    EXPECT_TRUE(manager().城市列表父物体->rows.empty());
    EXPECT_EQ(Run("sounds"), "1 2\n");
    OpenPlots(2);
    Run("call TuDiManager.控制地皮管理界面显示");
    EXPECT_TRUE(manager().地皮管理列表父物体->rows.empty());
    EXPECT_EQ(Run("sounds"), "2\n");
}

TEST_F(LandScreensTest, EveryToggleSoundsOneOnShowingAndTwoOnHiding)
{
    NewGame();
    player().设置公司等级(10);
    Own(1);
    Own(2, 1);
    // The steps form one path, each starting from the panels the last one left open, so they
    // cannot be reordered freely. Plot 1 is idle and opens the choice of use; plot 2 is in
    // production and opens the detail. Level 10 is needed for the city rename.
    const std::pair<const char*, const char*> steps[] = {
        {"call TuDiManager.控制城市界面显示", "1"},
        {"row TuDiManager.城市列表父物体 1", "1"},
        {"call TuDiManager.控制城市捐献界面显示", "1"},
        {"call TuDiManager.控制城市捐献界面显示", "2"},
        {"call TuDiManager.控制城市更名界面显示", "1"},
        {"call TuDiManager.控制城市更名界面显示", "2"},
        {"call TuDiManager.控制地皮管理界面显示", "1"},
        {"row TuDiManager.地皮管理列表父物体 1", "1"},
        {"call TuDiManager.控制地皮更名界面显示", "1"},
        {"call TuDiManager.控制地皮更名界面显示", "2"},
        {"call TuDiManager.控制地皮用途选择界面显示", "2"},
        {"row TuDiManager.地皮管理列表父物体 2", "1"},
        {"call TuDiManager.控制地皮管理详情界面显示", "2"},
        {"call TuDiManager.控制地皮管理界面显示", "2"},
        {"call TuDiManager.控制城市选择界面显示", "2"},
        {"call TuDiManager.控制城市界面显示", "2"},
    };
    for (const auto& [command, sounds] : steps) EXPECT_EQ(Run(std::string(command) + "\nsounds"), sounds + std::string("\n")) << command;

    // A refused opening stays silent; the sale and the entry hide their panels without a sound.
    player().设置公司等级(9);
    OpenPlots(1);
    // Reading the sounds here also discards the closing sound, so that the next line hears the
    // refused opening alone.
    Run("call TuDiManager.控制地皮管理界面显示\nsounds");
    EXPECT_EQ(Run("call TuDiManager.控制城市更名界面显示\nsounds"), "\n");
    Run("call TuDiManager.控制地皮管理界面显示\nrow TuDiManager.地皮管理列表父物体 1\nsounds");
    EXPECT_EQ(Run("call TuDiManager.地皮管理详情_出售\nconfirm\nsounds"), "\n");
    EXPECT_EQ(Shown("地皮用途选择界面"), "0\n");
    Run("row TuDiManager.地皮管理列表父物体 2\nsounds");
    EXPECT_EQ(Run("call TuDiManager.地皮管理详情_进入\nsounds"), "1\n");   // the production line screen opens
    EXPECT_EQ(Shown("地皮管理详情界面"), "0\n");
}

// Donation.

TEST_F(LandScreensTest, BadDonationAmountsAreRefusedOrIgnoredAndChangeNothing)
{
    NewGame();
    OpenPlots(1);
    Run("call TuDiManager.控制地皮管理界面显示\ncall TuDiManager.控制城市捐献界面显示");
    const int prosperity = land().获取城市繁荣度(1);
    // Empty, zero and negative amounts get a text. Anything that is not purely an integer is
    // ignored silently, including spaces, a plus sign or a value too large for 64 bits, even a
    // negative one.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {"请输入捐献金额！"}},
        {"0", {"请输入捐献金额！"}},
        {"-5", {"请输入捐献金额！"}},
        {"-99999999999999999999", {}},
        {"abc", {}},
        {"12abc", {}},
        {"1.5", {}},
        {" 5", {}},
        {"+5", {}},
        {"   ", {}},
        {"５", {}},   // full-width digit
        {"5\xe3\x80\x80", {}},   // ideographic space after the number
        {"99999999999999999999", {}},
    };
    for (const auto& [text, popups] : cases) {
        Run("set TuDiManager.城市捐献界面_数额输入框 " + text + "\ncall TuDiManager.城市捐献界面_捐献");
        EXPECT_EQ(Popups(), popups) << text;
        EXPECT_TRUE(dialogs().empty()) << text;
    }
    EXPECT_EQ(player().获取公司资金(), 2000000);
    EXPECT_EQ(land().获取城市繁荣度(1), prosperity);
}

// The question's figures and the outcome are kept apart, because the promised gain is not cut at
// the limit while the stored prosperity is.
struct DonationCase {
    int 繁荣度;
    int64_t amount;
    const char* shownAmount;
    int64_t shownGain;
    int after;
};

TEST_F(LandScreensTest, DonationsRaiseProsperityByOnePerMillionUpTo500)
{
    NewGame();
    OpenPlots(1);
    Run("call TuDiManager.控制地皮管理界面显示\ncall TuDiManager.控制城市捐献界面显示");
    // Each full million gives one point: 2,500,000 gives 2, and 999,999 gives none although it is
    // displayed rounded as 100.0万. 40 + 600 stops at 500. Adding 2 to the largest int would
    // overflow, so that case checks that the limit holds there too.
    const DonationCase cases[] = {
        {40, 2500000, "250.0万", 2, 42},
        {40, 999999, "100.0万", 0, 40},
        {40, 600000000, "6.0亿", 600, 500},
        {499, 2000000, "200.0万", 2, 500},
        {std::numeric_limits<int>::max(), 2000000, "200.0万", 2, 500},   // a loaded figure off the scale
    };
    for (const DonationCase& c : cases) {
        land().设置城市繁荣度(1, c.繁荣度);
        // Restored for each case, so the balance afterwards shows that case's donation alone.
        SetFunds(1000000000);
        Run("set TuDiManager.城市捐献界面_数额输入框 " + std::to_string(c.amount) + "\ncall TuDiManager.城市捐献界面_捐献");
        EXPECT_EQ(Question(), "您确定要捐献<color=blue>" + std::string(c.shownAmount) +
                                  "</color>吗？本次捐献可提高此城市繁荣*<color=blue>" + std::to_string(c.shownGain) +
                                  "</color>！\r\n(如超出上限将不会增长)");
        Run("confirm");
        EXPECT_EQ(Popups(), std::vector<std::string>{"捐献完成！"});
        EXPECT_EQ(land().获取城市繁荣度(1), c.after) << c.amount;
        EXPECT_EQ(player().获取公司资金(), 1000000000 - c.amount);
    }
    EXPECT_NE(Run("text TuDiManager.城市捐献界面_内容显示").find("城市繁荣：<color=blue>500</color>"), std::string::npos);
}

TEST_F(LandScreensTest, ADonationIsCheckedAgainWhenConfirmedForTheAmountAsked)
{
    NewGame();
    OpenPlots(1);
    Run("call TuDiManager.控制地皮管理界面显示\ncall TuDiManager.控制城市捐献界面显示");
    EXPECT_EQ(Run("text TuDiManager.城市捐献界面_内容显示"), Run("text TuDiManager.城市选择界面_内容显示"));
    const int prosperity = land().获取城市繁荣度(1);
    // A new game starts with 2,000,000, so three million is refused before any question.
    Run("set TuDiManager.城市捐献界面_数额输入框 3000000\ncall TuDiManager.城市捐献界面_捐献");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});   // at the button
    EXPECT_EQ(Question(), "");

    // Emptying the field while the question is open does not change the amount it asked about.
    Run("set TuDiManager.城市捐献界面_数额输入框 1500000\ncall TuDiManager.城市捐献界面_捐献");
    Run("set TuDiManager.城市捐献界面_数额输入框 ");
    // One yuan below the amount asked about. The popup speaks of funds and not of an empty amount,
    // which shows that the answer uses the question's figure and not the emptied field.
    SetFunds(1499999);
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(player().获取公司资金(), 1499999);
    SetFunds(2000000);
    EXPECT_EQ(land().获取城市繁荣度(1), prosperity);
    // A refused donation leaves no expense behind; the accepted one below books its full amount.
    EXPECT_EQ(player().获取月其他支出(), Decimal(0));

    Run("set TuDiManager.城市捐献界面_数额输入框 1000000\ncall TuDiManager.城市捐献界面_捐献\nconfirm");
    EXPECT_EQ(player().获取月其他支出(), Decimal(1000000));
    EXPECT_EQ(land().获取城市繁荣度(1), prosperity + 1);
}

// City rename.

class CityRenameTest : public LandScreensTest {
protected:
    // Level 10 is the lowest that may rename a city, and city 4 is left as the chosen one with its
    // rename panel open.
    void OpenRename()
    {
        NewGame();
        player().设置公司等级(10);
        OpenPlots(4);
        Run("call TuDiManager.控制地皮管理界面显示\ncall TuDiManager.控制城市更名界面显示");
        Popups();
    }
    // Initialised while the fixture is constructed, before the test body runs, so the word list
    // must already exist by then and hold at least one entry.
    const std::string banned = MinganciManager::Instance->词库().front();
};

TEST_F(CityRenameTest, RenamingNeedsCompanyLevelTen)
{
    NewGame();
    player().设置公司等级(9);
    // The city panel itself opens at level 9; only the rename panel is refused and stays hidden.
    OpenPlots(4);
    Run("call TuDiManager.控制地皮管理界面显示\ncall TuDiManager.控制城市更名界面显示");
    EXPECT_EQ(Popups(), std::vector<std::string>{"企业等级需达到10级！"});
    EXPECT_EQ(Shown("城市更名界面"), "0\n");
}

TEST_F(CityRenameTest, BadNamesAreRefusedOnBothButtons)
{
    OpenRename();
    // The paid and the free button check the name alike before asking anything, so no
    // advertisement is requested for a bad name either.
    for (const char* handler : {"城市更名界面_更名", "城市更名界面_免费更名"}) {
        for (const auto& [name, message] : {std::pair<std::string, std::string>{"", "请输入城市名称！"},
                                            std::pair<std::string, std::string>{banned, "包含敏感词！"}}) {
            Run("set TuDiManager.城市更名界面_更名输入框 " + name + "\ncall TuDiManager." + handler);
            EXPECT_EQ(Popups(), std::vector<std::string>{message}) << handler << " " << name;
            EXPECT_TRUE(dialogs().empty());
        }
    }
    EXPECT_EQ(Run("ads"), "");
    EXPECT_EQ(land().获取城市名称(4), "北庄");
}

TEST_F(CityRenameTest, PaidRenameCostsOneHundredMillion)
{
    OpenRename();
    // The starting 2,000,000 is far below the price. The typed name stays in the field and serves
    // the later attempts.
    Run("set TuDiManager.城市更名界面_更名输入框 新北庄\ncall TuDiManager.城市更名界面_更名");
    EXPECT_EQ(Question(), "");   // refused at the button
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(land().获取城市名称(4), "北庄");

    // Funds spent while the question is open are refused at the answer.
    SetFunds(100000000);
    Run("call TuDiManager.城市更名界面_更名");
    EXPECT_EQ(Question(), "您确定要花费<color=blue>￥1亿</color>将城市名称更改为<color=blue>新北庄</color>吗？");
    // One yuan short at the answer: the check made at the button no longer counts.
    SetFunds(99999999);
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(land().获取城市名称(4), "北庄");

    // A banned word typed while the question is open is not what it asked about.
    SetFunds(100000000);
    // The name was checked and fixed when the question opened, so the later text is neither
    // checked nor used.
    Run("call TuDiManager.城市更名界面_更名\nset TuDiManager.城市更名界面_更名输入框 " + banned + "\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"更名完成！"});
    EXPECT_EQ(land().获取城市名称(4), "新北庄");
    EXPECT_EQ(player().获取公司资金(), 0);
    EXPECT_EQ(player().获取月其他支出(), Decimal(100000000));
    EXPECT_EQ(Shown("城市更名界面"), "0\n");
    EXPECT_EQ(Run("text TuDiManager.城市选择界面_名称显示"), "新北庄\n");
    const std::string log = Run("log");
    EXPECT_NE(log.find("城市通知：<color=blue>北庄</color>更名为<color=blue>新北庄</color>！"), std::string::npos);
}

TEST_F(CityRenameTest, FreeRenameHappensWhenTheAdvertisementRewards)
{
    OpenRename();
    Run("set TuDiManager.城市更名界面_更名输入框 北星\ncall TuDiManager.城市更名界面_免费更名");
    EXPECT_EQ(Question(), "您确定要观看广告将此城市免费更名为<color=blue>北星</color>吗？");
    Run("confirm");
    // Confirming only requests the advertisement. The name changes when the reward arrives, and
    // closing without one leaves both the name and the open panel as they were.
    EXPECT_EQ(Run("ads"), "rewarded\n");
    Run("ad close");
    EXPECT_EQ(land().获取城市名称(4), "北庄");
    EXPECT_EQ(Shown("城市更名界面"), "1\n");

    Run("call TuDiManager.城市更名界面_免费更名\nconfirm\nad reward");
    EXPECT_EQ(land().获取城市名称(4), "北星");
    EXPECT_EQ(Popups(), std::vector<std::string>{"更名完成！"});
    EXPECT_EQ(player().获取公司资金(), 2000000);
    EXPECT_EQ(Shown("城市更名界面"), "0\n");
    EXPECT_NE(Run("log").find("城市通知：<color=blue>北庄</color>更名为<color=blue>北星</color>！"), std::string::npos);
}

TEST_F(CityRenameTest, TheAdvertisementRenamesToTheNameItWasRequestedWith)
{
    OpenRename();
    Run("set TuDiManager.城市更名界面_更名输入框 北星\ncall TuDiManager.城市更名界面_免费更名\nconfirm");
    // While the advertisement is pending, both the field and the chosen city change. The reward
    // must still apply the requested name to city 4 and leave city 5 alone.
    Run("set TuDiManager.城市更名界面_更名输入框 " + banned + "\nrow TuDiManager.城市列表父物体 5\nad reward");
    EXPECT_EQ(Popups(), std::vector<std::string>{"更名完成！"});
    EXPECT_EQ(land().获取城市名称(4), "北星");
    EXPECT_EQ(land().获取城市名称(5), "甘兰");
}

// Plot rename.

TEST_F(LandScreensTest, PlotRenameTakesTheNameItAsked)
{
    NewGame();
    Own(5, 1);
    OpenPlots(1);
    ClickPlot(5);
    Run("call TuDiManager.控制地皮更名界面显示");
    const std::string banned = MinganciManager::Instance->词库().front();
    for (const auto& [name, message] : {std::pair<std::string, std::string>{"", "请输入地皮名称！"},
                                        std::pair<std::string, std::string>{banned, "包含敏感词！"}}) {
        Run("set TuDiManager.地皮更名界面_更名输入框 " + name + "\ncall TuDiManager.地皮更名界面_更名");
        EXPECT_EQ(Popups(), std::vector<std::string>{message});
        EXPECT_TRUE(dialogs().empty());
    }
    Run("set TuDiManager.地皮更名界面_更名输入框 工厂\ncall TuDiManager.地皮更名界面_更名");
    EXPECT_EQ(Question(), "您确定将地皮名称更改为<color=blue>工厂</color>吗？");
    // The empty field would be refused at the button, but the open question already holds its
    // name.
    Run("set TuDiManager.地皮更名界面_更名输入框 \nconfirm");   // emptied while the question is open
    EXPECT_EQ(Popups(), std::vector<std::string>{"更名完成！"});
    EXPECT_EQ(land().获取土地名称(5), "工厂");
    EXPECT_EQ(Shown("地皮更名界面"), "0\n");
    EXPECT_EQ(manager().地皮管理列表父物体->FindRow(5)->cells[0], "工厂");
    // Renaming a plot is free, unlike the paid rename of a city.
    EXPECT_EQ(player().获取公司资金(), 2000000);
}

TEST_F(LandScreensTest, TypedNamesAreTakenExactlyAsTyped)
{
    NewGame();
    player().设置公司等级(10);
    // The names are also given to a city at 100,000,000 each, so the eight of them use 800,000,000
    // of these funds.
    SetFunds(1000000000);
    Own(5, 1);
    OpenPlots(1);
    const std::string banned = MinganciManager::Instance->词库().front();
    // Names are neither trimmed, shortened nor stripped of markup: a lone space counts as a name
    // although empty text does not, and 300 characters come back whole.
    const std::string names[] = {" ", "  工厂  ", banned + " ", " " + banned, "\xf0\x9f\x8f\xad", "e\xcc\x81",
                                 "<color=red>红</color>", std::string(300, 'x')};
    ClickPlot(5);
    Run("call TuDiManager.控制地皮更名界面显示");
    for (const std::string& name : names) {
        Run("set TuDiManager.地皮更名界面_更名输入框 " + name + "\ncall TuDiManager.地皮更名界面_更名\nconfirm");
        EXPECT_EQ(Popups(), std::vector<std::string>{"更名完成！"}) << name;
        EXPECT_EQ(land().获取土地名称(5), name);
        // A completed rename hides the panel, so it is opened again for the next name.
        Run("call TuDiManager.控制地皮更名界面显示");
    }
    // The last pass left the rename panel open. The panels are closed from the innermost outwards
    // to get back to the city panel, where the city rename starts.
    Run("call TuDiManager.控制地皮更名界面显示\ncall TuDiManager.控制地皮管理详情界面显示\ncall TuDiManager.控制地皮管理界面显示");
    Run("call TuDiManager.控制城市更名界面显示");
    for (const std::string& name : names) {
        Run("set TuDiManager.城市更名界面_更名输入框 " + name + "\ncall TuDiManager.城市更名界面_更名\nconfirm");
        EXPECT_EQ(Popups(), std::vector<std::string>{"更名完成！"}) << name;
        EXPECT_EQ(land().获取城市名称(1), name);
        Run("call TuDiManager.控制城市更名界面显示");
    }
}

} // namespace
} // namespace qm::test
