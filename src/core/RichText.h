#pragma once
// The game's rich text: <color=NAME>…</color> tags (blue, red, green, black, #RRGGBB)
// and \r\n line breaks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Appends s in blue to out (Blue without a temporary).
inline void AppendBlue(std::string& out, std::string_view s)
{
    out += "<color=blue>";
    out += s;
    out += "</color>";
}
inline std::string Blue(const std::string& s)
{
    std::string out;
    AppendBlue(out, s);
    return out;
}
inline std::string Red(const std::string& s) { return "<color=red>" + s + "</color>"; }
inline std::string Green(const std::string& s) { return "<color=green>" + s + "</color>"; }
// A figure in plain decimal digits, in blue.
inline std::string 蓝色数字(int64_t 数值) { return Blue(std::to_string(数值)); }

struct RichSpan {
    std::string text;
    uint32_t rgba = 0;      // 0xRRGGBBAA; meaningful when `colored`
    bool colored = false;   // false: the default text colour
};
using RichLine = std::vector<RichSpan>;

// Splits text into lines (at \r\n, \n or \r) of coloured spans. Unknown or unbalanced
// tags are kept as plain text; a colour runs across line breaks until its </color>.
std::vector<RichLine> ParseRichText(const std::string& text);
// The visible text: tags removed, line breaks kept as \n.
std::string StripRichText(const std::string& text);

} // namespace qm
