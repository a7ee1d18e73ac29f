// Interim implementation; the full .NET-exact one replaces it.
#include "core/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace qm {

std::string FormatN1(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f", std::round(std::fabs(v) * 10) / 10);
    std::string s = buf;
    size_t dot = s.find('.');
    for (int i = static_cast<int>(dot) - 3; i > 0; i -= 3) s.insert(static_cast<size_t>(i), ",");
    return (v < 0 ? "-" : "") + s;
}
std::string FormatN1(float v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", v);
    return FormatN1(std::strtod(buf, nullptr));
}
std::string FormatG15(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    return buf;
}
std::string ShortestDouble(double v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
std::string ShortestFloat(float v)
{
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}
double RoundHalfEven2(double v) { return std::nearbyint(v * 100) / 100; }

} // namespace qm
