// Input faults found in play, each shown fixed through the real window: drop-downs and the
// keyboard, a question under a tall card, a double-click on a card that opened under it, the
// current save slot, text fields after a new session. (Settings that apply at once and the
// founding notice before the save screen are tested with the settings and the main screen.)
#include "WindowHarness.h"

#include "clock/GameUIManager.h"
#include "clock/TimeManager.h"
#include "company/PlayerData.h"
#include "core/ui/Builder.h"
#include "invest/GuShiManager.h"
#include "save/CunDangManager.h"
#include "services/SheZhiManager.h"

#include <SDL.h>
#include <imgui.h>

namespace qm::test {
namespace {

class InputFaultsTest : public WindowTest {
protected:
    void Start()
    {
        NewGame();
        Run("close-notice\ncall CunDangManager.控制存档界面显示");
        PlayerData::Instance->设置自动存档状态(0);
        Frames(6);
    }
    void Press(SDL_Keycode key)
    {
        Key(key, true);
        Frames(1);
        Key(key, false);
        Frames(2);
    }
    bool DropDownOpen() { return ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId); }
};

TEST_F(InputFaultsTest, EscapeClosesAnOpenDropDownAndTheGameKeysStillWork)
{
    Start();
    Run("call SheZhiManager.控制设置界面显示");
    Frames(3);
    const ui::Dropdown* money = SheZhiManager::Instance->资金简写选择框;
    Click(RectOf(money).Centre());
    ASSERT_TRUE(DropDownOpen());
    const bool paused = TimeManager::Instance->是否暂停状态;
    Press(SDLK_SPACE);   // pauses, with the list open
    EXPECT_NE(TimeManager::Instance->是否暂停状态, paused);
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(DropDownOpen());
    EXPECT_TRUE(SheZhiManager::Instance->设置界面->Shown());   // the card stays; a second Escape closes it
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(SheZhiManager::Instance->设置界面->Shown());
}

TEST_F(InputFaultsTest, TabReachesDropDownsAndSliders)
{
    Start();
    Run("call SheZhiManager.控制设置界面显示");
    Frames(3);
    std::vector<const ui::Widget*> reached;
    for (int i = 0; i < 4; ++i) {
        Press(SDLK_TAB);
        reached.push_back(front().Renderer().TabFocus());
    }
    const SheZhiManager& s = *SheZhiManager::Instance;
    const std::vector<const ui::Widget*> expected = {s.设置界面_音乐音量滑动条, s.设置界面_音效音量滑动条, s.自动存档选择框,
                                                     s.资金简写选择框};
    EXPECT_EQ(reached, expected);
}

TEST_F(InputFaultsTest, AQuestionUnderATallCardShowsItsWholeTextAndNothingOverlaps)
{
    Resize(540, 960);
    Start();
    Run("call GuShiManager.控制股市界面显示");
    Frames(3);
    Run("call GuShiManager.股市开户_开户");
    ASSERT_EQ(game().screen().Canvas().Dialogs().size(), 1u);
    Frames(6);
    const uint64_t id = game().screen().Canvas().Dialogs().back().id;
    const sdl::ScreenRect dialog = Drawn().canvasWindows.at(id);
    const sdl::ScreenRect card = RectOf(GuShiManager::Instance->股市界面);
    EXPECT_LE(card.max.y, dialog.min.y);   // the card made room: it ends above the question
    const sdl::ScreenRect confirm = Drawn().confirmButtons.at(id);
    EXPECT_LE(confirm.max.y, dialog.max.y);   // the buttons are inside the question, not scrolled away
    EXPECT_LE(dialog.max.y, 960);
    Shot("question_under_tall_card");
    Click(confirm.Centre());
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());
}

TEST_F(InputFaultsTest, TheSecondClickOfADoubleClickDoesNotPressAButtonThatOpenedUnderIt)
{
    Start();
    // Two cards alike: the first one's button opens the second, whose button lies where the
    // first one's was.
    ui::Builder build(game().registry(), game().screen(), "DoubleClick");
    int dangerous = 0;
    ui::Panel* second = build.Screen("乙", "乙");
    build.Handler("危险", [&dangerous] { ++dangerous; });
    build.ButtonTo(second, "危险", "危险");
    ui::Panel* first = build.Screen("甲", "甲");
    build.Handler("打开", [second] { second->Show(); });
    ui::Button* open = build.ButtonTo(first, "打开", "打开");
    first->Show();
    // Real time passes between frames: a wide double-click time keeps the two presses one
    // double-click on a loaded machine too.
    ImGui::GetIO().MouseDoubleClickTime = 2.0f;
    Frames(3);
    // However slowly this machine draws, the two presses count as one double-click.
    ImGui::GetIO().MouseDoubleClickTime = 60;
    const ImVec2 at = RectOf(open).Centre();
    Click(at);   // the first click opens the second card under the pointer
    ASSERT_TRUE(second->Shown());
    Frames(2);
    Click(at);   // the double-click's second press
    EXPECT_EQ(dangerous, 0);
    // A click of its own: away from where the double-click was, it starts no double-click.
    Click(ImVec2(at.x + 3 * ImGui::GetIO().MouseDoubleClickMaxDist, at.y));
    EXPECT_EQ(dangerous, 1);
}

TEST_F(InputFaultsTest, TheSaveScreenMarksTheCurrentSlot)
{
    Start();
    Run("call CunDangManager.设置档号 3\ncall CunDangManager.控制存档界面显示");
    Frames(3);
    const sdl::ScreenRect mark = Drawn().controls.at("当前档位");
    const sdl::ScreenRect slot = RectOf(Find<ui::Panel>("CunDangManager.写档_档位3"));
    EXPECT_GE(mark.max.y, slot.min.y);   // on the slot's top edge
    EXPECT_LE(mark.max.y, slot.max.y);
    Shot("save_screen_current_slot");
    Run("call CunDangManager.设置档号 1");
    Frames(2);
    EXPECT_LE(Drawn().controls.at("当前档位").max.y, RectOf(Find<ui::Panel>("CunDangManager.写档_档位1")).max.y);
}

TEST_F(InputFaultsTest, TextFieldsStartEmptyAfterALoadANewGameOrTheStartScreen)
{
    Start();
    Run("save 1\ncall GuShiManager.控制股市界面显示\nrow GuShiManager.股市列表父物体 1");
    Frames(2);
    Run("set GuShiManager.股市详情界面_股票输入框 25\nset ShengChanManager.新增生产线界面_名称输入框 Farm1");
    Frames(2);
    auto fields = [] {
        return GuShiManager::Instance->股市详情界面_股票输入框->text +
               GameUIManager::Instance->角色创建_企业名称输入框->text;
    };
    const char* sessions[] = {"load 1\nconfirm", "call SheZhiManager.设置界面_我要SL\nconfirm"};
    for (const char* session : sessions) {
        SCOPED_TRACE(session);
        Run("set GuShiManager.股市详情界面_股票输入框 25");
        Frames(1);
        Run(session);
        Frames(2);
        EXPECT_EQ(fields(), "");
        EXPECT_EQ(Find<ui::InputField>("ShengChanManager.新增生产线界面_名称输入框")->text, "");
    }
    // From the start screen, a new company: the name typed for it is gone afterwards.
    NewGame("新公司");
    Frames(2);
    EXPECT_EQ(GameUIManager::Instance->角色创建_企业名称输入框->text, "");
}

} // namespace
} // namespace qm::test
