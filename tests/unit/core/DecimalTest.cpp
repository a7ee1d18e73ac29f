/*
 * Pins down a decimal type with a 96-bit mantissa, a sign and a scale of up to 28 digits. Most
 * tests run a table of texts through an operation and compare the printed result, so a wrong scale
 * fails even where the value is right. Results that do not fit lose fractional digits, rounded
 * half to even; beyond the range arithmetic clamps, while Parse refuses. The random tests at the
 * end hold the fast paths against the general ones.
 */
#include "core/Decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using qm::Decimal;
using qm::Rounding;

// 2^96 - 1, the largest mantissa, at scale 0.
const char* const kMax = "79228162514264337593543950335";

// A text that does not parse fails the test but yields 0, so the rest of a table still runs.
Decimal D(const char* text)
{
    const auto d = Decimal::Parse(text);
    EXPECT_TRUE(d.has_value()) << text;
    return d.value_or(Decimal());
}

// The expected value is a text because equality ignores the scale: 2.5 and 2.50 compare equal but
// print differently.
struct BinaryCase {
    const char* a;
    const char* b;
    const char* expected;
};

TEST(Decimal, ScaleSurvivesSubtractionOfAProduct)
{
    // The product has scale 3 + 0 and reads 2566.250. The difference takes the larger scale of its
    // operands, so the final zero stays: 10265.000 - 2566.250 = 7698.750.
    const Decimal r = Decimal(10265) - D("51.325") * Decimal(50);
    EXPECT_EQ(r.ToString(), "7698.750");
    EXPECT_EQ(r.Scale(), 3);
    EXPECT_EQ(r, D("7698.75"));
}

TEST(Decimal, AdditionAlignsScalesAndRoundsOnlyWhenOutOfRange)
{
    // -1.5 + 1.5 shows that a zero result keeps its scale and has no sign. The largest value plus
    // 0.4 would need one more digit, so the sum goes back to scale 0 and the fraction is rounded
    // away.
    const BinaryCase cases[] = {
        {"1.5", "2.25", "3.75"},
        {"1.10", "2.205", "3.305"},
        {"0.1", "0.2", "0.3"},
        {"-1.5", "1.5", "0.0"},
        {"-7.25", "2", "-5.25"},
        {"1", "0.0000000000000000000000000001", "1.0000000000000000000000000001"},
        // 10.0000000000000000000000000001 needs more than 96 bits: one digit goes.
        {"10", "0.0000000000000000000000000001", "10.000000000000000000000000000"},
        {kMax, "0.4", kMax},
        // Ties at the last kept digit go to even.
        {"7922816251426433759354395032.5", "0.05", "7922816251426433759354395032.6"},
        {"7922816251426433759354395032.4", "0.05", "7922816251426433759354395032.4"},
        // ...33.6 would not fit 96 bits, so the sum goes to scale 0.
        {"7922816251426433759354395033.5", "0.05", "7922816251426433759354395034"},
        {kMax, "1", kMax},   // out of range: clamps
    };
    for (const auto& c : cases)
        EXPECT_EQ((D(c.a) + D(c.b)).ToString(), c.expected) << c.a << " + " << c.b;
}

TEST(Decimal, SubtractionKeepsTheLargerScale)
{
    // A whole number is first brought to the other operand's scale, so 1 - 1.00 prints as 0.00.
    // The last row goes below the range and stays at the negative limit.
    const BinaryCase cases[] = {
        {"7698.750", "0.750", "7698.000"},
        {"1", "1.00", "0.00"},
        {"0.5", "2", "-1.5"},
        {"-1", "-3.000", "2.000"},
        {"-79228162514264337593543950335", "1", "-79228162514264337593543950335"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((D(c.a) - D(c.b)).ToString(), c.expected) << c.a << " - " << c.b;
}

TEST(Decimal, MultiplicationAddsScalesAndRoundsHalfEvenToFit)
{
    // Half of the largest value ends in ...167.5, a tie that goes to the even 168. In the row with
    // 3.333... the product is 9.999... with 28 nines after the point, too long for 96 bits;
    // dropping one digit carries all the way up to 10 at scale 27.
    const BinaryCase cases[] = {
        {"51.325", "50", "2566.250"},
        {"0.10", "0.10", "0.0100"},
        {"-1.5", "2", "-3.0"},
        {"-1.5", "-1.5", "2.25"},
        // Scale 29 is one too many: 7.5e-28 and 6.5e-28 round to even at scale 28.
        {"0.00000000000005", "0.000000000000015", "0.0000000000000000000000000008"},
        {"0.00000000000005", "0.000000000000013", "0.0000000000000000000000000006"},
        {"1.0000000000000000000000000001", "1.0000000000000000000000000001", "1.0000000000000000000000000002"},
        {"0.0000000000000001", "0.0000000000000001", "0.0000000000000000000000000000"},
        {"0.000000000000000000000000001", "0.000000000000000000000001", "0"},   // .NET's shortcut to plain 0
        // More than 96 bits: the scale drops until it fits.
        {"7922816251426433759354395033.5", "2", "15845632502852867518708790067"},
        {kMax, "0.5", "39614081257132168796771975168"},
        {"3.3333333333333333333333333333", "3", "10.000000000000000000000000000"},
        // Beyond the range: clamps to the largest magnitude.
        {kMax, "2", kMax},
        {kMax, "-1.1", "-79228162514264337593543950335"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((D(c.a) * D(c.b)).ToString(), c.expected) << c.a << " * " << c.b;
}

TEST(Decimal, DivisionGivesAllDigitsThatFitThenDropsTrailingZeros)
{
    // 1 / 3 stops at scale 28, but 100 / 3 already at 27, since one more digit would pass 96 bits.
    // An exact quotient drops zeros only down to its natural scale: 10.00 / 4 has scale 2 and
    // gives 2.50, while 3.00 / 1.5 has scale 2 - 1 and gives 2.0.
    const BinaryCase cases[] = {
        {"1", "3", "0.3333333333333333333333333333"},
        {"2", "3", "0.6666666666666666666666666667"},
        {"1.00", "3", "0.3333333333333333333333333333"},
        {"100", "3", "33.333333333333333333333333333"},
        {"10", "4", "2.5"},
        {"1.0", "4", "0.25"},
        {"1", "8", "0.125"},
        {"-7", "2", "-3.5"},
        {"7", "-2", "-3.5"},
        {"-1", "-3", "0.3333333333333333333333333333"},
        {"-2", "3", "-0.6666666666666666666666666667"},
        // Exact quotients keep the natural scale (dividend scale - divisor scale, at least 0).
        {"7698.750", "1", "7698.750"},
        {"10.00", "4", "2.50"},
        {"3.00", "1.5", "2.0"},
        {"1", "0.01", "100"},
        {kMax, "10", "7922816251426433759354395033.5"},
        // The last digit is rounded half to even at scale 28.
        {"0.0000000000000000000000000003", "2", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000005", "2", "0.0000000000000000000000000002"},
        {"0.0000000000000000000000000001", "2", "0"},
        // Division by zero gives 0; out-of-range quotients clamp.
        {"5", "0", "0"},
        {kMax, "0.1", kMax},
    };
    for (const auto& c : cases)
        EXPECT_EQ((D(c.a) / D(c.b)).ToString(), c.expected) << c.a << " / " << c.b;
}

TEST(Decimal, FromDoubleKeepsFifteenSignificantDigits)
{
    struct Case {
        double value;
        const char* expected;
    };
    // Fifteen digits hide binary noise: 0.1 + 0.2 is slightly above 0.3 as a double and still
    // gives 0.3. The limit covers the integer part too, so 123456789012345678 loses its last three
    // digits to zeros. Values too small for scale 28 round to its last place or to 0, infinity
    // clamps, and NaN becomes 0.
    const Case cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-2.0 / 3, "-0.666666666666667"},
        {123456789.123456789, "123456789.123457"},
        // Scaled by 100 in floating point this is exactly ...926.5, which rounds to even
        // (the exact binary value ...9.26513671875 would give .27).
        {3127029231779.265, "3127029231779.26"},
        {2.5, "2.5"},
        {100.0, "100"},
        {-0.5, "-0.5"},
        {1e20, "100000000000000000000"},
        {123456789012345678.0, "123456789012346000"},
        {1e-28, "0.0000000000000000000000000001"},
        {7e-29, "0.0000000000000000000000000001"},
        {1e-30, "0"},
        {0.0, "0"},
        {1e29, kMax},
        {-1e29, "-79228162514264337593543950335"},
        {std::numeric_limits<double>::infinity(), kMax},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decimal::FromDouble(c.value).ToString(), c.expected) << c.value;
}

TEST(Decimal, ToStringAndParseRoundTripIncludingScale)
{
    // The texts have to be in the form ToString prints, without extra leading zeros or a bare
    // point, since the output is compared with the input itself.
    const char* const texts[] = {"7698.750", "-0.5", "0.00", "0", "123", "-42.000100",
                                 "0.0000000000000000000000000001", "1.0000000000000000000000000000",
                                 kMax, "-79228162514264337593543950335", "7922816251426433759354395033.5",
                                 // either side of the 64-bit mantissa
                                 "18446744073709551615", "18446744073709551616", "-1844674407370955161.6",
                                 "0.18446744073709551617"};
    for (const char* text : texts) {
        const Decimal d = D(text);
        EXPECT_EQ(d.ToString(), text);
        const auto again = Decimal::Parse(d.ToString());
        ASSERT_TRUE(again.has_value()) << text;
        // Equality would accept a lost trailing zero; this check also compares the scale.
        EXPECT_TRUE(again->SameRepresentation(d)) << text;
    }
    EXPECT_EQ(D("7698.750").Scale(), 3);
    EXPECT_EQ(D("0.00").Scale(), 2);
}

TEST(Decimal, ParseNormalisesAndRoundsExcessDigits)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // Digits past the 29th still count. A tail of 25 is a tie and stays at the even 2, while 251
    // lies just above it and goes up to 3. In the last row, keeping one digit would give ...33.6,
    // which passes 96 bits, so the value is rounded once more from the original digits to scale 0.
    const Case cases[] = {
        {"007.50", "7.50"},
        {".5", "0.5"},
        {"5.", "5"},
        {"-0.00", "0.00"},   // negative zero prints without the sign
        // 29 fractional digits: the 29th is rounded half to even.
        {"0.33333333333333333333333333335", "0.3333333333333333333333333334"},
        {"0.33333333333333333333333333325", "0.3333333333333333333333333332"},
        {"0.333333333333333333333333333251", "0.3333333333333333333333333333"},
        {"1.23456789012345678901234567895", "1.2345678901234567890123456790"},
        {"0.00000000000000000000000000004", "0.0000000000000000000000000000"},
        // A mantissa over 96 bits loses fractional digits.
        {"12345678901234567890123456789.4", "12345678901234567890123456789"},
        {"7922816251426433759354395033.55", "7922816251426433759354395034"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(D(c.text).ToString(), c.expected) << c.text;
}

TEST(Decimal, ParseRejectsGarbageAndOutOfRange)
{
    // Signs other than a leading minus, blanks, exponents and group commas are refused. The
    // largest value with .5 added is a tie that rounds up to the even ...336, outside the range,
    // so it is refused and not clamped.
    const char* const bad[] = {"",      "-",   ".",   "-.",   "abc", "1.2.3", "+1",  "1e5",
                               " 1",    "1 ",  "--1", "1,000", "1-", "0x10",  "1.5f", "\xd9\xa1",
                               "79228162514264337593543950336", "79228162514264337593543950335.5",
                               "100000000000000000000000000000"};
    for (const char* text : bad)
        EXPECT_FALSE(Decimal::Parse(text).has_value()) << text;
}

TEST(Decimal, ComparesByValue)
{
    EXPECT_EQ(D("1.0"), Decimal(1));
    // Same value, but scale 1 against scale 0. Code that needs the stored form must use
    // SameRepresentation, not ==.
    EXPECT_FALSE(D("1.0").SameRepresentation(Decimal(1)));
    EXPECT_EQ(D("-0.00"), Decimal(0));
    EXPECT_LT(D("-1"), D("-0.5"));
    EXPECT_LT(D("-0.5"), D("0"));
    EXPECT_LT(D("0.1"), D("0.1000000000000000000000000001"));
    // Bringing the largest value to scale 1 for the comparison takes more than 96 bits, so the
    // aligned mantissas must not be cut to that width.
    EXPECT_GT(D(kMax), D("7922816251426433759354395033.5"));
    EXPECT_GT(D("-7922816251426433759354395033.5"), D("-79228162514264337593543950335"));
    EXPECT_LE(D("2.50"), D("2.5"));
    EXPECT_NE(D("2.51"), D("2.5"));
    EXPECT_EQ(-D("1.5"), D("-1.50"));
}

TEST(Decimal, TruncatesTowardZero)
{
    struct Case {
        const char* text;
        int64_t asInt;
        const char* truncated;
    };
    // Truncation drops the fraction before the range is judged, so the row ending in 808.9 is
    // exactly the 64-bit minimum. Values beyond 64 bits stop at the limit in ToInt64, while
    // Truncate keeps them whole.
    const Case cases[] = {
        {"123.999", 123, "123"},
        {"-7.9", -7, "-7"},
        {"0.5", 0, "0"},
        {"-9223372036854775808.9", std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
        {kMax, std::numeric_limits<int64_t>::max(), kMax},
        {"-79228162514264337593543950335", std::numeric_limits<int64_t>::min(), "-79228162514264337593543950335"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(D(c.text).ToInt64(), c.asInt) << c.text;
        EXPECT_EQ(D(c.text).Truncate().ToString(), c.truncated) << c.text;
    }
}

TEST(Decimal, RoundsLikeMathRound)
{
    struct Case {
        const char* text;
        int decimals;
        const char* halfEven;
        const char* awayFromZero;
    };
    // The two modes differ only on exact ties with an even digit before them: 2.345 gives 2.34 or
    // 2.35, but 2.355 gives 2.36 in both. Asking for more places than there are adds no zeros, and
    // -0.4 loses its sign with its value.
    const Case cases[] = {
        {"2.345", 2, "2.34", "2.35"},
        {"2.355", 2, "2.36", "2.36"},
        {"2.3451", 2, "2.35", "2.35"},
        {"-2.5", 0, "-2", "-3"},
        {"1.5", 0, "2", "2"},
        {"0.5", 0, "0", "1"},
        {"-0.4", 0, "0", "0"},
        {"7698.750", 2, "7698.75", "7698.75"},
        {"1.2", 3, "1.2", "1.2"},
        {"9.995", 2, "10.00", "10.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(D(c.text).Round(c.decimals).ToString(), c.halfEven) << c.text;
        EXPECT_EQ(D(c.text).Round(c.decimals, Rounding::HalfAwayFromZero).ToString(), c.awayFromZero) << c.text;
    }
}

TEST(Decimal, ToDoubleIsNearest)
{
    // Compared exactly, without a tolerance: the result must be the same double that the compiler
    // or the division yields.
    EXPECT_EQ(D("0.1").ToDouble(), 0.1);
    EXPECT_EQ(D("7698.750").ToDouble(), 7698.75);
    EXPECT_EQ(D("-0.3333333333333333333333333333").ToDouble(), -1.0 / 3);
    EXPECT_EQ(D(kMax).ToDouble(), 79228162514264337593543950335.0);
}

TEST(Decimal, BuildsFromInt64AndParts)
{
    // The minimum is written as a difference because 9223372036854775808 without its sign does not
    // fit a signed 64-bit literal.
    EXPECT_EQ(Decimal(int64_t{-9223372036854775807 - 1}).ToString(), "-9223372036854775808");
    // The parts go in from low to high, then the sign and the scale, so 12345 with scale 3 is
    // 12.345.
    EXPECT_EQ(Decimal::FromParts(0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, false, 0).ToString(), kMax);
    EXPECT_EQ(Decimal::FromParts(12345, 0, 0, true, 3).ToString(), "-12.345");
    // Runs through 0.30 and 0.90 to 0.45.
    Decimal total = D("0.10");
    total += D("0.2");
    total *= Decimal(3);
    total /= Decimal(2);
    EXPECT_EQ(total.ToString(), "0.45");
}

} // namespace

namespace {

// A random decimal whose mantissa is mostly within 64 bits, at times beyond, of any scale.
Decimal RandomDecimal(std::mt19937_64& rng)
{
    const uint64_t bits = rng();
    // Widths run from 0 to 69, so small mantissas come up as often as large ones; 64 to 69, six in
    // seventy, bring in the high part.
    const int width = static_cast<int>(rng() % 70);   // 64 and more: the high part is used
    // The width is tested first because shifting a 64-bit value by 64 is undefined. Width 0 gives
    // an empty mask and so a zero mantissa.
    const uint64_t lo = width >= 64 ? bits : bits & ((uint64_t{1} << width) - 1);
    const uint32_t hi = width >= 64 ? static_cast<uint32_t>(rng() % 4) : 0;
    return Decimal::FromParts(static_cast<uint32_t>(lo), static_cast<uint32_t>(lo >> 32), hi, rng() % 2 == 0,
                              static_cast<int>(rng() % 30));
}

// Sums and differences take a shortcut when both fit 64 bits; it must give the general
// path's result exactly, scale and sign of zero included.
TEST(Decimal, NarrowSumsMatchTheGeneralPath)
{
    // A fixed seed makes a failing pair come up again on the next run.
    std::mt19937_64 rng(20261223);
    for (int i = 0; i < 200000; ++i) {
        const Decimal a = RandomDecimal(rng), b = RandomDecimal(rng);
        const Decimal sum = a + b, difference = a - b;
        // The last argument of WideSum selects the difference.
        const Decimal wideSum = Decimal::WideSum(a, b, false), wideDifference = Decimal::WideSum(a, b, true);
        // ASSERT stops at the first mismatch, which keeps a broken shortcut from printing
        // thousands of failures.
        ASSERT_TRUE(sum.SameRepresentation(wideSum)) << a.ToString() << " + " << b.ToString();
        ASSERT_TRUE(difference.SameRepresentation(wideDifference)) << a.ToString() << " - " << b.ToString();
        // In place, and again with b at a's scale and sign, where += takes its own shortcut.
        Decimal inPlace = a;
        inPlace += b;
        ASSERT_TRUE(inPlace.SameRepresentation(wideSum)) << a.ToString() << " += " << b.ToString();
        // Keeps the mantissa of b but takes sign and scale from a, a match that independent random
        // pairs seldom have.
        const Decimal alike = Decimal::FromParts(b.Lo(), b.Mid(), b.Hi(), a.IsNegative(), a.Scale());
        Decimal alikeSum = a;
        alikeSum += alike;
        ASSERT_TRUE(alikeSum.SameRepresentation(Decimal::WideSum(a, alike, false)))
            << a.ToString() << " += " << alike.ToString();
    }
}

// Short texts are read directly; the result must be what the general reader gives for the
// same digits padded past its shortcut.
TEST(Decimal, ShortTextsParseAsLongOnes)
{
    std::mt19937_64 rng(7);
    for (int i = 0; i < 20000; ++i) {
        const Decimal d = RandomDecimal(rng);
        const std::string text = d.ToString();
        // Leading zeros beyond 19 digits send the same value through the general reader.
        const bool negative = text[0] == '-';
        // The zeros go in after the minus sign, since Parse accepts a sign only in front.
        const std::string padded = (negative ? "-" : "") + std::string(20, '0') + text.substr(negative ? 1 : 0);
        const auto parsed = Decimal::Parse(text), slow = Decimal::Parse(padded);
        // Both results are dereferenced below, so the test has to stop here if either text was
        // refused.
        ASSERT_TRUE(parsed && slow) << text;
        EXPECT_TRUE(parsed->SameRepresentation(*slow)) << text;
        EXPECT_EQ(*parsed, d) << text;
    }
}

} // namespace
