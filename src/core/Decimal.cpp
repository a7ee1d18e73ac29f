// Interim implementation (128-bit arithmetic); the full .NET-exact one replaces it.
#include "core/Decimal.h"

#include <cmath>
#include <cstdio>

namespace qm {
namespace {
using i128 = __int128;
i128 Mant(const Decimal& d)
{
    i128 m = (static_cast<i128>(d.Hi()) << 64) | (static_cast<i128>(d.Mid()) << 32) | d.Lo();
    return d.IsNegative() ? -m : m;
}
i128 Pow10(int n)
{
    i128 p = 1;
    while (n-- > 0) p *= 10;
    return p;
}
Decimal Make(i128 m, int scale)
{
    while (scale > 28) {
        m /= 10;
        --scale;
    }
    bool neg = m < 0;
    unsigned __int128 u = neg ? static_cast<unsigned __int128>(-m) : static_cast<unsigned __int128>(m);
    return Decimal::FromParts(static_cast<uint32_t>(u), static_cast<uint32_t>(u >> 32), static_cast<uint32_t>(u >> 64),
                              neg, scale);
}
} // namespace

Decimal::Decimal(int v) : Decimal(static_cast<int64_t>(v)) {}
Decimal::Decimal(int64_t v) { *this = Make(v, 0); }

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale)
{
    Decimal d;
    d.lo_ = lo;
    d.mid_ = mid;
    d.hi_ = hi;
    d.negative_ = negative && (lo || mid || hi);
    d.scale_ = scale;
    return d;
}

Decimal Decimal::FromDouble(double v)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", v);
    auto d = Parse(buf);
    return d ? *d : Decimal();
}

std::optional<Decimal> Decimal::Parse(std::string_view t)
{
    if (t.empty()) return std::nullopt;
    bool neg = false;
    size_t i = 0;
    if (t[0] == '-') {
        neg = true;
        i = 1;
    }
    i128 m = 0;
    int scale = -1;
    bool digits = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c == '.' && scale < 0) {
            scale = 0;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        m = m * 10 + (c - '0');
        digits = true;
        if (scale >= 0) ++scale;
    }
    if (!digits) return std::nullopt;
    return Make(neg ? -m : m, scale < 0 ? 0 : scale);
}

std::string Decimal::ToString() const
{
    i128 m = Mant(*this);
    bool neg = m < 0;
    unsigned __int128 u = neg ? static_cast<unsigned __int128>(-m) : static_cast<unsigned __int128>(m);
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(u % 10)));
        u /= 10;
    } while (u);
    while (static_cast<int>(s.size()) <= scale_) s.insert(s.begin(), '0');
    if (scale_ > 0) s.insert(s.end() - scale_, '.');
    return neg ? "-" + s : s;
}

int64_t Decimal::ToInt64() const { return static_cast<int64_t>(Mant(*this) / Pow10(scale_)); }
double Decimal::ToDouble() const { return std::strtod(ToString().c_str(), nullptr); }
Decimal Decimal::operator-() const { return Make(-Mant(*this), scale_); }

Decimal operator+(const Decimal& a, const Decimal& b)
{
    int s = std::max(a.Scale(), b.Scale());
    return Make(Mant(a) * Pow10(s - a.Scale()) + Mant(b) * Pow10(s - b.Scale()), s);
}
Decimal operator-(const Decimal& a, const Decimal& b) { return a + (-b); }
Decimal operator*(const Decimal& a, const Decimal& b) { return Make(Mant(a) * Mant(b), a.Scale() + b.Scale()); }
Decimal operator/(const Decimal& a, const Decimal& b)
{
    if (b.IsZero()) return Decimal();
    return Decimal::FromDouble(a.ToDouble() / b.ToDouble());
}
bool operator==(const Decimal& a, const Decimal& b) { return !(a < b) && !(b < a); }
bool operator<(const Decimal& a, const Decimal& b)
{
    int s = std::max(a.Scale(), b.Scale());
    return Mant(a) * Pow10(s - a.Scale()) < Mant(b) * Pow10(s - b.Scale());
}
Decimal Decimal::Round(int decimals, Rounding) const
{
    if (decimals >= scale_) return *this;
    return Make(Mant(*this) / Pow10(scale_ - decimals), decimals);
}
Decimal Decimal::Truncate() const { return Round(0); }

} // namespace qm
