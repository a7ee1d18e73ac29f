#pragma once
// Sums of values a loaded save may hold at their limits: kept in range instead of
// overflowing.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace qm {

inline int32_t 饱和整数(int64_t 数值)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(数值, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline int64_t 饱和相加(int64_t a, int64_t b)
{
    int64_t sum;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t 饱和相减(int64_t a, int64_t b)
{
    int64_t difference;
    if (!__builtin_sub_overflow(a, b, &difference)) return difference;
    return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
}

inline int64_t 饱和相乘(int64_t a, int64_t b)
{
    int64_t product;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
}

// A floating-point value truncated toward zero into 64 bits; beyond the range it stops at the
// nearest end (NaN gives 0).
inline int64_t 饱和截断(double 数值)
{
    if (std::isnan(数值)) return 0;
    // 2^63 is exactly representable; every double below it converts without overflow.
    if (数值 >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (数值 <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(数值);
}

} // namespace qm
