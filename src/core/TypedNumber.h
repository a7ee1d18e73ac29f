#pragma once
// A whole number typed by the player: an optional minus sign and decimal digits that fit T.
// Anything else (empty text, spaces, a plus sign, fractions, text beyond T's range) is no number.
#include <charconv>
#include <optional>
#include <string>

namespace qm {

template <class T>
std::optional<T> 读取整数(const std::string& 文本)
{
    if (文本.empty()) return std::nullopt;
    T v{};
    const char* end = 文本.data() + 文本.size();
    auto [p, ec] = std::from_chars(文本.data(), end, v);
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

} // namespace qm
