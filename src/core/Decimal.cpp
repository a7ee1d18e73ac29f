// Placeholder; the real implementation replaces this file. Only what the save codec's
// tests need: construction, Parse and ToString keeping the scale, equality.
#include "core/Decimal.h"

namespace qm {

using U128 = unsigned __int128;
static const U128 kMax96 = (U128(1) << 96) - 1;

Decimal::Decimal(int v) : Decimal(static_cast<int64_t>(v)) {}
Decimal::Decimal(int64_t v)
{
    negative_ = v < 0;
    uint64_t m = negative_ ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    lo_ = static_cast<uint32_t>(m);
    mid_ = static_cast<uint32_t>(m >> 32);
}

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale)
{
    Decimal d;
    d.lo_ = lo, d.mid_ = mid, d.hi_ = hi, d.negative_ = negative, d.scale_ = scale;
    return d;
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && text[i] == '-') negative = true, ++i;
    U128 m = 0;
    int scale = 0, digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9') return std::nullopt;
        m = m * 10 + static_cast<unsigned>(c - '0');
        if (m > kMax96) return std::nullopt;
        ++digits;
        if (point) ++scale;
    }
    if (digits == 0 || scale > 28) return std::nullopt;
    return FromParts(static_cast<uint32_t>(m), static_cast<uint32_t>(m >> 32), static_cast<uint32_t>(m >> 64),
                     negative && m != 0, scale);
}

std::string Decimal::ToString() const
{
    U128 m = (U128(hi_) << 64) | (U128(mid_) << 32) | lo_;
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(m % 10)));
        m /= 10;
    } while (m != 0);
    size_t scale = static_cast<size_t>(scale_);
    if (digits.size() <= scale) digits = std::string(scale + 1 - digits.size(), '0') + digits;
    std::string out = negative_ ? "-" : "";
    out.append(digits, 0, digits.size() - scale);
    if (scale > 0) out.append(".").append(digits, digits.size() - scale, scale);
    return out;
}

bool operator==(const Decimal& a, const Decimal& b) { return a.SameRepresentation(b); }

} // namespace qm
