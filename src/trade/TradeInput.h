#pragma once
// Amounts and prices typed into the trade screens' input fields.
#include <optional>
#include <string>

namespace qm::trade {

// An optional minus sign followed by decimal digits that fit an int; anything else
// (empty text, spaces, signs, letters, fractions, overflow) is no number.
std::optional<int> 解析整数(const std::string& 文本);

struct 挂单输入 {
    int 数量;   // target; 0 = none
    int 单价;
};

// The target (0 or more) and the unit price (1 or more) of a sale or purchase order.
// On bad text shows the pop-up for the first bad field and returns nothing.
std::optional<挂单输入> 读取挂单输入(const std::string& 数量文本, const std::string& 单价文本,
                                     const std::string& 数量提示, const std::string& 单价提示);

} // namespace qm::trade
