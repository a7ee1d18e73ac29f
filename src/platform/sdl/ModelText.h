#pragma once
// The strings the screen model shows, for the font atlas: every one (hidden panels
// included), those of shown widgets, or only those of shown widgets that changed or became
// visible since the last look, so a frame does not decode the text of every list row.
#include "core/ui/Screen.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm::sdl {

void ForEachModelString(ui::Screen& screen, const std::function<void(std::string_view)>& fn, bool shownOnly = false);

class ChangedModelText {
public:
    // Calls `fn` with each string of a shown widget that differs from what this saw of it
    // before, and with the system canvas's strings.
    void Collect(ui::Screen& screen, const std::function<void(std::string_view)>& fn);

private:
    void Visit(const ui::Widget& w, const std::function<void(std::string_view)>& fn);
    void Check(const std::string& text, const std::function<void(std::string_view)>& fn);

    std::unordered_map<const std::string*, std::string> seen_;   // by the model's string
    std::unordered_map<const ui::ListContainer*, std::pair<uint64_t, size_t>> lists_;   // revision, rows
    std::unordered_map<const ui::Dropdown*, std::vector<std::string>> options_;
};

} // namespace qm::sdl
