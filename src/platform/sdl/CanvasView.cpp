// The system canvas (pop-ups, notices, confirmation dialogs) and the stand-in advertisements.
#include "platform/sdl/ScreenRenderer.h"

#include "platform/sdl/Icons.h"
#include "platform/sdl/StandInAds.h"
#include "platform/sdl/Theme.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace qm::sdl {

namespace {

// The largest width of a canvas window before scale_ is applied; BeginCanvasWindow goes below it
// when the canvas area is narrower.
constexpr float kCanvasWidth = 480;
constexpr float kPopupShowSeconds = 0.18f;
constexpr float kPopupFadeSeconds = 0.3f;

// A key for a notice's or dialog's button that outlives moves of the canvas's lists.
const void* CanvasKey(uint64_t id, int button) { return reinterpret_cast<const void*>(static_cast<uintptr_t>(id) * 4 + button); }

// Cubic ease-out for t from 0 to 1: it moves quickly at first and settles slowly. At t = 0.5 it
// gives 1 - 0.125 = 0.875.
float EaseOut(float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }

} // namespace

// Sets canvasOrigin_, canvasSize_ and canvasBelowCard_, which BeginCanvasWindow and DrawCanvasBody
// read, so DrawCanvas calls it before the first window. It starts from the widest area and narrows
// it where a card is in the way.
void ScreenRenderer::PlaceCanvas()
{
    // Below the topmost card when it moved up to make room; over the log beside the cards in
    // the wide layout; else in the middle of the window.
    canvasBelowCard_ = false;
    canvasOrigin_ = ImVec2(0, origin_.y);
    canvasSize_ = ImVec2(viewport_.x, size_.y);
    if (desktop_) {
        canvasOrigin_ = workRect_.min;
        canvasSize_ = ImVec2(workRect_.max.x - workRect_.min.x, workRect_.max.y - workRect_.min.y);
    }
    // With no topmost card, a full-screen one, or one without a rectangle in drawn_, the area
    // chosen so far stands.
    if (!topmost_ || topmost_->fullScreen) return;
    auto card = drawn_.widgets.find(topmost_);
    if (card == drawn_.widgets.end()) return;
    if (desktop_) {
        // Beside the front card, on the side with more room, when the canvas fits there.
        const float right = workRect_.max.x - card->second.max.x, left = card->second.min.x - workRect_.min.x;
        // The window's width plus a margin of 16 units on either side. At scale 1 in a roomy work
        // area that is 480 + 32 = 512: gaps of 300 on the left and 600 on the right put the canvas
        // on the right, while gaps of 400 and 500 leave it over the whole work area.
        const float needed = std::min(kCanvasWidth * scale_, canvasSize_.x) + 32 * scale_;
        if (std::max(left, right) >= needed) {
            canvasOrigin_.x = right >= left ? card->second.max.x : workRect_.min.x;
            canvasSize_.x = std::max(left, right);
        }
        return;
    }
    if (wide_) {
        canvasOrigin_ = screenOrigin_;
        canvasSize_ = screenSize_;
        return;
    }
    canvasBelowCard_ = true;
    canvasOrigin_ = ImVec2(origin_.x, card->second.max.y);
    // What remains between the card's lower edge and the bottom of the area, held at 1 or more
    // when the card reaches that far down.
    canvasSize_ = ImVec2(size_.x, std::max(1.0f, origin_.y + size_.y - card->second.max.y));
}

void ScreenRenderer::DrawCanvas()
{
    // Notices and dialogs share one stack, newest on top. A question is modal: the newest
    // dialog alone takes input, above a layer that holds every other click.
    const auto& canvas = screen_.Canvas();
    // Exactly one of the two pointers is set. They point at elements of the canvas's lists, which
    // must not change while entries is in use; the buttons therefore hand their actions to Defer
    // instead of closing anything here.
    struct Entry {
        uint64_t id;
        const ui::SystemCanvas::Notice* notice;
        const ui::SystemCanvas::Dialog* dialog;
    };
    std::vector<Entry> entries;
    for (const auto& n : canvas.Notices()) entries.push_back({n.id, &n, nullptr});
    for (const auto& d : canvas.Dialogs()) entries.push_back({d.id, nullptr, &d});
    if (entries.empty()) return;
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.id < b.id; });
    // Zero stands for no open dialog, so this relies on dialog ids being nonzero.
    const uint64_t question = canvas.Dialogs().empty() ? 0 : canvas.Dialogs().back().id;
    if (question) {   // drawn last, above the blocker
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.id == question; });
        // Moves the question to the end and keeps the others in order: ids 3, 5, 7 with question 5
        // become 3, 7, 5.
        std::rotate(it, it + 1, entries.end());
    }
    PlaceCanvas();
    const bool adShowing = ads_ && ads_->Current();
    for (size_t i = 0; i < entries.size(); ++i) {
        // The downward offset starts over after six windows, so a long stack does not creep out of
        // its area: the seventh window uses step 0 again.
        const int stack = static_cast<int>(i % 6);
        const bool last = i + 1 == entries.size();
        // The dimming layer is begun just before the last entry, after the notices and older
        // dialogs it has to cover.
        if (question && last) {
            BeginLayer("##modal", ImVec2(0, 0), viewport_, false);
            ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(0, 0), viewport_, Theme::Dim());
            EndLayer();
        }
        // A showing advertisement takes input away from all canvas windows, the question included.
        const bool input = !adShowing && (question ? last : true);
        if (entries[i].notice)
            DrawNotice(*entries[i].notice, stack, input);
        else
            DrawDialog(*entries[i].dialog, stack, input);
    }
    // The last entry is the question when one is open, even if a notice has a higher id.
    const auto newest = drawn_.canvasWindows.find(entries.back().id);
    // The height the newest would take with its whole text, not squeezed under a tall card:
    // the card makes room for that much in the next frame.
    if (newest != drawn_.canvasWindows.end())
        canvasHeight_ = std::max(newest->second.max.y - newest->second.min.y, canvasNatural_[newest->first]);
    // Heights are kept only for windows in drawn_.canvasWindows, so the map does not grow with
    // each id that was ever shown.
    std::erase_if(canvasNatural_, [&](const auto& kv) { return !drawn_.canvasWindows.count(kv.first); });
}

// Opens the window and leaves it current for the caller. The caller must then push exactly one ID,
// draw the contents and finish with EndCanvasWindow, which pops that ID and closes the window.
void ScreenRenderer::BeginCanvasWindow(uint64_t id, int stackIndex, bool input)
{
    // ImGui tells windows apart by name, so the id gives each its own state. The prefix takes 8
    // characters, the number at most 20 and the terminator 1, which fits in 40.
    char name[40];
    std::snprintf(name, sizeof name, "##canvas%llu", static_cast<unsigned long long>(id));
    const float margin = 16 * scale_;
    // At scale 1 a canvas 400 wide gives 400 - 32 = 368, and one 1000 wide is held at 480.
    const float width = std::max(1.0f, std::min(canvasSize_.x - 2 * margin, kCanvasWidth * scale_));
    const float offset = stackIndex * 14 * scale_;   // a later window sits a little lower, so both show
    const float centreX = canvasOrigin_.x + canvasSize_.x / 2;
    // Below a card the pivot is the window's top centre, so it hangs from the card and grows
    // downwards. Elsewhere the pivot is the window's own centre, placed at 45% of the height,
    // slightly above the middle.
    if (canvasBelowCard_)
        ImGui::SetNextWindowPos(ImVec2(centreX, canvasOrigin_.y + margin / 2 + offset), ImGuiCond_Always, ImVec2(0.5f, 0));
    else
        ImGui::SetNextWindowPos(ImVec2(centreX, canvasOrigin_.y + canvasSize_.y * 0.45f + offset), ImGuiCond_Always,
                                ImVec2(0.5f, 0.5f));
    const float maxHeight = canvasBelowCard_ ? canvasSize_.y - margin : canvasSize_.y - 2 * margin;
    // Equal minimum and maximum widths fix the width, while the auto-resize flag lets the height
    // follow the contents up to maxHeight.
    ImGui::SetNextWindowSizeConstraints(ImVec2(width, 0), ImVec2(width, std::max(1.0f, maxHeight)));
    ImGui::PushStyleColor(ImGuiCol_WindowBg, Theme::CardBackground());
    ImGui::PushStyleColor(ImGuiCol_Border, Theme::Accent());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, std::max(1.0f, 1.5f * scale_));
    ImGuiWindowFlags flags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
                             ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
                             ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoBringToFrontOnFocus;
    if (!input) flags |= ImGuiWindowFlags_NoInputs;
    ImGui::Begin(name, nullptr, flags);
    // Begin has already used the border size and both colours, so popping them here keeps them
    // from reaching the child window and other contents.
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(2);
    layers_.push_back(ImGui::GetCurrentWindow());
}

// Must run while the window is still current, because the position, size and cursor calls all
// refer to the current window until End.
void ScreenRenderer::EndCanvasWindow(uint64_t id)
{
    drawn_.canvasWindows[id] = {ImGui::GetWindowPos(), ImVec2(ImGui::GetWindowPos().x + ImGui::GetWindowWidth(),
                                                              ImGui::GetWindowPos().y + ImGui::GetWindowHeight())};
    // With its body's whole text and every button, however little room it had.
    const float content = ImGui::GetCursorPosY() - ImGui::GetStyle().ItemSpacing.y + ImGui::GetStyle().WindowPadding.y;
    // Adds back what DrawCanvasBody cut from the body: contents 280 high with a shortfall of 100
    // count as 380. The shortfall is then zeroed so that it is not counted for another window.
    canvasNatural_[id] = content + bodyShortfall_;
    bodyShortfall_ = 0;
    ImGui::PopID();
    ImGui::End();
}

void ScreenRenderer::DrawCanvasBody(uint64_t id, const std::string& text)
{
    // The body scrolls when it is long; it opens at the top.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float width = ImGui::GetContentRegionAvail().x;
    // Room for the scrollbar is set aside even when there is none, so the text does not wrap anew
    // when the bar appears.
    const float inner = std::max(1.0f, width - 2 * style.WindowPadding.x - style.ScrollbarSize);
    // The key depends on the id alone, so it survives moves of the canvas's lists. Being odd, it
    // cannot equal the address of an aligned object such as the text widget DrawButtonRow uses as
    // its key.
    const RichLayout& layout = texts_.Get(reinterpret_cast<const void*>(static_cast<uintptr_t>(id) * 2 + 1), text, body_,
                                          bodySize_, inner);
    // An estimate of the height left for the body once two rows of button height, a heading, the
    // paddings and a gap are taken off.
    const float room = canvasSize_.y - 2 * FrameHeight() - 4 * style.WindowPadding.y - headingSize_ - 16 * scale_;
    const float natural = std::min(viewport_.y * 0.5f, layout.size.y + 2 * style.WindowPadding.y);
    // A short text keeps its natural height, and a long one is cut to room but not below three
    // text lines. With a viewport 800 high, a text needing 500 has natural 400; a room of 250 then
    // gives height 250 and a shortfall of 150. With bodySize_ 20 and a room of 30, the floor of 60
    // applies.
    const float height = std::min(std::max(room, 3 * bodySize_), natural);
    bodyShortfall_ = natural - height;
    ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(0xF7, 0xF9, 0xFC, 0xFF));
    ImGui::BeginChild("body", ImVec2(width, std::max(height, 1.0f)), true);
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    DrawRichLayout(ImGui::GetWindowDrawList(), body_, bodySize_, pos, layout, Theme::Text());
    // DrawRichLayout paints straight into the draw list, so this item tells ImGui how tall the
    // contents are; without it the child would have nothing to scroll.
    ImGui::Dummy(ImVec2(inner, layout.size.y));
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

void ScreenRenderer::DrawNotice(const ui::SystemCanvas::Notice& notice, int stackIndex, bool input)
{
    BeginCanvasWindow(notice.id, stackIndex, input);
    ImGui::PushID(static_cast<int>(notice.id));
    const std::string title = WithIcon(icon::kNotice, notice.title);
    DrawRich(&notice.title, title, ImGui::GetContentRegionAvail().x, true, false);
    DrawCanvasBody(notice.id, notice.body);
    // The deferred action captures the id by value, since the notice itself may be gone when it
    // runs.
    const uint64_t id = notice.id;
    // CanvasKey gives each id four slots, so button numbers must stay from 0 to 3: id 5 owns 20 to
    // 23. The notice uses 1 and the dialog 2 and 3. A width of -FLT_MIN stretches the button to
    // the right edge.
    if (TakesClick(CanvasKey(notice.id, 1), ImGui::Button("关闭##notice", ImVec2(-FLT_MIN, FrameHeight()))))
        Defer([this, id] { screen_.Canvas().CloseNotice(id); });
    // A notice has one button, and it is recorded among the confirm buttons.
    drawn_.confirmButtons[id] = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    EndCanvasWindow(id);
}

void ScreenRenderer::DrawDialog(const ui::SystemCanvas::Dialog& dialog, int stackIndex, bool input)
{
    BeginCanvasWindow(dialog.id, stackIndex, input);
    ImGui::PushID(static_cast<int>(dialog.id));
    DrawCanvasBody(dialog.id, WithIcon(icon::kQuestion, dialog.question));
    const uint64_t id = dialog.id;
    // Two equal buttons with one spacing between them: 408 wide with a spacing of 8 gives 200
    // each.
    const float half = (ImGui::GetContentRegionAvail().x - ImGui::GetStyle().ItemSpacing.x) / 2;
    if (TakesClick(CanvasKey(dialog.id, 2), ImGui::Button("取消##dialog", ImVec2(std::max(half, 1.0f), FrameHeight()))))
        Defer([this, id] { screen_.Canvas().Cancel(id); });
    // The item rectangle belongs to the last item drawn, so it has to be read before the confirm
    // button is added.
    drawn_.cancelButtons[id] = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    ImGui::SameLine();
    ImGui::PushStyleColor(ImGuiCol_Button, Theme::Accent());
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(0x3C, 0x7F, 0xD6, 0xFF));
    ImGui::PushStyleColor(ImGuiCol_ButtonActive, IM_COL32(0x24, 0x5C, 0xA8, 0xFF));
    ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32_WHITE);
    if (TakesClick(CanvasKey(dialog.id, 3), ImGui::Button("确定##dialog", ImVec2(std::max(half, 1.0f), FrameHeight()))))
        Defer([this, id] { screen_.Canvas().Confirm(id); });
    ImGui::PopStyleColor(4);
    drawn_.confirmButtons[id] = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    EndCanvasWindow(id);
}

void ScreenRenderer::DrawPopups()
{
    // Toasts above everything, stacked downwards from the middle of the screen; each slides
    // up and fades in when it appears and fades out at the end of its life.
    ImDrawList* dl = ImGui::GetForegroundDrawList();
    const float padX = 16 * scale_, padY = 10 * scale_;
    const float maxWidth = std::max(1.0f, size_.x * 0.8f);
    float y = origin_.y + size_.y * 0.38f;
    for (const auto& popup : screen_.Canvas().Popups()) {
        // Halfway through the show time, at age 0.09, shown is 0.875, so at scale 1 the toast is
        // still 0.125 * 14 = 1.75 below its resting place.
        const float shown = EaseOut(std::clamp(popup.age / kPopupShowSeconds, 0.0f, 1.0f));
        // Stays at 1 until the last 0.3 seconds of the lifetime, then falls evenly to 0; with 0.15
        // seconds left it is 0.5.
        const float fading = std::clamp((ui::SystemCanvas::kPopupLifetime - popup.age) / kPopupFadeSeconds, 0.0f, 1.0f);
        const float alpha = shown * fading;
        const RichLayout layout = LayoutRichText(WithIcon(IconForPopup(popup.text), popup.text), body_, bodySize_,
                                                 maxWidth - 2 * padX);
        const ImVec2 box(layout.size.x + 2 * padX, layout.size.y + 2 * padY);
        const float slide = (1 - shown) * 14 * scale_;
        const ImVec2 min(origin_.x + (size_.x - box.x) / 2, y + slide);
        const ImVec2 max(min.x + box.x, min.y + box.y);
        // Multiplies the colour's own alpha instead of replacing it, so the faint shadow stays
        // fainter than the box throughout the fade.
        const auto withAlpha = [alpha](ImU32 c) {
            ImVec4 v = ImGui::ColorConvertU32ToFloat4(c);
            v.w *= alpha;
            return ImGui::ColorConvertFloat4ToU32(v);
        };
        const float rounding = 10 * scale_;
        dl->AddRectFilled(ImVec2(min.x + 2 * scale_, min.y + 3 * scale_), ImVec2(max.x + 2 * scale_, max.y + 3 * scale_),
                          withAlpha(IM_COL32(0, 0, 0, 0x30)), rounding);
        dl->AddRectFilled(min, max, withAlpha(IM_COL32(0xFF, 0xFF, 0xFF, 0xF8)), rounding);
        dl->AddRect(min, max, withAlpha(Theme::Border()), rounding);
        DrawRichLayout(dl, body_, bodySize_, ImVec2(min.x + padX, min.y + padY), layout, Theme::Text(), alpha);
        drawn_.popups[popup.id] = {min, max};
        // Leaves slide out of the step, so a toast that is still moving does not push those below
        // it about.
        y += box.y + 8 * scale_;
    }
}

void ScreenRenderer::DrawBanner(ImVec2 pos, ImVec2 size)
{
    BeginLayer("##banner", pos, size, true);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(pos, ImVec2(pos.x + size.x, pos.y + size.y), IM_COL32(0xFF, 0xF4, 0xD6, 0xFF));
    dl->AddRectFilled(pos, ImVec2(pos.x + size.x, pos.y + 1), Theme::Border());
    const float side = std::min(size.y * 0.8f, FrameHeight());
    dl->AddText(body_, bodySize_, ImVec2(pos.x + 12 * scale_, pos.y + (size.y - bodySize_) / 2), Theme::MutedText(), "广告");
    ImGui::SetCursorScreenPos(ImVec2(pos.x + size.x - side - 8 * scale_, pos.y + (size.y - side) / 2));
    // ImGui shows only what stands before the ## and uses the rest for the button's identity, so
    // the icon and the plain sign can stand in for each other.
    const std::string close = (HasIcon(icon::kClose) ? Utf8(icon::kClose) : std::string("×")) + "##banner";
    // The button comes first in the condition so that it is drawn even when ads_ is null.
    if (ImGui::Button(close.c_str(), ImVec2(side, side)) && ads_) Defer([this] { ads_->CloseBanner(); });
    drawn_.bannerClose = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    EndLayer();
}

// The caller must make sure that ads_ is set and Current() is not null, since both are
// dereferenced straight away.
void ScreenRenderer::DrawFullScreenAd()
{
    const StandInAds::Showing& ad = *ads_->Current();
    BeginLayer("##advertisement", ImVec2(0, 0), viewport_, false);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRectFilled(ImVec2(0, 0), viewport_, IM_COL32(0x14, 0x1B, 0x26, 0xF0));

    const float width = std::min(viewport_.x * 0.85f, 440 * scale_);
    const float pad = 16 * scale_;
    // The card's height is known only after its contents are laid out. The contents therefore go
    // into channel 1 first and the background into channel 0 later, and Merge puts channel 0
    // underneath.
    ImDrawListSplitter splitter;
    splitter.Split(dl, 2);
    splitter.SetCurrentChannel(dl, 1);
    ImGui::SetCursorScreenPos(ImVec2((viewport_.x - width) / 2 + pad, viewport_.y * 0.3f + pad));
    ImGui::BeginGroup();
    const float inner = width - 2 * pad;
    DrawRich("ad.title", "广告", inner, true, true);
    DrawRich("ad.body", "这是一段广告。", inner, false, true);
    std::string status;
    // The seconds are rounded up, so 0.2 seconds left still reads as 1 and the countdown does not
    // show 0 while time remains.
    if (ad.remaining > 0)
        status = "剩余 " + std::to_string(static_cast<int>(std::ceil(ad.remaining))) + " 秒";
    else if (ad.kind == StandInAds::Kind::Rewarded)
        status = "<color=green>已获得奖励</color>";
    if (ad.kind == StandInAds::Kind::Rewarded && ad.remaining > 0) status += "\r\n观看完整广告可获得奖励";
    if (!status.empty()) DrawRich("ad.status", status, inner, false, true);
    if (ads_->CanClose()) {
        if (ImGui::Button("关闭##ad", ImVec2(inner, FrameHeight()))) Defer([this] { ads_->Close(); });
        drawn_.adClose = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    }
    ImGui::EndGroup();
    splitter.SetCurrentChannel(dl, 0);
    // EndGroup made the whole group the last item, so this rectangle spans all the contents. The
    // background adds pad around it and takes its right edge from width, not from the widest line.
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    dl->AddRectFilled(ImVec2(min.x - pad, min.y - pad), ImVec2(min.x - pad + width, max.y + pad), Theme::CardBackground(),
                      12 * scale_);
    splitter.Merge(dl);
    EndLayer();
}

} // namespace qm::sdl
