// The window as a desktop game: the header above every card, keys, modal questions placed
// beside what they ask about, columns that fit their contents, the UI scale.
#include "WindowHarness.h"

#include "clock/GameUIManager.h"
#include "clock/TimeManager.h"
#include "company/PlayerData.h"
#include "core/ui/Builder.h"

#include <fstream>

namespace qm::test {
namespace {

// The comparisons are strict, so rectangles that merely share an edge do not overlap: spans 0 to
// 10 and 10 to 20 give false.
bool Overlap(const sdl::ScreenRect& a, const sdl::ScreenRect& b)
{
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Adds whole key strokes and a ready market card to the window harness.
class DesktopTest : public WindowTest {
protected:
    void Press(SDL_Keycode key, Uint16 mod = KMOD_NONE)
    {
        // The modifiers are set in SDL's global state as well as in the event, for code that reads
        // either. They are cleared only after the frames have run, so the next key starts without
        // them.
        SDL_SetModState(static_cast<SDL_Keymod>(mod));
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        e.key.keysym.mod = mod;
        Send(e);
        e.type = SDL_KEYUP;
        Send(e);
        Frames(3);
        SDL_SetModState(KMOD_NONE);
    }
    // A new game on the main screen with the market card open (a tall card).
    void GameWithACard()
    {
        NewGame();
        Run("close-notice");
        // The next call toggles the market card, so it must start hidden; a test that comes here
        // again in a loop may have left it open.
        game().screen().HideCards();
        Run("call ShiChangManager.控制市场界面显示");
        Frames(3);
        ASSERT_TRUE(Market()->Shown());
    }
    ui::Panel* Market() { return Find<ui::Panel>("ShiChangManager.市场界面"); }
    bool Paused() { return TimeManager::Instance->是否暂停状态; }
};

TEST_F(DesktopTest, TheHeaderStaysAboveEveryCardAndTakesClicks)
{
    GameWithACard();
    const sdl::ScreenRect header = RectOf(GameUIManager::Instance->游戏主界面_头部);
    EXPECT_FALSE(Overlap(header, RectOf(Market())));
    auto* pause = Find<ui::Button>("TimeManager.游戏主界面_时间流逝状态显示");
    // The card must stay shown after this click: using the header is not a way of dismissing it.
    Click(RectOf(pause).Centre());
    EXPECT_TRUE(Paused());
    EXPECT_TRUE(Market()->Shown());
    Click(RectOf(pause).Centre());
    EXPECT_FALSE(Paused());
}

TEST_F(DesktopTest, KeysPauseCloseAnswerAndPickSpeeds)
{
    GameWithACard();
    Press(SDLK_SPACE);
    EXPECT_TRUE(Paused());
    Press(SDLK_SPACE);
    EXPECT_FALSE(Paused());

    Press(SDLK_ESCAPE);   // the topmost card closes
    EXPECT_FALSE(Market()->Shown());

    // Without the permission the double speed asks; Escape answers no, Enter yes.
    PlayerData::Instance->设置时间流逝速度权限(false);
    Press(SDLK_2);
    ASSERT_EQ(game().screen().Canvas().Dialogs().size(), 1u);
    Press(SDLK_SPACE);   // the question is modal: no pausing under it
    EXPECT_FALSE(Paused());
    Press(SDLK_ESCAPE);
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());
    Press(SDLK_2);
    Press(SDLK_RETURN);
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());
    // The dialog list would be just as empty after a no, so the ad record is what proves that
    // Enter answered yes.
    EXPECT_NE(Run("ads").find("rewarded"), std::string::npos);

    PlayerData::Instance->设置时间流逝速度权限(true);
    Press(SDLK_2);
    EXPECT_TRUE(TimeManager::Instance->是否两倍速状态);
    Press(SDLK_2);   // a speed already chosen stays
    EXPECT_TRUE(TimeManager::Instance->是否两倍速状态);
    Press(SDLK_1);
    EXPECT_FALSE(TimeManager::Instance->是否两倍速状态);
}

TEST_F(DesktopTest, AQuestionTakesAllInputAndLeavesItsCardReadable)
{
    // Portrait, large and low wide windows leave different room beside the card, so the question
    // has to find its place in each.
    for (const auto& size : {std::pair{540, 960}, std::pair{1200, 900}, std::pair{1000, 560}}) {
        SCOPED_TRACE(size.first);
        Resize(size.first, size.second);
        GameWithACard();
        // Remembered before the question opens, because the card may move to make room; the close
        // control is clicked below at both its current and its earlier place.
        const ImVec2 close = Drawn().closeControls.at(Market()).Centre();
        Run("call GameUIManager.退出游戏");
        Frames(4);
        const auto& dialogs = game().screen().Canvas().Dialogs();
        ASSERT_EQ(dialogs.size(), 1u);
        const uint64_t id = dialogs[0].id;
        const sdl::ScreenRect card = RectOf(Market());
        const sdl::ScreenRect dialog = Drawn().canvasWindows.at(id);
        EXPECT_FALSE(Overlap(card, dialog)) << "the question covers the card";
        EXPECT_GE(dialog.min.y, 0);
        EXPECT_LE(dialog.max.y, size.second);
        Shot("question_over_card_" + std::to_string(size.first));

        // The card, its close control and the pause button are all clicked, and none may react
        // while the question is open.
        Click(RectOf(Market()).Centre());
        Click(Drawn().closeControls.at(Market()).Centre());
        Click(close);
        Click(RectOf(Find<ui::Button>("TimeManager.游戏主界面_时间流逝状态显示")).Centre());
        EXPECT_TRUE(Market()->Shown());
        EXPECT_FALSE(Paused());
        ASSERT_EQ(game().screen().Canvas().Dialogs().size(), 1u);
        Click(Drawn().cancelButtons.at(id).Centre());
        EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());
    }
}

TEST_F(DesktopTest, TabMovesBetweenFieldsEnterSubmitsAndEveryKeyTapCounts)
{
    ui::Builder build(game().registry(), game().screen(), "DesktopTest");
    ui::Panel* panel = build.Screen("两栏界面", "两栏");
    ui::InputField* first = build.Input(panel, "第一栏");
    ui::InputField* second = build.Input(panel, "第二栏");
    // A count rather than a flag, so that a double submit would also fail the test.
    int submitted = 0;
    build.Handler({"提交", [&] { ++submitted; }, nullptr});
    build.ButtonTo(panel, "提交", "提交");
    panel->Show();
    Frames(3);

    // The first Tab enters the first field, the second moves on and Shift+Tab goes back, so the
    // letters typed in between show where the focus was.
    Press(SDLK_TAB);
    Type("ab");
    Frames(2);
    Press(SDLK_TAB);
    Type("cd");
    Frames(2);
    Press(SDLK_TAB, KMOD_SHIFT);
    Type("e");
    Frames(2);
    // A field reached by Tab has its text selected, as on a desktop: typing replaces it.
    EXPECT_EQ(first->text, "e");
    EXPECT_EQ(second->text, "cd");

    // Three BackSpace taps arriving within one frame each take a character.
    Press(SDLK_TAB);
    Type("wxyz");
    Frames(2);
    ASSERT_EQ(second->text, "wxyz");
    // Key is used instead of Press, whose three frames per tap would spread the taps out.
    for (int i = 0; i < 3; ++i) {
        Key(SDLK_BACKSPACE, true);
        Key(SDLK_BACKSPACE, false);
    }
    Frames(8);
    EXPECT_EQ(second->text, "w");

    Press(SDLK_RETURN);
    EXPECT_EQ(submitted, 1);
}

TEST_F(DesktopTest, ColumnsFitTheirContents)
{
    const struct {
        std::vector<float> content;
        float avail;
        std::vector<float> widths;
    } cases[] = {
        {{100, 100}, 400, {200, 200}},           // room to spare is shared in proportion
        {{50, 150}, 400, {100, 300}},
        {{300, 50}, 400, {200 * 400 / 250.0f, 50 * 400 / 250.0f}},   // none takes more than half first
        {{500, 500, 50}, 400, {175, 175, 50}},   // the widest give way, the narrow one stays whole
        {{900}, 400, {400}},
    };
    for (const auto& c : cases) {
        const std::vector<float> widths = sdl::FitColumns(c.content, c.avail);
        ASSERT_EQ(widths.size(), c.widths.size());
        for (size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], c.widths[i], 0.01f) << i;
    }
    // With titles: cells stay whole while the titles give way; cells are cut only when they
    // alone do not fit (padding 10 per column included).
    const struct {
        std::vector<float> cells, titled;
        float inner;
        std::vector<float> widths;
    } tables[] = {
        {{80, 10, 10}, {80, 40, 40}, 200, {90 * 200 / 190.0f, 50 * 200 / 190.0f, 50 * 200 / 190.0f}},   // all fit
        {{80, 10, 10}, {80, 60, 60}, 160, {90, 35, 35}},        // titles cut, cells whole
        {{200, 10}, {200, 40}, 120, {90, 30}},                  // the cells themselves too wide
    };
    for (const auto& t : tables) {
        const std::vector<float> widths = sdl::FitTable(t.cells, t.titled, 10, t.inner);
        ASSERT_EQ(widths.size(), t.widths.size());
        for (size_t i = 0; i < widths.size(); ++i) EXPECT_NEAR(widths[i], t.widths[i], 0.01f) << t.inner << " " << i;
    }
}

TEST_F(DesktopTest, AClippedCellShowsItsWholeTextOnHover)
{
    ui::Builder build(game().registry(), game().screen(), "DesktopTest");
    ui::Panel* panel = build.Screen("列表界面", "列表");
    ui::ListContainer* list = build.List(panel, "列表", {"物品", "配方", "数量"});
    std::string recipe;
    // Twelve repeats make this recipe far wider than its column, while the second row's text is
    // short, which gives one clipped cell and one that fits.
    for (int i = 0; i < 12; ++i) recipe += "钢材x2+木材x3 ";
    list->AddRow(1, {"家具", recipe, "10"});
    list->AddRow(2, {"木材", "无", "5"});
    panel->Show();
    Frames(3);
    const sdl::ScreenRect row = Drawn().rows.at({list, 1});
    MoveTo(ImVec2(row.Centre().x, row.Centre().y));
    Frames(3);
    // The column holds at most half the row; the tooltip is wider than that.
    EXPECT_GT(Drawn().tooltip.max.x - Drawn().tooltip.min.x, (row.max.x - row.min.x) / 2) << "no whole text";
    Shot("clipped_cell");
    MoveTo(Drawn().rows.at({list, 2}).Centre());
    Frames(3);
    // A right edge of 0 stands for no tooltip drawn.
    EXPECT_EQ(Drawn().tooltip.max.x, 0);
}

TEST_F(DesktopTest, ThePlotListShowsItsOwnerColumnWhole)
{
    for (const auto& size : {std::pair{540, 960}, std::pair{1000, 560}}) {
        SCOPED_TRACE(size.first);
        Resize(size.first, size.second);
        NewGame();
        Run("close-notice\ncall TuDiManager.控制城市界面显示\nrow TuDiManager.城市列表父物体 1\ncall TuDiManager.控制地皮管理界面显示");
        Frames(4);
        auto* list = Find<ui::ListContainer>("TuDiManager.地皮管理列表父物体");
        ASSERT_FALSE(list->rows.empty());
        Shot("plot_list_" + std::to_string(size.first));
        // No cell of the first rows is clipped: hovering them shows no tooltip.
        for (int r = 0; r < 2; ++r) {
            const sdl::ScreenRect row = Drawn().rows.at({list, list->rows[r].id});
            // Probing every 50 pixels from 20 inside the left edge samples the row without needing
            // to know where its columns lie.
            for (float x = row.min.x + 20; x < row.max.x; x += 50) {
                MoveTo(ImVec2(x, row.Centre().y));
                Frames(1);
                ASSERT_EQ(Drawn().tooltip.max.x, 0) << "clipped at x " << x << " of row " << r;
            }
        }
    }
}

TEST_F(DesktopTest, UiScaleGrowsTheTextAndIsRemembered)
{
    Frames(2);
    EXPECT_EQ(front().BodyPixels(), 20);
    // Each step changes the text by 2 pixels: one up from 20 gives 22, two down from there give
    // 18, and Ctrl+0 restores 20.
    Press(SDLK_EQUALS, KMOD_CTRL);
    EXPECT_EQ(front().BodyPixels(), 22);
    Press(SDLK_MINUS, KMOD_CTRL);
    Press(SDLK_MINUS, KMOD_CTRL);
    EXPECT_EQ(front().BodyPixels(), 18);
    Press(SDLK_0, KMOD_CTRL);
    EXPECT_EQ(front().BodyPixels(), 20);

    // The process id keeps parallel runs from sharing a file, and removing it first gives a start
    // with nothing saved.
    const std::string file = (std::filesystem::temp_directory_path() / ("qm-scale-" + std::to_string(getpid()))).string();
    std::filesystem::remove(file);
    {
        // The block ends this object's life before another reads the file, so the 1.2 below must
        // come from disk.
        sdl::UiScale scale(file);
        EXPECT_EQ(scale.Value(), 1.0f);
        scale.Grow();
        scale.Grow();
    }
    EXPECT_FLOAT_EQ(sdl::UiScale(file).Value(), 1.2f);
    // The temporary stream closes at the end of the statement, so the text is written before the
    // next UiScale reads it. 99 is held to the maximum, and text that is no setting falls back to
    // 1.
    std::ofstream(file) << "ui_scale=99";
    EXPECT_FLOAT_EQ(sdl::UiScale(file).Value(), sdl::UiScale::kMax);
    std::ofstream(file) << "nonsense";
    EXPECT_FLOAT_EQ(sdl::UiScale(file).Value(), 1.0f);
    std::filesystem::remove(file);
}

} // namespace
} // namespace qm::test
