#pragma once
// Exact base-10 number with the semantics of .NET System.Decimal: a 96-bit unsigned
// integer mantissa, a scale 0..28 and a sign. The scale is kept through + and -
// (10265 - 51.325 * 50 = 7698.750); results are rounded to 28-29 significant digits,
// ties to even, as .NET does.
// Where .NET would throw OverflowException (a result beyond +-79228162514264337593543950335)
// the result clamps to that largest magnitude with the proper sign.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

enum class Rounding { HalfEven, HalfAwayFromZero };

class Decimal {
public:
    Decimal() = default;
    Decimal(int v);
    Decimal(int64_t v);
    // lo/mid/hi: the 96-bit mantissa; scale 0..28 (clamped into that range).
    static Decimal FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale);
    // .NET's (decimal)double: at most 15 significant digits, trailing zeros dropped. Like .NET
    // the double is scaled in floating point before rounding, so a near tie can land either way.
    // NaN gives 0; magnitudes beyond the range (and infinities) clamp.
    static Decimal FromDouble(double v);
    // Invariant text: optional '-', digits, optional '.' and digits ("5.", ".5" are accepted).
    // No exponent, no spaces, no '+'. Digits beyond what fits are rounded half to even like
    // Decimal.Parse; values beyond the range give nullopt.
    static std::optional<Decimal> Parse(std::string_view text);

    std::string ToString() const;   // invariant text: "7698.750", "-0.5", "0"
    // The same text into `out`, which must hold kMaxTextLength chars; returns its length.
    static constexpr size_t kMaxTextLength = 31;
    size_t ToChars(char* out) const;
    int64_t ToInt64() const;        // truncates toward zero (saturates at the int64 range)
    double ToDouble() const;        // the double nearest to the exact value

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);   // divisor 0: result 0
    // a + b (a - b when `subtract`) always through the general 192-bit path; + and - take a
    // shortcut when both mantissas fit 64 bits and the exact result fits the mantissa.
    static Decimal WideSum(const Decimal& a, const Decimal& b, bool subtract);
    // The ledger's statistics add whole amounts all the time: same scale and sign with both
    // mantissas within 64 bits is exact in place (the sum fits 65 bits); all else goes to +.
    Decimal& operator+=(const Decimal& b)
    {
        if (hi_ == 0 && b.hi_ == 0 && scale_ == b.scale_ && negative_ == b.negative_) {
            const uint64_t x = (uint64_t{mid_} << 32) | lo_, y = (uint64_t{b.mid_} << 32) | b.lo_;
            const uint64_t sum = x + y;
            lo_ = static_cast<uint32_t>(sum);
            mid_ = static_cast<uint32_t>(sum >> 32);
            hi_ = sum < x ? 1 : 0;
            return *this;
        }
        return *this = *this + b;
    }
    Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
    Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
    Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

    friend bool operator==(const Decimal& a, const Decimal& b);   // by value: 1.0 == 1
    friend bool operator<(const Decimal& a, const Decimal& b);
    friend bool operator!=(const Decimal& a, const Decimal& b) { return !(a == b); }
    friend bool operator>(const Decimal& a, const Decimal& b) { return b < a; }
    friend bool operator<=(const Decimal& a, const Decimal& b) { return !(b < a); }
    friend bool operator>=(const Decimal& a, const Decimal& b) { return !(a < b); }

    // Math.Round(d, decimals, mode); decimals 0..28.
    Decimal Round(int decimals, Rounding mode = Rounding::HalfEven) const;
    Decimal Truncate() const;

    int Scale() const { return scale_; }
    bool IsNegative() const { return negative_; }
    bool IsZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }
    uint32_t Lo() const { return lo_; }
    uint32_t Mid() const { return mid_; }
    uint32_t Hi() const { return hi_; }

    // Identical representation (value and scale): 1.0 and 1 differ here.
    bool SameRepresentation(const Decimal& b) const
    {
        return lo_ == b.lo_ && mid_ == b.mid_ && hi_ == b.hi_ && scale_ == b.scale_ && negative_ == b.negative_;
    }

private:
    uint32_t lo_ = 0, mid_ = 0, hi_ = 0;
    int scale_ = 0;
    bool negative_ = false;
};

} // namespace qm
