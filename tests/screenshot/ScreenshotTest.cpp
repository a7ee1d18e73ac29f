// What the window shows: the start screen, the main screen of a new game with its notice,
// and a list panel, checked for readable text where each should be.
#include "WindowHarness.h"

#include <algorithm>
#include <tuple>

#include "clock/GameUIManager.h"
#include "company/PlayerData.h"
#include "core/ui/Builder.h"

namespace qm::test {
namespace {

class ScreenshotTest : public WindowTest {
protected:
    void ExpectText(const sdl::Screenshot& shot, const ui::Widget* w, int minDark = 40)
    {
        const PixelCount text = CountDark(shot, RectOf(w));
        EXPECT_GT(text.dark, minDark) << w->Name();
        EXPECT_LT(text.dark, text.total / 2) << w->Name() << " is not text on a light background";
    }
};

TEST_F(ScreenshotTest, StartScreen)
{
    Frames(3);
    const sdl::Screenshot shot = Shot("start_screen");
    EXPECT_TRUE(front().MissingGlyphs().empty());
    EXPECT_GT(DistinctColours(shot), 10);
    ExpectText(shot, Find<ui::Text>("GameUIManager.开始界面版本显示"));
    for (const auto& child : GameUIManager::Instance->开始界面_按钮区->Children())
        if (child->visible) ExpectText(shot, child.get());
}

TEST_F(ScreenshotTest, MainScreenOfANewGameWithItsNotice)
{
    NewGame();
    Frames(4);
    const sdl::Screenshot shot = Shot("main_screen");
    EXPECT_TRUE(front().MissingGlyphs().empty());

    GameUIManager& ui = *GameUIManager::Instance;
    ExpectText(shot, ui.游戏主界面_头部, 200);
    ExpectText(shot, ui.游戏主界面_导航);
    ExpectText(shot, Find<ui::Text>("PlayerManager.游戏主界面_日期显示"));
    ExpectText(shot, Find<ui::Text>("PlayerManager.游戏主界面_企业名称显示"));

    // The start notice first, whole and with its text; the save screen waits for it.
    const auto& notices = game().screen().Canvas().Notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].title, "开局必看");
    const sdl::ScreenRect notice = Drawn().canvasWindows.at(notices[0].id);
    EXPECT_GT(CountDark(shot, notice).dark, 2000);
    EXPECT_GE(notice.min.x, 0);
    EXPECT_LE(notice.max.x, shot.width);
    EXPECT_GT(CountDark(shot, Drawn().confirmButtons.at(notices[0].id)).dark, 40);
    const ui::Panel* saveScreen = Find<ui::Panel>("CunDangManager.存档界面");
    EXPECT_TRUE(saveScreen->Shown());
    EXPECT_FALSE(Drawn().widgets.count(saveScreen));
    Click(Drawn().confirmButtons.at(notices[0].id).Centre());
    EXPECT_TRUE(notices.empty());
    EXPECT_TRUE(Drawn().widgets.count(saveScreen));
}

TEST_F(ScreenshotTest, ListPanelDrawsOnlyVisibleRows)
{
    ui::Builder build(game().registry(), game().screen(), "ScreenshotTest");
    ui::Panel* panel = build.Screen("列表界面", "仓库列表", "关闭列表");
    build.Handler("关闭列表", [panel] { panel->Hide(); });
    ui::ListContainer* list = build.List(panel, "列表", {"物品", "数量", "<color=blue>价格</color>"});
    int clicked = 0;
    list->rowAction = [&] { clicked = GameUIManager::Instance->统一序号; };
    const char* goods[] = {"小麦", "玉米", "钢材", "木材", "布匹"};
    for (int id = 1; id <= 200; ++id)
        list->AddRow(id, {goods[id % 5] + std::to_string(id), std::to_string(id * 10), "<color=red>￥" + std::to_string(id * 3) + "</color>"});
    panel->Show();
    Frames(3);
    const sdl::Screenshot shot = Shot("list_panel");

    EXPECT_TRUE(front().MissingGlyphs().empty());
    ExpectText(shot, list, 500);
    EXPECT_GT(Drawn().rowsDrawn, 5);
    EXPECT_LT(Drawn().rowsDrawn, 40);
    ASSERT_TRUE(Drawn().rows.count({list, 3}));
    EXPECT_FALSE(Drawn().rows.count({list, 150}));

    Click(Drawn().rows.at({list, 3}).Centre());
    EXPECT_EQ(clicked, 3);
}

// Every screen at a narrow, a wide and the two common desktop sizes, as a player opens it over
// the main screen: the header stays above the card and whole, text is at least 14 px, nothing
// leaves the window, no list cell runs into the next column.
TEST_F(ScreenshotTest, EveryScreenAtANarrowAndAWideSize)
{
    NewGame();
    Run("close-notice");
    // Three years of reports for the report screens and their chart.
    auto& reports = PlayerData::Instance->企业财报列表;
    for (const auto& [year, expense, income] : {std::tuple{1987, 900000, 600000}, {1988, 1200000, 2100000}, {1989, 1500000, 2600000}}) {
        企业财报属性 report;
        report.年份 = year;
        report.年生产支出 = Decimal(expense);
        report.年生产收入 = Decimal(income);
        reports.push_back(report);
    }
    GameUIManager::Instance->统一序号 = 1988;
    const struct {
        int width, height;
        const char* name;
    } sizes[] = {{540, 960, "narrow"}, {1200, 900, "wide"}, {1366, 768, "1366x768"}, {1920, 1080, "1920x1080"}};
    GameUIManager& ui = *GameUIManager::Instance;
    for (const auto& size : sizes) {
        SCOPED_TRACE(size.name);
        Resize(size.width, size.height);
        game().screen().HideCards();
        Frames(3);
        const sdl::Screenshot main = Shot(std::string(size.name) + "_main_screen");
        const sdl::ScreenRect header = RectOf(ui.游戏主界面_头部);
        for (const auto& panel : game().screen().Panels()) {
            if (panel->fullScreen) continue;
            const std::string name = panel->Name().empty() ? panel->title : panel->Name();
            SCOPED_TRACE(name);
            game().screen().HideCards();
            ui.显示游戏主界面();
            Frames(1);
            // A card's close handler is its toggle, which fills it as the game does.
            if (!panel->closable || !game().registry().Call(panel->closeHandler) || !panel->Shown()) panel->Show();
            while (!game().screen().Canvas().Notices().empty()) Run("close-notice");
            game().screen().Canvas().ClearDialogs();
            Frames(3);
            const sdl::Screenshot shot = Shot(std::string(size.name) + "_" + name.substr(name.find('.') + 1));
            ExpectCellsInsideColumns(shot, front().Renderer().Drawn());

            for (const ImFont* font : ImGui::GetIO().Fonts->Fonts)
                EXPECT_GE(font->FontSize / front().FramebufferScale(), 14.0f) << "text under 14 px";
            const sdl::ScreenRect card = RectOf(panel.get());
            EXPECT_GE(card.min.x, 0);
            EXPECT_GE(card.min.y, 0);
            EXPECT_LE(card.max.x, shot.width);
            EXPECT_LE(card.max.y, shot.height);
            // Over another whole screen (the login's protection cover) the game's header is not shown.
            const auto order = game().screen().DrawOrder();
            const auto topScreen = std::find_if(order.rbegin(), order.rend(), [](ui::Panel* p) { return p->fullScreen; });
            if (topScreen == order.rend() || *topScreen != ui.游戏主界面) continue;
            EXPECT_GE(card.min.y, header.max.y) << "the card covers the header";
            EXPECT_EQ(DifferentPixels(shot, main, header), 0) << "the header is not drawn as without the card";
            EXPECT_GT(CountDark(shot, header).dark, 200) << "the header is not readable";
        }
    }
}

} // namespace
} // namespace qm::test
