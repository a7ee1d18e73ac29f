#include "platform/sdl/RichTextView.h"

#include "core/RichText.h"

#include <algorithm>

namespace qm::sdl {

namespace {

bool IsWordByte(char c)
{
    const auto u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == '_';
}

const char* NextCharacter(const char* s, const char* end)
{
    ++s;
    while (s < end && (static_cast<unsigned char>(*s) & 0xC0) == 0x80) ++s;
    return s;
}

ImU32 FromRgba(uint32_t rgba)
{
    return IM_COL32((rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF);
}

// How much of [s, end) fits in `room` at horizontal position `x` of a line `wrapWidth` wide.
// Returns s when the rest should start on a new line.
const char* FitOnLine(ImFont* font, float fontSize, const char* s, const char* end, float x, float room,
                      float wrapWidth)
{
    const char* cut = font->CalcWordWrapPositionA(fontSize / font->FontSize, s, end, std::max(room, 0.0f));
    if (cut >= end) return end;
    // Do not split a Latin word that continues a line when it would fit on a line of its own.
    if (cut > s && x > 0 && IsWordByte(cut[-1]) && IsWordByte(*cut)) {
        const char* start = cut;
        while (start > s && IsWordByte(start[-1])) --start;
        if (start == s) {
            const char* wordEnd = cut;
            while (wordEnd < end && IsWordByte(*wordEnd)) ++wordEnd;
            if (font->CalcTextSizeA(fontSize, FLT_MAX, 0, s, wordEnd).x <= wrapWidth) return s;
        }
        return start;
    }
    if (cut == s && x == 0) return NextCharacter(s, end);   // a line holds at least one character
    return cut;
}

} // namespace

RichLayout LayoutRichText(const std::string& raw, ImFont* font, float fontSize, float wrapWidth)
{
    RichLayout layout;
    layout.lineHeight = fontSize;
    if (!font) return layout;
    wrapWidth = std::max(wrapWidth, fontSize);
    float y = 0, widest = 0;
    for (const RichLine& line : ParseRichText(raw)) {
        float x = 0;
        for (const RichSpan& span : line) {
            const char* s = span.text.data();
            const char* end = s + span.text.size();
            while (s < end) {
                const char* cut = FitOnLine(font, fontSize, s, end, x, wrapWidth - x, wrapWidth);
                if (cut > s) {
                    const float w = font->CalcTextSizeA(fontSize, FLT_MAX, 0, s, cut).x;
                    layout.pieces.push_back({ImVec2(x, y), std::string(s, cut), FromRgba(span.rgba), span.colored});
                    x += w;
                    widest = std::max(widest, x);
                    s = cut;
                }
                if (s < end) {   // wrapped: continue on the next line without leading blanks
                    x = 0;
                    y += fontSize;
                    while (s < end && *s == ' ') ++s;
                }
            }
        }
        y += fontSize;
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
