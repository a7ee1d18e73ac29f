#pragma once
// Money in the window's own texts (charts, tooltips, the dashboard): whole yuan with
// thousands separators, "￥1,234,567" and "-￥1,234". The game's own texts keep their forms.
#include <cstdint>
#include <string>

namespace qm::sdl {

std::string FormatMoney(int64_t yuan);
std::string FormatMoney(double yuan);   // rounded to whole yuan; out of range saturates
std::string FormatPrice(double yuan);   // two decimals: "￥1,234.56"
std::string WithThousands(int64_t value);   // "1,234,567"

} // namespace qm::sdl
