/*
 * Builds the market board screen and fills its list from the item records when it opens, emptying
 * it again on closing.
 */
#include "trade/ShiChangManager.h"

#include "core/Context.h"
#include "production/ShengChanData.h"
#include "core/ui/PanelToggle.h"

namespace qm {

ShiChangManager::ShiChangManager(GameContext& game) : ui_(game.registry(), game.screen(), "ShiChangManager")
{
    市场界面 = ui_.Screen("市场界面", "市场", QM_HANDLER(控制市场界面显示));
    ui_.MenuEntry(ui::菜单::管理, 70, "市场", "控制市场界面显示", ui::Icon::LineChart);
    ui_.Label(市场界面, "", "市场参考价格，仓库出售定价需贴近参考价格。");
    市场列表父物体 = ui_.List(市场界面, "市场列表父物体", 市场信息条预制体);

    ui_.Handler(QM_HANDLER(生成市场列表));
    ui_.Handler(QM_HANDLER(销毁市场列表));
}

void ShiChangManager::控制市场界面显示()
{
    if (切换界面显示(市场界面))
        生成市场列表();
    else
        销毁市场列表();
}

void ShiChangManager::生成市场列表()
{
    // Clearing first keeps a repeated call from listing the goods twice.
    销毁市场列表();
    // Prices become text here, so a later change shows only after a rebuild; cells follow the
    // order of 市场信息条预制体.
    for (const 物品属性& 物品 : ShengChanData::Instance->物品列表)
        if (物品.物品类型 != 0) 市场列表父物体->AddRow(物品.序号, {物品.名称, "￥" + std::to_string(物品.价格)});
}

void ShiChangManager::销毁市场列表() { 市场列表父物体->Clear(); }

} // namespace qm
