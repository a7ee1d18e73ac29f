// The message log docked below the cards at desktop sizes: the day's log or an earlier
// day's, filtered by kind (the text before "通知：") and by a search text; its top edge
// is dragged to resize it.
#include "platform/sdl/ScreenRenderer.h"

#include "clock/GameUIManager.h"
#include "core/RichText.h"
#include "platform/sdl/Icons.h"
#include "platform/sdl/Theme.h"

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>

namespace qm::sdl {

namespace {

// LogKinds starts from this order, so these switches keep their places whatever the day's log
// holds; a kind not named here is appended after them once a line brings it.
const char* const kKnownKinds[] = {"系统", "仓库", "采购", "城市", "税务", "企业", "经营",
                                   "银行", "建筑", "成就", "管制", "订单", "资源地"};
constexpr const char* kNotice = "通知：";
constexpr const char* kMoreKinds = "更多";
// Compared with a byte offset, at three bytes a character: "资源地" ends at 9 and passes, while a
// notice mark found past byte 12 counts as part of the sentence and gives no kind.
constexpr size_t kLongestKind = 4 * 3;   // four Chinese characters in UTF-8

} // namespace

// Cuts at '\n', drops one trailing '\r' and skips empty lines. The kind is read from the text
// without its rich-text marks, but the marked text is what is kept for drawing. "仓库通知：" has the
// notice mark at byte 6 and yields "仓库"; a line that begins with the mark, or has none, gets an
// empty kind.
std::vector<LogLine> SplitLog(const std::string& log)
{
    std::vector<LogLine> lines;
    size_t start = 0;
    while (start <= log.size()) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos) end = log.size();
        std::string text = log.substr(start, end - start);
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (!text.empty()) {
            const std::string plain = StripRichText(text);
            const size_t at = plain.find(kNotice);
            lines.push_back({at != std::string::npos && at > 0 && at <= kLongestKind ? plain.substr(0, at) : "", text});
        }
        start = end + 1;
    }
    return lines;
}

std::vector<std::string> LogKinds(const std::vector<LogLine>& lines)
{
    std::vector<std::string> kinds(std::begin(kKnownKinds), std::end(kKnownKinds));
    for (const LogLine& line : lines)
        if (!line.kind.empty() && std::find(kinds.begin(), kinds.end(), line.kind) == kinds.end()) kinds.push_back(line.kind);
    return kinds;
}

std::vector<std::string> LogDockTexts()
{
    std::vector<std::string> texts(std::begin(kKnownKinds), std::end(kKnownKinds));
    texts.push_back(kMoreKinds);
    return texts;
}

// An empty set of kinds lets every line through; once a kind is on, lines without a kind drop out
// too. The search is an exact match on the text without marks, so a mark inside a word does not
// hide it.
std::string FilterLog(const std::vector<LogLine>& lines, const std::set<std::string>& kinds, const std::string& search)
{
    std::string out;
    for (const LogLine& line : lines) {
        if (!kinds.empty() && !kinds.count(line.kind)) continue;
        if (!search.empty() && StripRichText(line.text).find(search) == std::string::npos) continue;
        if (!out.empty()) out += "\r\n";
        out += line.text;
    }
    return out;
}

// Clicks change desk_.logKinds here, before DrawLogDock compares it with logShownKinds, so a
// switch filters the text in the same frame.
void ScreenRenderer::DrawLogFilters(const std::vector<LogLine>& lines)
{
    // "全部" and one switch per kind, every notice kind always listed (muted while the day
    // has none); a kind switched on narrows the log to the kinds on. The switches that do
    // not fit go in a "更多" drop-down at the end.
    const float avail = ImGui::GetContentRegionAvail().x;
    const float spacing = ImGui::GetStyle().ItemSpacing.x / 2;
    const float height = std::round(bodySize_ + 8 * scale_);
    auto widthOf = [&](const std::string& caption) { return ImGui::CalcTextSize(caption.c_str()).x + 16 * scale_; };
    auto has = [&](const std::string& kind) {
        return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) { return l.kind == kind; });
    };
    // The empty kind stands for "全部" and clears the set. For the others erase returns 0 when the
    // kind was not on, and only then is it inserted.
    auto flip = [&](const std::string& kind) {
        if (kind.empty())
            desk_.logKinds.clear();
        else if (!desk_.logKinds.erase(kind))
            desk_.logKinds.insert(kind);
    };
    auto toggle = [&](const std::string& caption, bool on, const std::string& kind, bool quiet) {
        ImGui::SameLine(0, spacing);
        ImGui::PushStyleColor(ImGuiCol_Button, on ? Theme::Accent() : ImGui::GetColorU32(ImGuiCol_Button));
        ImGui::PushStyleColor(ImGuiCol_Text, on ? IM_COL32_WHITE : quiet ? Theme::MutedText() : Theme::Text());
        ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8 * scale_, 4 * scale_));
        if (ImGui::Button((caption + "##kind").c_str(), ImVec2(widthOf(caption), height))) flip(kind);
        ImGui::PopStyleVar();
        ImGui::PopStyleColor(2);
        drawn_.logKinds.push_back({kind, {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()}});
    };
    const std::vector<std::string> kinds = LogKinds(lines);
    const std::string more = kMoreKinds;
    float total = ImGui::GetCursorPosX() + widthOf("全部");
    for (const std::string& kind : kinds) total += spacing + widthOf(kind);
    // Space for the drop-down is held back only when the whole row is too wide: its gap, its
    // caption and a square of the row's height for the arrow, matching the width set for the combo
    // below.
    const float room = total > avail ? avail - spacing - widthOf(more) - height : avail;
    float used = ImGui::GetCursorPosX() + widthOf("全部");
    toggle("全部", desk_.logKinds.empty(), "", false);
    std::vector<std::string> rest;
    for (const std::string& kind : kinds) {
        used += spacing + widthOf(kind);
        // After the first kind that does not fit, the later ones follow it into the drop-down even
        // if narrow enough, which keeps the order of the kinds.
        if (used > room || !rest.empty())
            rest.push_back(kind);
        else
            toggle(kind, desk_.logKinds.count(kind) > 0, kind, !has(kind));
    }
    if (rest.empty()) return;
    ImGui::SameLine(0, spacing);
    // Lights the drop-down when a kind inside it is on, since that filter would otherwise be at
    // work with no lit switch in the row.
    const bool anyOn = std::any_of(rest.begin(), rest.end(), [&](const std::string& k) { return desk_.logKinds.count(k) > 0; });
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8 * scale_, 4 * scale_));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, anyOn ? Theme::Accent() : ImGui::GetColorU32(ImGuiCol_Button));
    ImGui::PushStyleColor(ImGuiCol_Text, anyOn ? IM_COL32_WHITE : Theme::Text());
    ImGui::SetNextItemWidth(widthOf(more) + height);
    const bool opened = ImGui::BeginCombo("##morekinds", more.c_str());
    ImGui::PopStyleColor(2);
    if (opened) {
        for (const std::string& kind : rest) {
            ImGui::PushStyleColor(ImGuiCol_Text, has(kind) ? Theme::Text() : Theme::MutedText());
            // The popup stays open on a click, so several kinds can be switched in one go.
            if (ImGui::Selectable(kind.c_str(), desk_.logKinds.count(kind) > 0, ImGuiSelectableFlags_DontClosePopups)) flip(kind);
            ImGui::PopStyleColor();
            drawn_.logKinds.push_back({kind, {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()}});
        }
        ImGui::EndCombo();
    }
    drawn_.logMoreKinds = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    ImGui::PopStyleVar();
}

// The order matters: the day is chosen before its text is read, and the filters are drawn before
// the lines are filtered, so input shows in the same frame. The search box and the text area take
// their positions from drawn_.logDay, which must be recorded first. GameUIManager::Instance must
// be set.
void ScreenRenderer::DrawLogDock(bool input)
{
    GameUIManager& ui = *GameUIManager::Instance;
    BeginDock("##logdock", logRect_, input, Theme::ScreenBackground());
    const float width = logRect_.max.x - logRect_.min.x;

    // The top edge: drag to make the dock taller or shorter.
    const float grip = std::max(4.0f, std::round(6 * scale_));
    ImGui::SetCursorScreenPos(logRect_.min);
    ImGui::InvisibleButton("##splitter", ImVec2(width, grip));
    if (ImGui::IsItemActive() && ImGui::IsMouseDragging(ImGuiMouseButton_Left, 0.0f))
        desk_.logHeight = logRect_.max.y - logRect_.min.y - ImGui::GetIO().MouseDelta.y;
    if (ImGui::IsItemHovered() || ImGui::IsItemActive()) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeNS);
    drawn_.logSplitter = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(ImVec2(logRect_.min.x, logRect_.min.y + grip / 2 - 1), ImVec2(logRect_.max.x, logRect_.min.y + grip / 2),
                      Theme::Border());
    ImGui::SetCursorScreenPos(ImVec2(logRect_.min.x + 8 * scale_, logRect_.min.y + grip + 2 * scale_));

    // Today or an earlier day of the history.
    if (desk_.logDay > static_cast<int>(ui.日志历史.size())) desk_.logDay = 0;
    // Day 0 is the current log and day n is entry n - 1 of the history, so the index has to be
    // brought into range before this is called. An earlier day is named by its first line without
    // marks.
    auto dayName = [&](int day) {
        if (day == 0) return std::string("今天");
        const std::string& text = ui.日志历史[day - 1];
        return StripRichText(text.substr(0, text.find_first_of("\r\n")));
    };
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8 * scale_, 4 * scale_));
    ImGui::SetNextItemWidth(std::round(190 * scale_));
    if (ImGui::BeginCombo("##day", dayName(desk_.logDay).c_str())) {
        for (int day = 0; day <= static_cast<int>(ui.日志历史.size()); ++day) {
            // Two days may have the same first line; the pushed day number keeps their entries'
            // ids apart.
            ImGui::PushID(day);
            if (ImGui::Selectable(dayName(day).c_str(), day == desk_.logDay)) desk_.logDay = day;
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    drawn_.logDay = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    const std::string& source = desk_.logDay == 0 ? ui.游戏界面_日志内容显示->text : ui.日志历史[desk_.logDay - 1];
    // Compared by content, so both another day and a line added to the current one are noticed,
    // and the log is split again only then.
    const bool newText = source != desk_.logSource;
    if (newText) {
        desk_.logSource = source;
        desk_.logLines = SplitLog(source);
    }
    const std::vector<LogLine>& lines = desk_.logLines;

    // The search box at the right end, the kind switches between.
    const float searchWidth = std::round(200 * scale_);
    const float searchX = logRect_.max.x - 8 * scale_ - searchWidth;
    // Keeps switches that reach too far right from being drawn over the search box or taking its
    // clicks.
    ImGui::PushClipRect(ImVec2(logRect_.min.x, logRect_.min.y), ImVec2(searchX - 8 * scale_, logRect_.max.y), true);
    const ImVec2 filtersStart = ImGui::GetCursorScreenPos();
    ImGui::PushItemWidth(searchX - filtersStart.x);
    DrawLogFilters(lines);
    ImGui::PopItemWidth();
    ImGui::PopClipRect();
    ImGui::SameLine();
    ImGui::SetCursorScreenPos(ImVec2(searchX, drawn_.logDay.min.y));
    ImGui::SetNextItemWidth(searchWidth);
    const std::string hint = HasIcon(icon::kSearch) ? Utf8(icon::kSearch) + " 搜索" : std::string("搜索");
    ImGui::InputTextWithHint("##search", hint.c_str(), &desk_.logSearch);
    drawn_.logSearch = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    ImGui::PopStyleVar();

    // The lines shown, rebuilt when the day's text or the filter changed.
    bool grown = false;
    // grown is also set by a changed filter or search, so the view then stays at the end if it was
    // there, just as for new lines.
    if (newText || desk_.logKinds != desk_.logShownKinds || desk_.logSearch != desk_.logShownSearch) {
        desk_.logShownKinds = desk_.logKinds;
        desk_.logShownSearch = desk_.logSearch;
        desk_.logShown = FilterLog(lines, desk_.logKinds, desk_.logSearch);
        grown = true;
    }
    const ImGuiStyle& style = ImGui::GetStyle();
    ImGui::SetCursorScreenPos(ImVec2(logRect_.min.x + 8 * scale_, drawn_.logDay.max.y + 6 * scale_));
    // The floor of one text line matters in a very low dock: BeginChild reads a zero or negative
    // size as "fill what is left", not as nothing.
    const ImVec2 textSize(width - 16 * scale_, std::max(bodySize_, logRect_.max.y - ImGui::GetCursorScreenPos().y - 8 * scale_));
    ImGui::BeginChild("##logtext", textSize, true);
    // The scrollbar's width is taken off even when no bar shows, so the lines do not wrap anew
    // when one appears.
    const float inner = std::max(1.0f, textSize.x - 2 * style.WindowPadding.x - style.ScrollbarSize);
    const RichLayout& layout = texts_.Get(&desk_.logShown, desk_.logShown, body_, bodySize_, inner);
    DrawRichLayout(ImGui::GetWindowDrawList(), body_, bodySize_, ImGui::GetCursorScreenPos(), layout, Theme::Text());
    // Drawing through the draw list does not advance the cursor. This item gives the child its
    // scrollable height and puts the cursor at the end of the text, where the scroll below aims.
    ImGui::Dummy(ImVec2(inner, layout.size.y));
    // New lines are followed while the player has not scrolled up.
    if (grown && ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 2 * bodySize_) ImGui::SetScrollHereY(1.0f);
    ImGui::EndChild();
    drawn_.logText = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    // One child window stands for both the model's log text and its scrollbar, so both widgets get
    // the same rectangle.
    drawn_.widgets[ui.游戏界面_日志内容显示] = drawn_.logText;
    drawn_.widgets[ui.游戏界面_日志滑动条] = drawn_.logText;
    ImGui::End();
}

} // namespace qm::sdl
