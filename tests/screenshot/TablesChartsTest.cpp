// The window's tables and charts as a player uses them, at a phone's size and two desktop
// sizes: a list sorted by a header click and filtered, the stock chart with the value under
// the pointer, the finance history after two game years, a detail drawn as a grid.
#include "WindowHarness.h"

#include "company/GroupManager.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "invest/GuShiData.h"
#include "invest/GuShiManager.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"
#include "trade/CaiGouData.h"
#include "trade/CaiGouManager.h"
#include "trade/CangKuManager.h"

#include <algorithm>

namespace qm::test {
namespace {

// The parameter is the window's width and height. Each TEST_P below runs once for every size in
// the list at the end, and Size() keeps the shots of those runs apart.
class TablesChartsTest : public WindowTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    std::string Size() { return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second); }
    void Start()
    {
        // Leaves the bare main screen: a new game opens with its notice and the save screen, so
        // the notice is closed and the save screen toggled off before any test opens a panel of
        // its own.
        Resize(GetParam().first, GetParam().second);
        NewGame();
        Run("close-notice\ncall CunDangManager.控制存档界面显示");
        PlayerData::Instance->设置自动存档状态(0);
        Frames(8);
    }
    // The record ids of the rows drawn, top to bottom.
    std::vector<int> RowsShown(const ui::ListContainer* list)
    {
        // Rows are recorded by list and record id, not by position, so the order on screen is
        // recovered by sorting on the top edge. Only rows of the last drawn frame are there; one
        // that is scrolled out or filtered away is missing.
        std::vector<std::pair<float, int>> rows;
        for (const auto& [key, rect] : Drawn().rows)
            if (key.first == list) rows.emplace_back(rect.min.y, key.second);
        std::sort(rows.begin(), rows.end());
        std::vector<int> ids;
        for (const auto& r : rows) ids.push_back(r.second);
        return ids;
    }
};

TEST_P(TablesChartsTest, WarehouseSortsByAHeaderAndFiltersWithoutReorderingTheGame)
{
    Start();
    auto& items = ShengChanData::Instance->物品列表;
    ASSERT_GE(items.size(), 6u);
    // Even positions go on sale, so the pairs are 5 on sale, 0 not, 120 on sale, 9 not, 0 on sale
    // and 30 not. Each filter therefore has rows to remove that the other would keep.
    const int stock[] = {5, 0, 120, 9, 0, 30};
    for (size_t i = 0; i < 6; ++i) {
        items[i].数量 = stock[i];
        items[i].出售状态 = i % 2 == 0;
    }
    Run("call CangKuManager.控制仓库界面显示");
    Frames(3);
    const ui::ListContainer* list = CangKuManager::Instance->仓库列表父物体;
    // Taken before any click, from the list's own rows and not from the drawn ones, to compare
    // with the same rows after sorting and filtering.
    std::vector<int> gameOrder;
    for (const auto& row : list->rows) gameOrder.push_back(row.id);

    Click(Drawn().headers.at({list, 1}).Centre());   // 数量, smallest first, as numbers
    std::vector<int> shown = RowsShown(list);
    ASSERT_GE(shown.size(), 6u);
    auto quantity = [&](int id) { return ShengChanData::Instance->获取物品数量(id); };
    auto onSale = [&](int id) {
        return std::any_of(items.begin(), items.end(), [&](const 物品属性& i) { return i.序号 == id && i.出售状态; });
    };
    // As numbers 9 comes before 30 and 30 before 120; sorted as text, 120 would come first of the
    // three. Equal quantities, such as the two zeros, may stand in either order.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end(), [&](int a, int b) { return quantity(a) < quantity(b); }));
    Click(Drawn().headers.at({list, 1}).Centre());   // the second click reverses
    shown = RowsShown(list);
    EXPECT_EQ(quantity(shown.front()), 120);
    EXPECT_EQ(quantity(shown[1]), 30);

    // The filters add up: stock alone would leave 5, 120, 9 and 30 of the six set above, and the
    // sale filter then drops 9 and 30.
    Click(Drawn().controls.at("只看有货").Centre());
    Click(Drawn().controls.at("只看在售").Centre());
    shown = RowsShown(list);
    for (int id : shown) {
        EXPECT_GT(quantity(id), 0) << id;
        EXPECT_TRUE(onSale(id)) << id;
    }
    EXPECT_EQ(shown.size(), 2u);   // 120 and 5 are in stock and on sale
    Shot("table_warehouse_sorted_filtered_" + Size());
    EXPECT_TRUE(front().MissingGlyphs().empty());

    // The game's list keeps its order; the view keeps its choices across closing and opening.
    std::vector<int> after;
    for (const auto& row : list->rows) after.push_back(row.id);
    EXPECT_EQ(after, gameOrder);
    // The toggle runs twice, closing the panel and opening it again, so the last check compares a
    // newly opened view with the one before.
    Run("call CangKuManager.控制仓库界面显示\ncall CangKuManager.控制仓库界面显示");
    Frames(3);
    EXPECT_EQ(RowsShown(list), shown);
}

TEST_P(TablesChartsTest, PlotsFilterByOwnerAndUseAndTheTableGrowsWithTheWindow)
{
    Start();
    // Every third plot, from 0 to 117, goes to the player, 40 of the 120. The rest are spread over
    // other owner numbers, so the owner filter has plenty to remove.
    for (int i = 0; i < 120; ++i)
        TuDiData::Instance->新增土地("闲置", i % 4, 1 + i % 5, 1, i % 3 == 0 ? PlayerData::kPlayerEnterprise : 1 + i % 15);
    TuDiManager::Instance->预操作城市号 = 1;
    Run("call TuDiManager.控制地皮管理界面显示");
    Frames(3);
    const ui::ListContainer* list = TuDiManager::Instance->地皮管理列表父物体;
    const sdl::ScreenRect card = RectOf(TuDiManager::Instance->地皮管理界面);
    // The table takes the card's height the window leaves: most of the desktop's work area.
    const sdl::ScreenRect area = Drawn().workArea;
    EXPECT_GT(card.max.y - card.min.y, 0.7f * (area.max.y - area.min.y));

    Click(Drawn().controls.at("只看本企业").Centre());
    const auto ownName = PlayerData::Instance->获取企业名称(PlayerData::kPlayerEnterprise);
    // Looks the plot up in the game's data, so the checks do not depend on the text in the cells.
    // The result is used without a test for a miss: the id must be that of an existing plot.
    auto plot = [&](int id) {
        return *std::find_if(TuDiData::Instance->土地列表.begin(), TuDiData::Instance->土地列表.end(),
                             [&](const 土地属性& t) { return t.序号 == id; });
    };
    // The first click sorts upwards and the second reverses it, so prices must fall or stay level
    // from row to row below.
    Click(Drawn().headers.at({list, 3}).Centre());   // 价格
    Click(Drawn().headers.at({list, 3}).Centre());
    const std::vector<int> shown = RowsShown(list);
    ASSERT_FALSE(shown.empty());
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(plot(shown[i]).归属序号, PlayerData::kPlayerEnterprise);
        if (i > 0) {
            EXPECT_GE(plot(shown[i - 1]).价格, plot(shown[i]).价格);
        }
    }
    Shot("table_plots_own_by_price_" + Size());
}

TEST_P(TablesChartsTest, StockChartShowsTheValueUnderThePointer)
{
    Start();
    // 200 hours are eight full days and eight hours, more than the seven days the chart shows, so
    // its history is full before the stock's detail is opened.
    Run("hours 200\ncall GuShiManager.控制股市界面显示\nrow GuShiManager.股市列表父物体 1");
    Frames(3);
    ASSERT_EQ(Drawn().charts.size(), 1u);
    const sdl::ChartResult chart = Drawn().charts.front();
    // The chart stands below the detail text, never over it.
    EXPECT_GE(chart.min.y, RectOf(GuShiManager::Instance->股市详情界面_内容显示).max.y);
    // Four pixels inside the right edge the nearest point is the last one. Points count from 0, so
    // the newest of seven is 6.
    MoveTo(ImVec2(chart.plotMax.x - 4, (chart.plotMin.y + chart.plotMax.y) / 2));
    Frames(3);
    ASSERT_EQ(Drawn().charts.size(), 1u);
    // Read again after the pointer moved: the chart copied earlier describes a frame in which
    // nothing was hovered.
    const sdl::ChartResult hovered = Drawn().charts.front();
    EXPECT_EQ(hovered.hovered, 6);   // the newest of seven days
    EXPECT_NE(hovered.hoverText.find("股价: ￥"), std::string::npos) << hovered.hoverText;
    Shot("stock_chart_hover_" + Size());
    EXPECT_TRUE(front().MissingGlyphs().empty());
}

TEST_P(TablesChartsTest, FinanceHistoryAfterTwoYearsOnTheEnterpriseScreen)
{
    Start();
    // Two years of months with income and expenses of their own.
    for (int month = 0; month < 24; ++month) {
        // Income repeats every 5 months and expenses every 7, so no two of the 24 months have the
        // same pair. The balance changes sign too: month 0 gains 40000 - 30000 = 10000, month 6
        // loses 84000 - 55000 = 29000.
        PlayerData::Instance->增加公司资金(40000 + 15000 * (month % 5), 其他收入);
        PlayerData::Instance->扣除公司资金(30000 + 9000 * (month % 7), 其他支出);
        // Steps a day at a time until the month number changes, so months of any length work, and
        // so does the step from December to January.
        const int now = TimeData::Instance->获取月();
        while (TimeData::Instance->获取月() == now) Run("hours 24");
    }
    Run("call GroupManager.控制企业界面显示");
    Frames(3);
    ASSERT_EQ(Drawn().charts.size(), 2u);
    // The charts follow the figures: the card scrolls down to them.
    MoveTo(RectOf(GroupManager::Instance->企业界面).Centre());
    // A negative wheel value scrolls down in SDL. Each event gets a frame of its own, and the
    // pointer was put over the card first because the wheel acts on what lies under it.
    for (int i = 0; i < 10; ++i) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = -10;
        Send(wheel);
        Frames(1);
    }
    // Taken only after the scrolling, since the chart's place in the window has moved with the
    // card.
    const sdl::ChartResult worth = Drawn().charts[0];
    MoveTo(ImVec2(worth.plotMax.x - 2, (worth.plotMin.y + worth.plotMax.y) / 2));
    Frames(3);
    const std::string readout = Drawn().charts[0].hoverText;
    // rfind from position 0 tests the start of the text only. The 24 months played run from 1990/1
    // to 1991/12, so the last point must carry that date.
    EXPECT_EQ(readout.rfind("1991/12\n资金: ￥", 0), 0u) << readout;
    EXPECT_NE(readout.find("净资产: ￥"), std::string::npos) << readout;
    Shot("finance_history_" + Size());

    // The dashboard behind the cards at desktop sizes charts it too.
    Run("call GroupManager.控制企业界面显示");
    // The call just above closed the enterprise screen, so these frames draw the dashboard
    // uncovered.
    Frames(3);
    // Without the desktop layout there is no dashboard to check, so the phone's size ends here.
    if (!front().Renderer().Desktop()) return;
    ASSERT_EQ(Drawn().dashboardCharts.size(), 2u);
    const sdl::ChartResult flows = Drawn().dashboardCharts[1];
    MoveTo(ImVec2(flows.plotMax.x - 2, (flows.plotMin.y + flows.plotMax.y) / 2));
    Frames(3);
    EXPECT_EQ(Drawn().dashboardCharts[1].hoverText.rfind("1991/12\n收入: ￥", 0), 0u) << Drawn().dashboardCharts[1].hoverText;
    Shot("finance_history_dashboard_" + Size());
}

TEST_P(TablesChartsTest, StockDetailIsATwoColumnGrid)
{
    Start();
    Run("call GuShiManager.控制股市界面显示\nrow GuShiManager.股市列表父物体 1");
    Frames(3);
    // Six label and value pairs on six rows, not twelve lines.
    const sdl::ScreenRect text = RectOf(GuShiManager::Instance->股市详情界面_内容显示);
    // The limit is the height of twelve body lines. With a body of 20 pixels that is 240: twelve
    // stacked lines would reach it, while six rows stay below unless they are twice as tall.
    EXPECT_LT(text.max.y - text.min.y, 6 * 2 * front().BodyPixels());
    Shot("detail_grid_" + Size());
}

TEST_P(TablesChartsTest, ARunningLineShortOfAnInputIsMarkedWithWhatItLacks)
{
    Start();
    ShengChanData& data = *ShengChanData::Instance;
    // The choice counts from 0 and line types from 1, so choice 0 means type 1. The lines must be
    // of the chosen type to appear in the panel's list.
    const int type = ShengChanManager::Instance->生产线中控类型选择框->value + 1;
    data.新增生产线("钢厂", 1, type);
    data.新增生产线("闲线", 1, type);
    // 钢厂 was added before 闲线, so it is the last but one. The reference is taken after both
    // additions, because adding to the list may move its elements.
    生产线属性& steel = data.生产线列表[data.生产线列表.size() - 2];
    steel.生产物品 = 28;   // 钢: 铁*1 煤炭*1, none in stock
    steel.状态 = true;
    Run("call ShengChanManager.控制生产线中控界面显示");
    Frames(3);
    ASSERT_EQ(Drawn().starving.size(), 1u);   // the stopped line lacks nothing
    // Coal is missing as well, but the mark names only the first input that falls short.
    EXPECT_EQ(Drawn().starving.at(steel.序号), "缺少铁：每批需1，库存0");
    Shot("starving_line_" + Size());
    // The line's detail says so too, in its grid.
    Run("row ShengChanManager.生产线中控列表父物体 " + std::to_string(steel.序号));
    Frames(3);
    const ui::Text& detail = *ShengChanManager::Instance->生产线详情界面_内容显示;
    // The extra row brings its own leading line break so that it can follow the detail text; with
    // nothing to report the result is an empty string.
    EXPECT_EQ(sdl::ExtraDetailRows(detail), "\r\n缺料：<color=red>缺少铁：每批需1，库存0</color>");
    Shot("starving_line_detail_" + Size());
    // And the dashboard's production tile.
    const std::vector<sdl::DashboardSection> dashboard = sdl::ReadDashboard();
    const auto production = std::find_if(dashboard.begin(), dashboard.end(), [](const auto& d) { return d.title == "生产"; });
    ASSERT_NE(production, dashboard.end());
    ASSERT_EQ(production->figures.size(), 4u);
    // The line in trouble is the last of the four figures, under its own name and with a shorter
    // wording than in the list.
    EXPECT_EQ(production->figures.back().caption, "钢厂");
    EXPECT_EQ(production->figures.back().value, "<color=red>缺铁 库存0/需1</color>");
    if (front().Renderer().Desktop()) {
        // The dashboard reads the game again after a turn.
        Run("call ShengChanManager.控制生产线详情界面显示\ncall ShengChanManager.控制生产线中控界面显示\nhours 1");
        Frames(2);
        Shot("starving_line_dashboard_" + Size());
        // Opens the list and the line's detail again, so that the checks below start from the same
        // panels at desktop sizes as at the phone's.
        Run("call ShengChanManager.控制生产线中控界面显示\nrow ShengChanManager.生产线中控列表父物体 " +
            std::to_string(steel.序号));
    }
    EXPECT_TRUE(front().MissingGlyphs().empty());
    // Both inputs have to be filled: with iron alone the line would still lack coal. Five of each
    // covers the one of each that a batch needs.
    for (auto& item : data.物品列表)
        if (item.名称 == "铁" || item.名称 == "煤炭") item.数量 = 5;
    // No frame is run first, because the extra rows are worked out from the game's data at the
    // moment of the call. The marks checked below belong to a drawn frame and need the Frames
    // call.
    EXPECT_EQ(sdl::ExtraDetailRows(detail), "");
    Run("row ShengChanManager.生产线中控列表父物体 " + std::to_string(steel.序号));
    Frames(2);
    EXPECT_TRUE(Drawn().starving.empty());
}

TEST_P(TablesChartsTest, APurchaseThatCannotBuyIsMarkedInItsDetail)
{
    Start();
    Run("call CaiGouManager.控制采购界面显示");
    采购属性& order = CaiGouData::Instance->采购列表.front();
    const int price = ShengChanData::Instance->获取物品价格(order.采购序号);
    Run("row CaiGouManager.采购列表父物体 " + std::to_string(order.序号));
    const ui::Text& detail = *CaiGouManager::Instance->采购详情界面_内容显示;
    // Widened to 64 bits before multiplying, so that a high price cannot overflow int.
    const int64_t smallestDelivery = int64_t{price} * CaiGouManager::kMinSupply;
    struct Case {
        bool running;
        int bid;
        int64_t funds;
        std::string rows;
    } cases[] = {
        {true, price, smallestDelivery, ""},
        {false, price - 1, smallestDelivery, ""},   // not running: nothing to say
        {true, price - 1, smallestDelivery, "\r\n无法采购:<color=red>采购单价低于物品价格</color>"},
        {true, price, smallestDelivery - 1,
         "\r\n无法采购:<color=red>资金不足一小时采购(需￥" + std::to_string(smallestDelivery) + ")</color>"},
    };
    // The cases stand on both sides of each limit: a bid equal to the price passes and one below
    // is refused; funds for exactly the smallest delivery pass and one less is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bid);
        order.采购状态 = c.running;
        order.采购出价 = c.bid;
        order.采购数量 = 0;
        PlayerData::Instance->公司().资金 = c.funds;
        EXPECT_EQ(sdl::ExtraDetailRows(detail), c.rows);
    }
    // A target nearly reached needs less: the last 10 units only.
    order.采购数量 = 100;
    order.已采购数量 = 90;
    EXPECT_EQ(sdl::ExtraDetailRows(detail), "");
    // All 100 units are outstanding again, which brings the warning back for the shot.
    order.已采购数量 = 0;
    Frames(3);
    Shot("purchase_cannot_pay_" + Size());
    EXPECT_TRUE(front().MissingGlyphs().empty());
}

TEST_P(TablesChartsTest, AButtonTheRulesWillRefuseSaysWhyAndAReachedLevelIsNotShown)
{
    Start();
    TuDiData::Instance->新增土地("空地", 0, 1, 1, PlayerData::kPlayerEnterprise);
    // The new plot is the last in the list; the use panel works on the plot whose number is set
    // here, so this comes before the panel is opened.
    TuDiManager::Instance->预操作土地号 = TuDiData::Instance->土地列表.back().序号;
    Run("call TuDiManager.控制地皮用途选择界面显示");
    Frames(3);
    ui::Button* housing = ButtonOf(TuDiManager::Instance->地皮用途选择界面, "建筑(需企业等级6级)");
    ASSERT_NE(housing, nullptr);
    MoveTo(RectOf(housing).Centre());
    Frames(2);
    EXPECT_EQ(Drawn().tooltipText, "企业等级需达到6级！\n当前企业等级：1级");
    // While the level is too low the caption keeps its requirement in brackets; the same call
    // after the level is raised to 6 drops it.
    EXPECT_EQ(sdl::ShownCaption(housing->caption), housing->caption);
    Shot("refused_level_hover_" + Size());
    EXPECT_TRUE(front().MissingGlyphs().empty());
    Click(RectOf(housing).Centre());   // the rules still decide
    // The game's own refusal is the first line of the tooltip. The current level on the second
    // line appears only on hover.
    EXPECT_EQ(Run("popups"), "企业等级需达到6级！\n");
    if (front().Renderer().Desktop()) {   // the sidebar's entries say so too
        const auto& entries = Drawn().sidebarEntries;
        // Sidebar entries are found by the name of the handler they call, so the search does not
        // depend on their caption or position.
        const auto auction = std::find_if(entries.begin(), entries.end(),
                                          [](const auto& e) { return e.first == "TuDiManager.控制资源地竞拍界面显示"; });
        ASSERT_NE(auction, entries.end());
        MoveTo(auction->second.Centre());
        Frames(2);
        EXPECT_EQ(Drawn().tooltipText, "资源地竞拍需企业等级达到5级！\n当前企业等级：1级");
        Shot("refused_auction_entry_" + Size());
    }

    PlayerData::Instance->设置公司等级(6);
    // The pointer goes to the corner for a frame and back, so the hover starts afresh and no
    // tooltip from before the level change is read.
    MoveTo(ImVec2(1, 1));
    Frames(1);
    MoveTo(RectOf(housing).Centre());
    Frames(2);
    // Only the shown text is shortened. The caption itself keeps the bracketed part by which
    // ButtonOf found the button.
    EXPECT_EQ(sdl::ShownCaption(housing->caption), "建筑");
    EXPECT_EQ(Drawn().tooltipText, "");
    Shot("reached_level_caption_" + Size());
    Run("call TuDiManager.控制地皮用途选择界面显示");

    // A lock: no account yet, then the cooldown after a purchase.
    Run("call GuShiManager.控制股市界面显示\nrow GuShiManager.股市列表父物体 1");
    Frames(3);
    ui::Button* sell = ButtonOf(GuShiManager::Instance->股市详情界面, "抛售");
    ASSERT_NE(sell, nullptr);
    MoveTo(RectOf(sell).Centre());
    Frames(2);
    EXPECT_EQ(Drawn().tooltipText, "请先开户！");
    PlayerData::Instance->设置公司股市开户状态(true);
    股市属性& stock = *GuShiData::Instance->查找股市(1);
    stock.持仓数 = 100;
    stock.冷却天数 = 7;
    // The pointer stays where it is: the reason under it has to follow the game's state from no
    // account, to the cooldown, to none at all.
    Frames(2);
    EXPECT_EQ(Drawn().tooltipText, "还有7天可抛售！");
    Shot("refused_sale_cooldown_" + Size());
    stock.冷却天数 = 0;
    Frames(2);
    EXPECT_EQ(Drawn().tooltipText, "");
}

// Takes no size, so these tests run once each, in the window as WindowTest opens it.
class LiveListTest : public WindowTest {};

TEST_F(LiveListTest, AnOpenWarehouseShowsTheStockAfterEachTurnQuietly)
{
    NewGame();
    Run("close-notice\ncall CunDangManager.控制存档界面显示\ncall CangKuManager.控制仓库界面显示");
    PlayerData::Instance->设置自动存档状态(0);
    Frames(3);
    // Reading the sounds and popups takes them away, so those made by opening the panels are not
    // counted against the turn below.
    Run("sounds\npopups");
    auto& item = ShengChanData::Instance->物品列表.front();
    const ui::ListContainer* list = CangKuManager::Instance->仓库列表父物体;
    EXPECT_EQ(list->FindRow(item.序号)->cells[1], std::to_string(item.数量));
    // Changed straight in the data without telling the list, so the new figure can reach the cell
    // only if the open list is filled again when the turn comes.
    item.数量 += 50;   // as a turn's production would
    // The hour passes through the window's own frames, 0.25 at a time, as it does for a player who
    // watches, and not through the hours command.
    const int hour = TimeData::Instance->获取时();
    while (TimeData::Instance->获取时() == hour) Frames(1, 0.25f);
    Frames(1);
    EXPECT_EQ(list->FindRow(item.序号)->cells[1], std::to_string(item.数量));
    // Two empty answers joined by a line break: the refresh after a turn made no sound and no
    // popup.
    EXPECT_EQ(Run("sounds\npopups"), "\n");
}

TEST_F(LiveListTest, HeaderFiguresAndTheCloseIconExplainThemselvesOnHover)
{
    NewGame();
    Run("close-notice\ncall CunDangManager.控制存档界面显示\ncall CangKuManager.控制仓库界面显示");
    Frames(3);
    MoveTo(RectOf(Find<ui::Text>("PlayerManager.游戏主界面_企业资金显示")).Centre());
    Frames(2);
    // The hover spells out the whole amount with thousands separators.
    EXPECT_EQ(Drawn().tooltipText, "企业资金：￥2,000,000");
    MoveTo(Drawn().closeControls.at(CangKuManager::Instance->仓库界面).Centre());
    Frames(2);
    EXPECT_EQ(Drawn().tooltipText, "关闭（Esc）");
    Shot("tooltip_close");
    EXPECT_TRUE(front().MissingGlyphs().empty());
}




TEST_F(LiveListTest, ASalePricedAboveItsCeilingIsShownAsOneThatCannotSell)
{
    NewGame();
    Run("close-notice\ncall CunDangManager.控制存档界面显示\ncall CangKuManager.控制仓库界面显示");
    auto& item = ShengChanData::Instance->物品列表.front();
    // Worked out from the item's own price and type by the game's function, so the test holds no
    // figure that a change of prices would break.
    const int ceiling = CangKuManager::返回出售价格上限(item.价格, item.物品类型);
    item.出售状态 = true;
    item.出售出价 = ceiling;
    Run("row CangKuManager.仓库列表父物体 " + std::to_string(item.序号));
    const ui::Text& detail = *CangKuManager::Instance->仓库详情界面_内容显示;
    EXPECT_EQ(sdl::ExtraDetailRows(detail), "\r\n出售价格上限:<color=blue>" + std::to_string(ceiling) + "</color>");
    item.出售出价 = ceiling + 1;
    // The ceiling itself is still a price that sells. With a ceiling of 120, a price of 120 gives
    // only the ceiling row and 121 adds the refusal. Searched for as a part, since other rows may
    // stand beside it.
    EXPECT_NE(sdl::ExtraDetailRows(detail).find("无法售出:<color=red>出售单价高于上限</color>"), std::string::npos);
    Frames(3);
    Shot("sale_above_ceiling");
    EXPECT_TRUE(front().MissingGlyphs().empty());
}

// Runs every TEST_P above at each of the three sizes. A size added here also needs its layout
// considered, because several tests branch on whether the window draws the desktop one.
INSTANTIATE_TEST_SUITE_P(Sizes, TablesChartsTest,
                         ::testing::Values(std::pair<int, int>{540, 960}, std::pair<int, int>{1366, 768},
                                           std::pair<int, int>{1920, 1080}));

} // namespace
} // namespace qm::test
