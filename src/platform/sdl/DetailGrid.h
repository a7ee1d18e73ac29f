#pragma once
// Detail texts drawn as a two-column grid: the rules write a detail as alternating label and
// value lines ("股价\r\n<color=blue>￥53.11</color>\r\n…") or as "label:value" lines; the
// window shows each label on the left and its value right-aligned beside it.
#include "platform/sdl/RichTextView.h"

#include <imgui.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace qm::sdl {

struct DetailRow {
    std::string label, value;   // both empty: a gap between groups
};

// The rows of a detail text, or nothing when the text is not one (at least two rows; every
// label plain text without sentence punctuation; every value starting with a colour tag).
std::vector<DetailRow> ParseDetailText(const std::string& raw);

class DetailGrids {
public:
    struct Cell {
        RichLayout label, value;
        bool gap = false;
    };
    // The laid-out rows of `raw` for a grid `width` wide, or null when it is no detail text.
    const std::vector<Cell>* Get(const void* key, const std::string& raw, ImFont* font, float fontSize, float width);
    // Draws rows at the cursor as one item; returns its height.
    static float Draw(const std::vector<Cell>& cells, float width, float fontSize);
    void EndFrame();   // forgets grids not drawn since the previous call

private:
    struct Entry {
        std::string raw;
        ImFont* font = nullptr;
        float fontSize = 0, width = 0;
        bool valid = false, isGrid = false;
        std::vector<Cell> cells;
        bool used = false;
    };
    std::unordered_map<const void*, Entry> entries_;
};

} // namespace qm::sdl
