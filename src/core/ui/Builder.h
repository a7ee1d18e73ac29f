#pragma once
// Builds a manager's screens: creates widgets under a panel, registers them and the
// manager's handlers under "Owner.member".
#include "core/Registry.h"
#include "core/ui/Screen.h"

#include <string>
#include <vector>

namespace qm::ui {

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
    Image* Picture(Panel* parent, const std::string& member, int width, int height);
    ListContainer* List(Panel* parent, const std::string& member, std::vector<std::string> columns);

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
