#include "clock/GuanLiManager.h"

#include "core/Context.h"
#include "core/ui/PanelToggle.h"

namespace qm {

GuanLiManager::GuanLiManager(GameContext& game) : game_(game), ui_(game.registry(), game.screen(), "GuanLiManager")
{
    管理界面 = ui_.Screen("管理界面", "管理", QM_HANDLER(控制管理界面显示));
    game.screen().设置菜单界面(ui::菜单::管理, 管理界面);
    ui_.MenuEntry(ui::菜单::导航, 10, "管理", "控制管理界面显示", ui::Icon::Briefcase);
}

void GuanLiManager::控制管理界面显示() { 切换界面显示(管理界面); }

void GuanLiManager::生成导航()
{
    // Screens of one plot (lines, businesses, housing) open from the plot, not from a menu.
    for (const ui::菜单 menu : {ui::菜单::管理, ui::菜单::主菜单, ui::菜单::导航, ui::菜单::开始}) {
        ui::Panel* panel = game_.screen().菜单界面(menu);
        for (const ui::菜单项& e : game_.screen().菜单项列表(menu))
            if (!game_.registry().IsPlanned(e.handler)) ui_.ButtonTo(panel, e.标题, e.handler)->icon = e.icon;
    }
}

} // namespace qm
