#pragma once
// Name registry: every manager registers its widgets and handlers as "Manager.member".
// Buttons call handlers by name; the headless driver and the tests find things by name.
#include "core/ui/Widgets.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qm {

class Registry {
public:
    struct Handler {
        std::function<void(int)> fn;
        bool takesArg = false;
    };

    void AddWidget(const std::string& name, ui::Widget* widget);
    void AddHandler(const std::string& name, std::function<void()> fn);
    void AddHandlerWithArg(const std::string& name, std::function<void(int)> fn);

    ui::Widget* FindWidget(const std::string& name) const;
    template <class W>
    W* Find(const std::string& name) const
    {
        return dynamic_cast<W*>(FindWidget(name));
    }
    const Handler* FindHandler(const std::string& name) const;
    // Runs a handler; false if no handler has the name or the argument does not fit.
    bool Call(const std::string& name, std::optional<int> arg = std::nullopt) const;

    const std::map<std::string, ui::Widget*>& Widgets() const { return widgets_; }
    const std::map<std::string, Handler>& Handlers() const { return handlers_; }

private:
    std::map<std::string, ui::Widget*> widgets_;
    std::map<std::string, Handler> handlers_;
};

} // namespace qm
