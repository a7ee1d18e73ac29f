/*
 * Runs the login and the compliance check that follows it, from the first start to logout and the
 * next run on the same device. Script commands press the buttons and then supply the answers:
 * `login` for the account, `compliance` for the check's result code. The account is remembered in
 * a file as soon as the login succeeds, but the player gets in only after code 500. State
 * condenses the visible panels into four digits, which most steps compare with kLoggedOut or
 * kAllowed.
 */
#include "TestGame.h"

#include "BuildConfig.h"
#include "services/TapTapLoginManager.h"

namespace qm::test {
namespace {

// Runs of the game with the login switch on, over one data folder (the device).
class LoginTest : public ::testing::Test {
protected:
    LoginTest()
    {
        // The process id separates test processes running at the same time and the counter
        // separates tests within one, so none finds an account remembered by another.
        dir_ = std::filesystem::temp_directory_path() / ("qm-login-" + std::to_string(::getpid()) + "-" +
                                                         std::to_string(counter_++));
        std::filesystem::create_directories(dir_);
        Start();
    }
    ~LoginTest() override
    {
        // The driver goes first, so it is no longer using the folder when that is deleted.
        driver_.reset();
        std::filesystem::remove_all(dir_);
    }
    void Start(bool loginRequired = true)
    {
        // Without this reset, the assignment below would build the new driver while the old one
        // still existed, with both on one folder. The folder itself is kept, so a remembered
        // account carries over to the next run.
        driver_.reset();
        driver_ = std::make_unique<headless::Driver>(dir_.string(), 1, loginRequired);
    }
    std::string Run(const std::string& script)
    {
        std::istringstream in(script);
        std::ostringstream out;
        std::string line;
        while (std::getline(in, line)) driver_->Execute(line, out);
        return out.str();
    }
    // Backdrop, login panel, logged-out box, logged-in box.
    std::string State()
    {
        // Each command prints 1 for shown or 0 for hidden, so the result is four lines in this
        // order.
        return Run("shown TapTapLoginManager.防沉迷保护背景\nshown TapTapLoginManager.登录界面\n"
                   "shown TapTapLoginManager.登录界面_未登录框\nshown TapTapLoginManager.登录界面_已登录框");
    }
    std::string Popups()
    {
        std::string out;
        // Popups are taken from the canvas, so each call returns only those that appeared since
        // the last one.
        for (const auto& p : driver_->game().screen().Canvas().TakeNewPopups()) out += p + "\n";
        return out;
    }
    TapTapLoginManager& login() { return *TapTapLoginManager::Instance; }
    bool AccountRemembered() { return std::filesystem::exists(dir_ / "login_account"); }

    // In State's order: backdrop, panel and logged-out box visible, logged-in box hidden. The
    // second constant has all four hidden, which leaves the game free to use.
    static constexpr const char* kLoggedOut = "1\n1\n1\n0\n";
    static constexpr const char* kAllowed = "0\n0\n0\n0\n";
    std::unique_ptr<headless::Driver> driver_;

private:
    static inline int counter_ = 0;
    std::filesystem::path dir_;
};

TEST_F(LoginTest, ALoginThatPassesTheCheckLetsThePlayerIn)
{
    EXPECT_EQ(State(), kLoggedOut);
    EXPECT_EQ(Run("shown GameUIManager.开始界面_登录按钮显示"), "1\n");
    EXPECT_TRUE(driver_->login().Initialised());
    EXPECT_EQ(driver_->game().screen().Topmost(), login().登录界面);

    // The first command leaves a login pending and the second answers it. The account file exists
    // from here on, before the check has given any result.
    Run("call TapTapLoginManager.OnTapLoginButtonClick\nlogin 小明");
    EXPECT_TRUE(AccountRemembered());
    EXPECT_EQ(State(), kLoggedOut);   // the check is still running
    Run("compliance 500");
    EXPECT_EQ(State(), kAllowed);
    EXPECT_TRUE(login().hasCheckedCompliance);
    EXPECT_EQ(Popups(), "登录完成！\n");

    // The start screen's button shows the account; logging out brings the backdrop back.
    Run("call TapTapLoginManager.控制登录界面显示");
    // The panel with its logged-in box, and no backdrop, since this player has already passed the
    // check.
    EXPECT_EQ(State(), "0\n1\n0\n1\n");
    // The doubled backslashes are meant: the output holds the visible characters \r\n, not a line
    // break.
    EXPECT_EQ(Run("text TapTapLoginManager.登录界面_用户信息显示"),
              "用户名称：<color=black>小明</color>\\r\\n用户渠道：<color=black>TapTap</color>\n");
    Run("call TapTapLoginManager.控制登录界面显示");
    EXPECT_EQ(State(), kAllowed);
    Run("call TapTapLoginManager.控制登录界面显示\ncall TapTapLoginManager.登录界面_登出");
    EXPECT_EQ(State(), kLoggedOut);
    EXPECT_EQ(Popups(), "登出完成！\n");
    EXPECT_FALSE(login().hasCheckedCompliance);
    EXPECT_FALSE(AccountRemembered());
}

// Until the check lets the player in, nothing takes the backdrop or the logged-out box away.
TEST_F(LoginTest, TheCloseControlCannotSkipTheCheck)
{
    // The close control is tried at three moments: before a login, while the check runs, and after
    // code 1100 has refused the player.
    Run("call TapTapLoginManager.控制登录界面显示");
    EXPECT_EQ(State(), kLoggedOut);
    Run("call TapTapLoginManager.OnTapLoginButtonClick\nlogin 小明\ncall TapTapLoginManager.控制登录界面显示");
    EXPECT_EQ(State(), kLoggedOut);
    Run("compliance 1100\ncall TapTapLoginManager.控制登录界面显示");
    EXPECT_EQ(State(), kLoggedOut);
    // An empty list: the refused attempts play no sound either.
    EXPECT_EQ(Run("sounds"), "\n");
}

TEST_F(LoginTest, RefusedChecksLogOutWithTheirMessage)
{
    // Each code must end in the logged-out state with the account forgotten. Of these, 1100 alone
    // answers with a notice instead of a popup.
    const struct {
        int code;
        const char* popups;
        const char* notices;
    } cases[] = {
        {1000, "请重新登录！\n", ""},
        {1200, "请重新登录！\n", ""},
        {1001, "您关闭了界面，请重新登录！\n", ""},
        {9002, "您关闭了界面，请重新登录！\n", ""},
        {1100, "", "系统提示\t您是未成年人，无法进入游戏！\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Run("call TapTapLoginManager.OnTapLoginButtonClick\nlogin 小明\ncompliance " + std::to_string(c.code));
        EXPECT_EQ(State(), kLoggedOut);
        EXPECT_EQ(Popups(), c.popups);
        EXPECT_EQ(Run("notices"), c.notices);
        EXPECT_FALSE(AccountRemembered());
        EXPECT_FALSE(login().hasCheckedCompliance);
        // Notices stay until they are closed, so the one from code 1100 is removed by its id
        // before the test goes on.
        auto& canvas = driver_->game().screen().Canvas();
        while (!canvas.Notices().empty()) canvas.CloseNotice(canvas.Notices().back().id);
    }

    // Other codes only write a debug line; the check goes on.
    Run("call TapTapLoginManager.OnTapLoginButtonClick\nlogin 小明\ncompliance 42");
    EXPECT_EQ(driver_->app().debugLines.back(), "其他可选回调");
    EXPECT_EQ(State(), kLoggedOut);
    // Code 42 did not log the player out, so the check can be started again and passed without a
    // new login.
    Run("call TapTapLoginManager.StartCheckCompliance\ncompliance 500");
    EXPECT_EQ(State(), kAllowed);
}

TEST_F(LoginTest, ACancelledOrFailedLoginAsksAgain)
{
    // In the `login` command these two words stand for an outcome, not an account name. Both lead
    // to the same popup and leave the logged-out box in place.
    for (const char* how : {"cancel", "fail"}) {
        SCOPED_TRACE(how);
        Run(std::string("call TapTapLoginManager.OnTapLoginButtonClick\nlogin ") + how);
        EXPECT_EQ(State(), kLoggedOut);
        EXPECT_EQ(Popups(), "请重新登录！\n");
    }
    // Each failed login was used up by its answer and no check was started, so the driver has
    // nothing to answer and throws.
    EXPECT_THROW(Run("login 小明"), headless::DriverError);   // nothing pending
    EXPECT_THROW(Run("compliance 500"), headless::DriverError);
}

TEST_F(LoginTest, ARememberedAccountGoesStraightToTheCheck)
{
    Run("call TapTapLoginManager.OnTapLoginButtonClick\nlogin 小明\ncompliance 500");
    Start();   // the next run on this device
    EXPECT_EQ(State(), "1\n0\n0\n0\n");   // backdrop only, while the check runs
    // No `login` command is needed in this run: start-up found the remembered account and began
    // the check itself.
    Run("compliance 500");
    EXPECT_EQ(State(), kAllowed);
}

// A late answer for a check that logout ended, or that never started, changes nothing.
TEST_F(LoginTest, AnAnswerCountsOnlyForTheCheckInProgress)
{
    Run("call TapTapLoginManager.OnTapLoginButtonClick\nlogin 小明\ncall TapTapLoginManager.登录界面_登出");
    // Called directly to deliver an answer with no check in progress; the `compliance` command
    // throws when none is pending.
    login().ComplianceCallback(500, "");
    EXPECT_EQ(State(), kLoggedOut);
    EXPECT_FALSE(login().hasCheckedCompliance);
}

TEST_F(LoginTest, WithTheSwitchOffNothingOfTheLoginAppears)
{
    // Replaces the driver that the constructor started with the switch on.
    Start(false);
    EXPECT_EQ(State(), "0\n0\n0\n0\n");
    EXPECT_EQ(Run("shown GameUIManager.开始界面_登录按钮显示"), "0\n");
    EXPECT_FALSE(driver_->login().Initialised());
    // The button is missing from the layout altogether, not just hidden.
    EXPECT_EQ(Run("layout").find("GameUIManager.开始界面\t登录\t"), std::string::npos);
}

// Credentials, advertising ids and gift codes never reach the logs, the dump or the layout.
TEST_F(LoginTest, SecretsAreNeverShown)
{
    Run("call TapTapLoginManager.OnTapLoginButtonClick\nlogin 小明\ncompliance 500");
    // Founds a company once the login has passed, so the dump, log and layout describe a running
    // game.
    Run("set GameUIManager.角色创建_企业名称输入框 abc\nset GameUIManager.角色创建_企业资金选择框 1\n"
        "call GameUIManager.角色创建_完成\nconfirm");
    // All outputs are joined into one text, and the debug lines are added to it, so a single
    // search per constant covers every channel.
    std::string shown = Run("layout\ndump\nlog\nnotices\nads");
    for (const auto& line : driver_->app().debugLines) shown += line + "\n";
    // Empty constants are skipped, because searching for an empty string succeeds at position 0
    // and would fail the test whatever the output was.
    for (const char* secret : {build::kLoginClientId, build::kLoginClientToken, build::kAdAppId, build::kAdAppKey,
                               build::kAdFallbackGameId, build::kGiftCodes[0], build::kGiftCodes[1],
                               build::kGiftCodes[2]})
        if (*secret) EXPECT_EQ(shown.find(secret), std::string::npos) << secret;
}

} // namespace
} // namespace qm::test
