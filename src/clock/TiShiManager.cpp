#include "clock/TiShiManager.h"

#include "clock/GameUIManager.h"
#include "core/Context.h"

namespace qm {

void TiShiManager::打开提示(const std::string& txt, std::function<void()> action)
{
    GameContext::Instance->screen().Canvas().AddDialog(txt, std::move(action));
}

玩家操作::玩家操作(std::function<拒绝原因()> 检查) : 检查_(std::move(检查)), 可以_(!GameUIManager::Instance->是否拒绝(检查_())) {}

void 玩家操作::询问(const std::string& 问题, std::function<void()> 行动) const
{
    if (!可以_) return;
    TiShiManager::Instance->打开提示(问题, [检查 = 检查_, 行动 = std::move(行动)] {
        if (GameUIManager::Instance->是否拒绝(检查())) return;
        行动();
    });
}

} // namespace qm
