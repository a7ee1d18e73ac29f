#pragma once
// Figures on the trade screens: plain decimal digits in blue.
#include "core/RichText.h"

#include <cstdint>
#include <string>

namespace qm::trade {

inline std::string 蓝色数字(int64_t 数值) { return Blue(std::to_string(数值)); }

} // namespace qm::trade
