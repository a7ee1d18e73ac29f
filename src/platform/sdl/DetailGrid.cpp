/*
 * Turns raw text made of captions and colour-tagged values into a two-column grid, and keeps the
 * laid-out cells between frames. Get parses and lays out text only when the text, font, size or
 * width differs from what is stored under the key, and returns null for text that is no grid. Draw
 * paints the cells it is handed at the ImGui cursor. EndFrame drops entries that no Get asked for
 * since the previous EndFrame, so it belongs after the frame's last Get.
 */
#include "platform/sdl/DetailGrid.h"

#include "platform/sdl/Theme.h"

#include <algorithm>
#include <cmath>

namespace qm::sdl {

namespace {

// Counted in bytes, not characters: a common Chinese character takes three in UTF-8, so 48 holds
// 16 of them.
constexpr size_t kMaxLabelBytes = 48;
constexpr const char* kColourTag = "<color=";

std::vector<std::string> Lines(const std::string& raw)
{
    std::vector<std::string> lines;
    size_t start = 0;
    // The <= makes empty text yield one empty line, and text ending in a newline a final empty
    // one.
    while (start <= raw.size()) {
        size_t end = raw.find('\n', start);
        if (end == std::string::npos) end = raw.size();
        std::string line = raw.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

bool IsLabel(const std::string& s)
{
    if (s.empty() || s.size() > kMaxLabelBytes || s.find('<') != std::string::npos) return false;
    for (const char* mark : {"，", "。", "！", "？", "；", "：", ":"})
        if (s.find(mark) != std::string::npos) return false;
    return true;
}

bool IsValue(const std::string& s) { return s.rfind(kColourTag, 0) == 0; }

// "label:value" (or the full-width colon) with a plain label and a tagged value.
bool SplitColonLine(const std::string& line, DetailRow& row)
{
    // The row is filled before the checks, so its contents count only when this returns true.
    for (const char* colon : {":", "："}) {
        const size_t at = line.find(colon);
        if (at == std::string::npos) continue;
        row = {line.substr(0, at), line.substr(at + std::string(colon).size())};
        return IsLabel(row.label) && IsValue(row.value);
    }
    return false;
}

} // namespace

// All or nothing: one line that fits no pattern makes the result empty, as do fewer than two
// pairs. A row with an empty label stands for a gap.
std::vector<DetailRow> ParseDetailText(const std::string& raw)
{
    const std::vector<std::string> lines = Lines(raw);
    std::vector<DetailRow> rows;
    size_t pairs = 0;
    for (size_t i = 0; i < lines.size();) {
        DetailRow row;
        if (lines[i].empty()) {
            // Leading blank lines add nothing and a run of them adds one gap: "A", value, blank,
            // blank, "B", value gives three rows.
            if (!rows.empty() && !rows.back().label.empty()) rows.push_back({});
            ++i;
        } else if (SplitColonLine(lines[i], row)) {
            rows.push_back(std::move(row));
            ++pairs;
            ++i;
        } else if (i + 1 < lines.size() && IsLabel(lines[i]) && IsValue(lines[i + 1])) {
            rows.push_back({lines[i], lines[i + 1]});
            ++pairs;
            i += 2;
        } else {
            return {};
        }
    }
    while (!rows.empty() && rows.back().label.empty()) rows.pop_back();
    return pairs >= 2 ? rows : std::vector<DetailRow>{};
}

const std::vector<DetailGrids::Cell>* DetailGrids::Get(const void* key, const std::string& raw, ImFont* font,
                                                      float fontSize, float width)
{
    Entry& e = entries_[key];
    e.used = true;
    // A negative answer is kept too, so plain text is not parsed again each frame.
    if (e.valid && e.raw == raw && e.font == font && e.fontSize == fontSize && e.width == width)
        return e.isGrid ? &e.cells : nullptr;
    e.valid = true;
    e.raw = raw;
    e.font = font;
    e.fontSize = fontSize;
    e.width = width;
    e.cells.clear();
    const std::vector<DetailRow> rows = ParseDetailText(raw);
    e.isGrid = !rows.empty();
    // Labels take what they need up to half the width; values the rest, wrapped if long.
    const float gap = fontSize;
    float labelWidth = 0;
    for (const DetailRow& r : rows) labelWidth = std::max(labelWidth, RichTextWidth(r.label, font, fontSize));
    labelWidth = std::min(labelWidth, width * 0.5f);
    // With width 300 and font size 20, a widest label of 80 leaves values 200; one of 200 is cut
    // to 150 and leaves 130.
    const float valueWidth = std::max(1.0f, width - labelWidth - gap);
    for (const DetailRow& r : rows) {
        Cell c;
        c.gap = r.label.empty();
        if (!c.gap) {
            c.label = LayoutRichText(r.label, font, fontSize, std::max(1.0f, labelWidth + 1));
            c.value = LayoutRichText(r.value, font, fontSize, valueWidth);
        }
        e.cells.push_back(std::move(c));
    }
    return e.isGrid ? &e.cells : nullptr;
}

float DetailGrids::Draw(const std::vector<Cell>& cells, float width, float fontSize)
{
    ImDrawList* dl = ImGui::GetWindowDrawList();
    ImFont* font = ImGui::GetFont();
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float rowPad = std::round(fontSize * 0.2f);
    float y = origin.y;
    for (size_t i = 0; i < cells.size(); ++i) {
        const Cell& c = cells[i];
        if (c.gap) {
            y += fontSize * 0.5f;
            continue;
        }
        const float height = std::max(c.label.size.y, c.value.size.y) + 2 * rowPad;
        DrawRichLayout(dl, font, fontSize, ImVec2(origin.x, y + rowPad), c.label, Theme::MutedText());
        // Values are right-aligned by their laid-out width.
        DrawRichLayout(dl, font, fontSize, ImVec2(origin.x + width - c.value.size.x, y + rowPad), c.value, Theme::Text());
        y = std::round(y + height);
        // The rule separates neighbouring rows only, none before a gap or after the last row, and
        // adds nothing to the height.
        if (i + 1 < cells.size() && !cells[i + 1].gap)
            dl->AddRectFilled(ImVec2(origin.x, y), ImVec2(origin.x + width, y + 1), Theme::Border());
    }
    // Draw-list calls do not move the cursor; this item reserves the grid's space in the window.
    ImGui::Dummy(ImVec2(width, std::max(1.0f, y - origin.y)));
    return y - origin.y;
}

void DetailGrids::EndFrame()
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            it = entries_.erase(it);
            continue;
        }
        // Cleared for the next frame, where only another Get sets it again.
        it->second.used = false;
        ++it;
    }
}

} // namespace qm::sdl
