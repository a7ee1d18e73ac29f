// Central control of every line of one type, and the product catalogue.
#include "production/ShengChanManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "core/RichText.h"
#include "production/ShengChanData.h"
#include "core/ui/PanelToggle.h"

namespace qm {

// The adjustment screen is built here too because it works on the type chosen in the control
// screen's drop-down and has no type box of its own.
void ShengChanManager::构建生产线中控界面()
{
    生产线中控界面 = ui_.Screen("生产线中控界面", "生产线中控", QM_HANDLER(控制生产线中控界面显示));
    ui_.MenuEntry(ui::菜单::管理, 30, "生产", "控制生产线中控界面显示", ui::Icon::Industry);
    生产线中控界面->stopsClock = true;
    生产线中控类型选择框 = ui_.Choice(生产线中控界面, "生产线中控类型选择框", 返回类型选项(""));
    生产线中控类型选择框->onChange.push_back([this] { 生成生产线中控列表(); });
    生产线中控列表父物体 = ui_.List(生产线中控界面, "生产线中控列表父物体", {"名称", "类型", "人员", "产量", "状态"});
    // The rows are added with the line's 序号, and the detail screen takes its line from 统一序号.
    生产线中控列表父物体->rowAction = [this] { 控制生产线详情界面显示(); };
    ui::Panel* buttons = ui_.Area(生产线中控界面, "生产线中控界面_按钮区");
    ui_.ButtonTo(buttons, "全部开始生产", QM_HANDLER(生产线中控界面_开始生产));
    ui_.ButtonTo(buttons, "全部暂停生产", QM_HANDLER(生产线中控界面_暂停生产));
    ui_.ButtonTo(buttons, "调整生产物品", QM_HANDLER(控制生产线中控调整界面显示));

    生产线中控调整界面 = ui_.Screen("生产线中控调整界面", "调整生产物品", QM_HANDLER(控制生产线中控调整界面显示));
    ui_.Label(生产线中控调整界面, "", "此类型的全部生产线将改为生产所选物品");
    生产线中控调整列表父物体 = ui_.List(生产线中控调整界面, "生产线中控调整列表父物体", {"物品", "配方", "批次产量"});
    生产线中控调整列表父物体->rowAction = [this] { 生产线中控调整_完成(); };

    ui_.Handler(QM_HANDLER(生产线中控调整_完成));
}

void ShengChanManager::构建生产线生产介绍界面()
{
    生产线生产介绍界面 = ui_.Screen("生产线生产介绍界面", "产品介绍", QM_HANDLER(控制生产线生产介绍界面显示));
    ui_.MenuEntry(ui::菜单::管理, 90, "产品", "控制生产线生产介绍界面显示", ui::Icon::Cube);
    生产线生产介绍界面_生产类型选择框 =
        ui_.Choice(生产线生产介绍界面, "生产线生产介绍界面_生产类型选择框", 返回类型选项("全部"));
    生产线生产介绍界面_生产类型选择框->onChange.push_back([this] { 生成生产线生产介绍列表(); });
    生产线生产介绍列表父物体 = ui_.List(生产线生产介绍界面, "生产线生产介绍列表父物体", {"物品", "配方", "批次产量"});
}

// ---- Central control ----

void ShengChanManager::控制生产线中控界面显示()
{
    // A true result means the screen has just opened, so its list is filled; on closing, the rows
    // are cleared.
    if (切换界面显示(生产线中控界面)) return 生成生产线中控列表();
    销毁生产线中控列表();
}

void ShengChanManager::生成生产线中控列表()
{
    const int type = 中控类型();
    填充生产线列表(生产线中控列表父物体, [type](const 生产线属性& line) { return line.类型 == type; });
}

void ShengChanManager::销毁生产线中控列表() { 生产线中控列表父物体->Clear(); }

// Sets the state of every line of the chosen type on every plot, with or without staff or a
// product. A line started without a product, or with an efficiency below 1, still makes nothing,
// because the hourly run skips it.
void ShengChanManager::设置中控类型生产状态(bool 状态)
{
    const int type = 中控类型();
    for (生产线属性& line : 数据().生产线列表)
        if (line.类型 == type) line.状态 = 状态;
    提示("调整完成！");
    // Rows hold text made when they were added, so the state column changes only when the list is
    // rebuilt.
    生成生产线中控列表();
}

void ShengChanManager::生产线中控界面_开始生产() { 设置中控类型生产状态(true); }
void ShengChanManager::生产线中控界面_暂停生产() { 设置中控类型生产状态(false); }

void ShengChanManager::控制生产线中控调整界面显示()
{
    // Closing is handled before the empty-list test, so the screen can be closed whatever the list
    // holds. The control list is then rebuilt, as its product and output column may have changed.
    if (生产线中控调整界面->Shown()) {
        切换界面显示(生产线中控调整界面);
        销毁生产线中控调整列表();
        生成生产线中控列表();
        return;
    }
    if (生产线中控列表父物体->rows.empty()) return 提示("当前生产线无需调整！");
    切换界面显示(生产线中控调整界面);
    生成生产线中控调整列表();
}

void ShengChanManager::生成生产线中控调整列表()
{
    const int type = 中控类型();
    填充物品列表(生产线中控调整列表父物体, [type](const 物品属性& item) { return item.物品类型 == type; });
}

void ShengChanManager::销毁生产线中控调整列表() { 生产线中控调整列表父物体->Clear(); }

void ShengChanManager::生产线中控调整_完成()
{
    预操作生产线中控调整序号 = GameUIManager::Instance->统一序号;
    // Type and product are copied here and captured by value, so the answer applies to what the
    // question named even if the drop-down or 统一序号 changes meanwhile.
    const int type = 中控类型();
    const int product = 预操作生产线中控调整序号;
    const 玩家操作 操作([type, product] { return 是否类型物品(product, type) ? 可以 : 拒绝(); });
    if (!操作) return;
    操作.询问("您确定要将此类型生产线生产物品调整为" + Blue(数据().获取物品名称(product)) + "吗？",
              [this, type, product] { 生产线中控调整_完成逻辑(type, product); });
}

// The lines of the type the question asked about take its product.
void ShengChanManager::生产线中控调整_完成逻辑(int 类型, int 物品序号)
{
    // Only the product changes; running lines keep running and stopped ones stay stopped.
    for (生产线属性& line : 数据().生产线列表)
        if (line.类型 == 类型) line.生产物品 = 物品序号;
    提示("调整完成！");
    // The method called is a toggle: without the test it would open a screen already closed.
    if (生产线中控调整界面->Shown()) 控制生产线中控调整界面显示();
}

// ---- Product catalogue ----

void ShengChanManager::控制生产线生产介绍界面显示()
{
    if (切换界面显示(生产线生产介绍界面)) return 生成生产线生产介绍列表();
    销毁生产线生产介绍列表();
}

void ShengChanManager::生成生产线生产介绍列表()
{
    const int filter = 生产线生产介绍界面_生产类型选择框->value;
    填充物品列表(生产线生产介绍列表父物体, [filter](const 物品属性& item) {
        // The leading 全部 entry makes value v stand for type v, unlike central control. Value 0
        // lists every item with a type and leaves out those of type 0.
        return filter == 0 ? item.物品类型 != 0 : item.物品类型 == filter;
    });
}

void ShengChanManager::销毁生产线生产介绍列表() { 生产线生产介绍列表父物体->Clear(); }

} // namespace qm
