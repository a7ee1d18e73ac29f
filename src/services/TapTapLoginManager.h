#pragma once
#include "core/Platform.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>

namespace qm {

class GameContext;

// The store login and the minor-protection check: where the build requires them, a
// protection backdrop stays up behind the login panel until the check lets the player in.
class TapTapLoginManager : public Singleton<TapTapLoginManager> {
public:
    explicit TapTapLoginManager(GameContext& game);

    void 启动检查();   // once, when every screen exists
    void InitSDK();
    void OnTapLoginButtonClick();
    void 登录界面_登出();
    void 控制登录界面显示();
    void StartCheckCompliance();
    void StartCheckCompliance(const std::string& userIdentifier);
    void ComplianceCallback(int code, const std::string& message);

    void 打开登录界面未登录框();
    void 打开登录界面已登录框();
    void 关闭登录界面();

    bool TapTap登录状态 = false;
    bool hasCheckedCompliance = false;

    ui::Panel* 登录界面;
    ui::Panel* 登录界面_未登录框;
    ui::Panel* 登录界面_已登录框;
    ui::Text* 登录界面_用户信息显示;
    ui::Panel* 防沉迷保护背景;

private:
    void 退出登录并显示未登录框();
    void 调试(const std::string& line);

    GameContext& game_;
    ILogin* login_;
    ui::Builder ui_;
    bool 检查进行中_ = false;   // a compliance answer counts only for the check in progress
};

} // namespace qm
