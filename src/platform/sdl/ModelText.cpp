/*
 * Walks the screen's panels and hands each piece of their text to a callback, followed by the
 * texts of the system canvas. One route is stateless and reports everything it meets, or
 * everything shown. The other remembers what it reported in three maps keyed by the address of the
 * string, list or drop-down, and passes on only what differs. Both share the same canvas walk, and
 * the remembering route falls back on the stateless one for a changed list.
 */
#include "platform/sdl/ModelText.h"

namespace qm::sdl {

namespace {

// With shownOnly a hidden panel ends the walk for its whole subtree, whatever its children's own
// flags say.
void VisitWidget(const ui::Widget& w, const std::function<void(std::string_view)>& fn, bool shownOnly)
{
    if (shownOnly && !w.visible) return;
    switch (w.Kind()) {
    case ui::WidgetKind::Panel: {
        const auto& panel = static_cast<const ui::Panel&>(w);
        fn(panel.title);
        for (const auto& child : panel.Children()) VisitWidget(*child, fn, shownOnly);
        break;
    }
    case ui::WidgetKind::Text: fn(static_cast<const ui::Text&>(w).text); break;
    case ui::WidgetKind::InputField: {
        const auto& input = static_cast<const ui::InputField&>(w);
        fn(input.text);
        fn(input.placeholder);
        break;
    }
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
    case ui::WidgetKind::Slider:
    case ui::WidgetKind::Scrollbar:
    case ui::WidgetKind::Image: break;
    }
}

// Nothing is remembered here, so these texts are reported on each call, for ChangedModelText too.
void VisitCanvas(ui::Screen& screen, const std::function<void(std::string_view)>& fn)
{
    const auto& canvas = screen.Canvas();
    for (const auto& popup : canvas.Popups()) fn(popup.text);
    for (const auto& notice : canvas.Notices()) {
        fn(notice.title);
        fn(notice.body);
    }
    for (const auto& dialog : canvas.Dialogs()) fn(dialog.question);
}

} // namespace

void ForEachModelString(ui::Screen& screen, const std::function<void(std::string_view)>& fn, bool shownOnly)
{
    for (const auto& panel : screen.Panels()) VisitWidget(*panel, fn, shownOnly);
    VisitCanvas(screen, fn);
}

void ChangedModelText::Check(const std::string& text, const std::function<void(std::string_view)>& fn)
{
    // A first sight is reported even for an empty string, which would otherwise equal the fresh
    // empty entry.
    auto [it, added] = seen_.try_emplace(&text);
    if (!added && it->second == text) return;
    it->second = text;
    fn(text);
}

void ChangedModelText::Visit(const ui::Widget& w, const std::function<void(std::string_view)>& fn)
{
    // What was seen stays stored while a widget is hidden, so one shown again with the same text
    // is not reported again.
    if (!w.visible) return;
    switch (w.Kind()) {
    case ui::WidgetKind::Panel: {
        const auto& panel = static_cast<const ui::Panel&>(w);
        Check(panel.title, fn);
        for (const auto& child : panel.Children()) Visit(*child, fn);
        break;
    }
    case ui::WidgetKind::Text: Check(static_cast<const ui::Text&>(w).text, fn); break;
    case ui::WidgetKind::InputField: {
        const auto& input = static_cast<const ui::InputField&>(w);
        Check(input.text, fn);
        Check(input.placeholder, fn);
        break;
    }
    case ui::WidgetKind::Dropdown: {
        const auto& dropdown = static_cast<const ui::Dropdown&>(w);
        auto [it, added] = options_.try_emplace(&dropdown);
        // The options are compared as a whole; one changed option reports them all.
        if (!added && it->second == dropdown.options) break;
        it->second = dropdown.options;
        for (const auto& option : dropdown.options) fn(option);
        break;
    }
    case ui::WidgetKind::Button: Check(static_cast<const ui::Button&>(w).caption, fn); break;
    case ui::WidgetKind::List: {
        // A list changes only through its rows, which bump its revision.
        const auto& list = static_cast<const ui::ListContainer&>(w);
        // RefreshLiveLists puts the old revision back when a rebuild gives the same rows, so such
        // a list is skipped here.
        const std::pair<uint64_t, size_t> state{list.revision, list.rows.size()};
        auto [it, added] = lists_.try_emplace(&list, state);
        if (!added && it->second == state) break;
        it->second = state;
        VisitWidget(list, fn, true);
        break;
    }
    case ui::WidgetKind::Slider:
    case ui::WidgetKind::Scrollbar:
    case ui::WidgetKind::Image: break;
    }
}

void ChangedModelText::Collect(ui::Screen& screen, const std::function<void(std::string_view)>& fn)
{
    for (const auto& panel : screen.Panels()) Visit(*panel, fn);
    VisitCanvas(screen, fn);
}

} // namespace qm::sdl
