// The desktop layout: the sidebar, cards as windows side by side, the dashboard, the docked
// log with its filters, the status bar, and what the window remembers.
#include "WindowHarness.h"

#include "clock/GameUIManager.h"
#include "clock/GuanLiManager.h"
#include "company/PlayerManager.h"
#include "platform/sdl/DesktopLayout.h"
#include "platform/sdl/Icons.h"
#include "company/PlayerData.h"
#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"
#include "trade/CangKuManager.h"
#include "trade/ShiChangManager.h"

#include <cstdlib>
#include <fstream>

namespace qm::test {
namespace {

bool Overlap(const sdl::ScreenRect& a, const sdl::ScreenRect& b)
{
    return a.min.x < b.max.x - 0.5f && b.min.x < a.max.x - 0.5f && a.min.y < b.max.y - 0.5f && b.min.y < a.max.y - 0.5f;
}

bool Inside(const sdl::ScreenRect& inner, const sdl::ScreenRect& outer)
{
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f && inner.max.x <= outer.max.x + 0.5f &&
           inner.max.y <= outer.max.y + 0.5f;
}

// A company with a running rice line (on plot 8 of the first city), every card closed.
const char* const kRiceLine = R"(close-notice
call TuDiManager.控制城市界面显示
row TuDiManager.城市列表父物体 1
call TuDiManager.控制地皮管理界面显示
row TuDiManager.地皮管理列表父物体 8
confirm
row TuDiManager.地皮管理列表父物体 8
call TuDiManager.地皮用途选择界面_选择用途 1
row TuDiManager.地皮管理列表父物体 8
call TuDiManager.地皮管理详情_进入
call ShengChanManager.控制新增生产线界面显示
set ShengChanManager.新增生产线界面_类型选择框 1
call ShengChanManager.新增生产线_完成
confirm
row ShengChanManager.生产线列表父物体 1
call ShengChanManager.控制生产线生产管理界面显示
row ShengChanManager.生产线生产管理列表父物体 1
confirm
call ShengChanManager.控制生产线人员管理界面显示
set ShengChanManager.生产线人员管理界面_人员选择框 1
call ShengChanManager.生产线人员管理界面_雇佣
confirm
call ShengChanManager.控制生产线人员管理界面显示
call ShengChanManager.生产线详情界面_控制生产状态
call ShengChanManager.控制生产线详情界面显示
call ShengChanManager.控制生产线界面显示
call TuDiManager.控制地皮管理界面显示
call TuDiManager.控制城市选择界面显示
call TuDiManager.控制城市界面显示
)";

class DesktopLayoutTest : public WindowTest {
protected:
    ui::Panel* Warehouse() { return CangKuManager::Instance->仓库界面; }
    ui::Panel* Market() { return ShiChangManager::Instance->市场界面; }
    ui::Panel* LineDetail() { return ShengChanManager::Instance->生产线详情界面; }

    // The warehouse, the market and the rice line's detail, opened in that order.
    void ThreeCards()
    {
        NewGame();
        Run(kRiceLine);
        game().screen().HideCards();
        Frames(2);
        Run("call CangKuManager.控制仓库界面显示");
        Frames(2);
        Run("call ShiChangManager.控制市场界面显示");
        Frames(2);
        Run("call ShengChanManager.控制生产线界面显示\nrow ShengChanManager.生产线列表父物体 1\ncall ShengChanManager.控制生产线界面显示");
        Frames(4);
        ASSERT_TRUE(Warehouse()->Shown() && Market()->Shown() && LineDetail()->Shown());
    }
    const sdl::DrawnItems& D() { return Drawn(); }
    static ui::Button* ButtonCaptioned(const ui::Panel& panel, const std::string& caption)
    {
        for (const auto& child : panel.Children()) {
            if (auto* b = dynamic_cast<ui::Button*>(child.get()); b && b->caption == caption) return b;
            if (auto* sub = dynamic_cast<const ui::Panel*>(child.get()))
                if (ui::Button* b = ButtonCaptioned(*sub, caption)) return b;
        }
        return nullptr;
    }
    void Press(SDL_Keycode key)
    {
        Key(key, true);
        Key(key, false);
        Frames(3);
    }
    void Wheel(ImVec2 at, int steps)
    {
        MoveTo(at);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = steps;
        Send(e);
        Frames(2);
    }
    void Drag(ImVec2 from, ImVec2 to)
    {
        MoveTo(from);
        Frames(1);
        Send(LeftButton(SDL_MOUSEBUTTONDOWN, from));
        Frames(1);
        for (int step = 1; step <= 4; ++step) {
            MoveTo(ImVec2(from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4));
            Frames(1);
        }
        Send(LeftButton(SDL_MOUSEBUTTONUP, to));
        Frames(3);
    }
};

// Three cards side by side beside the dashboard at the two common desktop sizes: every card
// whole inside the window and the work area, none over another or over the status bar, the
// sidebar or the log; the dashboard's figures drawn and some in view.
TEST_F(DesktopLayoutTest, ThreeCardsSideBySideWithTheDashboard)
{
    for (const auto& size : {std::pair{1366, 768}, std::pair{1920, 1080}}) {
        const std::string name = std::to_string(size.first) + "x" + std::to_string(size.second);
        SCOPED_TRACE(name);
        Resize(size.first, size.second);
        ThreeCards();
        const sdl::Screenshot shot = Shot("desktop_" + name);
        ASSERT_TRUE(front().Renderer().Desktop());
        EXPECT_TRUE(front().MissingGlyphs().empty());
        const sdl::ScreenRect window{ImVec2(0, 0), ImVec2(static_cast<float>(size.first), static_cast<float>(size.second))};
        const sdl::ScreenRect parts[] = {D().statusBar, D().sidebar, D().logDock, D().workArea};
        for (size_t i = 0; i < std::size(parts); ++i) {
            EXPECT_TRUE(Inside(parts[i], window)) << "part " << i;
            for (size_t j = i + 1; j < std::size(parts); ++j) EXPECT_FALSE(Overlap(parts[i], parts[j])) << i << " " << j;
        }
        const ui::Panel* cards[] = {Warehouse(), Market(), LineDetail()};
        for (size_t i = 0; i < std::size(cards); ++i) {
            const sdl::ScreenRect card = RectOf(cards[i]);
            EXPECT_TRUE(Inside(card, window)) << cards[i]->Name();
            EXPECT_TRUE(Inside(card, D().workArea)) << cards[i]->Name();
            EXPECT_GT(CountDark(shot, card).dark, 500) << cards[i]->Name();
            for (size_t j = i + 1; j < std::size(cards); ++j)
                EXPECT_FALSE(Overlap(card, RectOf(cards[j]))) << cards[i]->Name() << " covers " << cards[j]->Name();
        }
        // The dashboard beside the cards: no figure under a card or cut at the side; those
        // below the stretch come into view by scrolling, the last one too, and open their screen.
        const sdl::ScreenRect band = D().dashboard;
        EXPECT_TRUE(Inside(band, D().workArea));
        ASSERT_FALSE(D().dashboardFigures.empty());
        int inView = 0;
        for (const auto& [handler, rect] : D().dashboardFigures) {
            EXPECT_TRUE(rect.min.x >= band.min.x && rect.max.x <= band.max.x) << handler;
            for (const ui::Panel* c : cards) EXPECT_FALSE(Overlap(rect, RectOf(c))) << handler << " under " << c->Name();
            inView += Inside(rect, band) && Inside(rect, window);
        }
        EXPECT_GT(inView, 8) << "the dashboard is hidden";
        EXPECT_GT(CountDark(shot, D().statusBar).dark, 300);
        EXPECT_GT(CountDark(shot, D().logDock).dark, 300);
        for (int turn = 0; turn < 12; ++turn) Wheel(band.Centre(), -5);
        const auto [lastHandler, last] = D().dashboardFigures.back();
        EXPECT_TRUE(Inside(last, D().dashboard) && Inside(last, window)) << "the last figure is out of reach";
        const size_t open = front().Renderer().Desk().cards.size();
        Click(last.Centre());
        EXPECT_EQ(front().Renderer().Desk().cards.size(), open + 1) << lastHandler << " did not open";
        game().screen().HideCards();
        Frames(2);
        Shot("desktop_dashboard_" + name);
    }
}

TEST_F(DesktopLayoutTest, TheNarrowLayoutStaysBelowTheDesktopWidth)
{
    Resize(540, 960);
    NewGame();
    Run("close-notice\ncall ShiChangManager.控制市场界面显示");
    Frames(4);
    Shot("narrow_540x960");
    EXPECT_FALSE(front().Renderer().Desktop());
    const sdl::ScreenRect card = RectOf(Market());
    EXPECT_GE(card.min.x, 0);
    EXPECT_LE(card.max.x, 540);
    EXPECT_LE(card.max.y, 960);
    EXPECT_FALSE(Overlap(card, RectOf(GameUIManager::Instance->游戏主界面_头部)));
    EXPECT_TRUE(Drawn().sidebarEntries.empty());
}

// Every entry of both menus is in the sidebar with an icon, and one click opens its screen.
TEST_F(DesktopLayoutTest, TheSidebarOpensEveryScreenOfBothMenus)
{
    Resize(1366, 768);
    NewGame();
    Run("close-notice");
    Frames(3);
    for (const ui::Panel* menu : {GuanLiManager::Instance->管理界面, PlayerManager::Instance->管理界面})
        for (const auto& child : menu->Children()) {
            auto* button = dynamic_cast<ui::Button*>(child.get());
            if (!button || !button->visible) continue;
            SCOPED_TRACE(button->handler);
            EXPECT_NE(sdl::IconForButton(*button), 0u) << "no icon";
            const auto entry = std::find_if(D().sidebarEntries.begin(), D().sidebarEntries.end(),
                                            [&](const auto& e) { return e.first == button->handler; });
            ASSERT_NE(entry, D().sidebarEntries.end());
            EXPECT_TRUE(Inside(entry->second, D().sidebar));
        }
    const auto entry = std::find_if(D().sidebarEntries.begin(), D().sidebarEntries.end(),
                                    [](const auto& e) { return e.first == "CangKuManager.控制仓库界面显示"; });
    ASSERT_NE(entry, D().sidebarEntries.end());
    const sdl::ScreenRect warehouse = entry->second;   // the list is drawn anew each frame
    Click(warehouse.Centre());
    EXPECT_TRUE(Warehouse()->Shown());
    // A second click brings it forward instead of closing it.
    Run("call ShiChangManager.控制市场界面显示");
    Frames(3);
    Click(warehouse.Centre());
    EXPECT_TRUE(Warehouse()->Shown());
    EXPECT_EQ(front().Renderer().Desk().cards.back(), Warehouse());
}

// Any visible card takes clicks and comes forward; its title drags it, the place is kept for
// the window size; Escape closes the front card with its close control's sound.
TEST_F(DesktopLayoutTest, CardsAreWindowsThePlayerMovesRaisesAndCloses)
{
    const std::string file = (std::filesystem::temp_directory_path() / ("qm-cards-" + std::to_string(getpid()))).string();
    std::filesystem::remove(file);
    front().Renderer().RememberPlacementsIn(file);
    Resize(1920, 1080);
    ThreeCards();
    const auto& desk = front().Renderer().Desk();
    ASSERT_EQ(desk.cards.back(), LineDetail());
    // A click on the warehouse (the back card) brings it forward.
    const sdl::ScreenRect warehouse = RectOf(Warehouse());
    Click(ImVec2(warehouse.Centre().x, warehouse.min.y + 12));
    EXPECT_EQ(desk.cards.back(), Warehouse());

    // Dragging the title moves the card; the place is remembered and used when it opens again.
    const sdl::ScreenRect market = RectOf(Market());
    const ImVec2 title(market.min.x + 40, market.min.y + 24);
    Drag(title, ImVec2(title.x - 150, title.y));
    const sdl::ScreenRect moved = RectOf(Market());
    EXPECT_NEAR(moved.min.x, market.min.x - 150, 2);
    EXPECT_NEAR(moved.min.y, market.min.y, 2);
    EXPECT_TRUE(std::filesystem::exists(file));
    Run("sounds");
    Press(SDLK_ESCAPE);   // the market is in front now
    EXPECT_FALSE(Market()->Shown());
    EXPECT_EQ(Run("sounds"), "2\n");
    EXPECT_TRUE(Warehouse()->Shown());
    Run("call ShiChangManager.控制市场界面显示");
    Frames(3);
    EXPECT_NEAR(RectOf(Market()).min.x, moved.min.x, 2);
    EXPECT_NEAR(RectOf(Market()).min.y, moved.min.y, 2);
    sdl::CardPlacements kept(file);
    ASSERT_NE(kept.Find(ImVec2(1920, 1080), Market()->Name()), nullptr);
    EXPECT_EQ(kept.Find(ImVec2(1366, 768), Market()->Name()), nullptr);

    // A card holding a list is resized by its corner; its list follows.
    const sdl::ScreenRect before = RectOf(Warehouse());
    auto* list = Find<ui::ListContainer>("CangKuManager.仓库列表父物体");
    const float listHeight = RectOf(list).max.y - RectOf(list).min.y;
    Drag(ImVec2(before.max.x - 4, before.max.y - 4), ImVec2(before.max.x - 84, before.max.y - 204));
    const sdl::ScreenRect resized = RectOf(Warehouse());
    EXPECT_NEAR(resized.max.x - resized.min.x, before.max.x - before.min.x - 80, 3);
    EXPECT_NEAR(resized.max.y - resized.min.y, before.max.y - before.min.y - 200, 3);
    EXPECT_NEAR(RectOf(list).max.y - RectOf(list).min.y, listHeight - 200, 3);

    // The close control is the card's own close action.
    Run("sounds");
    Click(Drawn().closeControls.at(Warehouse()).Centre());
    EXPECT_FALSE(Warehouse()->Shown());
    EXPECT_EQ(Run("sounds"), "2\n");
    std::filesystem::remove(file);
}

// A list's detail opened from the list takes the list's window, with a way back; Escape
// goes back too. Opened from elsewhere (the sidebar, the driver) a card gets a window of its own.
TEST_F(DesktopLayoutTest, ADetailOpenedFromItsListSharesTheListsWindow)
{
    Resize(1366, 768);
    NewGame();
    Run("close-notice\ncall CangKuManager.控制仓库界面显示");
    Frames(3);
    ui::Panel* detail = CangKuManager::Instance->仓库详情界面;
    auto* list = Find<ui::ListContainer>("CangKuManager.仓库列表父物体");
    const sdl::ScreenRect warehouse = RectOf(Warehouse());
    Click(Drawn().rows.at({list, 2}).Centre());
    ASSERT_TRUE(detail->Shown());
    Shot("desktop_detail_in_its_lists_window");
    EXPECT_FALSE(Drawn().widgets.count(Warehouse())) << "the list shows beside its detail";
    EXPECT_NEAR(RectOf(detail).min.x, warehouse.min.x, 1);
    EXPECT_NEAR(RectOf(detail).min.y, warehouse.min.y, 1);
    Run("sounds");
    Click(Drawn().backControls.at(detail).Centre());
    EXPECT_FALSE(detail->Shown());
    EXPECT_EQ(Run("sounds"), "2\n") << "back is the detail's close action";
    EXPECT_NEAR(RectOf(Warehouse()).min.x, warehouse.min.x, 1);
    EXPECT_EQ(front().Renderer().Desk().cards.back(), Warehouse());

    Click(Drawn().rows.at({list, 3}).Centre());
    ASSERT_TRUE(detail->Shown());
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(detail->Shown());
    EXPECT_TRUE(Warehouse()->Shown());

    Run("row CangKuManager.仓库列表父物体 2");   // not a click in the warehouse
    Frames(3);
    EXPECT_TRUE(Drawn().widgets.count(Warehouse()) && Drawn().widgets.count(detail));
    EXPECT_FALSE(Drawn().backControls.count(detail));
}

// Questions and notices stay modal over the cards: only they take input, the clock runs.
TEST_F(DesktopLayoutTest, QuestionsAndNoticesStayModal)
{
    Resize(1366, 768);
    ThreeCards();
    const ImVec2 close = Drawn().closeControls.at(Market()).Centre();
    Run("call GameUIManager.退出游戏");
    Frames(3);
    ASSERT_EQ(game().screen().Canvas().Dialogs().size(), 1u);
    const uint64_t id = game().screen().Canvas().Dialogs()[0].id;
    EXPECT_FALSE(Overlap(Drawn().canvasWindows.at(id), RectOf(LineDetail()))) << "the question covers the front card";
    Click(close);
    const auto entry = Drawn().sidebarEntries.front();
    Click(entry.second.Centre());
    EXPECT_TRUE(Market()->Shown());
    EXPECT_EQ(game().screen().Canvas().Dialogs().size(), 1u);
    const std::string before = Run("text PlayerManager.游戏主界面_日期显示");
    Frames(3, 1.0f);
    EXPECT_NE(Run("text PlayerManager.游戏主界面_日期显示"), before) << "the clock stopped under the question";
    Click(Drawn().cancelButtons.at(id).Centre());
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());

    GameUIManager::Instance->系统提示("提示", "一条通知");
    Frames(3);
    Click(close);
    EXPECT_TRUE(Market()->Shown()) << "a card took a click under a notice";
    Click(Drawn().confirmButtons.at(game().screen().Canvas().Notices().back().id).Centre());
    EXPECT_TRUE(game().screen().Canvas().Notices().empty());
    Click(close);
    EXPECT_FALSE(Market()->Shown());
}

TEST_F(DesktopLayoutTest, TheDashboardOpensItsScreensAndReadsOnlyAfterAChange)
{
    Resize(1366, 768);
    NewGame();
    Run(kRiceLine);
    game().screen().HideCards();
    Frames(3);
    const auto& desk = front().Renderer().Desk();
    const uint64_t revision = desk.dashboardRevision;
    Frames(10);   // nothing changed: the figures are not read again
    EXPECT_EQ(desk.dashboardRevision, revision);
    Frames(2, 1.0f);   // an hour passes
    EXPECT_GT(desk.dashboardRevision, revision);
    const std::string dump = Run("dump");
    const auto figure = std::find_if(D().dashboardFigures.begin(), D().dashboardFigures.end(),
                                     [](const auto& f) { return f.first == "CangKuManager.控制仓库界面显示"; });
    ASSERT_NE(figure, D().dashboardFigures.end());
    const ImVec2 at = figure->second.Centre();
    Click(at);
    EXPECT_TRUE(Warehouse()->Shown());
    EXPECT_EQ(Run("dump"), dump) << "reading the dashboard changed the game";
    // The running line shows in the figures.
    bool running = false;
    for (const auto& section : desk.dashboard)
        for (const auto& f : section.figures) running |= f.caption == "运行的生产线" && f.value.find(">1<") != std::string::npos;
    EXPECT_TRUE(running);
}

TEST_F(DesktopLayoutTest, TheLogDockFiltersByKindAndSearchesWithTheEarlierDays)
{
    Resize(1366, 768);
    NewGame();
    Run("close-notice");
    GameUIManager& ui = *GameUIManager::Instance;
    ui.新增日志("仓库通知：小麦售出");
    ui.新增日志("银行通知：贷款到期");
    ui.新增日志("仓库通知：玉米售出");
    Frames(3);
    auto kind = [&](const std::string& k) {
        for (const auto& [name, rect] : D().logKinds)
            if (name == k) return rect;
        ADD_FAILURE() << "no switch for " << k;
        return sdl::ScreenRect{};
    };
    // Every notice kind has its switch, in the dock, clear of the day, the search box and each other.
    for (const std::string& k : sdl::LogKinds({})) {
        SCOPED_TRACE(k);
        const sdl::ScreenRect r = kind(k);
        EXPECT_TRUE(Inside(r, D().logDock));
        EXPECT_FALSE(Overlap(r, D().logSearch) || Overlap(r, D().logDay));
        for (const auto& [other, rect] : D().logKinds)
            if (other != k) EXPECT_FALSE(Overlap(r, rect)) << other;
    }
    Click(kind("仓库").Centre());
    const auto& desk = front().Renderer().Desk();
    EXPECT_NE(desk.logShown.find("小麦"), std::string::npos);
    EXPECT_NE(desk.logShown.find("玉米"), std::string::npos);
    EXPECT_EQ(desk.logShown.find("贷款"), std::string::npos);
    Click(D().logSearch.Centre());
    Type("玉米");
    Frames(3);
    EXPECT_EQ(desk.logShown.find("小麦"), std::string::npos);
    EXPECT_NE(desk.logShown.find("玉米"), std::string::npos);
    Click(kind("").Centre());   // "全部"
    EXPECT_EQ(desk.logShown.find("贷款"), std::string::npos) << "the search still holds";

    // The day before, from the same panel.
    ui.设置日志内容("今天是新的一天");
    Frames(3);
    EXPECT_EQ(desk.logShown, "");
    const_cast<sdl::DesktopState&>(desk).logDay = 1;
    Frames(3);
    EXPECT_NE(desk.logShown.find("玉米"), std::string::npos);

    // The top edge resizes the dock.
    const float height = D().logDock.max.y - D().logDock.min.y;
    const ImVec2 edge = D().logSplitter.Centre();
    Drag(edge, ImVec2(edge.x, edge.y - 100));
    EXPECT_NEAR(D().logDock.max.y - D().logDock.min.y, height + 100, 3);
}

// Play with the warehouse, the market and the line's detail open together at 1920 × 1080:
// the clock runs, rice is put on sale from the warehouse, rows are clicked, lists scrolled and
// cards brought forward; every hour each card stays whole in the work area and the dashboard
// shows the funds of the hour. QM_PLAY_HOURS sets the game hours (one a second of play).
TEST_F(DesktopLayoutTest, PlayingWithTheWarehouseTheMarketAndALineOpen)
{
    const char* hoursSetting = std::getenv("QM_PLAY_HOURS");
    const int hours = hoursSetting ? std::max(1, std::atoi(hoursSetting)) : 48;
    Resize(1920, 1080);
    ThreeCards();
    Run("sounds\npopups");
    const auto& desk = front().Renderer().Desk();
    auto* warehouseList = Find<ui::ListContainer>("CangKuManager.仓库列表父物体");
    auto* marketList = Find<ui::ListContainer>("ShiChangManager.市场列表父物体");
    ASSERT_NE(warehouseList, nullptr);
    ASSERT_NE(marketList, nullptr);
    for (int hour = 1; hour <= hours; ++hour) {
        SCOPED_TRACE(hour);
        Frames(1, 1.0f);
        switch (hour % 12) {
        case 3:   // rice on sale from the warehouse: its row opens the detail beside the cards
            if (Drawn().rows.count({warehouseList, 1})) {
                Click(Drawn().rows.at({warehouseList, 1}).Centre());
                Run("set CangKuManager.仓库详情界面_出售数量输入框 0\nset CangKuManager.仓库详情界面_出售价格输入框 12\n"
                    "call CangKuManager.仓库详情界面_开始出售");
                Frames(2);
                if (!game().screen().Canvas().Dialogs().empty())
                    Click(Drawn().confirmButtons.at(game().screen().Canvas().Dialogs().back().id).Centre());
            }
            break;
        case 5:   // the market's third row, then the warehouse (or its detail in its window) forward again
            if (Drawn().rows.count({marketList, 3})) Click(Drawn().rows.at({marketList, 3}).Centre());
            for (ui::Panel* card : {Warehouse(), CangKuManager::Instance->仓库详情界面})
                if (Drawn().widgets.count(card)) Click(ImVec2(RectOf(card).Centre().x, RectOf(card).min.y + 12));
            break;
        case 7: {   // the warehouse list scrolled down a little
            if (!Drawn().widgets.count(warehouseList)) break;
            Wheel(RectOf(warehouseList).Centre(), -2);
            break;
        }
        case 9:   // the line's detail forward, and back from the warehouse's detail to the warehouse
            Click(ImVec2(RectOf(LineDetail()).Centre().x, RectOf(LineDetail()).min.y + 12));
            if (ui::Panel* detail = CangKuManager::Instance->仓库详情界面; detail->Shown()) {
                Click(Drawn().backControls.at(detail).Centre());
                EXPECT_FALSE(detail->Shown());
                EXPECT_TRUE(Drawn().widgets.count(Warehouse()));
            }
            break;
        default: break;
        }
        while (!game().screen().Canvas().Notices().empty()) Run("close-notice");
        // What the game opens on the way (the gift code screen, a gift offer) is closed, or
        // declined, as a player who wants no advertisement does.
        Frames(1);
        for (ui::Panel* card : std::vector<ui::Panel*>(desk.cards)) {
            if (card == Warehouse() || card == Market() || card == LineDetail() || card == CangKuManager::Instance->仓库详情界面)
                continue;
            if (card->closable)
                Click(Drawn().closeControls.at(card).Centre());
            else if (ui::Button* decline = ButtonCaptioned(*card, "放弃"))
                Click(RectOf(decline).Centre());
            if (!game().screen().Canvas().Dialogs().empty())   // "您确定要放弃创业礼包吗？"
                Click(Drawn().confirmButtons.at(game().screen().Canvas().Dialogs().back().id).Centre());
            EXPECT_FALSE(card->Shown()) << card->Name();
        }
        for (ui::Panel* card : desk.cards) {   // every card in view; one under its detail is not drawn
            if (Drawn().widgets.count(card)) {
                EXPECT_TRUE(Inside(RectOf(card), D().workArea)) << card->Name();
            }
        }
        const std::string funds = "￥" + PlayerData::Instance->返回资金简写(PlayerData::Instance->获取公司资金());
        ASSERT_FALSE(desk.dashboard.empty());
        EXPECT_NE(desk.dashboard.front().figures.front().value.find(funds), std::string::npos) << "stale dashboard";
        if (hour == hours / 2 || hour == hours) Shot("play_1920x1080_hour_" + std::to_string(hour));
    }
    EXPECT_TRUE(Warehouse()->Shown() && Market()->Shown() && LineDetail()->Shown());
    EXPECT_GT(ShengChanData::Instance->获取物品数量(1) + ShengChanData::Instance->获取出售已出售数量(1), 0) << "no rice made";
}

TEST(DesktopLogTest, LinesSplitByKindAndFilter)
{
    const std::string log = "今天是<color=blue>1990</color>年\r\n系统通知：自动存档完成！\r\n<color=red>资源地通知：</color>枯竭\r\n"
                            "银行通知：【序号<color=blue>3</color>】贷款逾期";
    const std::vector<sdl::LogLine> lines = sdl::SplitLog(log);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].kind, "");
    EXPECT_EQ(lines[1].kind, "系统");
    EXPECT_EQ(lines[2].kind, "资源地");
    EXPECT_EQ(lines[3].kind, "银行");
    const struct {
        std::set<std::string> kinds;
        std::string search, shown;
    } cases[] = {
        {{}, "", log},
        {{"系统"}, "", "系统通知：自动存档完成！"},
        {{"系统", "银行"}, "序号3", "银行通知：【序号<color=blue>3</color>】贷款逾期"},   // the plain text is searched
        {{}, "1990", "今天是<color=blue>1990</color>年"},
        {{"城市"}, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(sdl::FilterLog(lines, c.kinds, c.search), c.shown) << c.search;
}

TEST(DesktopSettingsTest, PlacesAndGeometryAreKeptAndBadLinesIgnored)
{
    const auto dir = std::filesystem::temp_directory_path() / ("qm-desk-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string cards = (dir / "cards.cfg").string(), settings = (dir / "window.cfg").string();
    {
        sdl::CardPlacements p(cards);
        p.Set(ImVec2(1920, 1080), "CangKuManager.仓库界面", {ImVec2(300, 80), ImVec2(500, 700)});
        p.Save();
    }
    std::ofstream(cards, std::ios::app) << "garbage\n1920x1080\tX\t1 2 nan 4\n1366x768\tY\t1 2\n";
    sdl::CardPlacements back(cards);
    const sdl::CardPlacement* kept = back.Find(ImVec2(1920, 1080), "CangKuManager.仓库界面");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->pos.x, 300);
    EXPECT_EQ(kept->size.y, 700);
    EXPECT_EQ(back.Find(ImVec2(1920, 1080), "X"), nullptr);
    EXPECT_EQ(back.Find(ImVec2(1366, 768), "Y"), nullptr);

    // The window's place shares the file with the UI scale, each keeping the other.
    std::ofstream(settings) << "ui_scale=1.3\n";
    sdl::SettingsFile file(settings);
    EXPECT_FALSE(sdl::SavedGeometry(file).has_value());
    sdl::SaveGeometry(file, {10, 20, 1500, 900, true});
    EXPECT_FLOAT_EQ(sdl::UiScale(settings).Value(), 1.3f);
    const auto geometry = sdl::SavedGeometry(sdl::SettingsFile(settings));
    ASSERT_TRUE(geometry.has_value());
    EXPECT_EQ(geometry->width, 1500);
    EXPECT_TRUE(geometry->maximised);
    sdl::UiScale(settings).Grow();
    EXPECT_EQ(sdl::SavedGeometry(sdl::SettingsFile(settings))->height, 900);
    std::ofstream(settings) << "window_x=1\nwindow_y=2\nwindow_width=abc\nwindow_height=900\n";
    EXPECT_FALSE(sdl::SavedGeometry(sdl::SettingsFile(settings)).has_value());

    // The first start: landscape, four fifths of the usable area.
    const sdl::WindowGeometry wide = sdl::FirstStartGeometry(0, 30, 1920, 1050);
    EXPECT_EQ(wide.width, 1536);
    EXPECT_EQ(wide.height, 840);
    EXPECT_EQ(wide.x, 192);
    const sdl::WindowGeometry portrait = sdl::FirstStartGeometry(0, 0, 1080, 1920);
    EXPECT_GT(portrait.width, portrait.height);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// The first start opens landscape at four fifths of the display; later starts at the size
// left; an asked-for size wins.
TEST(DesktopWindowTest, TheFirstStartIsLandscapeAndLaterStartsKeepTheSizeLeft)
{
    const auto dir = std::filesystem::temp_directory_path() / ("qm-geometry-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    sdl::WindowOptions options;
    options.softwareRenderer = true;
    options.vsync = false;
    options.settingsFile = (dir / "window.cfg").string();
    auto size = [](sdl::FrontEnd& f) {
        int w = 0, h = 0;
        SDL_GetWindowSize(f.Window(), &w, &h);
        return std::pair{w, h};
    };
    {
        std::string error;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");   // SDL_Quit forgets hints
        auto front = sdl::FrontEnd::Open(options, &error, nullptr);
        ASSERT_NE(front, nullptr) << error;
        SDL_Rect usable{};
        ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
        const auto [w, h] = size(*front);
        EXPECT_GT(w, h);
        EXPECT_EQ(w, std::max(usable.w * 4 / 5, sdl::FrontEnd::kMinWidth));
        SDL_SetWindowSize(front->Window(), 1500, 900);
        SDL_PumpEvents();
        for (SDL_Event e; SDL_PollEvent(&e);) front->HandleEvent(e);
    }
    {
        std::string error;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");   // SDL_Quit forgets hints
        auto front = sdl::FrontEnd::Open(options, &error, nullptr);
        ASSERT_NE(front, nullptr) << error;
        EXPECT_EQ(size(*front), (std::pair{1500, 900}));
    }
    options.sizeGiven = true;
    options.width = 800;
    options.height = 640;
    options.scaleForDpi = false;
    {
        std::string error;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");   // SDL_Quit forgets hints
        auto front = sdl::FrontEnd::Open(options, &error, nullptr);
        ASSERT_NE(front, nullptr) << error;
        EXPECT_EQ(size(*front), (std::pair{800, 640}));
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qm::test
