/*
 * Runs the standing purchase orders and the screens that show and edit them. The hourly step walks
 * CaiGouData's list and, where the bid meets the reference price and the company can pay, takes
 * the money, counts the delivery and adds the stock, then closes an order that has reached its
 * target. Starting and stopping go through the trade::采购挂单 helpers, whose callbacks come back here
 * to act and refresh the text. The detail screen works on the order record's id, kept in 预操作采购号,
 * which is separate from the item id.
 */
#include "trade/CaiGouManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "core/Random.h"
#include "production/ShengChanData.h"
#include "core/ui/PanelToggle.h"
#include "trade/CaiGouData.h"
#include "trade/TradeCounts.h"
#include "trade/StandingOrder.h"
#include "trade/TradeInput.h"
#include "trade/TradeText.h"

#include <algorithm>

namespace qm {

CaiGouManager::CaiGouManager(GameContext& game) : ui_(game.registry(), game.screen(), "CaiGouManager")
{
    采购界面 = ui_.Screen("采购界面", "采购", QM_HANDLER(控制采购界面显示));
    // The action is named by a string the compiler does not check, so renaming the method means
    // changing the text here too.
    ui_.MenuEntry(ui::菜单::管理, 50, "采购", "控制采购界面显示", ui::Icon::Cart);
    采购列表父物体 = ui_.List(采购界面, "采购列表父物体", 采购信息条预制体);
    采购列表父物体->rowAction = [this] { 控制采购详情界面显示(); };
    ui_.ButtonTo(采购界面, "管制物品", QM_HANDLER(控制资源管制界面显示));

    采购详情界面 = ui_.Screen("采购详情界面", "采购详情", QM_HANDLER(控制采购详情界面显示));
    采购详情界面_内容显示 = ui_.Label(采购详情界面, "采购详情界面_内容显示");
    ui_.Label(采购详情界面, "", "采购数量(0为不限数量)");
    采购详情界面_采购数量输入框 = ui_.Input(采购详情界面, "采购详情界面_采购数量输入框", "请输入采购数量");
    ui_.Label(采购详情界面, "", "采购单价");
    采购详情界面_采购价格输入框 = ui_.Input(采购详情界面, "采购详情界面_采购价格输入框", "请输入采购单价");
    ui::Panel* buttons = ui_.Area(采购详情界面, "采购详情界面_按钮区");
    ui_.ButtonTo(buttons, "开始采购", QM_HANDLER(采购详情界面_开始采购));
    ui_.ButtonTo(buttons, "停止采购", QM_HANDLER(采购详情界面_停止采购));

    资源管制界面 = ui_.Screen("资源管制界面", "管制物品", QM_HANDLER(控制资源管制界面显示));
    ui_.MenuEntry(ui::菜单::管理, 80, "管制", "控制资源管制界面显示", ui::Icon::Lock);
    ui_.Label(资源管制界面, "", "以下资源本月正在管制中，暂停采购和卖出，每月10日更新。");
    资源管制列表父物体 = ui_.List(资源管制界面, "资源管制列表父物体", 资源管制信息条预制体);

    ui_.Handler(QM_HANDLER(生成采购列表));
    ui_.Handler(QM_HANDLER(销毁采购列表));
    ui_.Handler(QM_HANDLER(刷新采购详情界面UI显示));
    ui_.Handler(QM_HANDLER(生成资源管制列表));
    ui_.Handler(QM_HANDLER(销毁资源管制列表));
}

// Orders are served in list order and the funds are read afresh for each delivery, so earlier
// records have first call on the money.
void CaiGouManager::物品采购逻辑()
{
    ShengChanData& items = *ShengChanData::Instance;
    for (采购属性& 采购 : CaiGouData::Instance->采购列表) {
        if (!采购.采购状态) continue;
        // Drawn before the bid is tested, so a running order uses a random number even in an hour
        // when it buys nothing.
        const int 供应 = Random::Instance->Range(kMinSupply, kMaxSupply);
        // An equal bid is enough: at a price of 50, a bid of 50 buys, while 49 waits with the
        // order left open.
        if (采购.采购出价 < items.获取物品价格(采购.采购序号)) continue;

        const bool 有目标 = 采购.采购数量 >= 1;
        const int 数量 = trade::返回本小时数量(供应, 采购.采购数量, 采购.已采购数量);
        if (数量 > 0) {
            // The whole delivery or nothing.
            if (PlayerData::Instance->获取公司资金() < static_cast<int64_t>(采购.采购出价) * 数量) continue;
            采购物品(采购, 数量);
        }

        // Tested outside the delivery block, so an order already at its target closes even when
        // this hour brought nothing. An order without a target is never closed here.
        if (有目标 && 采购.已采购数量 >= 采购.采购数量) {
            const int 物品序号 = 采购.采购序号;
            结束采购(采购.序号);
            GameUIManager::Instance->新增日志("采购通知：" + Blue(items.获取物品名称(物品序号)) + "采购完成！");
        }
    }
}

void CaiGouManager::采购物品(采购属性& 采购, int 数量)
{
    PlayerData::Instance->扣除公司资金(static_cast<int64_t>(采购.采购出价) * 数量, 生产支出);
    // The sum is formed in 64 bits before it is narrowed, because an order without a target can go
    // on counting for the whole game.
    采购.已采购数量 = trade::饱和整数(int64_t{采购.已采购数量} + 数量);
    ShengChanData::Instance->增加物品(采购.采购序号, 数量);
}

void CaiGouManager::结束采购(int 序号) { trade::采购挂单::结束(序号); }

void CaiGouManager::实时刷新采购详情界面UI显示()
{
    if (采购详情界面->Shown()) 刷新采购详情界面UI显示();
}

void CaiGouManager::控制采购界面显示()
{
    if (切换界面显示(采购界面))
        生成采购列表();
    else
        销毁采购列表();
}

void CaiGouManager::生成采购列表()
{
    // Clearing first lets the other screens call this as a plain refresh without doubling the
    // rows.
    销毁采购列表();
    const ShengChanData& items = *ShengChanData::Instance;
    for (const 采购属性& 采购 : CaiGouData::Instance->采购列表) {
        const int id = 采购.采购序号;
        采购列表父物体->AddRow(采购.序号, {items.获取物品名称(id), std::to_string(items.获取物品数量(id)),
                                           "￥" + std::to_string(items.获取物品价格(id)),
                                           CaiGouData::返回采购状态名称(采购.采购状态)});
    }
}

void CaiGouManager::销毁采购列表() { 采购列表父物体->Clear(); }

void CaiGouManager::控制采购详情界面显示()
{
    切换详情界面(采购详情界面, 预操作采购号, GameUIManager::Instance->统一序号, [this] { 刷新采购详情界面UI显示(); },
                 [this] { 生成采购列表(); });
}

// Rewrites the text label only, so numbers half typed into the two input boxes survive a refresh.
void CaiGouManager::刷新采购详情界面UI显示()
{
    const CaiGouData& data = *CaiGouData::Instance;
    const ShengChanData& items = *ShengChanData::Instance;
    const int id = 预操作采购号;
    const int 物品 = data.获取采购序号(id);
    // Bought and target share one line: 300 units bought with no target reads "300/-".
    采购详情界面_内容显示->text =
        "物品名称:" + Blue(items.获取物品名称(物品)) + "\r\n物品数量:" + trade::蓝色数字(items.获取物品数量(物品)) +
        "\r\n物品价格:" + trade::蓝色数字(items.获取物品价格(物品)) + "\r\n采购数量:" + trade::蓝色数字(data.获取采购已采购数量(id)) + "/" +
        Blue(CaiGouData::返回采购数量名称内容(data.获取采购数量(id))) + "\r\n采购单价:" + trade::蓝色数字(data.获取采购出价(id)) +
        "\r\n采购状态:" + Blue(CaiGouData::返回采购状态名称(data.获取采购状态(id)));
}

拒绝原因 CaiGouManager::开始采购检查(int 采购序号) { return trade::采购挂单::开始检查(采购序号); }

拒绝原因 CaiGouManager::停止采购检查(int 采购序号) { return trade::采购挂单::停止检查(采购序号); }

void CaiGouManager::采购详情界面_开始采购()
{
    trade::采购挂单::询问开始(预操作采购号, 采购详情界面_采购数量输入框->text, 采购详情界面_采购价格输入框->text,
                              [this](int id, int 数量, int 单价) { 采购详情界面_开始采购逻辑(id, 数量, 单价); });
}

// Acts on the id handed back with the answer, not on 预操作采购号, which may point at another order by
// then.
void CaiGouManager::采购详情界面_开始采购逻辑(int 采购序号, int 采购数量, int 采购出价)
{
    trade::采购挂单::开始(采购序号, 采购数量, 采购出价);
    GameUIManager::Instance->弹出提示("开始采购！");
    刷新采购详情界面UI显示();
}

void CaiGouManager::采购详情界面_停止采购()
{
    trade::采购挂单::询问停止(预操作采购号, [this](int id) { 采购详情界面_停止采购逻辑(id); });
}

void CaiGouManager::采购详情界面_停止采购逻辑(int 采购序号)
{
    // The order may have reached its target or been put under control meanwhile.
    结束采购(采购序号);
    GameUIManager::Instance->弹出提示("停止采购完成！");
    刷新采购详情界面UI显示();
}

void CaiGouManager::控制资源管制界面显示()
{
    if (切换界面显示(资源管制界面)) return 生成资源管制列表();
    销毁资源管制列表();
    // Runs however the screen was opened, even with the purchase screen hidden; opening that one
    // clears and refills the rows anyway.
    生成采购列表();
}

void CaiGouManager::生成资源管制列表()
{
    销毁资源管制列表();
    for (const 管制属性& 管制 : PlayerData::Instance->管制列表)
        资源管制列表父物体->AddRow(管制.物品序号, {ShengChanData::Instance->获取物品名称(管制.物品序号)});
}

void CaiGouManager::销毁资源管制列表() { 资源管制列表父物体->Clear(); }

} // namespace qm
