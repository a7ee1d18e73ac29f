/*
 * Passes the strings of the screen model to a callback: first the panels, walked recursively with
 * their widgets, then the pop-ups, notices and dialogs of the canvas. Visibility is not tested on
 * the way, and a string that occurs twice is reported twice.
 */
#include "platform/sdl/ModelText.h"

namespace qm::sdl {

namespace {

void VisitWidget(const ui::Widget& w, const std::function<void(std::string_view)>& fn)
{
    switch (w.Kind()) {
    case ui::WidgetKind::Panel: {
        const auto& panel = static_cast<const ui::Panel&>(w);
        fn(panel.title);
        for (const auto& child : panel.Children()) VisitWidget(*child, fn);
        break;
    }
    case ui::WidgetKind::Text: fn(static_cast<const ui::Text&>(w).text); break;
    case ui::WidgetKind::InputField: {
        const auto& input = static_cast<const ui::InputField&>(w);
        fn(input.text);
        fn(input.placeholder);
        break;
    }
    // All options are reported, not just the chosen one, since opening the list can show any of
    // them.
    case ui::WidgetKind::Dropdown:
        for (const auto& option : static_cast<const ui::Dropdown&>(w).options) fn(option);
        break;
    case ui::WidgetKind::Button: fn(static_cast<const ui::Button&>(w).caption); break;
    case ui::WidgetKind::List: {
        const auto& list = static_cast<const ui::ListContainer&>(w);
        for (const auto& column : list.columns) fn(column);
        for (const auto& row : list.rows)
            for (const auto& cell : row.cells) fn(cell);
        break;
    }
    // These kinds pass no text on. Without a default case a compiler can warn when a new widget
    // kind is not handled here.
    case ui::WidgetKind::Slider:
    case ui::WidgetKind::Scrollbar:
    case ui::WidgetKind::Image: break;
    }
}

} // namespace

void ForEachModelString(ui::Screen& screen, const std::function<void(std::string_view)>& fn)
{
    for (const auto& panel : screen.Panels()) VisitWidget(*panel, fn);
    const auto& canvas = screen.Canvas();
    for (const auto& popup : canvas.Popups()) fn(popup.text);
    for (const auto& notice : canvas.Notices()) {
        fn(notice.title);
        fn(notice.body);
    }
    for (const auto& dialog : canvas.Dialogs()) fn(dialog.question);
}

} // namespace qm::sdl
