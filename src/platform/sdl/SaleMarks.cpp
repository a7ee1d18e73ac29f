// What the rules do silently, shown by the view: a sale priced above its ceiling never
// sells, and a purchase bidding below the price, or one the funds cannot pay an hour's
// delivery of, never buys. Their details show the ceiling and mark what cannot go through.
#include "platform/sdl/ScreenRenderer.h"

#include "company/PlayerData.h"
#include "production/ShengChanData.h"
#include "trade/CaiGouData.h"
#include "trade/CaiGouManager.h"
#include "trade/CangKuManager.h"
#include "trade/TradeCounts.h"

namespace qm::sdl {

namespace {
constexpr const char* kWarehouseDetail = "CangKuManager.仓库详情界面_内容显示";
constexpr const char* kPurchaseDetail = "CaiGouManager.采购详情界面_内容显示";

std::string CannotRow(const char* what, const std::string& why) { return std::string("\r\n") + what + ":<color=red>" + why + "</color>"; }

std::string SaleRows(const ui::Text& text)
{
    if (text.Name() != kWarehouseDetail || !CangKuManager::Instance || !ShengChanData::Instance) return "";
    const int id = CangKuManager::Instance->预操作仓库号;
    for (const 物品属性& item : ShengChanData::Instance->物品列表) {   // the first record with the id, as the sale takes it
        if (item.序号 != id) continue;
        const int ceiling = CangKuManager::返回出售价格上限(item.价格, item.物品类型);
        std::string rows = "\r\n出售价格上限:<color=blue>" + std::to_string(ceiling) + "</color>";
        if (item.出售状态 && item.出售出价 > ceiling) rows += CannotRow("无法售出", "出售单价高于上限");
        return rows;
    }
    return "";
}

// A running purchase that buys nothing: its bid under the price, or the funds short of the
// smallest delivery an hour brings.
std::string PurchaseRows(const ui::Text& text)
{
    if (text.Name() != kPurchaseDetail || !CaiGouManager::Instance || !CaiGouData::Instance || !ShengChanData::Instance ||
        !PlayerData::Instance)
        return "";
    const 采购属性* order = CaiGouData::Instance->查找采购(CaiGouManager::Instance->预操作采购号);
    if (!order || !order->采购状态) return "";
    if (order->采购出价 < ShengChanData::Instance->获取物品价格(order->采购序号))
        return CannotRow("无法采购", "采购单价低于物品价格");
    const int smallest = trade::返回本小时数量(CaiGouManager::kMinSupply, order->采购数量, order->已采购数量);
    const int64_t cost = static_cast<int64_t>(order->采购出价) * smallest;
    if (smallest > 0 && PlayerData::Instance->获取公司资金() < cost)
        return CannotRow("无法采购", "资金不足一小时采购(需￥" + std::to_string(cost) + ")");
    return "";
}

} // namespace

std::string ExtraDetailRows(const ui::Text& text) { return SaleRows(text) + PurchaseRows(text) + StarvingLineRows(text); }

std::vector<std::string> SaleMarkTexts()
{
    return {"出售价格上限", "无法售出", "出售单价高于上限", "无法采购", "采购单价低于物品价格", "资金不足一小时采购(需￥0123456789)"};
}

} // namespace qm::sdl
