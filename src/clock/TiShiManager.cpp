#include "clock/TiShiManager.h"

#include "core/Game.h"

namespace qm {

void TiShiManager::打开提示(const std::string& txt, std::function<void()> action)
{
    Game::Instance->screen().Canvas().AddDialog(txt, std::move(action));
}

} // namespace qm
