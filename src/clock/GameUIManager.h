#pragma once
#include "core/Refusal.h"
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <deque>
#include <functional>
#include <string>

namespace qm {

class GameContext;

// The screen manager: start screen, character creation, the main game screen with its
// message log, and the shared message channels (log, pop-ups, notices).
class GameUIManager : public Singleton<GameUIManager> {
public:
    static constexpr const char* 主界面日志默认内容 =
        "欢迎您体验《Quillmont》，在游戏过程中如果您有更好的游戏建议或者反馈欢迎您通过邮箱或官方群提供给我们，祝您游戏愉快！";
    static constexpr const char* 版本更新提示 =
        "(当您更新游戏版本后仍使用旧存档进行游戏时，发现任何游戏异常请您重新开档即可解决！)";

    explicit GameUIManager(GameContext& game);

    // Message channels.
    void 新增日志(const std::string& txt);
    void 重置日志内容();
    void 设置日志内容(const std::string& txt);   // replaces the whole log, scrolled to the bottom
    // The history of the earlier days' logs (not saved; a new or loaded game starts it anew).
    static constexpr size_t 日志历史天数 = 30;
    void 控制日志历史界面显示();
    void 日志历史_前一天();
    void 日志历史_后一天();
    void 刷新日志历史界面();
    std::deque<std::string> 日志历史;   // newest first
    int 日志历史页 = 0;
    ui::Panel* 日志历史界面;
    ui::Text* 日志历史_页码显示;
    ui::Text* 日志历史_内容显示;
    ui::Scrollbar* 日志历史_滑动条;
    void 弹出提示(const std::string& txt);
    // True when the check refused; its reason (if any) becomes a pop-up.
    bool 是否拒绝(const 拒绝原因& 原因);
    void 系统提示(const std::string& title, const std::string& txt);
    void 系统提示(const std::string& txt) { 系统提示("系统提示", txt); }

    // Start screen and character creation.
    void 控制角色创建界面显示();
    void 控制加群界面显示();
    void 控制关于游戏界面显示();
    void 角色创建_完成();
    void 角色创建_完成逻辑(const std::string& 企业名称, int 资金选项);
    // Shared by the creation handler and its confirmed action.
    static 拒绝原因 角色创建检查(const std::string& 企业名称, int 资金选项);
    void 加群();
    void 退出游戏();
    void 退出游戏逻辑();

    // The frame callback: clock step and live refreshes while the main game screen is shown.
    void 每帧逻辑(float 帧时间);
    void 显示游戏主界面();   // shows the main game screen, hides the start screen
    // Closes every panel and open question of the game being replaced by a new or loaded one,
    // so that none of them acts on records of the other game.
    void 关闭全部界面();

    int 统一序号 = 0;

    ui::Panel* 开始界面;
    ui::Panel* 角色创建界面;
    ui::Panel* 游戏主界面;
    ui::Panel* 关于游戏界面;
    ui::Panel* 加群界面;
    ui::Text* 开始界面版本显示;
    ui::Text* 游戏界面版本显示;
    ui::InputField* 角色创建_企业名称输入框;
    ui::Dropdown* 角色创建_企业资金选择框;
    ui::Dropdown* 加群界面_官方群选择框;
    ui::Button* 开始界面_登录按钮显示;
    ui::Text* 游戏界面_日志内容显示;
    ui::Scrollbar* 游戏界面_日志滑动条;

    // Areas of the main game screen other managers put their controls into.
    ui::Panel* 游戏主界面_头部;
    ui::Panel* 游戏主界面_导航;
    ui::Panel* 开始界面_按钮区;

private:
    GameContext& game_;
    ui::Builder ui_;
};

// The pop-up channel, as the screens' handlers write it.
inline void 提示(const std::string& txt) { GameUIManager::Instance->弹出提示(txt); }

} // namespace qm
