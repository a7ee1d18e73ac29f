/*
 * Creates each widget under its parent, or under the screen for a top-level panel, and enters it
 * in the registry under the same qualified name. Buttons and close controls store only a handler's
 * name, so a string binding may be made before its handler is registered. The overloads taking a
 * Bound register the function first and then pass its full name to the string versions.
 */
#include "core/ui/Builder.h"

namespace qm::ui {

Panel* Builder::Screen(const std::string& member, const std::string& title, const std::string& closeHandler,
                       bool fullScreen)
{
    auto p = std::make_unique<Panel>(NameOf(member), title, &screen_);
    p->fullScreen = fullScreen;
    // An empty name must be caught before Qualified, which would turn it into "Owner." and leave
    // the panel with a close control that leads nowhere.
    if (!closeHandler.empty()) {
        p->closable = true;
        p->closeHandler = Qualified(closeHandler);
    }
    // The screen owns the panel from here on; the registry and the caller get a plain pointer to
    // it.
    return Register(member, screen_.AddPanel(std::move(p)));
}

Panel* Builder::Screen(const std::string& member, const std::string& title, Bound closeHandler, bool fullScreen)
{
    // Handler returns a name that already contains a dot, so qualifying it again in the other
    // overload leaves it unchanged.
    return Screen(member, title, Handler(std::move(closeHandler)), fullScreen);
}

Panel* Builder::Area(Panel* parent, const std::string& member, const std::string& title)
{
    // An area gets no screen, so showing it takes no place in the drawing order of the top-level
    // panels.
    auto* p = parent->Add<Panel>(NameOf(member), title, nullptr);
    // Panels are constructed hidden; an area has to be switched on here to appear along with its
    // parent.
    p->visible = true;
    return Register(member, p);
}

Text* Builder::Label(Panel* parent, const std::string& member, const std::string& text)
{
    return Register(member, parent->Add<Text>(NameOf(member), text));
}

InputField* Builder::Input(Panel* parent, const std::string& member, const std::string& placeholder)
{
    return Register(member, parent->Add<InputField>(NameOf(member), placeholder));
}

Dropdown* Builder::Choice(Panel* parent, const std::string& member, std::vector<std::string> options)
{
    return Register(member, parent->Add<Dropdown>(NameOf(member), std::move(options)));
}

Slider* Builder::Range(Panel* parent, const std::string& member, float min, float max)
{
    return Register(member, parent->Add<Slider>(NameOf(member), min, max));
}

Scrollbar* Builder::Scroll(Panel* parent, const std::string& member, Widget* target)
{
    return Register(member, parent->Add<Scrollbar>(NameOf(member), target));
}

Button* Builder::ButtonTo(Panel* parent, const std::string& caption, const std::string& handler,
                          const std::string& member)
{
    // An empty handler stays empty, which Button::Click takes to mean that there is nothing to
    // call; the button can still work through its onClick listeners.
    const std::string bound = handler.empty() ? "" : Qualified(handler);
    return Register(member, parent->Add<Button>(NameOf(member), caption, bound, &registry_));
}

Button* Builder::ButtonWithArg(Panel* parent, const std::string& caption, const std::string& handler, int arg,
                               const std::string& member)
{
    // The handler has to be registered as one that takes an argument, or Registry::Call refuses
    // the click.
    return Register(member, parent->Add<Button>(NameOf(member), caption, Qualified(handler), &registry_, arg, true));
}

Button* Builder::ButtonTo(Panel* parent, const std::string& caption, Bound handler, const std::string& member)
{
    return ButtonTo(parent, caption, Handler(std::move(handler)), member);
}

Button* Builder::ButtonWithArg(Panel* parent, const std::string& caption, Bound handler, int arg,
                               const std::string& member)
{
    return ButtonWithArg(parent, caption, Handler(std::move(handler)), arg, member);
}

Image* Builder::Picture(Panel* parent, const std::string& member, int width, int height)
{
    return Register(member, parent->Add<Image>(NameOf(member), width, height));
}

ListContainer* Builder::List(Panel* parent, const std::string& member, std::vector<std::string> columns)
{
    // The list is given the screen so that a clicked row can reach onRowSelected.
    return Register(member, parent->Add<ListContainer>(NameOf(member), std::move(columns), &screen_));
}

std::string Builder::Handler(Bound handler)
{
    const std::string name = Qualified(handler.name);
    // The filled function decides the kind: QM_HANDLER leaves fnWithArg empty, QM_HANDLER_ARG
    // leaves fn empty. If both were set, the one with the argument would win.
    if (handler.fnWithArg)
        registry_.AddHandlerWithArg(name, std::move(handler.fnWithArg));
    else
        registry_.AddHandler(name, std::move(handler.fn));
    return name;
}

void Builder::Handler(const std::string& name, std::function<void()> fn)
{
    // A name that contains a dot is registered as written, not under this owner.
    registry_.AddHandler(Qualified(name), std::move(fn));
}

void Builder::HandlerWithArg(const std::string& name, std::function<void(int)> fn)
{
    registry_.AddHandlerWithArg(Qualified(name), std::move(fn));
}

} // namespace qm::ui
