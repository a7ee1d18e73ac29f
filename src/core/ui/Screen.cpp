/*
 * Keeps the pop-ups, notices and dialogs of the system canvas, and orders the panels and menu
 * entries for drawing. Canvas entries draw their ids from one counter, and notices are closed and
 * dialogs answered by id. An unknown id returns false before any action is logged. Panels hold
 * their own shown state, so the drawing order is worked out afresh at each request.
 */
#include "core/ui/Screen.h"

#include "core/ActionLog.h"

#include <algorithm>

namespace qm::ui {

void SystemCanvas::AddPopup(const std::string& text)
{
    // Kept in two lists: one ages for display, the other waits for TakeNewPopups, so a pop-up that
    // expires first is still reported.
    popups_.push_back({nextId_++, text, 0.0f});
    newPopups_.push_back(text);
}

void SystemCanvas::AddNotice(const std::string& title, const std::string& body)
{
    notices_.push_back({nextId_++, "系统提示框", title, body});
}

void SystemCanvas::AddDialog(const std::string& question, std::function<void()> action)
{
    dialogs_.push_back({nextId_++, "提示对话框", question, std::move(action)});
}

bool SystemCanvas::Confirm(uint64_t dialogId)
{
    auto it = std::find_if(dialogs_.begin(), dialogs_.end(), [&](const Dialog& d) { return d.id == dialogId; });
    if (it == dialogs_.end()) return false;
    // The driver answers the newest question, the only one that takes input.
    ActionLog::Scope journal([] { return std::string("confirm"); });
    // The action is taken out and the dialog erased before it runs, because the action may add
    // dialogs and invalidate the iterator.
    auto action = std::move(it->action);
    dialogs_.erase(it);
    if (action) action();
    return true;
}

bool SystemCanvas::Cancel(uint64_t dialogId)
{
    auto it = std::find_if(dialogs_.begin(), dialogs_.end(), [&](const Dialog& d) { return d.id == dialogId; });
    if (it == dialogs_.end()) return false;
    ActionLog::Scope journal([] { return std::string("cancel"); });
    dialogs_.erase(it);
    return true;
}

bool SystemCanvas::CloseNotice(uint64_t noticeId)
{
    auto it = std::find_if(notices_.begin(), notices_.end(), [&](const Notice& n) { return n.id == noticeId; });
    if (it == notices_.end()) return false;
    ActionLog::Scope journal([] { return std::string("close-notice"); });
    notices_.erase(it);
    return true;
}

void SystemCanvas::Tick(float seconds)
{
    for (auto& p : popups_) p.age += seconds;
    while (!popups_.empty() && popups_.front().age >= kPopupLifetime) popups_.pop_front();
    std::erase_if(popups_, [](const Popup& p) { return p.age >= kPopupLifetime; });
}

std::vector<std::string> SystemCanvas::TakeNewPopups()
{
    std::vector<std::string> out;
    out.swap(newPopups_);
    return out;
}

void SystemCanvas::Clear()
{
    // nextId_ runs on, so an id held from before cannot match a later entry.
    popups_.clear();
    newPopups_.clear();
    notices_.clear();
    dialogs_.clear();
}

Panel* Screen::AddPanel(std::unique_ptr<Panel> panel)
{
    // The panel lives on the heap, so the returned pointer survives growth of the vector.
    panels_.push_back(std::move(panel));
    return panels_.back().get();
}

std::vector<Panel*> Screen::DrawOrder() const
{
    std::vector<Panel*> out;
    for (const auto& p : panels_)
        if (p->Shown()) out.push_back(p.get());
    std::stable_sort(out.begin(), out.end(), [](Panel* a, Panel* b) {
        // A full-screen panel shown ninth still sorts below a card shown third.
        if (a->fullScreen != b->fullScreen) return a->fullScreen;
        return a->ShownOrder() < b->ShownOrder();
    });
    return out;
}

std::vector<菜单项> Screen::菜单项列表(菜单 位置) const
{
    std::vector<菜单项> out;
    for (const 菜单项& e : 菜单项_)
        if (e.位置 == 位置) out.push_back(e);
    std::stable_sort(out.begin(), out.end(), [](const 菜单项& a, const 菜单项& b) { return a.次序 < b.次序; });
    return out;
}

void Screen::设置刷新(刷新目标 target, std::function<void()> refresh) { refreshes_[target] = std::move(refresh); }

void Screen::请求刷新(刷新目标 target) const
{
    if (auto it = refreshes_.find(target); it != refreshes_.end() && it->second) it->second();
}

void Screen::HideCards()
{
    // Hides directly, without a sound or the close handler.
    for (const auto& p : panels_)
        if (!p->fullScreen) p->Hide();
}

Panel* Screen::Topmost() const
{
    auto order = DrawOrder();
    return order.empty() ? nullptr : order.back();
}

} // namespace qm::ui
