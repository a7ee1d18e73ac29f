// The player-service screens in the window at a narrow and a wide size: every control is
// drawn inside the window and answers a click.
#include "WindowHarness.h"

#include "clock/GameUIManager.h"
#include "platform/local/PosixFiles.h"
#include "platform/sdl/SdlServices.h"
#include "company/PlayerManager.h"
#include "services/ChengJiuManager.h"
#include "services/SheZhiManager.h"
#include "services/TapTapLoginManager.h"

namespace qm::test {
namespace {

// Width first, then height. SizeName turns an entry into the tail of a shot's name, so {360, 640}
// gives "achievements_360x640"; two equal entries would share their shot names.
const std::pair<int, int> kSizes[] = {{360, 640}, {1280, 800}};

std::string SizeName(const std::pair<int, int>& s) { return std::to_string(s.first) + "x" + std::to_string(s.second); }

// Passes the login choice on to WindowTest. It is off by default, so the tests here start without
// the login check, and LoginScreensTest below turns it on.
class ServicesScreensTest : public WindowTest {
protected:
    explicit ServicesScreensTest(bool login = false) : WindowTest(login) {}

    // Drawn wholly inside the window (which keeps its minimum size when asked for less).
    void ExpectInside(const ui::Widget* w, const std::pair<int, int>& size)
    {
        const sdl::ScreenRect r = RectOf(w);
        const int width = std::max(size.first, sdl::FrontEnd::kMinWidth);
        const int height = std::max(size.second, sdl::FrontEnd::kMinHeight);
        EXPECT_GE(r.min.x, 0) << w->Name();
        EXPECT_LE(r.max.x, width) << w->Name();
        EXPECT_LT(r.min.y, height) << w->Name();
        // An empty rectangle at the origin would pass the three checks above, so a control with no
        // width has to fail here.
        EXPECT_GT(r.max.x - r.min.x, 0) << w->Name();
    }
    void InGame()
    {
        NewGame();
        // Held by reference so that the loop sees the notices shrink as each is closed. The save
        // screen comes up behind the start notice in a new game, and the call after the loop
        // toggles it away.
        auto& canvas = game().screen().Canvas();
        while (!canvas.Notices().empty()) canvas.CloseNotice(canvas.Notices().back().id);
        Run("call CunDangManager.控制存档界面显示");
    }
};

// Each panel is closed before the next one opens. The calls are toggles, so a panel left open at
// the first size would be closed, not opened, by the same call at the second.
TEST_F(ServicesScreensTest, AchievementsGiftCodeAndPushPanels)
{
    InGame();
    for (const auto& size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        Resize(size.first, size.second);
        Run("call ChengJiuManager.控制成就界面显示");
        Frames(3);
        Shot("achievements_" + SizeName(size));
        ExpectInside(ChengJiuManager::Instance->成就列表父物体, size);
        EXPECT_GT(Drawn().rowsDrawn, 3);
        Click(Drawn().closeControls.at(ChengJiuManager::Instance->成就界面).Centre());
        EXPECT_FALSE(ChengJiuManager::Instance->成就界面->Shown());

        PlayerManager& p = *PlayerManager::Instance;
        Run("call PlayerManager.控制礼包兑换界面显示");
        Frames(3);
        Shot("gift_code_" + SizeName(size));
        ExpectInside(p.礼包兑换界面_礼包码输入框, size);
        // Clears what the previous size may have left in the field; the text is compared whole
        // below, so leftovers in front of the typed code would fail it. The click then gives the
        // field the focus that typing needs.
        p.礼包兑换界面_礼包码输入框->Edit("");
        Click(RectOf(p.礼包兑换界面_礼包码输入框).Centre());
        Type("kelpfox");
        ClickButton(p.礼包兑换界面, "兑换");
        EXPECT_EQ(p.礼包兑换界面_礼包码输入框->text, "kelpfox");
        // Some answer must appear, whatever it says: the test checks that the button responds, not
        // that the code is accepted.
        EXPECT_FALSE(game().screen().Canvas().TakeNewPopups().empty());
        Click(Drawn().closeControls.at(p.礼包兑换界面).Centre());
        EXPECT_FALSE(p.礼包兑换界面->Shown());

        p.礼包推送界面->Show();
        Frames(3);
        Shot("gift_push_" + SizeName(size));
        // With no close control to click, the test leaves this panel through 放弃 and the confirm
        // button of its dialog.
        EXPECT_FALSE(p.礼包推送界面->closable);
        ClickButton(p.礼包推送界面, "放弃");
        // Fatal when it fails, because the next line indexes the first dialog.
        ASSERT_EQ(game().screen().Canvas().Dialogs().size(), 1u);
        Click(Drawn().confirmButtons.at(game().screen().Canvas().Dialogs()[0].id).Centre());
        EXPECT_FALSE(p.礼包推送界面->Shown());
    }
}

TEST_F(ServicesScreensTest, MonthlyGiftButtonAndSettings)
{
    InGame();
    for (const auto& size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        Resize(size.first, size.second);
        Frames(2);
        ClickButton(GameUIManager::Instance->游戏主界面_导航, "每月礼包");
        ASSERT_EQ(game().screen().Canvas().Dialogs().size(), 1u);
        Shot("monthly_gift_" + SizeName(size));
        // Cancelling removes the dialog, so the next size again finds exactly one.
        Click(Drawn().cancelButtons.at(game().screen().Canvas().Dialogs()[0].id).Centre());

        SheZhiManager& s = *SheZhiManager::Instance;
        ClickButton(GameUIManager::Instance->游戏主界面_导航, "菜单");
        // The settings are opened from the management panel, which stays open beneath them. That
        // is why two close controls are clicked at the end of the round.
        ClickButton(PlayerManager::Instance->管理界面, "设置");
        ASSERT_TRUE(s.设置界面->Shown());
        Frames(2);
        Shot("settings_" + SizeName(size));
        for (const ui::Widget* w : std::initializer_list<const ui::Widget*>{
                 s.设置界面_音乐音量滑动条, s.设置界面_音效音量滑动条, s.自动存档选择框, s.资金简写选择框})
            ExpectInside(w, size);
        // A click on the slider's left end turns the music down.
        const sdl::ScreenRect slider = RectOf(s.设置界面_音乐音量滑动条);
        // Two pixels in from the left edge and halfway down, so the click surely lands on the
        // slider. The value need not be exactly 0 there, hence the limit of 0.2.
        Click(ImVec2(slider.min.x + 2, (slider.min.y + slider.max.y) / 2));
        EXPECT_LT(s.设置界面_音乐音量滑动条->value, 0.2f);
        // The slider's own value could change without reaching the sound, so the audio driver is
        // asked as well.
        EXPECT_LT(driver().audio().MusicVolume(), 0.2f);
        Click(Drawn().closeControls.at(s.设置界面).Centre());
        EXPECT_FALSE(s.设置界面->Shown());
        Click(Drawn().closeControls.at(PlayerManager::Instance->管理界面).Centre());
    }
}

class LoginScreensTest : public ServicesScreensTest {
protected:
    LoginScreensTest() : ServicesScreensTest(true) {}
};

// The login panel stays up through all sizes because nothing in the loop can dismiss it; signing
// in happens once, after the loop.
TEST_F(LoginScreensTest, TheBackdropAndTheLoginPanelAtStartUp)
{
    TapTapLoginManager& login = *TapTapLoginManager::Instance;
    for (const auto& size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        Resize(size.first, size.second);
        Frames(3);
        Shot("login_" + SizeName(size));
        EXPECT_TRUE(Drawn().widgets.count(login.防沉迷保护背景));
        // Neither the close control nor Escape takes the check away.
        Click(Drawn().closeControls.at(login.登录界面).Centre());
        Key(SDLK_ESCAPE, true);
        Key(SDLK_ESCAPE, false);
        Frames(3);
        EXPECT_TRUE(login.登录界面->Shown());
        EXPECT_TRUE(login.防沉迷保护背景->Shown());
    }
    ClickButton(login.登录界面, "TapTap登录");
    // The script plays the store's part: first the account, then compliance code 500, the code
    // WindowLoginTest below also expects. The cover is checked only after both have arrived.
    Run("login 小明\ncompliance 500");
    Frames(3);
    EXPECT_FALSE(login.防沉迷保护背景->Shown());
    ClickButton(GameUIManager::Instance->开始界面_按钮区, "登录");
    EXPECT_TRUE(login.登录界面_已登录框->visible);
    Shot("login_signed_in");
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// The window's store stand-in logs the local player in at once, passes the age check, and
// remembers the account in the data folder until logout.
TEST(WindowLoginTest, TheLocalPlayerIsLoggedInAndRemembered)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("qm-window-login-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    PosixFiles files(dir.string());
    int code = 0;
    {
        // The inner scope destroys this login before the next is made, so the account can only
        // come back through the files. The results are read right after each call, which requires
        // the callbacks to run before the calls return.
        sdl::StandInLogin login(&files);
        login.SetComplianceCallback([&](int c, const std::string&) { code = c; });
        std::optional<ILogin::Account> got;
        login.Login({"public_profile"}, [&](std::optional<ILogin::Account> a, const std::string&) { got = a; });
        ASSERT_TRUE(got);
        EXPECT_EQ(got->name, sdl::StandInLogin::kLocalPlayer);
        login.StartCompliance(got->unionId);
        EXPECT_EQ(code, 500);
    }
    sdl::StandInLogin next(&files);
    std::optional<ILogin::Account> remembered;
    next.GetCurrentAccount([&](std::optional<ILogin::Account> a, const std::string&) { remembered = a; });
    ASSERT_TRUE(remembered);
    next.Logout();
    sdl::StandInLogin after(&files);
    // remembered still holds the account from the earlier call, so the last check passes only if
    // this callback runs and delivers an empty value.
    after.GetCurrentAccount([&](std::optional<ILogin::Account> a, const std::string&) { remembered = a; });
    EXPECT_FALSE(remembered);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace qm::test
