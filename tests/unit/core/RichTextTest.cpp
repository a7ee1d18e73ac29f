/*
 * Checks how marked-up text is split into coloured runs per line, what plain text remains once the
 * markup is removed, and how malformed UTF-8 is repaired. ParseRichText and StripRichText take the
 * same markup, the first keeping the colours and the second dropping them. ToValidUtf8 is tested
 * on its own with raw bytes.
 */
#include "core/RichText.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(RichText, ColoursAndLineBreaks)
{
    auto lines = ParseRichText("企业资金:<color=blue>￥12.3万</color>\r\n<color=#FF8800>a<color=red>b</color>c</color>");
    ASSERT_EQ(lines.size(), 2u);
    ASSERT_EQ(lines[0].size(), 2u);
    EXPECT_EQ(lines[0][0].text, "企业资金:");
    EXPECT_FALSE(lines[0][0].colored);
    EXPECT_EQ(lines[0][1].text, "￥12.3万");
    EXPECT_EQ(lines[0][1].rgba, 0x0000FFFFu);
    ASSERT_EQ(lines[1].size(), 3u);
    // Colours are packed red first with alpha in the low byte, so #FF8800 becomes 0xFF8800FF.
    EXPECT_EQ(lines[1][0].rgba, 0xFF8800FFu);
    EXPECT_EQ(lines[1][1].rgba, 0xFF0000FFu);
    // Closing the inner tag returns to the outer colour, not to uncoloured text.
    EXPECT_EQ(lines[1][2].rgba, 0xFF8800FFu);
}

// A tag is removed only if its colour is recognised, so the purple one stays visible, closing tag
// included.
TEST(RichText, StrippedTextKeepsUnknownTagsAndStrayBrackets)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<color=blue>1990</color>/<color=blue>3</color>", "1990/3"},
        {"a<b>c", "a<b>c"},
        {"<color=purple>x</color>", "<color=purple>x</color>"},
        {"1 < 2 > 0", "1 < 2 > 0"},
        {"</color>x", "</color>x"},
        {"a\r\nb\nc", "a\nb\nc"},
        {"<color=blue>unclosed", "unclosed"},
    };
    for (const auto& [raw, visible] : cases) EXPECT_EQ(StripRichText(raw), visible) << raw;
}

} // namespace
} // namespace qm

#include "core/Utf8.h"

namespace qm {
namespace {

TEST(Utf8, MalformedSequencesBecomeReplacementCharacters)
{
    // Bad sequences are replaced byte by byte, so the three-byte surrogate yields three
    // replacement characters. The literal after \xE9 is split because b would otherwise be read as
    // another hex digit.
    const std::pair<std::string, std::string> cases[] = {
        {"abc集团", "abc集团"},
        {"\xff\xfe", "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"a\xE9" "b", "a\xEF\xBF\xBD" "b"},                // a lone Latin-1 byte
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},          // overlong '/'
        {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},   // a surrogate
        {"\xE9\x9B", "\xEF\xBF\xBD\xEF\xBF\xBD"},          // cut short
        {"\xF0\x9F\x92\xA5", "\xF0\x9F\x92\xA5"},          // a valid 4-byte character
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(ToValidUtf8(in), out);
}

} // namespace
} // namespace qm
