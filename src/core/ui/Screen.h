#pragma once
// The screen: every top-level panel, their drawing order, and the system canvas with its
// pop-ups, notices and confirmation dialogs above all panels.
#include "core/ui/Widgets.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qm::ui {

// Panels a rule refreshes without calling the manager that shows them (as windows are marked
// dirty): the owner says how its panel is refreshed, a rule asks for it by this key. The
// refresh runs at once, since the rules fix when a screen shows the figures (the enterprise
// screen shows an hour's batches before its sales).
enum class 刷新目标 { 企业界面 };

class SystemCanvas {
public:
    static constexpr float kPopupLifetime = 2.0f;

    struct Popup {
        uint64_t id;
        std::string text;
        float age = 0;   // seconds of frame time since creation
    };
    struct Notice {
        uint64_t id;
        std::string name;   // "系统提示框"
        std::string title;
        std::string body;
    };
    struct Dialog {
        uint64_t id;
        std::string name;   // "提示对话框"
        std::string question;
        std::function<void()> action;
    };

    void AddPopup(const std::string& text);
    void AddNotice(const std::string& title, const std::string& body);
    void AddDialog(const std::string& question, std::function<void()> action);

    // Confirm closes the dialog, then runs its action; cancel only closes it.
    bool Confirm(uint64_t dialogId);
    bool Cancel(uint64_t dialogId);
    bool CloseNotice(uint64_t noticeId);

    void Tick(float seconds);   // ages pop-ups and removes those past their lifetime

    const std::deque<Popup>& Popups() const { return popups_; }
    const std::vector<Notice>& Notices() const { return notices_; }
    const std::vector<Dialog>& Dialogs() const { return dialogs_; }
    // Pop-ups created since the last call, oldest first.
    std::vector<std::string> TakeNewPopups();
    void Clear();
    void ClearDialogs() { dialogs_.clear(); }

private:
    uint64_t nextId_ = 1;
    std::deque<Popup> popups_;
    std::vector<std::string> newPopups_;
    std::vector<Notice> notices_;
    std::vector<Dialog> dialogs_;
};

// The menus of the game, and one entry of one: each manager declares its own entries with the
// panels they open (place, order, caption, handler, icon); the menu manager lays them out once
// every manager is built, into the panel each menu's owner named.
enum class 菜单 { 管理, 主菜单, 导航, 开始 };
struct 菜单项 {
    菜单 位置;
    int 次序;
    std::string 标题;
    std::string handler;   // "Manager.handler"
    Icon icon = Icon::None;
};

class Screen {
public:
    Panel* AddPanel(std::unique_ptr<Panel> panel);
    const std::vector<std::unique_ptr<Panel>>& Panels() const { return panels_; }

    // Full-screen panels first (the main game screen at the bottom), then the visible
    // cards in the order they were last shown, newest last.
    std::vector<Panel*> DrawOrder() const;
    Panel* Topmost() const;   // the panel that takes input, or null
    void HideCards();         // hides every shown panel that is not a whole screen
    SystemCanvas& Canvas() { return canvas_; }

    // Row selection: set by the game to store the clicked row's id.
    std::function<void(int)> onRowSelected;

    uint64_t NextShownOrder() { return ++showCounter_; }
    void Tick(float seconds) { canvas_.Tick(seconds); }

    void 加入菜单(菜单项 项) { 菜单项_.push_back(std::move(项)); }
    // The entries of one menu by their order (equal orders as declared).
    std::vector<菜单项> 菜单项列表(菜单 位置) const;
    void 设置菜单界面(菜单 位置, Panel* 界面) { 菜单界面_[位置] = 界面; }
    Panel* 菜单界面(菜单 位置) const
    {
        auto it = 菜单界面_.find(位置);
        return it == 菜单界面_.end() ? nullptr : it->second;
    }

    void 设置刷新(刷新目标 target, std::function<void()> refresh);
    void 请求刷新(刷新目标 target) const;

private:
    std::vector<std::unique_ptr<Panel>> panels_;
    SystemCanvas canvas_;
    uint64_t showCounter_ = 0;
    std::map<刷新目标, std::function<void()>> refreshes_;
    std::vector<菜单项> 菜单项_;
    std::map<菜单, Panel*> 菜单界面_;
};

} // namespace qm::ui
