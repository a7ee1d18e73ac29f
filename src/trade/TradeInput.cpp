/*
 * Turns the typed fields of an order into numbers.
 */
#include "trade/TradeInput.h"

#include "clock/GameUIManager.h"
#include "core/TypedNumber.h"


namespace qm::trade {

std::optional<int> 解析整数(const std::string& 文本) { return 读取整数<int>(文本); }

std::optional<挂单输入> 读取挂单输入(const std::string& 数量文本, const std::string& 单价文本,
                                     const std::string& 数量提示, const std::string& 单价提示)
{
    const std::optional<int> 数量 = 解析整数(数量文本);
    // The quantity is tested first and returns at once, so two bad fields raise one pop-up; 0
    // passes here, whereas a price of 0 fails.
    if (!数量 || *数量 < 0) {
        GameUIManager::Instance->弹出提示(数量提示);
        return std::nullopt;
    }
    const std::optional<int> 单价 = 解析整数(单价文本);
    if (!单价 || *单价 <= 0) {
        GameUIManager::Instance->弹出提示(单价提示);
        return std::nullopt;
    }
    return 挂单输入{*数量, *单价};
}

} // namespace qm::trade
