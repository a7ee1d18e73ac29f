/*
 * Sells warehouse stock by the hour and drives the stock list and the item detail screen. Sale
 * settings live in the item records of ShengChanData, so the hourly step, the list and the detail
 * text all read the same data. A sale goes through when the asking price is within the cap from
 * 返回出售价格上限; stock then falls, the sold count rises and the company is paid. The buttons pass
 * through the trade::出售挂单 helpers, which call back with the item id and the settings.
 */
#include "trade/CangKuManager.h"

#include "core/RecordLookup.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "core/Random.h"
#include "production/ShengChanData.h"
#include "core/ui/PanelToggle.h"
#include "trade/TradeCounts.h"
#include "trade/StandingOrder.h"
#include "trade/TradeInput.h"
#include "trade/TradeText.h"

#include <algorithm>

namespace qm {

CangKuManager::CangKuManager(GameContext& game) : ui_(game.registry(), game.screen(), "CangKuManager")
{
    仓库界面 = ui_.Screen("仓库界面", "仓库", QM_HANDLER(控制仓库界面显示));
    ui_.MenuEntry(ui::菜单::管理, 40, "仓库", "控制仓库界面显示", ui::Icon::Archive);
    仓库列表父物体 = ui_.List(仓库界面, "仓库列表父物体", 仓库信息条预制体);
    仓库列表父物体->rowAction = [this] { 控制仓库详情界面显示(); };

    仓库详情界面 = ui_.Screen("仓库详情界面", "物品详情", QM_HANDLER(控制仓库详情界面显示));
    仓库详情界面_内容显示 = ui_.Label(仓库详情界面, "仓库详情界面_内容显示");
    ui_.Label(仓库详情界面, "", "出售数量(0为不限数量)");
    仓库详情界面_出售数量输入框 = ui_.Input(仓库详情界面, "仓库详情界面_出售数量输入框", "请输入出售数量");
    ui_.Label(仓库详情界面, "", "出售单价");
    仓库详情界面_出售价格输入框 = ui_.Input(仓库详情界面, "仓库详情界面_出售价格输入框", "请输入出售单价");
    ui::Panel* buttons = ui_.Area(仓库详情界面, "仓库详情界面_按钮区");
    ui_.ButtonTo(buttons, "开始出售", QM_HANDLER(仓库详情界面_开始出售));
    ui_.ButtonTo(buttons, "停止出售", QM_HANDLER(仓库详情界面_停止出售));

    ui_.Handler(QM_HANDLER(生成仓库列表));
    ui_.Handler(QM_HANDLER(销毁仓库列表));
    ui_.Handler(QM_HANDLER(刷新仓库详情界面UI显示));
}

// The margin is cut to a whole number: a good priced 57 gains 11 and caps at 68, while one priced
// 4 gains nothing. The sum is taken in 64 bits because a price near the int limit plus its margin
// would overflow.
int CangKuManager::返回出售价格上限(int 价格, int 物品类型)
{
    if (物品类型 == 0) return 价格;
    return trade::饱和整数(int64_t{价格} + static_cast<int>(static_cast<float>(价格) * 0.2f));
}

void CangKuManager::物品出售逻辑()
{
    // Selling changes fields only: no item record is added, removed or moved meanwhile.
    ShengChanData& data = *ShengChanData::Instance;
    // Built once for the whole pass; the pointers it returns stay usable only while the item list
    // keeps its records in place.
    const ShengChanData::物品查找 items = data.查找物品记录();
    for (物品属性& 物品 : data.物品列表) {
        if (!物品.出售状态) continue;
        const int 需求 = Random::Instance->Range(90, 135);
        物品属性* stock = items.Find(物品.序号);   // price and stock: the first record with the id
        // Without a stock record the price counts as 0, so any positive asking price is skipped.
        // For a good priced 100 the cap is 120: asking 120 sells, 121 does not.
        if (物品.出售出价 > 返回出售价格上限(stock ? stock->价格 : 0, 物品.物品类型)) continue;

        const bool 有目标 = 物品.出售数量 >= 1;
        const int 欲售 = trade::返回本小时数量(需求, 物品.出售数量, 物品.已出售数量);
        // A missing record counts as no stock, which keeps the next line from dereferencing a null
        // pointer. With stock at 0 a sale simply stays open and resumes once there is something to
        // sell.
        const int 售出 = std::min(欲售, stock ? stock->数量 : 0);
        if (售出 > 0) 出售物品(物品, *stock, 售出);

        // Reached even when nothing was sold this hour, so a sale already at its target still gets
        // closed.
        if (有目标 && 物品.已出售数量 >= 物品.出售数量) {
            const std::string 名称 = 物品.名称;
            结束出售(物品.序号);
            GameUIManager::Instance->新增日志("仓库通知：" + Blue(名称) + "出售完成！");
        }
    }
}

// The two references are usually the same record; they differ when an id occurs twice, and then
// the settings come from one and the goods from the other. The caller has already limited 数量 to
// the stock.
void CangKuManager::出售物品(物品属性& 物品, 物品属性& 库存, int 数量)
{
    库存.数量 = trade::饱和整数(int64_t{库存.数量} - 数量);
    物品.已出售数量 = trade::饱和整数(int64_t{物品.已出售数量} + 数量);
    // Widened before multiplying: 135 units at 20,000,000 make 2,700,000,000, beyond the range of
    // int.
    PlayerData::Instance->增加公司资金(static_cast<int64_t>(物品.出售出价) * 数量, 生产收入);
}

void CangKuManager::结束出售(int 物品序号) { trade::出售挂单::结束(物品序号); }

void CangKuManager::实时刷新仓库详情界面UI显示()
{
    if (仓库详情界面->Shown()) 刷新仓库详情界面UI显示();
}

void CangKuManager::控制仓库界面显示()
{
    if (切换界面显示(仓库界面))
        生成仓库列表();
    else
        销毁仓库列表();
}

void CangKuManager::生成仓库列表()
{
    销毁仓库列表();
    for (const 物品属性& 物品 : ShengChanData::Instance->物品列表)
        仓库列表父物体->AddRow(物品.序号, {物品.名称, std::to_string(物品.数量),
                                           ShengChanData::返回出售状态名称(物品.出售状态)});
}

void CangKuManager::销毁仓库列表() { 仓库列表父物体->Clear(); }

void CangKuManager::控制仓库详情界面显示()
{
    // The first callback fills the detail text; the second rebuilds the list behind it, so a
    // changed sale status shows there.
    切换详情界面(仓库详情界面, 预操作仓库号, GameUIManager::Instance->统一序号, [this] { 刷新仓库详情界面UI显示(); },
                 [this] { 生成仓库列表(); });
}

void CangKuManager::刷新仓库详情界面UI显示()
{
    const ShengChanData& data = *ShengChanData::Instance;
    const int id = 预操作仓库号;
    仓库详情界面_内容显示->text =
        "物品名称:" + Blue(data.获取物品名称(id)) + "\r\n物品数量:" + trade::蓝色数字(data.获取物品数量(id)) +
        "\r\n物品价格:" + trade::蓝色数字(data.获取物品价格(id)) + "\r\n出售数量:" + trade::蓝色数字(data.获取出售已出售数量(id)) + "/" +
        Blue(ShengChanData::返回出售数量名称内容(data.获取出售数量(id))) + "\r\n出售单价:" +
        trade::蓝色数字(data.获取出售出价(id)) + "\r\n出售状态:" + Blue(ShengChanData::返回出售状态名称(data.获取出售状态(id)));
}

拒绝原因 CangKuManager::开始出售检查(int 物品序号) { return trade::出售挂单::开始检查(物品序号); }

拒绝原因 CangKuManager::停止出售检查(int 物品序号) { return trade::出售挂单::停止检查(物品序号); }

void CangKuManager::仓库详情界面_开始出售()
{
    trade::出售挂单::询问开始(预操作仓库号, 仓库详情界面_出售数量输入框->text, 仓库详情界面_出售价格输入框->text,
                              [this](int id, int 数量, int 单价) { 仓库详情界面_开始出售逻辑(id, 数量, 单价); });
}

void CangKuManager::仓库详情界面_开始出售逻辑(int 物品序号, int 出售数量, int 出售出价)
{
    trade::出售挂单::开始(物品序号, 出售数量, 出售出价);
    GameUIManager::Instance->弹出提示("开始出售！");
    刷新仓库详情界面UI显示();
}

void CangKuManager::仓库详情界面_停止出售()
{
    trade::出售挂单::询问停止(预操作仓库号, [this](int id) { 仓库详情界面_停止出售逻辑(id); });
}

// Ends the sale of the item the question was about, while the refresh shows whichever item the
// detail screen now holds.
void CangKuManager::仓库详情界面_停止出售逻辑(int 物品序号)
{
    // The sale may have reached its target or been put under control meanwhile.
    结束出售(物品序号);
    GameUIManager::Instance->弹出提示("停止出售完成！");
    刷新仓库详情界面UI显示();
}

} // namespace qm
