/*
 * Hands out random customer orders, lets them lapse and settles the player's answer to each. New
 * orders are built from a production line the company owns and stored in DingDanData; the daily
 * countdown removes those whose term runs out. Accepting or refusing first runs a check and asks a
 * question, and the confirmed action then deletes the order and updates whichever screen is open.
 * An accepted order moves goods out of the warehouse and money in; a refused one changes nothing
 * but the book.
 */
#include "trade/DingDanManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "core/Random.h"
#include "production/ShengChanData.h"
#include "core/ui/PanelToggle.h"
#include "trade/DingDanData.h"
#include "trade/TradeCounts.h"
#include "trade/TradeText.h"

#include <algorithm>

namespace qm {

DingDanManager::DingDanManager(GameContext& game) : ui_(game.registry(), game.screen(), "DingDanManager")
{
    订单界面 = ui_.Screen("订单界面", "订单", QM_HANDLER(控制订单界面显示));
    ui_.MenuEntry(ui::菜单::管理, 60, "订单", "控制订单界面显示", ui::Icon::FileText);
    // Holds the clock while the book is on show, so terms do not run down as the player reads.
    订单界面->stopsClock = true;
    订单列表父物体 = ui_.List(订单界面, "订单列表父物体", 订单信息条预制体);
    订单列表父物体->rowAction = [this] { 控制订单详情界面显示(); };

    订单详情界面 = ui_.Screen("订单详情界面", "订单详情", QM_HANDLER(控制订单详情界面显示));
    订单详情界面_内容显示 = ui_.Label(订单详情界面, "订单详情界面_内容显示");
    ui::Panel* buttons = ui_.Area(订单详情界面, "订单详情界面_按钮区");
    ui_.ButtonTo(buttons, "同意", QM_HANDLER(订单详情界面_同意));
    ui_.ButtonTo(buttons, "拒绝", QM_HANDLER(订单详情界面_拒绝));

    ui_.Handler(QM_HANDLER(生成订单列表));
    ui_.Handler(QM_HANDLER(销毁订单列表));
    ui_.Handler(QM_HANDLER(刷新订单详情界面UI显示));
}

// Counts down first and removes afterwards: an order with 1 day left goes in this pass, one with 3
// goes in the third. Removal shifts the vector, so no pointer to an order may be kept across this
// call.
void DingDanManager::订单期限检测逻辑()
{
    auto& 订单列表 = DingDanData::Instance->订单列表;
    for (订单属性& 订单 : 订单列表) 订单.剩余期限 = trade::饱和整数(int64_t{订单.剩余期限} - 1);
    std::erase_if(订单列表, [](const 订单属性& 订单) { return 订单.剩余期限 <= 0; });
}

// The premium is cut to a whole number: 50 at a rate of 0.25 gives 62. Prices of 1 or 2 gain
// nothing even at 0.4.
int DingDanManager::返回订单单价(int 价格, float 溢价率)
{
    return trade::饱和整数(int64_t{价格} + static_cast<int>(溢价率 * static_cast<float>(价格)));
}

void DingDanManager::订单发放逻辑()
{
    DingDanData& orders = *DingDanData::Instance;
    const ShengChanData& items = *ShengChanData::Instance;
    // A company without a production line has no type to draw from, so this must come before the
    // random picks.
    if (static_cast<int>(orders.订单列表.size()) >= kMaxOrders || items.生产线列表.empty()) return;
    // Both ends are included, so about half of the calls go on to make an order.
    if (Random::Instance->Range(0, 1) != 0) return;

    const int 类型 = items.获取已拥有随机生产线类型序号();
    const int 物品 = items.获取随机生产物品序号(类型);
    const int 批次 = items.获取物品批次生产数量(物品);
    if (批次 <= 0) return;   // a line of a type that makes nothing (only in a damaged save)
    // Sized in whole batches: a batch of 40 drawn 750 times asks for 30,000 units.
    const int 数量 = trade::饱和整数(int64_t{批次} * Random::Instance->Range(500, 1000));
    const int 单价 = 返回订单单价(items.获取物品价格(物品), Random::Instance->RangeF(0.2f, 0.4f));
    // A controlled good ends the attempt; no other good is drawn in its place.
    if (PlayerData::Instance->获取管制物品状态(物品)) return;

    orders.新增订单(物品, 数量, 单价, kOrderDays);
    GameUIManager::Instance->新增日志("订单通知：有新的订单待处理！");
}

void DingDanManager::控制订单界面显示()
{
    if (切换界面显示(订单界面))
        生成订单列表();
    else
        销毁订单列表();
}

void DingDanManager::生成订单列表()
{
    销毁订单列表();
    const DingDanData& orders = *DingDanData::Instance;
    for (const 订单属性& 订单 : orders.订单列表)
        订单列表父物体->AddRow(订单.序号, {std::to_string(订单.序号),
                                           ShengChanData::Instance->获取物品名称(订单.物品序号),
                                           std::to_string(订单.数量), "￥" + std::to_string(orders.获取订单金额(订单.序号))});
}

void DingDanManager::销毁订单列表() { 订单列表父物体->Clear(); }

void DingDanManager::控制订单详情界面显示()
{
    切换详情界面(订单详情界面, 预操作订单号, GameUIManager::Instance->统一序号, [this] { 刷新订单详情界面UI显示(); },
                 [this] { 生成订单列表(); });
}

void DingDanManager::刷新订单详情界面UI显示()
{
    const DingDanData& orders = *DingDanData::Instance;
    const ShengChanData& items = *ShengChanData::Instance;
    const int id = 预操作订单号;
    const int 物品 = orders.获取订单物品序号(id);
    订单详情界面_内容显示->text =
        "订单序号:" + trade::蓝色数字(id) + "\r\n订单物品:" + Blue(items.获取物品名称(物品)) + "\r\n订单数量:" +
        trade::蓝色数字(orders.获取订单数量(id)) + "\r\n订单单价:" + Blue("￥" + std::to_string(orders.获取订单单价(id))) +
        "\r\n订单金额:" + Blue("￥" + std::to_string(orders.获取订单金额(id))) + "\r\n订单剩余期限:" +
        trade::蓝色数字(orders.获取订单剩余期限(id)) + "天\r\n物品参考单价:" + Blue("￥" + std::to_string(items.获取物品价格(物品))) +
        "\r\n物品仓库数量:" + trade::蓝色数字(items.获取物品数量(物品));
}

// A second question for the same order, or an order that lapsed while the book was closed.
拒绝原因 DingDanManager::订单存在检查(int 订单序号)
{
    if (!DingDanData::Instance->查找订单(订单序号)) return 拒绝("此订单已不存在！");
    return 可以;
}

// The answered order is gone: its detail closes; another order's detail stays.
void DingDanManager::关闭订单详情界面(int 订单序号)
{
    // The toggle closes the detail screen here because it is known to be shown, and closing
    // rebuilds the list. With another order's detail open, only the list is refreshed.
    if (订单详情界面->Shown() && 预操作订单号 == 订单序号)
        控制订单详情界面显示();
    else if (订单界面->Shown())
        生成订单列表();
}

// The order must still be open, its good free of control and in the warehouse in full.
拒绝原因 DingDanManager::同意订单检查(int 订单序号)
{
    // A 拒绝原因 tests true when it holds a refusal, the reverse of 玩家操作 below, which tests true when
    // the action may go on. Existence comes first because the later checks look the order up by
    // id.
    if (拒绝原因 r = 订单存在检查(订单序号)) return r;
    const DingDanData& orders = *DingDanData::Instance;
    const int 物品 = orders.获取订单物品序号(订单序号);
    if (PlayerData::Instance->获取管制物品状态(物品)) return 拒绝("此物品正在管制中！");
    // There is no part delivery: 29,999 in stock refuses an order for 30,000.
    if (ShengChanData::Instance->获取物品数量(物品) < orders.获取订单数量(订单序号)) return 拒绝("仓库物品数量不足！");
    return 可以;
}

void DingDanManager::订单详情界面_同意()
{
    const int id = 预操作订单号;
    // Takes the check as a callable with the id captured by value, so it stays tied to this order
    // even if 预操作订单号 moves on.
    const 玩家操作 操作([id] { return 同意订单检查(id); });
    if (!操作) return;
    操作.询问("您确定要同意此订单交易吗？", [this, id] { 订单详情界面_同意逻辑(id); });
}

// Relies on 同意订单检查 for stock and control and does not test them itself.
void DingDanManager::订单详情界面_同意逻辑(int 订单序号)
{
    GameUIManager& ui = *GameUIManager::Instance;
    const DingDanData& orders = *DingDanData::Instance;
    ShengChanData& items = *ShengChanData::Instance;
    const int id = 订单序号;
    const int 物品 = orders.获取订单物品序号(id);
    const int 数量 = orders.获取订单数量(id);

    items.扣除物品(物品, 数量);
    // The unit price is still read from the book here, so payment has to come before the order is
    // deleted.
    PlayerData::Instance->增加公司资金(static_cast<int64_t>(orders.获取订单单价(id)) * 数量, 生产收入);
    ui.弹出提示("您同意了此订单！");
    DingDanData::Instance->删除订单(id);
    关闭订单详情界面(id);
}

void DingDanManager::订单详情界面_拒绝()
{
    const int id = 预操作订单号;
    const 玩家操作 操作([id] { return 订单存在检查(id); });
    if (!操作) return;
    操作.询问("您确定要拒绝此订单交易吗？", [this, id] { 订单详情界面_拒绝逻辑(id); });
}

void DingDanManager::订单详情界面_拒绝逻辑(int 订单序号)
{
    // Deleted before the screens are updated, so the rebuilt list no longer has its row.
    DingDanData::Instance->删除订单(订单序号);
    GameUIManager::Instance->弹出提示("您拒绝了此订单！");
    关闭订单详情界面(订单序号);
}

} // namespace qm
