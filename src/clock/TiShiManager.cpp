/*
 * Shows a confirmation dialog on the canvas and hands it the action.
 */
#include "clock/TiShiManager.h"

#include "core/Context.h"

namespace qm {

void TiShiManager::打开提示(const std::string& txt, std::function<void()> action)
{
    GameContext::Instance->screen().Canvas().AddDialog(txt, std::move(action));
}

} // namespace qm
