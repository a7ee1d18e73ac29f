// The player's input through the window: clicks reach only the topmost panel and the
// canvas, typed Chinese reaches the model and the atlas, the input method's Enter stays in
// the field, and closing the window asks the game's quit question.
#include "WindowHarness.h"

#include "clock/GameUIManager.h"

#include <random>

namespace qm::test {
namespace {

class InputTest : public WindowTest {
protected:
    ui::Button* StartButton(const std::string& caption)
    {
        for (const auto& child : GameUIManager::Instance->开始界面_按钮区->Children())
            if (auto* b = dynamic_cast<ui::Button*>(child.get()); b && b->caption == caption) return b;
        ADD_FAILURE() << "no start button " << caption;
        return nullptr;
    }
    ui::InputField* NameField() { return GameUIManager::Instance->角色创建_企业名称输入框; }
    void OpenCreationAndFocusName()
    {
        Frames(2);
        Click(RectOf(StartButton("创建企业")).Centre());
        ASSERT_TRUE(GameUIManager::Instance->角色创建界面->Shown());
        Click(RectOf(NameField()).Centre());
        ASSERT_TRUE(front().TextFieldActive());
    }
    void Tap(ImVec2 p)   // a press and release one frame apart
    {
        Send(LeftButton(SDL_MOUSEBUTTONDOWN, p));
        Frames(1);
        Send(LeftButton(SDL_MOUSEBUTTONUP, p));
        Frames(1);
    }
    void Compose(const char* preedit)
    {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        SDL_strlcpy(e.edit.text, preedit, sizeof e.edit.text);
        Send(e);
    }
};

TEST_F(InputTest, OnlyTheTopmostPanelTakesClicks)
{
    Frames(2);
    ui::Button* quit = StartButton("退出游戏");
    const ImVec2 quitCentre = RectOf(quit).Centre();
    Click(RectOf(StartButton("关于游戏")).Centre());
    ASSERT_TRUE(GameUIManager::Instance->关于游戏界面->Shown());

    Click(quitCentre);   // the start screen lies under the card now
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());

    Click(Drawn().closeControls.at(GameUIManager::Instance->关于游戏界面).Centre());
    EXPECT_FALSE(GameUIManager::Instance->关于游戏界面->Shown());
    Click(quitCentre);
    EXPECT_EQ(game().screen().Canvas().Dialogs().size(), 1u);
}

TEST_F(InputTest, AListRowTakesTheFirstTapWithoutHoveringFirst)
{
    NewGame();
    Run("close-notice\ncall CunDangManager.控制存档界面显示\ncall TuDiManager.控制城市界面显示");
    Frames(2);
    auto* cities = Find<ui::ListContainer>("TuDiManager.城市列表父物体");
    ASSERT_NE(cities, nullptr);
    const ImVec2 row = Drawn().rows.at({cities, 2}).Centre();
    // The pointer rests on another row, then a finger lands on this one and lifts.
    MoveTo(Drawn().rows.at({cities, 1}).Centre());
    Frames(2);
    MoveTo(row);
    Tap(row);
    Frames(2);
    EXPECT_EQ(GameUIManager::Instance->统一序号, 2);
}

TEST_F(InputTest, TypedChineseReachesTheModelAndTheAtlas)
{
    OpenCreationAndFocusName();
    const uint32_t rare = 0x9F98;   // 龘, in no text of the game
    EXPECT_FALSE(front().HasGlyph(rare));
    Type("龘星辰");
    Frames(2);
    EXPECT_EQ(NameField()->text, "龘星辰");
    EXPECT_TRUE(front().HasGlyph(rare));
    EXPECT_TRUE(front().MissingGlyphs().empty());
    Shot("typed_name");
}

TEST_F(InputTest, EnterThatConfirmsACandidateStaysInTheField)
{
    // Input methods send the commit before or after the Enter that confirms it.
    for (bool commitFirst : {true, false}) {
        SCOPED_TRACE(commitFirst ? "commit first" : "Enter first");
        OpenCreationAndFocusName();
        Compose("xing");
        if (commitFirst) {
            Compose("");
            Type("星");
        }
        Key(SDLK_RETURN, true);
        Frames(1);
        if (!commitFirst) Type("星");
        Key(SDLK_RETURN, false);
        Frames(2);
        EXPECT_TRUE(front().TextFieldActive());
        EXPECT_EQ(NameField()->text, "星");

        Run("popups");
        Key(SDLK_RETURN, true);   // a plain Enter submits the field: its card's button
        Frames(1);
        Key(SDLK_RETURN, false);
        Frames(2);
        EXPECT_EQ(Run("popups"), "请选择企业资金！\n");
        NameField()->Edit("");
        Run("call GameUIManager.控制角色创建界面显示");
    }
}

TEST_F(InputTest, ClosingTheWindowAsksTheQuitQuestionOnce)
{
    NewGame();
    Run("close-notice\ncall CunDangManager.控制存档界面显示");
    Frames(2);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Send(quit);
    Send(quit);
    Frames(2);
    const auto& dialogs = game().screen().Canvas().Dialogs();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].question, "<color=red>当前游戏有未保存的进度。</color>您确定要退出游戏吗？");
    EXPECT_FALSE(front().CloseRequested());
    EXPECT_FALSE(driver().app().quitRequested);

    Click(Drawn().confirmButtons.at(dialogs[0].id).Centre());
    EXPECT_TRUE(driver().app().quitRequested);
}

TEST_F(InputTest, SurvivesAnyInputAtAnySize)
{
    // Clicks anywhere, any text in whatever field has focus, Enter and Backspace, wheel
    // turns, at 200 × 200 and back; a game is started half-way.
    std::mt19937 random(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    const std::string samples[] = {"星", "abc", "😀", "\xff\xfe", "ｶﾀｶﾅ", "한국어", " ", "\xe4\xb8", "0123456789"};
    for (auto size : {std::pair{200, 200}, std::pair{540, 960}, std::pair{960, 540}}) {
        Resize(size.first, size.second);
        for (int i = 0; i < 200; ++i) {
            SDL_Event e{};
            switch (pick(0, 4)) {
            case 0: Tap(ImVec2(static_cast<float>(pick(0, size.first)), static_cast<float>(pick(0, size.second)))); break;
            case 1: Type(samples[pick(0, 8)]); break;
            case 2: Key(pick(0, 1) ? SDLK_RETURN : SDLK_BACKSPACE, true); break;
            case 3:
                e.type = SDL_MOUSEWHEEL;
                e.wheel.y = pick(-3, 3);
                Send(e);
                break;
            default: Frames(1, 0.25f);
            }
            if (i == 100 && size.first == 540) NewGame("随机");
        }
        Frames(2);
    }
    Shot("after_random_input");
}

} // namespace
} // namespace qm::test
