/*
 * Maps names to widgets and handlers, runs handlers by name, and lists bindings that lead nowhere.
 * Handlers with and without an argument share one stored signature, and a flag keeps the two kinds
 * apart both when called and when checked. Registration must come before FindUnresolvedBindings,
 * which looks names up without running anything.
 */
#include "core/Registry.h"

#include "core/ActionLog.h"

#include <cstdio>
#include <stdexcept>

namespace qm {

// The pointer is borrowed, so the widget must outlive its entry; registering a name again replaces
// the earlier one.
void Registry::AddWidget(const std::string& name, ui::Widget* widget) { widgets_[name] = widget; }

void Registry::AddHandler(const std::string& name, std::function<void()> fn)
{
    // The wrapper drops the int, which Call passes as 0 for handlers that take none.
    handlers_[name] = {[fn = std::move(fn)](int) { fn(); }, false};
}

void Registry::AddHandlerWithArg(const std::string& name, std::function<void(int)> fn)
{
    handlers_[name] = {std::move(fn), true};
}

ui::Widget* Registry::FindWidget(const std::string& name) const
{
    auto it = widgets_.find(name);
    return it == widgets_.end() ? nullptr : it->second;
}

const Registry::Handler* Registry::FindHandler(const std::string& name) const
{
    auto it = handlers_.find(name);
    return it == handlers_.end() ? nullptr : &it->second;
}

bool Registry::Call(const std::string& name, std::optional<int> arg) const
{
    const Handler* h = FindHandler(name);
    // An argument given to a handler that takes none is refused just like a missing one.
    if (!h || h->takesArg != arg.has_value()) return false;
    ActionLog::Scope action([&] { return "call " + name + (arg ? " " + std::to_string(*arg) : ""); });
    auto fn = h->fn;   // the handler may re-register names
    fn(arg.value_or(0));
    return true;
}

bool Registry::CallReferenced(const std::string& kind, const std::string& name) const
{
    // The call is tried before the planned check, so a name that is both registered and planned
    // still runs.
    if (Call(name)) return true;
    if (!IsPlanned(name)) ReportUnresolved(kind, name);
    return false;
}

void Registry::ReportUnresolved(const std::string& kind, const std::string& name) const
{
    const std::string line = "unresolved " + kind + ": " + name;
    if (strict) throw std::logic_error(line);
    // insert().second is true only the first time a line is seen, which keeps a repeated click
    // from flooding stderr.
    if (reported_.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
}

namespace {

bool HandlerResolves(const Registry& r, const std::string& name, bool withArg)
{
    const Registry::Handler* h = r.FindHandler(name);
    return h && h->takesArg == withArg;
}

// Nested panels pass on the outermost owner, so a fault deep inside is listed under the top
// panel's name.
void WalkButtons(const Registry& r, const ui::Panel& panel, const std::string& owner, std::vector<std::string>& out)
{
    for (const auto& child : panel.Children()) {
        if (auto* b = dynamic_cast<const ui::Button*>(child.get())) {
            if (!b->handler.empty() && !HandlerResolves(r, b->handler, b->hasArg))
                out.push_back("button\t" + owner + "\t" + b->handler);
        } else if (auto* sub = dynamic_cast<const ui::Panel*>(child.get())) {
            WalkButtons(r, *sub, owner, out);
        }
    }
}

} // namespace

std::vector<std::string> FindUnresolvedBindings(const Registry& registry, const std::vector<const ui::Panel*>& panels)
{
    std::vector<std::string> out;
    for (const ui::Panel* p : panels) {
        const std::string owner = p->Name().empty() ? p->title : p->Name();
        if (p->closable && !HandlerResolves(registry, p->closeHandler, false))
            out.push_back("close control\t" + owner + "\t" + p->closeHandler);
        WalkButtons(registry, *p, owner, out);
    }
    for (const auto& ref : registry.References()) {
        if (registry.IsPlanned(ref.name)) continue;
        // Find gives null for a missing name and also for a widget that is not a Panel.
        const bool ok = ref.panel ? registry.Find<ui::Panel>(ref.name) != nullptr
                                  : HandlerResolves(registry, ref.name, false);
        if (!ok) out.push_back(ref.kind + "\t\t" + ref.name);
    }
    // A name that is built leaves the planned table.
    for (const auto& name : registry.Planned())
        if (registry.FindHandler(name) || registry.FindWidget(name)) out.push_back("built but planned\t\t" + name);
    return out;
}

} // namespace qm
