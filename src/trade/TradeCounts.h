#pragma once
// Counts of the hourly trade steps. Records are ints; sums of loaded values keep to the int
// range (saturating, as stock changes do) instead of overflowing.
#include "core/Saturating.h"

#include <algorithm>
#include <cstdint>

namespace qm::trade {

using qm::饱和整数;

// Units a sale or purchase order moves this hour: the hour's random quantity, capped by what
// is left of a target (1 or more); 0 or less is no target.
inline int 返回本小时数量(int 随机数量, int 目标数量, int 已完成数量)
{
    if (目标数量 < 1) return 随机数量;
    return 饱和整数(std::min<int64_t>(随机数量, int64_t{目标数量} - 已完成数量));
}

} // namespace qm::trade
