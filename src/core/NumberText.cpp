#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qm {
namespace {

// A number laid out the way .NET formats from: value = 0.d1d2d3... x 10^scale, no leading
// or trailing zeros in `digits`; empty digits mean zero.
struct DigitBuffer {
    std::string digits;
    int scale = 0;
    bool negative = false;
};

// Minimum digit count before the shortest form of a double / float switches to scientific
// notation for large values (.NET Core's round-trip digit counts).
constexpr int kShortestDoubleDigits = 17;
constexpr int kShortestFloatDigits = 9;

// Parses the to_chars scientific form "d.ddde+XX" of a non-zero magnitude.
DigitBuffer FromScientific(std::string_view text, bool negative)
{
    DigitBuffer b;
    b.negative = negative;
    const size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.')
            b.digits.push_back(c);
    }
    int exponent = 0;
    const std::string_view exp = text.substr(e + 1);
    std::from_chars(exp.data() + (exp.front() == '+' ? 1 : 0), exp.data() + exp.size(), exponent);
    b.scale = exponent + 1;
    while (!b.digits.empty() && b.digits.back() == '0')
        b.digits.pop_back();
    return b;
}

// Significant digits needed to write a finite double exactly: m * 2^e has at most
// 17 + e*log10(2) of them for e >= 0, and 17 + (-e)*log10(5) for e < 0.
int ExactDigitCount(double v)
{
    const uint64_t bits = std::bit_cast<uint64_t>(v);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    int e = biased == 0 ? -1074 : biased - 1075;
    if (biased != 0)
        m |= uint64_t{1} << 52;
    e += std::countr_zero(m);
    return 17 + (e >= 0 ? (e * 31 + 99) / 100 : (-e * 70 + 99) / 100);
}

// The exact digits by long-form printing, for any finite double.
DigitBuffer PrintedExactDigits(double v)
{
    std::array<char, 1024> buf;
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific,
                                   ExactDigitCount(v) - 1);
    return FromScientific(std::string_view(buf.data(), static_cast<size_t>(res.ptr - buf.data())), std::signbit(v));
}

// The decimal digits of n, without leading zeros.
void AppendDigits(std::string& out, unsigned __int128 n)
{
    constexpr uint64_t kTen19 = 10000000000000000000u;
    std::array<char, 20> buf;
    if (n >> 64 != 0) {
        AppendDigits(out, n / kTen19);
        const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<uint64_t>(n % kTen19));
        out.append(static_cast<size_t>(19 - (res.ptr - buf.data())), '0');
        out.append(buf.data(), res.ptr);
        return;
    }
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<uint64_t>(n));
    out.append(buf.data(), res.ptr);
}

// The exact digits of a non-zero finite v = m * 2^e as the integer m * 5^-e (or m * 2^e)
// over a power of ten, when that integer fits 128 bits (every float the game formats
// does); nothing otherwise.
std::optional<DigitBuffer> IntegerExactDigits(double v)
{
    const uint64_t bits = std::bit_cast<uint64_t>(std::fabs(v));
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0)
        return std::nullopt;   // subnormal: the long form
    uint64_t m = (bits & ((uint64_t{1} << 52) - 1)) | (uint64_t{1} << 52);
    int e = biased - 1075;
    const int zeros = std::countr_zero(m);
    m >>= zeros;
    e += zeros;
    unsigned __int128 n = m;
    int tenths = 0;   // v = n / 10^tenths
    if (e >= 0) {
        if (e > 127 - static_cast<int>(std::bit_width(m)))
            return std::nullopt;
        n <<= e;
    } else {
        tenths = -e;
        for (int k = 0; k < tenths; ++k) {
            if (n > (~static_cast<unsigned __int128>(0)) / 5)
                return std::nullopt;
            n *= 5;
        }
    }
    DigitBuffer b;
    b.negative = std::signbit(v);
    AppendDigits(b.digits, n);
    b.scale = static_cast<int>(b.digits.size()) - tenths;
    while (b.digits.back() == '0')
        b.digits.pop_back();
    return b;
}

DigitBuffer ExactDigits(double v)
{
    if (v == 0) {
        DigitBuffer zero;
        zero.negative = std::signbit(v);
        return zero;
    }
    if (std::optional<DigitBuffer> b = IntegerExactDigits(v))
        return *std::move(b);
    return PrintedExactDigits(v);
}

template <typename F>
DigitBuffer ShortestDigits(F v)
{
    if (v == 0) {
        DigitBuffer zero;
        zero.negative = std::signbit(v);
        return zero;
    }
    std::array<char, 64> buf;
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), std::fabs(v), std::chars_format::scientific);
    return FromScientific(std::string_view(buf.data(), static_cast<size_t>(res.ptr - buf.data())), std::signbit(v));
}

// .NET Framework's digit rounding: keep the first `count` digits, rounding half away from
// zero; a result of zero loses its sign.
void RoundDigits(DigitBuffer& b, int count)
{
    const int len = static_cast<int>(b.digits.size());
    int i = std::clamp(count, 0, len);
    if (i == count && i < len && b.digits[static_cast<size_t>(i)] >= '5') {
        while (i > 0 && b.digits[static_cast<size_t>(i) - 1] == '9')
            --i;
        if (i > 0) {
            ++b.digits[static_cast<size_t>(i) - 1];
        } else {
            ++b.scale;
            b.digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && b.digits[static_cast<size_t>(i) - 1] == '0')
            --i;
    }
    b.digits.resize(static_cast<size_t>(i));
    if (i == 0) {
        b.scale = 0;
        b.negative = false;
    }
}

void AppendExponent(std::string& out, int exponent)
{
    out += exponent < 0 ? "E-" : "E+";
    const std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2)
        out += '0';
    out += digits;
}

// The "G" layout: fixed for decimal exponents -5 < e < maxDigits, scientific otherwise.
std::string FormatGeneral(const DigitBuffer& b, int maxDigits)
{
    std::string out = b.negative ? "-" : "";
    int digPos = b.scale;
    const bool scientific = digPos > maxDigits || digPos < -3;
    if (scientific)
        digPos = 1;
    size_t d = 0;
    if (digPos > 0) {
        for (; digPos > 0; --digPos)
            out += d < b.digits.size() ? b.digits[d++] : '0';
    } else {
        out += '0';
    }
    if (d < b.digits.size() || digPos < 0) {
        out += '.';
        out.append(static_cast<size_t>(-digPos), '0');
        out.append(b.digits, d);
    }
    if (scientific)
        AppendExponent(out, b.scale - 1);
    return out;
}

// The "N" layout with an already rounded buffer: grouped integer part and `decimals` digits.
std::string FormatNumber(const DigitBuffer& b, int decimals)
{
    size_t d = 0;
    std::string out = b.negative ? "-" : "";
    if (b.scale <= 0)
        out += '0';
    for (int k = 0; k < b.scale; ++k) {
        if (k > 0 && (b.scale - k) % 3 == 0)
            out += ',';
        out += d < b.digits.size() ? b.digits[d++] : '0';
    }
    if (decimals > 0) {
        out += '.';
        for (int k = std::min(b.scale, 0); k < 0 && decimals > 0; ++k, --decimals)
            out += '0';
        for (; decimals > 0; --decimals)
            out += d < b.digits.size() ? b.digits[d++] : '0';
    }
    return out;
}

const char* NonFiniteText(double v)
{
    if (std::isnan(v))
        return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

std::string FormatN1WithPrecision(double v, int precision, DigitBuffer (*digits)(double) = ExactDigits)
{
    if (!std::isfinite(v))
        return NonFiniteText(v);
    DigitBuffer b = v == 0 ? ExactDigits(v) : digits(v);
    RoundDigits(b, precision);
    RoundDigits(b, b.scale + 1);
    return FormatNumber(b, 1);
}

template <typename F>
std::string FormatShortest(F v, int minDigits)
{
    if (!std::isfinite(v))
        return NonFiniteText(v);
    const DigitBuffer b = ShortestDigits(v);
    return FormatGeneral(b, std::max(static_cast<int>(b.digits.size()), minDigits));
}

} // namespace

std::string FormatN1(float v) { return FormatN1WithPrecision(v, 7); }

std::string FormatN1(double v) { return FormatN1WithPrecision(v, 15); }

namespace detail {
std::string FormatN1ByPrintedDigits(float v) { return FormatN1WithPrecision(v, 7, PrintedExactDigits); }

std::string ExactDigitsText(double v, bool printed)
{
    const DigitBuffer b = v == 0 || !printed ? ExactDigits(v) : PrintedExactDigits(v);
    return (b.negative ? "-0." : "0.") + b.digits + "e" + std::to_string(b.scale);
}
} // namespace detail

std::string FormatG15(double v)
{
    if (!std::isfinite(v))
        return NonFiniteText(v);
    DigitBuffer b = ExactDigits(v);
    RoundDigits(b, 15);
    return FormatGeneral(b, 15);
}

std::string ShortestDouble(double v) { return FormatShortest(v, kShortestDoubleDigits); }

std::string ShortestFloat(float v) { return FormatShortest(v, kShortestFloatDigits); }

// .NET's Math.Round(v, 2): scale by 100 in floating point, round to even, scale back.
double RoundHalfEven2(double v)
{
    if (!(std::fabs(v) < 1e16))
        return v;
    return std::nearbyint(v * 100) / 100;
}

} // namespace qm
