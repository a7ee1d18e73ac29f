#pragma once
// Builds a manager's screens: creates widgets under a panel, registers them and the
// manager's handlers under "Owner.member".
#include "core/Registry.h"
#include "core/ui/Screen.h"

#include <string>
#include <vector>

namespace qm::ui {

// A handler named after the member function it calls: the name is written once.
struct Bound {
    std::string name;
    std::function<void()> fn;
    std::function<void(int)> fnWithArg;
};

// Inside a manager: QM_HANDLER(控制城市界面显示) is the handler "Owner.控制城市界面显示" calling that
// member; QM_HANDLER_ARG for members that take the int argument of a button or driver call.
#define QM_HANDLER(member) ::qm::ui::Bound{#member, [this] { this->member(); }, nullptr}
#define QM_HANDLER_ARG(member) ::qm::ui::Bound{#member, nullptr, [this](int arg) { this->member(arg); }}

class Builder {
public:
    Builder(Registry& registry, Screen& screen, std::string owner)
        : registry_(registry), screen_(screen), owner_(std::move(owner)) {}

    const std::string& Owner() const { return owner_; }
    std::string Qualified(const std::string& member) const
    {
        return member.find('.') == std::string::npos ? owner_ + "." + member : member;
    }

    // A top-level panel (hidden until shown). `closeHandler` (if any) gets a close control.
    Panel* Screen(const std::string& member, const std::string& title, const std::string& closeHandler = "",
                  bool fullScreen = false);
    Panel* Screen(const std::string& member, const std::string& title, Bound closeHandler, bool fullScreen = false);
    // A nested area of a panel (a button area, an account box, …).
    Panel* Area(Panel* parent, const std::string& member, const std::string& title = "");
    Text* Label(Panel* parent, const std::string& member, const std::string& text = "");
    InputField* Input(Panel* parent, const std::string& member, const std::string& placeholder = "");
    Dropdown* Choice(Panel* parent, const std::string& member, std::vector<std::string> options);
    Slider* Range(Panel* parent, const std::string& member, float min, float max);
    Scrollbar* Scroll(Panel* parent, const std::string& member, Widget* target);
    // `handler` is "name" (this owner's) or "Other.name"; resolved when clicked.
    Button* ButtonTo(Panel* parent, const std::string& caption, const std::string& handler,
                     const std::string& member = "");
    Button* ButtonWithArg(Panel* parent, const std::string& caption, const std::string& handler, int arg,
                          const std::string& member = "");
    // The same, registering the bound handler of this owner.
    Button* ButtonTo(Panel* parent, const std::string& caption, Bound handler, const std::string& member = "");
    Button* ButtonWithArg(Panel* parent, const std::string& caption, Bound handler, int arg,
                          const std::string& member = "");
    Image* Picture(Panel* parent, const std::string& member, int width, int height);
    ListContainer* List(Panel* parent, const std::string& member, std::vector<std::string> columns);

    // An entry of a menu that opens this owner's screen: `handler` is this owner's.
    void MenuEntry(菜单 place, int order, const std::string& caption, const std::string& handler,
                   Icon icon = Icon::None)
    {
        screen_.加入菜单({place, order, caption, Qualified(handler), icon});
    }
    // Registers a handler of this owner and returns its full name.
    std::string Handler(Bound handler);
    // A handler whose name is no member of the owner (a toggle, a row action).
    void Handler(const std::string& name, std::function<void()> fn);
    void HandlerWithArg(const std::string& name, std::function<void(int)> fn);

private:
    template <class W>
    W* Register(const std::string& member, W* w)
    {
        if (!member.empty()) registry_.AddWidget(Qualified(member), w);
        return w;
    }
    std::string NameOf(const std::string& member) const { return member.empty() ? "" : Qualified(member); }

    Registry& registry_;
    ui::Screen& screen_;
    std::string owner_;
};

} // namespace qm::ui
