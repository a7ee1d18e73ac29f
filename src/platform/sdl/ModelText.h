#pragma once
// Every string the screen model can show, hidden panels included, so the font atlas holds
// the game's characters before they appear.
#include "core/ui/Screen.h"

#include <functional>
#include <string_view>

namespace qm::sdl {

void ForEachModelString(ui::Screen& screen, const std::function<void(std::string_view)>& fn);

} // namespace qm::sdl
