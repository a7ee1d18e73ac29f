/*
 * Holds the player at a login panel until a compliance check passes, in builds that require the
 * login. 启动检查 raises the backdrop, sets up the service and looks for an account: with one the
 * check starts, without one the login button is offered. The verdict arrives in
 * ComplianceCallback, where 500 lets the player in and the refusal codes log out. 检查进行中_ marks a
 * check awaiting its verdict and hasCheckedCompliance a passed one; together they decide which
 * answers count and whether the panel may close.
 */
#include "services/TapTapLoginManager.h"

#include "BuildConfig.h"
#include "clock/GameUIManager.h"
#include "core/Context.h"

namespace qm {

TapTapLoginManager::TapTapLoginManager(GameContext& game)
    : TapTap登录状态(game.services().loginRequired), game_(game), login_(game.services().login),
      ui_(game.registry(), game.screen(), "TapTapLoginManager")
{
    防沉迷保护背景 = ui_.Screen("防沉迷保护背景", "防沉迷保护", "", true);
    ui_.Label(防沉迷保护背景, "", "根据防沉迷要求，请登录并完成实名认证后进入游戏。");

    登录界面 = ui_.Screen("登录界面", "账号登录", QM_HANDLER(控制登录界面显示));
    登录界面_未登录框 = ui_.Area(登录界面, "登录界面_未登录框");
    ui_.Label(登录界面_未登录框, "", "您尚未登录，请使用TapTap账号登录。");
    ui_.ButtonTo(登录界面_未登录框, "TapTap登录", QM_HANDLER(OnTapLoginButtonClick));
    登录界面_已登录框 = ui_.Area(登录界面, "登录界面_已登录框");
    登录界面_用户信息显示 = ui_.Label(登录界面_已登录框, "登录界面_用户信息显示");
    ui_.ButtonTo(登录界面_已登录框, "登出", QM_HANDLER(登录界面_登出));

    ui_.Handler(QM_HANDLER(StartCheckCompliance));
    // The start screen's login button is bound only where the build requires the login.
    const std::string toggle = ui_.Handler(QM_HANDLER(控制登录界面显示));
    ui::Button* startButton = GameUIManager::Instance->开始界面_登录按钮显示;
    if (TapTap登录状态) startButton->handler = toggle;
    startButton->visible = TapTap登录状态;
}

void TapTapLoginManager::调试(const std::string& line)
{
    if (game_.services().app) game_.services().app->DebugLog(line);
}

void TapTapLoginManager::启动检查()
{
    // With no login required, or no service to perform it, the backdrop is never raised here and
    // the button is hidden.
    if (!TapTap登录状态 || !login_) {
        GameUIManager::Instance->开始界面_登录按钮显示->visible = false;
        return;
    }
    防沉迷保护背景->Show();
    // Comes before the account lookup, since that may start a check whose verdict needs the
    // callback registered here.
    InitSDK();
    login_->GetCurrentAccount([this](std::optional<ILogin::Account> account, const std::string&) {
        if (!account) {
            调试("本地无有效用户信息");
            return 打开登录界面未登录框();
        }
        if (!hasCheckedCompliance) StartCheckCompliance();
    });
}

void TapTapLoginManager::InitSDK()
{
    login_->Initialise(build::kLoginClientId, build::kLoginClientToken);
    login_->SetComplianceCallback([this](int code, const std::string& message) { ComplianceCallback(code, message); });
}

void TapTapLoginManager::OnTapLoginButtonClick()
{
    if (!login_) return;
    login_->Login({"public_profile"}, [this](std::optional<ILogin::Account> account, const std::string&) {
        if (account) return StartCheckCompliance();
        打开登录界面未登录框();
        GameUIManager::Instance->弹出提示("请重新登录！");
    });
}

// Looks the account up afresh to get its unionId for the overload below. No account, with or
// without an error, ends logged out at the login button.
void TapTapLoginManager::StartCheckCompliance()
{
    if (!login_) return;
    login_->GetCurrentAccount([this](std::optional<ILogin::Account> account, const std::string& error) {
        if (!account && !error.empty()) 调试("获取用户信息出现异常：" + error);
        if (account) return StartCheckCompliance(account->unionId);
        退出登录并显示未登录框();
    });
}

void TapTapLoginManager::StartCheckCompliance(const std::string& userIdentifier)
{
    // Both flags are set before the service is called, so a verdict delivered during that call is
    // not dropped as unexpected. A new check also cancels an earlier pass.
    hasCheckedCompliance = false;
    检查进行中_ = true;
    login_->StartCompliance(userIdentifier);
}

void TapTapLoginManager::ComplianceCallback(int code, const std::string&)
{
    // A verdict, a refusal or a logout ends the check, so late answers change nothing: a 500
    // arriving after 1001 does not let the player in.
    if (!检查进行中_) return 调试("compliance answer without a check in progress");
    GameUIManager& ui = *GameUIManager::Instance;
    switch (code) {
    case 500:
        检查进行中_ = false;
        hasCheckedCompliance = true;
        关闭登录界面();
        return ui.弹出提示("登录完成！");
    case 1000:
    case 1200:
        退出登录并显示未登录框();
        return ui.弹出提示("请重新登录！");
    case 1001:
    case 9002:
        退出登录并显示未登录框();
        return ui.弹出提示("您关闭了界面，请重新登录！");
    case 1100:
        退出登录并显示未登录框();
        return ui.系统提示("系统提示", "您是未成年人，无法进入游戏！");
    // Other codes are only logged and the check stays open, so a later 500 can still complete it.
    default:
        调试("其他可选回调");
    }
}

// A refused or abandoned check: logged out, back at the login button.
void TapTapLoginManager::退出登录并显示未登录框()
{
    检查进行中_ = false;
    hasCheckedCompliance = false;
    if (login_) login_->Logout();
    打开登录界面未登录框();
}

void TapTapLoginManager::登录界面_登出()
{
    // The next call shows the panel and backdrop again, so a logout ends at the login button, not
    // in the game.
    关闭登录界面();
    退出登录并显示未登录框();
    GameUIManager::Instance->弹出提示("登出完成！");
}

// Until the check has let the player in, the panel and the backdrop stay up.
void TapTapLoginManager::控制登录界面显示()
{
    if (登录界面->Shown()) {
        // A logout clears hasCheckedCompliance too, so the panel then stays up until another 500.
        if (TapTap登录状态 && !hasCheckedCompliance) return;
        return 关闭登录界面();
    }
    if (!login_) return;
    login_->GetCurrentAccount([this](std::optional<ILogin::Account> account, const std::string&) {
        if (account)
            打开登录界面已登录框();
        else
            打开登录界面未登录框();
    });
}

void TapTapLoginManager::打开登录界面未登录框()
{
    防沉迷保护背景->Show();
    登录界面->Show();
    登录界面_已登录框->visible = false;
    登录界面_未登录框->visible = true;
}

// Unlike the logged-out view, this one does not raise the backdrop. The name is filled in when the
// account answer arrives; until then the label keeps its previous text.
void TapTapLoginManager::打开登录界面已登录框()
{
    登录界面->Show();
    登录界面_未登录框->visible = false;
    登录界面_已登录框->visible = true;
    if (!login_) return;
    login_->GetCurrentAccount([this](std::optional<ILogin::Account> account, const std::string&) {
        if (account)
            登录界面_用户信息显示->text =
                "用户名称：<color=black>" + account->name + "</color>\r\n用户渠道：<color=black>TapTap</color>";
    });
}

// The backdrop is hidden along with the panel because 打开登录界面未登录框 raises both.
void TapTapLoginManager::关闭登录界面()
{
    登录界面->Hide();
    防沉迷保护背景->Hide();
}

} // namespace qm
