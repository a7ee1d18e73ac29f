#pragma once
// Laying out and drawing the game's rich text (colour tags, line breaks) with wrapping.
#include "core/RichText.h"

#include <imgui.h>

#include <functional>
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

namespace qm::sdl {

struct RichPiece {
    ImVec2 offset;
    std::string text;
    ImU32 colour = 0;
    bool tinted = false;   // false: drawn in the theme's text colour
};

struct RichLayout {
    std::vector<RichPiece> pieces;
    ImVec2 size{0, 0};
    float lineHeight = 0;
};

// Breaks one line of text into lines no wider than `wrapWidth` (byte ranges), as Chinese
// text breaks: between characters, never before closing punctuation (，。！？」）…) nor after
// opening punctuation (「（《…), a currency sign with its number, Latin words and numbers whole
// unless one is wider than a line. `width` measures a byte range.
std::vector<std::pair<size_t, size_t>> BreakLine(const std::string& text, float wrapWidth,
                                                 const std::function<float(size_t, size_t)>& width);

// Money in one colour: amounts ("￥200.0万") in plain or blue text get kMoney, negative ones
// kNegativeMoney; spans the game coloured otherwise keep their colour.
constexpr uint32_t kMoney = 0x8A5300FFu;
constexpr uint32_t kNegativeMoney = 0xC62828FFu;
RichLine MarkMoney(const RichLine& line);

// Lays `raw` out in lines no wider than `wrapWidth` (CJK text breaks between characters,
// Latin text between words where it can).
RichLayout LayoutRichText(const std::string& raw, ImFont* font, float fontSize, float wrapWidth);

// Draws a layout at `origin`; pieces outside the draw list's clip rectangle are skipped.
void DrawRichLayout(ImDrawList* drawList, ImFont* font, float fontSize, ImVec2 origin, const RichLayout& layout,
                    ImU32 textColour, float alpha = 1.0f);

// The widest line of the visible text, unwrapped.
float RichTextWidth(const std::string& raw, ImFont* font, float fontSize);

// Layouts of long-lived texts, kept while their text and width stay the same.
class RichTextCache {
public:
    const RichLayout& Get(const void* key, const std::string& raw, ImFont* font, float fontSize, float wrapWidth);
    void EndFrame();   // forgets layouts not used since the previous call

private:
    struct Entry {
        std::string raw;
        ImFont* font = nullptr;
        float fontSize = 0, wrapWidth = 0;
        RichLayout layout;
        bool used = false;
    };
    std::unordered_map<const void*, Entry> entries_;
};

} // namespace qm::sdl
