// Laying out the game's text: Chinese line breaking (punctuation stays with the character it
// belongs to, a currency sign with its number, Latin words and numbers whole) and money in
// one colour.
#include "platform/sdl/RichTextView.h"

#include <gtest/gtest.h>

namespace qm::sdl {
namespace {

// Lines of `text` at a width of `columns` characters (every character one wide).
std::vector<std::string> Lines(const std::string& text, int columns)
{
    auto width = [&](size_t b, size_t e) {
        float n = 0;
        for (size_t i = b; i < e; ++i) n += (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        return n;
    };
    std::vector<std::string> out;
    for (const auto& [b, e] : BreakLine(text, static_cast<float>(columns), width)) out.push_back(text.substr(b, e - b));
    return out;
}

TEST(LineBreakTest, BreaksAsChineseTextBreaks)
{
    const struct {
        const char* text;
        int columns;
        std::vector<std::string> lines;
    } cases[] = {
        {"您好，世界。", 2, {"您", "好，", "世", "界。"}},                 // no line starts with ，。
        {"他说：「开始」吧！", 4, {"他说：", "「开始」", "吧！"}},         // nor ends with 「
        {"资金为￥200.5万元", 8, {"资金为", "￥200.5万元"}},              // ￥ with its number
        {"资金为￥200.5万元", 7, {"资金为", "￥200.5万", "元"}},          // and its unit
        {"版本1,000.25号", 8, {"版本", "1,000.25", "号"}},                // a number is whole
        {"《Quillmont》版本号", 12, {"《Quillmont》版", "本号"}},
        {"hello world foo", 11, {"hello world", "foo"}},                   // blanks at a break drop
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},                         // wider than a line: split
        {"生产线（一）、二", 5, {"生产线", "（一）、二"}},
        {"", 5, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Lines(c.text, c.columns), c.lines) << c.text;
}

TEST(MoneyColourTest, AmountsTakeTheMoneyColourAndANegativeOneIsRed)
{
    const RichLine line = ParseRichText("企业资金:<color=blue>￥-1234</color> 售价￥200.0万元 <color=green>￥5</color>").front();
    std::vector<std::pair<std::string, uint32_t>> spans;
    for (const RichSpan& span : MarkMoney(line)) spans.push_back({span.text, span.colored ? span.rgba : 0});
    const std::vector<std::pair<std::string, uint32_t>> expected = {
        {"企业资金:", 0}, {"￥-1234", kNegativeMoney}, {" 售价", 0}, {"￥200.0万", kMoney}, {"元 ", 0},
        {"￥5", 0x008000FFu}};   // a colour the game chose stays
    EXPECT_EQ(spans, expected);
}

} // namespace
} // namespace qm::sdl
