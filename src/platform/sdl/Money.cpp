/*
 * Turns amounts into text by grouping the digits first, then placing the yuan sign and any minus
 * in front.
 */
#include "platform/sdl/Money.h"

#include <algorithm>
#include <cmath>

namespace qm::sdl {

std::string WithThousands(int64_t value)
{
    const bool negative = value < 0;
    // The magnitude as unsigned, so the most negative value has one too.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one before 2
        // (six left) and before 5 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

std::string FormatMoney(int64_t yuan)
{
    const std::string number = WithThousands(yuan);
    return yuan < 0 ? "-￥" + number.substr(1) : "￥" + number;
}

std::string FormatMoney(double yuan)
{
    if (std::isnan(yuan)) return "￥0";
    // Just below the int64_t limit, so the cast stays defined.
    constexpr double kLimit = 9.2e18;
    const double rounded = std::round(std::clamp(yuan, -kLimit, kLimit));
    return FormatMoney(static_cast<int64_t>(rounded));
}

std::string FormatPrice(double yuan)
{
    if (!std::isfinite(yuan) || std::abs(yuan) >= 9e15) return FormatMoney(yuan);
    const int64_t cents = std::llround(std::abs(yuan) * 100);
    const std::string fraction = std::to_string(cents % 100);
    const std::string text = FormatMoney(cents / 100) + "." + (fraction.size() < 2 ? "0" : "") + fraction;
    // The sign follows the rounded cents: -0.004 gives "￥0.00", -1234.5 gives "-￥1,234.50".
    return yuan < 0 && cents > 0 ? "-" + text : text;
}

} // namespace qm::sdl
