/*
 * Does base-10 arithmetic on a sign, a 96-bit integer mantissa and a scale, the value being
 * mantissa / 10^scale. Addition and subtraction try 128-bit integers first and otherwise go, like
 * multiplication, through a 192-bit intermediate that one routine rounds back to 96 bits. Division
 * rounds its own 128-bit quotient. Parsing reads short texts directly and leaves longer or
 * malformed ones to a slower reader that rounds or rejects them. A zero can carry a minus sign,
 * which comparison and text output ignore.
 */
#include "core/Decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>

namespace qm {
namespace {

__extension__ typedef unsigned __int128 u128;

constexpr int kMaxScale = 28;
constexpr u128 kMax96 = (static_cast<u128>(1) << 96) - 1;

// 10^28 is below 2^96, so each entry fits a mantissa and building the table cannot overflow.
constexpr std::array<u128, kMaxScale + 1> kPow10 = [] {
    std::array<u128, kMaxScale + 1> p{};
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// Written as literals so that each entry is the correctly rounded double.
constexpr double kDoublePow10[kMaxScale + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,
                                                1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19,
                                                1e20, 1e21, 1e22, 1e23, 1e24, 1e25, 1e26, 1e27, 1e28};

// Unsigned 192-bit integer in 32-bit limbs, least significant first. Wide enough for a
// 96 x 96-bit product and for a 96-bit mantissa scaled by 10^28.
class Wide {
public:
    Wide() = default;
    explicit Wide(u128 v)
    {
        for (int i = 0; i < 4; ++i) {
            limb_[i] = static_cast<uint32_t>(v);
            v >>= 32;
        }
    }

    // Long multiplication over the three low limbs, so both factors must be below 2^96.
    static Wide Product(u128 a, u128 b)
    {
        const Wide x(a), y(b);
        Wide r;
        for (int i = 0; i < 3; ++i) {
            uint64_t carry = 0;
            for (int j = 0; j < 3; ++j) {
                // At most (2^32-1)^2 + 2 * (2^32-1) = 2^64-1, so this sum cannot overflow.
                uint64_t t = uint64_t{x.limb_[i]} * y.limb_[j] + r.limb_[i + j] + carry;
                r.limb_[i + j] = static_cast<uint32_t>(t);
                carry = t >> 32;
            }
            // Earlier rows have not reached this limb, so the carry is stored rather than added.
            r.limb_[i + 3] = static_cast<uint32_t>(carry);
        }
        return r;
    }

    // A carry out of the top limb is lost; the caller must keep the product below 2^192.
    void MulSmall(uint32_t m)
    {
        uint64_t carry = 0;
        for (auto& l : limb_) {
            uint64_t t = uint64_t{l} * m + carry;
            l = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
    }

    void MulPow10(int n)
    {
        // 10^9 is the largest power of ten in 32 bits: n = 28 takes three steps of 9 and one of 1.
        for (; n >= 9; n -= 9)
            MulSmall(1000000000u);
        if (n > 0)
            MulSmall(static_cast<uint32_t>(kPow10[n]));
    }

    void Add(const Wide& b)
    {
        uint64_t carry = 0;
        for (size_t i = 0; i < limb_.size(); ++i) {
            uint64_t t = uint64_t{limb_[i]} + b.limb_[i] + carry;
            limb_[i] = static_cast<uint32_t>(t);
            carry = t >> 32;
        }
    }

    void AddOne() { Add(Wide(1)); }

    // Requires *this >= b.
    void Sub(const Wide& b)
    {
        uint64_t borrow = 0;
        for (size_t i = 0; i < limb_.size(); ++i) {
            uint64_t t = uint64_t{limb_[i]} - b.limb_[i] - borrow;
            limb_[i] = static_cast<uint32_t>(t);
            // A difference below zero wraps around and sets bit 32, which is the borrow for the
            // next limb.
            borrow = (t >> 32) & 1;
        }
    }

    // Divides in place and returns the remainder.
    uint32_t DivSmall(uint32_t d)
    {
        uint64_t rem = 0;
        // From the top limb down: the remainder stays below d, so each partial quotient fits 32
        // bits. d must not be 0.
        for (size_t i = limb_.size(); i-- > 0;) {
            uint64_t cur = (rem << 32) | limb_[i];
            limb_[i] = static_cast<uint32_t>(cur / d);
            rem = cur % d;
        }
        return static_cast<uint32_t>(rem);
    }

    bool Fits96() const { return limb_[3] == 0 && limb_[4] == 0 && limb_[5] == 0; }
    bool IsOdd() const { return (limb_[0] & 1) != 0; }

    // Ignores the two top limbs, so it gives the whole value only below 2^128; FitWide checks
    // Fits96 first.
    u128 Low128() const
    {
        u128 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 32) | limb_[i];
        return v;
    }

    friend int Compare(const Wide& a, const Wide& b)
    {
        for (size_t i = a.limb_.size(); i-- > 0;) {
            if (a.limb_[i] != b.limb_[i])
                return a.limb_[i] < b.limb_[i] ? -1 : 1;
        }
        return 0;
    }

private:
    std::array<uint32_t, 6> limb_{};
};

u128 Mantissa(const Decimal& d)
{
    return (static_cast<u128>(d.Hi()) << 64) | (static_cast<u128>(d.Mid()) << 32) | d.Lo();
}

// m must fit 96 bits.
Decimal Build(u128 m, int scale, bool negative)
{
    return Decimal::FromParts(static_cast<uint32_t>(m), static_cast<uint32_t>(m >> 32),
                              static_cast<uint32_t>(m >> 64), negative, scale);
}

// Results beyond the 96-bit range clamp to the largest magnitude.
Decimal Saturated(bool negative) { return Build(kMax96, 0, negative); }

// Restates the mantissa at a larger scale: 1.5 at scale 3 becomes 1500. The scale must not be
// below d's own, since MulPow10 does nothing for a negative count.
Wide Aligned(const Decimal& d, int scale)
{
    Wide w(Mantissa(d));
    w.MulPow10(scale - d.Scale());
    return w;
}

// Half-to-even decision for a dropped part whose leading digit is `digit` and whose
// further digits are non-zero when `sticky`.
bool RoundsUp(uint32_t digit, bool sticky, bool odd) { return digit > 5 || (digit == 5 && (sticky || odd)); }

// n / 10^scale rounded half to even to the largest scale <= 28 at which it fits 96 bits.
Decimal FitWide(Wide n, int scale, bool negative)
{
    // `digit` is the last digit dropped and `sticky` tells whether an earlier dropped one was
    // non-zero. 12350 at scale 30 loses 0, then 5, leaving 123 at scale 28: a tie on an odd
    // number, so it becomes 124.
    uint32_t digit = 0;
    bool sticky = false;
    for (;;) {
        while (scale > kMaxScale || !n.Fits96()) {
            // No fraction digit is left to give up, so the integer part itself is too large.
            if (scale == 0)
                return Saturated(negative);
            sticky = sticky || digit != 0;
            digit = n.DivSmall(10);
            --scale;
        }
        if (!RoundsUp(digit, sticky, n.IsOdd()))
            break;
        n.AddOne();
        if (n.Fits96())
            break;
        digit = 0;   // rounded up to exactly 2^96: one more digit has to go
        sticky = false;
    }
    return Build(n.Low128(), scale, negative);
}

Decimal AddSigned(const Decimal& a, const Decimal& b, bool negateB)
{
    // Subtraction is addition with the sign of b flipped.
    const bool bNegative = b.IsNegative() != negateB;
    const int scale = std::max(a.Scale(), b.Scale());
    Wide x = Aligned(a, scale);
    Wide y = Aligned(b, scale);
    if (a.IsNegative() == bNegative) {
        x.Add(y);
        return FitWide(x, scale, bNegative);
    }
    // With opposite signs the smaller magnitude is taken from the larger, whose sign wins. Equal
    // magnitudes keep the sign of a, so -5 + 5 gives a negative zero.
    if (Compare(x, y) >= 0) {
        x.Sub(y);
        return FitWide(x, scale, a.IsNegative());
    }
    y.Sub(x);
    return FitWide(y, scale, bNegative);
}

int CompareMagnitude(const Decimal& a, const Decimal& b)
{
    const int scale = std::max(a.Scale(), b.Scale());
    return Compare(Aligned(a, scale), Aligned(b, scale));
}

int CompareValue(const Decimal& a, const Decimal& b)
{
    // A negative zero counts as non-negative here, so it equals plain zero.
    const bool aNeg = a.IsNegative() && !a.IsZero();
    const bool bNeg = b.IsNegative() && !b.IsZero();
    if (aNeg != bNeg)
        return aNeg ? -1 : 1;
    const int c = CompareMagnitude(a, b);
    // Among negatives the larger magnitude is the smaller value.
    return aNeg ? -c : c;
}

// Significant digits of a decimal text: value = 0.digits x 10^exponent.
struct ParsedDigits {
    std::string digits;   // no leading zeros
    int exponent = 0;
    bool negative = false;
};

// "12.50" gives digits 1250 and exponent 2; ".005" gives digits 5 and exponent -2, since zeros
// right after the point only lower the exponent. A second point or a text without digits is
// rejected.
std::optional<ParsedDigits> SplitText(std::string_view text)
{
    ParsedDigits p;
    size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        p.negative = true;
        ++i;
    }
    bool point = false, anyDigit = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        anyDigit = true;
        if (c != '0' || !p.digits.empty()) {
            p.digits.push_back(c);
            if (!point)
                ++p.exponent;
        } else if (point) {
            --p.exponent;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    return p;
}

bool TailIsZero(const std::string& digits, size_t from)
{
    return std::all_of(digits.begin() + static_cast<std::ptrdiff_t>(from), digits.end(),
                       [](char c) { return c == '0'; });
}

// Decimal.Parse's conversion: take digits while they fit 96 bits and scale 28, then round
// the rest half to even.
std::optional<Decimal> FromDigits(const ParsedDigits& p)
{
    // Zero keeps its written fraction digits as scale: "0.00" has exponent -2 and becomes 0 at
    // scale 2.
    if (p.digits.empty())
        return Build(0, std::clamp(-p.exponent, 0, kMaxScale), p.negative);
    // The first digit is not 0, so an exponent of 30 or more means at least 10^29, beyond the
    // range.
    if (p.exponent > kMaxScale + 1)
        return std::nullopt;
    u128 m = 0;
    int e = p.exponent;
    size_t pos = 0;
    const size_t n = p.digits.size();
    for (;;) {
        const bool haveDigit = pos < n;
        if (!(e > 0 || (haveDigit && e > -kMaxScale)))
            break;
        const int d = haveDigit ? p.digits[pos] - '0' : 0;
        // Tested before multiplying, so m * 10 + d never passes the 96-bit limit.
        if (m > (kMax96 - static_cast<u128>(d)) / 10)
            break;
        m = m * 10 + static_cast<u128>(d);
        pos += haveDigit ? 1 : 0;
        // e ends as the negated scale: "12.50" starts at 2 and takes four digits, giving -2 and so
        // scale 2.
        --e;
    }
    if (pos < n) {
        const int d = p.digits[pos] - '0';
        const bool odd = (m & 1) != 0;
        // m grows only when rounding up. If it reaches 2^96, it is replaced by a tenth of that,
        // rounded, and the scale drops by one.
        if (RoundsUp(static_cast<uint32_t>(d), !TailIsZero(p.digits, pos + 1), odd) && ++m > kMax96) {
            m = kMax96 / 10 + 1;
            ++e;
        }
    }
    // Integer digits remain that did not fit, so the value is out of range.
    if (e > 0)
        return std::nullopt;
    // Such a value is below 10^-29, less than half of the smallest step 10^-28, and becomes 0.
    if (e < -kMaxScale)
        return Build(0, kMaxScale, p.negative);
    return Build(m, -e, p.negative);
}

// Texts of at most 19 digits are exact in 64 bits and need no rounding: read directly.
std::optional<Decimal> ParseShort(std::string_view text)
{
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    i += negative ? 1 : 0;
    uint64_t m = 0;
    int digits = 0, scale = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        // Leading zeros count towards the 19 too. The same nullopt stands for a long text and a
        // bad one; Parse lets SplitText tell them apart.
        if (c < '0' || c > '9' || ++digits > 19)
            return std::nullopt;
        m = m * 10 + static_cast<uint64_t>(c - '0');
        scale += point ? 1 : 0;
    }
    if (digits == 0)
        return std::nullopt;
    return Build(m, scale, negative);
}

// Both mantissas below 2^64, scales at most 9 apart: the aligned values and their sum fit
// 128 bits exactly; a result that fits 96 bits needs no rounding. nullopt otherwise.
std::optional<Decimal> NarrowSum(const Decimal& a, const Decimal& b, bool negateB)
{
    if (a.Hi() != 0 || b.Hi() != 0)
        return std::nullopt;
    const int scale = std::max(a.Scale(), b.Scale());
    const int shiftA = scale - a.Scale(), shiftB = scale - b.Scale();
    if (shiftA > 9 || shiftB > 9)
        return std::nullopt;
    // 2^64 * 10^9 is below 2^94, so both products are exact. For 10265 - 2566.250 they are
    // 10265000 and 2566250, and the difference 7698750 at scale 3 is 7698.750.
    const u128 x = Mantissa(a) * kPow10[shiftA];
    const u128 y = Mantissa(b) * kPow10[shiftB];
    const bool bNegative = b.IsNegative() != negateB;
    u128 sum;
    bool negative;
    if (a.IsNegative() == bNegative) {
        sum = x + y;
        negative = bNegative;
    } else if (x >= y) {
        sum = x - y;
        negative = a.IsNegative();
    } else {
        sum = y - x;
        negative = bNegative;
    }
    if (sum > kMax96)
        return std::nullopt;
    return Build(sum, scale, negative);
}

} // namespace

Decimal Decimal::WideSum(const Decimal& a, const Decimal& b, bool subtract) { return AddSigned(a, b, subtract); }

Decimal::Decimal(int v) : Decimal(static_cast<int64_t>(v)) {}

Decimal::Decimal(int64_t v)
{
    negative_ = v < 0;
    // Negated as unsigned, because the lowest int64 has no positive counterpart; it gives 2^63
    // here.
    const uint64_t m = negative_ ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    lo_ = static_cast<uint32_t>(m);
    mid_ = static_cast<uint32_t>(m >> 32);
}

Decimal Decimal::FromParts(uint32_t lo, uint32_t mid, uint32_t hi, bool negative, int scale)
{
    Decimal d;
    d.lo_ = lo;
    d.mid_ = mid;
    d.hi_ = hi;
    d.negative_ = negative;
    // Clamping does not rescale the mantissa, so a scale out of range changes the value.
    d.scale_ = std::clamp(scale, 0, kMaxScale);
    return d;
}

// Mirrors .NET's conversion: the double is scaled by a power of ten to a 15-digit integer
// in floating point, rounded to even, and trailing zeros are removed again.
Decimal Decimal::FromDouble(double v)
{
    if (std::isnan(v))
        return {};
    // The binary exponent, with |v| in [2^(exp-1), 2^exp) for normal doubles: 1.0 gives 1.
    const int exp = static_cast<int>((std::bit_cast<uint64_t>(v) >> 52) & 0x7FF) - 1022;
    // Below 2^-95, less than half of 10^-28, so it rounds to 0. Zero and subnormal doubles end
    // here too.
    if (exp < -94)
        return {};
    const bool negative = std::signbit(v);
    if (exp > 96)
        return Saturated(negative);

    double dbl = std::fabs(v);
    // Estimates the power of ten that brings the value to 15 integer digits; it can come out one
    // too low, which the step below corrects. For 9, exp is 4 and power 13, giving 9e13, which
    // then becomes 9e14 with power 14.
    int power = 14 - ((exp * 19728) >> 16);   // 19728 / 2^16 ~ log10(2)
    if (power >= 0) {
        power = std::min(power, kMaxScale);
        dbl *= kDoublePow10[power];
    } else if (power != -1 || dbl >= 1e15) {
        // At power -1 a value below 1e15 already has no more than 15 integer digits, so dividing
        // would lose one; the other branch leaves it whole.
        dbl /= kDoublePow10[-power];
    } else {
        power = 0;
    }
    if (dbl < 1e14 && power < kMaxScale) {
        dbl *= 10;
        ++power;
    }
    uint64_t mant = static_cast<uint64_t>(std::nearbyint(dbl));
    if (mant == 0)
        return {};
    // A large value gets its dropped powers of ten back as an integer: 1e20 is held as 1e14 with
    // power -6.
    if (power < 0) {
        const u128 m = static_cast<u128>(mant) * kPow10[-power];
        return m > kMax96 ? Saturated(negative) : Build(m, 0, negative);
    }
    // Stops at scale 0, so zeros of the integer part stay: 2.5 arrives as 250000000000000 with
    // power 14 and ends as 25 with power 1.
    for (int strip = std::min(power, 14); strip > 0 && mant % 10 == 0; --strip) {
        mant /= 10;
        --power;
    }
    return Build(mant, power, negative);
}

std::optional<Decimal> Decimal::Parse(std::string_view text)
{
    if (auto quick = ParseShort(text)) return quick;
    const auto parts = SplitText(text);
    if (!parts)
        return std::nullopt;
    return FromDigits(*parts);
}

size_t Decimal::ToChars(char* out) const
{
    // Filled from the last digit to the first and written out in reverse below.
    char digits[40];
    size_t n = 0;
    u128 m = Mantissa(*this);
    while (m > std::numeric_limits<uint64_t>::max()) {   // 128-bit steps only for the top digits
        digits[n++] = static_cast<char>('0' + static_cast<int>(m % 10));
        m /= 10;
    }
    auto low = static_cast<uint64_t>(m);
    // Runs at least once, so zero still yields a digit.
    do {
        digits[n++] = static_cast<char>('0' + static_cast<int>(low % 10));
        low /= 10;
    } while (low != 0);
    const auto scale = static_cast<size_t>(scale_);
    while (n <= scale) digits[n++] = '0';   // at least one digit before the point
    size_t len = 0;
    if (negative_ && !IsZero()) out[len++] = '-';
    for (size_t i = n; i-- > 0;) {
        out[len++] = digits[i];
        // Exactly `scale` digits follow the point: mantissa 5 at scale 3 is padded to four digits
        // and gives 0.005. No terminator is written.
        if (i == scale && scale > 0) out[len++] = '.';
    }
    return len;
}

std::string Decimal::ToString() const
{
    char text[kMaxTextLength];
    return std::string(text, ToChars(text));
}

int64_t Decimal::ToInt64() const
{
    const u128 whole = Mantissa(*this) / kPow10[scale_];
    constexpr auto kMax = static_cast<u128>(std::numeric_limits<int64_t>::max());
    // The magnitude is cut before the sign is applied, so -2.7 gives -2. A magnitude of exactly
    // 2^63 takes the limit branch, which is the right value.
    if (negative_)
        return whole > kMax ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(whole);
    return whole > kMax ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(whole);
}

double Decimal::ToDouble() const
{
    // Reading the text back rounds once; converting the mantissa and dividing by a power of ten
    // could round twice.
    const std::string s = ToString();
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

Decimal Decimal::operator-() const
{
    Decimal d = *this;
    d.negative_ = !negative_;
    return d;
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    if (auto quick = NarrowSum(a, b, false)) return *quick;
    return AddSigned(a, b, false);
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    if (auto quick = NarrowSum(a, b, true)) return *quick;
    return AddSigned(a, b, true);
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    const u128 ma = Mantissa(a), mb = Mantissa(b);
    // The scales add up: 51.325 * 50 is 51325 * 50 = 2566250 at scale 3. The sum can reach 56,
    // which FitWide brings down to 28.
    const int scale = a.scale_ + b.scale_;
    // Like .NET: two 32-bit mantissas whose product needs more than 19 digits dropped give plain 0.
    if (ma >> 32 == 0 && mb >> 32 == 0 && scale > kMaxScale + 19)
        return {};
    return FitWide(Wide::Product(ma, mb), scale, a.negative_ != b.negative_);
}

// The quotient gets as many digits as fit 96 bits (at most scale 28), rounded half to even.
// When the division was not exact, trailing zeros are then removed (10 / 4 = 2.5); an exact
// quotient keeps the natural scale a.Scale() - b.Scale() (7698.750 / 1 = 7698.750).
Decimal operator/(const Decimal& a, const Decimal& b)
{
    if (b.IsZero())
        return {};
    const bool negative = a.negative_ != b.negative_;
    const u128 den = Mantissa(b);
    u128 q = Mantissa(a) / den;
    u128 r = Mantissa(a) % den;
    int scale = a.scale_ - b.scale_;
    bool inexact = false;
    // Long division, one decimal digit per turn. 10 / 4 starts with 2 remainder 2 and gets 25 at
    // scale 1. A negative scale must be raised to 0 even without a remainder: 8 / 0.4 starts as 2
    // at scale -1 and becomes 20.
    while (scale < 0 || (r != 0 && scale < kMaxScale)) {
        inexact = inexact || r != 0;
        // r is below den and so below 2^96, which leaves room for the factor 10 in 128 bits.
        const u128 r10 = r * 10;
        const u128 next = q * 10 + r10 / den;
        // One more digit would not fit. At a negative scale the value itself is too large;
        // otherwise the digits so far are kept and rounded by the remainder.
        if (next > kMax96) {
            if (scale < 0)
                return Saturated(negative);
            break;
        }
        q = next;
        r = r10 % den;
        ++scale;
    }
    if (r != 0) {
        inexact = true;
        // Twice the remainder against the divisor tells whether the rest is over, at or under
        // half; a tie goes to the even quotient.
        if (2 * r > den || (2 * r == den && (q & 1) != 0)) {
            if (++q > kMax96) {
                if (scale == 0)
                    return Saturated(negative);
                // q is exactly 2^96 here, so one digit is rounded away and the scale drops with
                // it.
                q = (q + 5) / 10;
                --scale;
            }
        }
    }
    // `inexact` is also set when later digits end the remainder, as in 10 / 4.
    while (inexact && scale > 0 && q % 10 == 0) {
        q /= 10;
        --scale;
    }
    return Build(q, scale, negative);
}

bool operator==(const Decimal& a, const Decimal& b) { return CompareValue(a, b) == 0; }

bool operator<(const Decimal& a, const Decimal& b) { return CompareValue(a, b) < 0; }

Decimal Decimal::Round(int decimals, Rounding mode) const
{
    decimals = std::clamp(decimals, 0, kMaxScale);
    // Never pads: 1.5 rounded to 2 decimals stays 1.5 at scale 1.
    if (scale_ <= decimals)
        return *this;
    const u128 p = kPow10[scale_ - decimals];
    const u128 m = Mantissa(*this);
    const u128 q = m / p, r = m % p;
    // Works on the magnitude, so both signs round alike. 2.345 to 2 decimals is 234 with remainder
    // 5 of 10: a tie, giving 2.34 with HalfEven and 2.35 with HalfAwayFromZero.
    const bool up = mode == Rounding::HalfEven ? (2 * r > p || (2 * r == p && (q & 1) != 0)) : 2 * r >= p;
    return Build(q + (up ? 1 : 0), decimals, negative_);
}

// Cuts toward zero and keeps the sign, so -0.5 becomes a negative zero.
Decimal Decimal::Truncate() const { return Build(Mantissa(*this) / kPow10[scale_], 0, negative_); }

} // namespace qm
