#pragma once
// Figures on the enterprise, report and tax screens.
#include "company/PlayerData.h"
#include "core/Decimal.h"
#include "core/RichText.h"

#include <cstdint>
#include <string>

namespace qm::group {

using qm::蓝色数字;
// "￥" and the amount in plain digits, in blue.
inline std::string 蓝色金额(int64_t 数额) { return Blue("￥" + std::to_string(数额)); }
// "￥" and the abbreviated amount; a decimal counts by its whole-yuan part.
inline std::string 简写金额(int64_t 数额) { return "￥" + PlayerData::Instance->返回资金简写(数额); }
inline std::string 简写金额(const Decimal& 数额) { return 简写金额(数额.ToInt64()); }
// Appends the abbreviated amount in blue to `out`; the screens refreshed every hour build
// their texts this way, without a temporary per figure.
inline void 追加蓝色简写金额(std::string& out, int64_t 数额) { AppendBlue(out, 简写金额(数额)); }
inline void 追加蓝色简写金额(std::string& out, const Decimal& 数额) { 追加蓝色简写金额(out, 数额.ToInt64()); }
template <class Amount>
std::string 蓝色简写金额(const Amount& 数额)
{
    std::string out;
    追加蓝色简写金额(out, 数额);
    return out;
}

} // namespace qm::group
