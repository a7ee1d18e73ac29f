#pragma once
// Name registry: every manager registers its widgets and handlers as "Manager.member".
// Buttons call handlers by name; the headless driver and the tests find things by name.
// Names that later parts of the game will bring are "planned": bindings to them are left
// out of the screens. Any other binding that resolves to nothing is a fault.
#include "core/ui/Widgets.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qm {

class Registry {
public:
    struct Handler {
        std::function<void(int)> fn;
        bool takesArg = false;
    };
    // A name the screens refer to outside a button or close control: a navigation entry
    // (a handler).
    struct Reference {
        std::string kind;   // "navigation"
        std::string name;
        bool panel = false;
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

    // Planned names and the references the screens hold.
    void AddPlanned(const std::string& name) { planned_.insert(name); }
    void RemovePlanned(const std::string& name) { planned_.erase(name); }
    bool IsPlanned(const std::string& name) const { return planned_.count(name) != 0; }
    const std::set<std::string>& Planned() const { return planned_; }
    void AddReference(Reference ref) { references_.push_back(std::move(ref)); }
    const std::vector<Reference>& References() const { return references_; }
    // Calls a handler the screens name by string. A planned name does nothing; any other name
    // that resolves to nothing is reported (see ReportUnresolved).
    bool CallReferenced(const std::string& kind, const std::string& name) const;

    // A binding that resolved to nothing when used. Strict (tests, the headless driver):
    // throws std::logic_error. Otherwise: one line on stderr per binding, then silence.
    void ReportUnresolved(const std::string& kind, const std::string& name) const;
    bool strict = false;

    const std::map<std::string, ui::Widget*>& Widgets() const { return widgets_; }
    const std::map<std::string, Handler>& Handlers() const { return handlers_; }

private:
    std::map<std::string, ui::Widget*> widgets_;
    std::map<std::string, Handler> handlers_;
    std::set<std::string> planned_;
    std::vector<Reference> references_;
    mutable std::set<std::string> reported_;
};

// Every button, close control and reference of the screen whose handler or panel resolves
// to nothing, as "kind<TAB>owner<TAB>name" lines. Planned names are not faults.
std::vector<std::string> FindUnresolvedBindings(const Registry& registry, const std::vector<const ui::Panel*>& panels);

} // namespace qm
