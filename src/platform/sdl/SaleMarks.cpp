// What the rules do silently, shown by the view: a sale priced above its ceiling never
// sells. The warehouse detail shows the ceiling beside the asking price and says so.
#include "platform/sdl/ScreenRenderer.h"

#include "production/ShengChanData.h"
#include "trade/CangKuManager.h"

namespace qm::sdl {

namespace {
constexpr const char* kWarehouseDetail = "CangKuManager.仓库详情界面_内容显示";
} // namespace

std::string ExtraDetailRows(const ui::Text& text)
{
    if (text.Name() != kWarehouseDetail || !CangKuManager::Instance || !ShengChanData::Instance) return "";
    const int id = CangKuManager::Instance->预操作仓库号;
    for (const 物品属性& item : ShengChanData::Instance->物品列表) {   // the first record with the id, as the sale takes it
        if (item.序号 != id) continue;
        const int ceiling = CangKuManager::返回出售价格上限(item.价格, item.物品类型);
        std::string rows = "\r\n出售价格上限:<color=blue>" + std::to_string(ceiling) + "</color>";
        if (item.出售状态 && item.出售出价 > ceiling) rows += "\r\n无法售出:<color=red>出售单价高于上限</color>";
        return rows;
    }
    return "";
}

std::vector<std::string> SaleMarkTexts() { return {"出售价格上限", "无法售出", "出售单价高于上限"}; }

} // namespace qm::sdl
