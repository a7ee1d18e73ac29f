/*
 * Carries out player input on the widgets: an edit logs an action, stores the corrected value and
 * then runs the listeners. Buttons call their registry handler first and their extra listeners
 * afterwards, while list rows pass their id to the screen before the row action. Panels draw a
 * rising number from the screen when shown, which orders the cards.
 */
#include "core/ui/Widgets.h"

#include "core/ActionLog.h"
#include "core/Registry.h"
#include "core/Utf8.h"
#include "core/ui/Screen.h"

#include <algorithm>
#include <cstdio>

namespace qm::ui {

namespace {
void RunAll(const std::vector<Listener>& listeners)
{
    // Copy: a listener may rebuild the widget that holds the list.
    auto copy = listeners;
    for (auto& l : copy)
        if (l) l();
}
} // namespace

void InputField::Edit(const std::string& value)
{
    ActionLog::Scope action([&] { return "set " + Name() + " " + value; });
    text = ToValidUtf8(value);   // typed names end up in saves and texts: keep them well formed
    RunAll(onChange);
}

void Dropdown::Choose(int v)
{
    ActionLog::Scope action([&] { return "set " + Name() + " " + std::to_string(v); });
    // Three options allow 0 to 2; with none the upper bound is max(0, -1) = 0, so the value
    // becomes 0.
    value = std::clamp(v, 0, std::max(0, static_cast<int>(options.size()) - 1));
    RunAll(onChange);
}

void Slider::Move(float v)
{
    ActionLog::Scope action([&] {
        char exact[32];
        // Nine significant digits are enough to read back the same float.
        std::snprintf(exact, sizeof exact, "%.9g", v);
        return "set " + Name() + " " + exact;
    });
    value = std::clamp(v, min, max);
    RunAll(onChange);
}

void Button::Click()
{
    // Copied before the handler, which may rebuild the screen holding this button.
    auto listeners = onClick;
    if (!handler.empty() && registry_ && !registry_->Call(handler, hasArg ? std::optional<int>(arg) : std::nullopt))
        registry_->ReportUnresolved("button", handler);
    RunAll(listeners);
}

const ListContainer::Row* ListContainer::FindRow(int id) const
{
    for (const auto& r : rows)
        if (r.id == id) return &r;
    return nullptr;
}

bool ListContainer::ClickRow(int id)
{
    if (!FindRow(id)) return false;
    ActionLog::Scope action([&] { return "row " + Name() + " " + std::to_string(id); });
    if (screen_ && screen_->onRowSelected) screen_->onRowSelected(id);
    if (rowAction) {
        auto action = rowAction;
        action();
    }
    return true;
}

Panel::Panel(std::string name, std::string title, Screen* screen)
    : Widget(WidgetKind::Panel, std::move(name)), title(std::move(title)), screen_(screen)
{
    // Overrides the widget default: panels start hidden.
    visible = false;
}

void Panel::Show()
{
    visible = true;
    if (screen_) shownOrder_ = screen_->NextShownOrder();
}

void Panel::Hide() { visible = false; }

} // namespace qm::ui
