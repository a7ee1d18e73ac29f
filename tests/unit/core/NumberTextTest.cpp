/*
 * Checks how numbers become text: a grouped form with one decimal, a 15-digit form and the
 * shortest form that reads back to the same number, along with rounding to two decimals. Tables
 * pair values with exact results and include ties, signed zeros, infinities, NaN and the ends of
 * the ranges. The last test needs no expected strings: it gets the digits in two ways over many
 * values and amounts and requires equal text.
 */
#include "core/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

template <typename T>
struct TextCase {
    T value;
    const char* expected;
};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Two roundings follow each other, and the first can create a tie for the second. 99.95f lies a
// little below 99.95, becomes 99.95000 at 7 digits and then 100.0; a single rounding would give
// 99.9. 16777216 has eight digits, so it becomes 16777220 before the separators are set.
TEST(NumberText, FormatN1FloatGoesThroughSevenDigitsThenHalfAwayFromZero)
{
    const TextCase<float> cases[] = {
        {12.3456f, "12.3"},
        {1234.56f, "1,234.6"},
        {-1234.56f, "-1,234.6"},
        {0.25f, "0.3"},        // exact tie: away from zero
        {1.05f, "1.1"},        // 1.0499999523... is 1.050000 at 7 digits
        {0.35f, "0.4"},        // 0.3499999940...
        {99.95f, "100.0"},     // 99.94999694... is 99.95000 at 7 digits
        {12345.65f, "12,345.7"},
        {0.05f, "0.1"},
        {1234566.5f, "1,234,567.0"},   // the 7-digit step rounds an exact tie away from zero too
        {16777216.0f, "16,777,220.0"},
        {123456789012.0f / 1e8f, "1,234.6"},
        {0.0f, "0.0"},
        {-0.0f, "0.0"},
        {-0.04f, "0.0"},   // rounds to zero: no sign
        {std::numeric_limits<float>::max(), "340,282,300,000,000,000,000,000,000,000,000,000,000.0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qm::FormatN1(c.value), c.expected) << c.value;
}

// The same two steps at 15 digits: 0.35 lies just below the tie, becomes 0.350000000000000 and
// then 0.4. 123456789012.34 keeps its digits, which a detour through float would lose.
TEST(NumberText, FormatN1DoubleGoesThroughFifteenDigits)
{
    const TextCase<double> cases[] = {
        {0.35, "0.4"},                 // 0.34999999999999997...
        {0.9499999999999998, "1.0"},   // 0.94999999999999984... is 0.950000000000000 at 15 digits
        {1234567.25, "1,234,567.3"},
        {123456789012.34, "123,456,789,012.3"},
        {-0.05, "-0.1"},
        {-0.04, "0.0"},
        {1e21, "1,000,000,000,000,000,000,000.0"},
        {kInf, "Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qm::FormatN1(c.value), c.expected) << c.value;
}

// Scientific form starts at 1E+15 and below 0.0001, with at least two exponent digits. Trailing
// zeros are dropped, and negative zero loses its sign, unlike in the shortest form.
TEST(NumberText, FormatG15TrimsAndSwitchesToScientific)
{
    const TextCase<double> cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {100.0, "100"},
        {-2.5, "-2.5"},
        {12345.678901234567, "12345.6789012346"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.23456789012346E+15"},
        {999999999999999.9, "1E+15"},   // rounding to 15 digits carries into a 16th
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {0.000123456, "0.000123456"},
        {0.00001, "1E-05"},
        {1.5e-6, "1.5E-06"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {-0.0, "0"},
        {kNaN, "NaN"},
        {-kInf, "-Infinity"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qm::FormatG15(c.value), c.expected) << c.value;
}

// Only as many digits are printed as reading back needs: 0.1 takes one, while 0.1 + 0.2 takes
// seventeen because it is not the same double as 0.3.
TEST(NumberText, ShortestDoubleRoundTripsInDotNetCoreLayout)
{
    const TextCase<double> cases[] = {
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {100.0, "100"},
        {-1.5, "-1.5"},
        {9007199254740992.0, "9007199254740992"},
        {1e16, "10000000000000000"},   // fixed up to 17 integer digits
        {1e17, "1E+17"},
        {123456789012345680.0, "1.2345678901234568E+17"},
        {1e20, "1E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {1.5e-7, "1.5E-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {std::numeric_limits<double>::denorm_min(), "5E-324"},
        {0.0, "0"},
        {-0.0, "-0"},
        {kNaN, "NaN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qm::ShortestDouble(c.value), c.expected) << c.value;
}

// The digits must be found at float precision. Widened to double first, 1.0f / 3 would print as
// 0.3333333432674408 instead of 0.33333334.
TEST(NumberText, ShortestFloatRoundTripsInDotNetCoreLayout)
{
    const TextCase<float> cases[] = {
        {0.1f, "0.1"},
        {1.0f / 3, "0.33333334"},
        {-2.5f, "-2.5"},
        {16777216.0f, "16777216"},
        {1e8f, "100000000"},   // fixed up to 9 integer digits
        {1e9f, "1E+09"},
        {1.5e-7f, "1.5E-07"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(qm::ShortestFloat(c.value), c.expected) << c.value;
}

// The product with 100 is rounded as it comes out in double arithmetic, and ties go to the even
// neighbour: 0.365 gives 36.5 and so 36, 0.375 gives 37.5 and so 38. 1.005 gives a product just
// under 100.5, which is no tie and rounds down.
TEST(NumberText, RoundHalfEven2ScalesInBinaryThenRoundsToEven)
{
    struct Case {
        double value;
        double expected;
    };
    const Case cases[] = {
        {2.675, 2.68},   // 2.675 * 100 is exactly 267.5 in double arithmetic
        {-2.675, -2.68},
        {0.125, 0.12},
        {-0.125, -0.12},
        {0.135, 0.14},
        {0.365, 0.36},
        {0.375, 0.38},
        {1.005, 1.0},     // 100.49999999999999
        {0.285, 0.28},    // 28.499999999999996
        {1234.5678, 1234.57},
        {2.5, 2.5},
        {12345678901234567.0, 12345678901234567.0},   // |v| >= 1e16 is returned as is
    };
    for (const auto& c : cases)
        EXPECT_EQ(qm::RoundHalfEven2(c.value), c.expected) << c.value;
}

} // namespace

// The exact digits come from integer arithmetic where they fit 128 bits and from the long
// printed form otherwise; both must give the same digits for every value, and the same
// abbreviated amounts (an int64 over 10^4, 10^8 or 10^12, as a float) to the character.
TEST(NumberText, IntegerExactDigitsMatchThePrintedForm)
{
    std::vector<double> values = {1.0, -1.0, 0.5, 0.1, -0.1, 1e-5, 123456789.125, 1e15, 1e16, 1e17, 1e22, 1e23,
                                  9007199254740993.0, 0x1p-44, 0x1p-60, 0x1.fffffffffffffp-20, 0x1p100, 0x1p127,
                                  0x1.fffffep127, std::numeric_limits<double>::max(),
                                  std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()};
    // The state must not start at 0, which xorshift never leaves. The amounts further down
    // continue the same sequence.
    uint64_t state = 88172645463325252u;   // xorshift: a fixed spread of bit patterns
    for (int k = 0; k < 20000; ++k) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        const double v = std::bit_cast<double>(state);
        // A random bit pattern can be an infinity or NaN, which have no digits to compare.
        if (std::isfinite(v)) values.push_back(v);
        // The changing shift gives magnitudes from 64 bits down to a single one; dividing by 7
        // adds fractions, and narrowing to float leaves few significant bits.
        values.push_back(static_cast<double>(static_cast<float>(static_cast<int64_t>(state >> (k % 64)) / 7.0)));
    }
    for (double v : values)
        EXPECT_EQ(qm::detail::ExactDigitsText(v, false), qm::detail::ExactDigitsText(v, true)) << v;

    std::vector<int64_t> amounts = {0, 1, -1, 9999, 10000, 10499, 10500, 10501, 15000, 99950000, 99999999,
                                    100000000, 104999999, 105000000, 999999999999, 1000000000000, 1050000000000,
                                    std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::min()};
    // Tripling walks from 10^4 towards the top of the range in about thirty steps. Ending an
    // amount in 500 puts it on a tie at one decimal of 10^4: 30007 becomes 30500, which is 3.05.
    for (int64_t a = 10000; a < std::numeric_limits<int64_t>::max() / 3; a = a * 3 + 7) {
        for (int64_t tie : {a, a / 1000 * 1000 + 500, a / 100000 * 100000 + 50000, -a}) amounts.push_back(tie);
    }
    for (int k = 0; k < 200000; ++k) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        amounts.push_back(static_cast<int64_t>(state >> (k % 60)));
        amounts.push_back(static_cast<int64_t>(state % 200000000));
    }
    for (int64_t a : amounts) {
        // Narrowing and division both happen in float, so the tested quotients carry the rounding
        // of both steps; 1e12f itself is not exactly 10^12.
        const float v = static_cast<float>(a);
        for (float unit : {1.0f, 10000.0f, 100000000.0f, 1e12f})
            EXPECT_EQ(qm::FormatN1(v / unit), qm::detail::FormatN1ByPrintedDigits(v / unit)) << a << " / " << unit;
    }
}
