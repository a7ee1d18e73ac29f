// Why the rules will refuse a button, where the state already tells (a company level not
// reached, a brokerage account not opened, the cooldown after a purchase): shown on hover,
// while the rules still decide on click. A caption's level requirement the company has
// reached is left out of the caption.
#include "platform/sdl/ScreenRenderer.h"

#include "company/PlayerData.h"
#include "invest/GuShiManager.h"
#include "invest/Holdings.h"
#include "invest/JiJinManager.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"

#include <algorithm>

namespace qm::sdl {

namespace {

constexpr const char* kLevelOpen = "(需企业等级";
constexpr const char* kLevelClose = "级)";

int CompanyLevel() { return PlayerData::Instance->获取公司等级(); }

std::string BelowLevel(int level, const char* refusal)
{
    if (CompanyLevel() >= level) return "";
    return std::string(refusal) + "\n当前企业等级：" + std::to_string(CompanyLevel()) + "级";
}

// A panel's opening button refuses only while it opens: closing always goes ahead.
std::string OpeningBelowLevel(const ui::Panel* panel, int level, const char* refusal)
{
    return panel && panel->Shown() ? "" : BelowLevel(level, refusal);
}

// What selling a holding would say whatever the amount typed: the account, the cooldown, an
// empty holding.
template <class Holding>
std::string SaleRefusal(int id)
{
    const auto* r = Holding::查找(id);
    return Holding::抛售检查(id, r ? std::max(1, r->持仓数) : 1).value_or("");
}

template <class Holding>
std::string TradeRefusal(int id)
{
    return Holding::交易检查(id).value_or("");
}

} // namespace

std::string ButtonRefusal(const ui::Button& b)
{
    if (!PlayerData::Instance || !PlayerData::Instance->有公司()) return "";
    const std::string& h = b.handler;
    if (TuDiManager::Instance) {
        const TuDiManager& land = *TuDiManager::Instance;
        if (h == "TuDiManager.地皮用途选择界面_选择用途" && b.arg != TuDiData::生产)
            return BelowLevel(TuDiManager::kUseLevel, "企业等级需达到6级！");
        if (h == "TuDiManager.控制资源地竞拍界面显示")
            return OpeningBelowLevel(land.资源地竞拍界面, TuDiManager::kAuctionLevel, "资源地竞拍需企业等级达到5级！");
        if (h == "TuDiManager.控制城市更名界面显示")
            return OpeningBelowLevel(land.城市更名界面, TuDiManager::kRenameLevel, "企业等级需达到10级！");
    }
    if (GuShiManager::Instance) {
        const int id = GuShiManager::Instance->预操作股市号;
        if (h == "GuShiManager.股市详情_购买") return TradeRefusal<invest::股市持仓>(id);
        if (h == "GuShiManager.股市详情_抛售") return SaleRefusal<invest::股市持仓>(id);
    }
    if (JiJinManager::Instance) {
        const int id = JiJinManager::Instance->预操作基金号;
        if (h == "JiJinManager.基金详情_购买") return TradeRefusal<invest::基金持仓>(id);
        if (h == "JiJinManager.基金详情_抛售") return SaleRefusal<invest::基金持仓>(id);
    }
    return "";
}

std::string ShownCaption(const std::string& caption)
{
    // "建筑(需企业等级6级)" reads "建筑" once the company is at level 6.
    const size_t open = caption.find(kLevelOpen);
    if (open == std::string::npos || !PlayerData::Instance || !PlayerData::Instance->有公司()) return caption;
    const size_t digits = open + std::char_traits<char>::length(kLevelOpen);
    const size_t close = caption.find(kLevelClose, digits);
    if (close == std::string::npos || close == digits) return caption;
    const std::string number = caption.substr(digits, close - digits);
    if (!std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }) || number.size() > 3)
        return caption;
    if (CompanyLevel() < std::stoi(number)) return caption;
    return caption.substr(0, open) + caption.substr(close + std::char_traits<char>::length(kLevelClose));
}

std::vector<std::string> RefusalTexts()
{
    return {"当前企业等级：级", "企业等级需达到6级！", "资源地竞拍需企业等级达到5级！", "企业等级需达到10级！",
            "还有天可抛售！可卖出！请先开户！持仓数不足！"};
}

} // namespace qm::sdl
