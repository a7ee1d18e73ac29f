#include "platform/sdl/RichTextView.h"

#include "core/RichText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace qm::sdl {

namespace {

ImU32 FromRgba(uint32_t rgba)
{
    return IM_COL32((rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
}

// The code point at text[i] and the length of its bytes (malformed bytes count one each).
uint32_t Decode(const std::string& text, size_t i, size_t& length)
{
    const auto lead = static_cast<unsigned char>(text[i]);
    length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || i + length > text.size()) {
        length = 1;
        return lead;
    }
    uint32_t c = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : lead & 0x1Fu;
    for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
    return c;
}

bool IsIn(uint32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

enum class BreakClass { Space, Word, Joiner, Closing, Opening, Other };

BreakClass Classify(uint32_t c)
{
    if (c == ' ' || c == '\t' || c == 0x3000) return BreakClass::Space;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c < 0x250))
        return BreakClass::Word;
    if (IsIn(c, U".,%'_-+/:")) return BreakClass::Joiner;   // inside a number or word: 1,000.5 50% e-mail
    // No line starts with these...
    if (IsIn(c, U"，。！？、；：」』）》〉】〕〗”’…‥·％‰!?;)]}｝］～ー々゛゜ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"))
        return BreakClass::Closing;
    // ...and none ends with these; a currency sign stays with its number.
    if (IsIn(c, U"「『（《〈【〔〖“‘([{｛［￥¥$＄£€")) return BreakClass::Opening;
    return BreakClass::Other;
}

// Pieces of a line that are never split: a Latin word or number with what clings to it,
// one CJK character with its punctuation, or a run of blanks (a break that is dropped).
struct Unit {
    size_t begin, end;
    bool blank;
};

std::vector<Unit> BreakUnits(const std::string& text)
{
    std::vector<Unit> units;
    bool glueNext = false, inWord = false;
    for (size_t i = 0; i < text.size();) {
        size_t length = 1;
        const uint32_t c = Decode(text, i, length);
        BreakClass cls = Classify(c);
        if (cls == BreakClass::Joiner) cls = inWord ? BreakClass::Word : BreakClass::Closing;
        if (inWord && (c == U'万' || c == U'亿')) cls = BreakClass::Closing;   // ￥200.0万 stays whole
        if (cls == BreakClass::Space) {
            if (!units.empty() && units.back().blank)
                units.back().end = i + length;
            else
                units.push_back({i, i + length, true});
            glueNext = inWord = false;
        } else {
            const bool join = !units.empty() && !units.back().blank &&
                              (glueNext || cls == BreakClass::Closing || (cls == BreakClass::Word && inWord));
            if (join)
                units.back().end = i + length;
            else
                units.push_back({i, i + length, false});
            glueNext = cls == BreakClass::Opening;
            inWord = cls == BreakClass::Word;
        }
        i += length;
    }
    return units;
}

constexpr uint32_t kBlue = 0x0000FFFFu;

// The end of an amount of money starting at text[i] ("￥", a sign, digits, separators and
// a 万/亿 unit); i when none starts there.
size_t MoneyEnd(const std::string& text, size_t i)
{
    static const std::string yuan = "￥";
    if (text.compare(i, yuan.size(), yuan) != 0) return i;
    size_t j = i + yuan.size();
    if (j < text.size() && text[j] == '-') ++j;
    const size_t digits = j;
    while (j < text.size() && (std::isdigit(static_cast<unsigned char>(text[j])) || text[j] == '.' || text[j] == ',')) ++j;
    if (j == digits) return i;
    for (const char* unit : {"万亿", "万", "亿"})
        if (text.compare(j, std::strlen(unit), unit) == 0) {
            j += std::strlen(unit);
            break;
        }
    return j;
}

} // namespace

RichLine MarkMoney(const RichLine& line)
{
    // Amounts in plain or the game's blue text take the money colour, and a negative amount
    // red so that its sign shows; other colours the game chose are kept.
    RichLine out;
    for (const RichSpan& span : line) {
        if (span.colored && span.rgba != kBlue) {
            out.push_back(span);
            continue;
        }
        size_t start = 0;
        for (size_t i = 0; i < span.text.size();) {
            const size_t end = MoneyEnd(span.text, i);
            if (end == i) {
                ++i;
                continue;
            }
            if (i > start) out.push_back({span.text.substr(start, i - start), span.rgba, span.colored});
            const bool negative = span.text[i + std::string("￥").size()] == '-';
            out.push_back({span.text.substr(i, end - i), negative ? kNegativeMoney : kMoney, true});
            start = i = end;
        }
        if (start < span.text.size()) out.push_back({span.text.substr(start), span.rgba, span.colored});
    }
    return out;
}

std::vector<std::pair<size_t, size_t>> BreakLine(const std::string& text, float wrapWidth,
                                                 const std::function<float(size_t, size_t)>& width)
{
    // Greedy: units fill a line; a unit wider than a whole line is split between characters.
    std::vector<std::pair<size_t, size_t>> lines;
    size_t lineBegin = 0, lineEnd = 0;
    float x = 0;
    bool empty = true;
    auto newLine = [&] {
        lines.push_back({lineBegin, lineEnd});
        x = 0;
        empty = true;
    };
    for (const Unit& u : BreakUnits(text)) {
        if (u.blank) {   // kept inside a line, dropped at its ends
            if (empty) continue;
            const float w = width(u.begin, u.end);
            if (x + w > wrapWidth) {
                newLine();
                continue;
            }
            x += w;
            lineEnd = u.end;
            continue;
        }
        const float w = width(u.begin, u.end);
        if (!empty && x + w > wrapWidth) {
            // Blanks that ended the line stay off it.
            newLine();
        }
        if (empty) lineBegin = u.begin;
        if (w <= wrapWidth || !empty) {
            x += w;
            lineEnd = u.end;
            empty = false;
            continue;
        }
        for (size_t i = u.begin; i < u.end;) {   // too long for any line
            size_t length = 1;
            Decode(text, i, length);
            const float cw = width(i, i + length);
            if (!empty && x + cw > wrapWidth) newLine();
            if (empty) lineBegin = i;
            x += cw;
            lineEnd = i + length;
            empty = false;
            i += length;
        }
    }
    if (!empty) lines.push_back({lineBegin, lineEnd});
    // Trailing blanks of a line are not part of it.
    for (auto& [b, e] : lines)
        while (e > b && text[e - 1] == ' ') --e;
    return lines;
}

RichLayout LayoutRichText(const std::string& raw, ImFont* font, float fontSize, float wrapWidth)
{
    RichLayout layout;
    layout.lineHeight = fontSize;
    if (!font) return layout;
    wrapWidth = std::max(wrapWidth, fontSize);
    float y = 0, widest = 0;
    for (const RichLine& parsed : ParseRichText(raw)) {
        const RichLine line = MarkMoney(parsed);
        // The spans of a line laid end to end, broken as one text, then cut back into
        // coloured pieces.
        std::string text;
        std::vector<size_t> starts;
        for (const RichSpan& span : line) {
            starts.push_back(text.size());
            text += span.text;
        }
        auto width = [&](size_t b, size_t e) {
            return font->CalcTextSizeA(fontSize, FLT_MAX, 0, text.data() + b, text.data() + e).x;
        };
        const auto lines = BreakLine(text, wrapWidth, width);
        if (lines.empty()) y += fontSize;
        for (const auto& [b, e] : lines) {
            float x = 0;
            for (size_t s = 0; s < line.size(); ++s) {
                const size_t spanBegin = std::max(b, starts[s]);
                const size_t spanEnd = std::min(e, starts[s] + line[s].text.size());
                if (spanBegin >= spanEnd) continue;
                const RichSpan& span = line[s];
                layout.pieces.push_back({ImVec2(x, y), text.substr(spanBegin, spanEnd - spanBegin), FromRgba(span.rgba),
                                         span.colored});
                x += width(spanBegin, spanEnd);
            }
            widest = std::max(widest, x);
            y += fontSize;
        }
    }
    layout.size = ImVec2(widest, y);
    return layout;
}

void DrawRichLayout(ImDrawList* drawList, ImFont* font, float fontSize, ImVec2 origin, const RichLayout& layout,
                    ImU32 textColour, float alpha)
{
    const ImVec4 clip = drawList->_ClipRectStack.empty() ? ImVec4(-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX)
                                                         : drawList->_ClipRectStack.back();
    for (const RichPiece& piece : layout.pieces) {
        const float top = origin.y + piece.offset.y;
        if (top > clip.w || top + layout.lineHeight < clip.y) continue;
        ImVec4 colour = ImGui::ColorConvertU32ToFloat4(piece.tinted ? piece.colour : textColour);
        colour.w *= alpha;
        drawList->AddText(font, fontSize, ImVec2(origin.x + piece.offset.x, top), ImGui::ColorConvertFloat4ToU32(colour),
                          piece.text.data(), piece.text.data() + piece.text.size());
    }
}

float RichTextWidth(const std::string& raw, ImFont* font, float fontSize)
{
    if (!font) return 0;
    float widest = 0;
    for (const RichLine& line : ParseRichText(raw)) {
        float x = 0;
        for (const RichSpan& span : line)
            x += font->CalcTextSizeA(fontSize, FLT_MAX, 0, span.text.data(), span.text.data() + span.text.size()).x;
        widest = std::max(widest, x);
    }
    return widest;
}

const RichLayout& RichTextCache::Get(const void* key, const std::string& raw, ImFont* font, float fontSize,
                                     float wrapWidth)
{
    Entry& e = entries_[key];
    if (e.layout.lineHeight == 0 || e.raw != raw || e.font != font || e.fontSize != fontSize || e.wrapWidth != wrapWidth) {
        e.raw = raw;
        e.font = font;
        e.fontSize = fontSize;
        e.wrapWidth = wrapWidth;
        e.layout = LayoutRichText(raw, font, fontSize, wrapWidth);
    }
    e.used = true;
    return e.layout;
}

void RichTextCache::EndFrame()
{
    std::erase_if(entries_, [](const auto& e) { return !e.second.used; });
    for (auto& e : entries_) e.second.used = false;
}

} // namespace qm::sdl
