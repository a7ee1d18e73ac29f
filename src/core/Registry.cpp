#include "core/Registry.h"

namespace qm {

void Registry::AddWidget(const std::string& name, ui::Widget* widget) { widgets_[name] = widget; }

void Registry::AddHandler(const std::string& name, std::function<void()> fn)
{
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
    if (!h || h->takesArg != arg.has_value()) return false;
    auto fn = h->fn;   // the handler may re-register names
    fn(arg.value_or(0));
    return true;
}

} // namespace qm
