// The widgets of a panel.
#include "platform/sdl/ScreenRenderer.h"

#include "core/RichText.h"
#include "platform/sdl/ChartViews.h"
#include "platform/sdl/Theme.h"

#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include <algorithm>

namespace qm::sdl {

// Column widths for a table `avail` wide: each column as wide as its widest cell, none more
// than a share of the width; what is left over is shared in proportion, and when the
// contents do not fit, the widest columns give way first.
std::vector<float> FitColumns(std::vector<float> content, float avail)
{
    constexpr float kShare = 0.5f;
    const size_t n = content.size();
    if (n == 0) return content;
    // The half-width limit applies to the contents only, before spare room is shared out, so a
    // column can still end up wider: 300 and 50 in 600 grow to about 514 and 86.
    if (n > 1)
        for (float& w : content) w = std::min(w, avail * kShare);
    float total = 0;
    for (float w : content) total += w;
    if (total <= avail) {
        // Columns that are all empty have no proportions to keep, so they get equal widths, which
        // also avoids dividing by zero.
        const float grow = total > 0 ? avail / total : 1;
        for (float& w : content) w = total > 0 ? w * grow : avail / n;
        return content;
    }
    // Water-filling: the cap L with sum(min(w, L)) == avail.
    std::vector<float> sorted = content;
    std::sort(sorted.begin(), sorted.end());
    float below = 0, cap = avail / n;
    // Walks from the narrowest column up. A column below an equal share of the remaining width
    // keeps its size, and the rest share what is left. Contents of 100, 300 and 400 in 600 are
    // first limited to 100, 300 and 300; the share is 200, so 100 stays, then (600 - 100) / 2 =
    // 250 becomes the cap, giving 100, 250 and 250.
    for (size_t i = 0; i < n; ++i) {
        const float candidate = (avail - below) / (n - i);
        if (candidate <= sorted[i]) {
            cap = candidate;
            break;
        }
        below += sorted[i];
    }
    for (float& w : content) w = std::min(w, cap);
    return content;
}

void ScreenRenderer::DrawButton(ui::Button& button, ImVec2 size)
{
    // The button's address serves as ID scope, so buttons with equal captions on one screen stay
    // separate; the "##button" suffix keeps the ID from being empty when the caption is.
    ImGui::PushID(&button);
    const std::string label = ButtonLabel(button) + "##button";
    // One the rules will refuse looks faded; it still takes the click, and hovering says why.
    const bool refused = !ButtonRefusal(button).empty();
    // Multiplies the current alpha instead of replacing it, so the fade adds to one already in
    // force.
    if (refused) ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * 0.55f);
    const bool clicked = ImGui::Button(label.c_str(), size);
    if (refused) ImGui::PopStyleVar();
    if (TakesClick(&button, clicked)) {
        // The deferred call holds a bare pointer, so the button must still exist when it runs. The
        // same goes for the other widgets that defer their changes.
        ui::Button* b = &button;
        Defer([b] { b->Click(); });
    }
    if (ImGui::IsItemHovered()) Theme::Outline(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    Mark(button);
    ImGui::PopID();
}

void ScreenRenderer::DrawButtonGrid(const std::vector<ui::Button*>& buttons)
{
    // Equal-width buttons in up to four columns, each at least wide enough for the longest caption.
    const ImGuiStyle& style = ImGui::GetStyle();
    const float avail = std::max(1.0f, ImGui::GetContentRegionAvail().x);
    float widest = 120 * scale_;
    for (const ui::Button* b : buttons)
        widest = std::max(widest, ImGui::CalcTextSize(ButtonLabel(*b).c_str()).x + 2 * style.FramePadding.x);
    // N columns need N widths but only N - 1 gaps; adding one gap to the available width makes the
    // division exact. With 540 available, captions of 120 and gaps of 10, 550 / 130 gives 4
    // columns, each (540 - 30) / 4 = 127.5 wide.
    const int fit = static_cast<int>((avail + style.ItemSpacing.x) / (widest + style.ItemSpacing.x));
    const int columns = std::clamp(fit, 1, std::min<int>(4, static_cast<int>(buttons.size())));
    const float width = std::max(1.0f, (avail - style.ItemSpacing.x * (columns - 1)) / columns);
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i % columns != 0) ImGui::SameLine();
        DrawButton(*buttons[i], ImVec2(width, FrameHeight()));
    }
}

void ScreenRenderer::DrawRich(const void* key, const std::string& raw, float width, bool heading, bool centred)
{
    ImFont* font = heading ? heading_ : body_;
    const float size = heading ? headingSize_ : bodySize_;
    const RichLayout& layout = texts_.Get(key, raw, font, size, std::max(width, 1.0f));
    ImVec2 pos = ImGui::GetCursorScreenPos();
    if (centred) pos.x += std::max(0.0f, (width - layout.size.x) / 2);
    DrawRichLayout(ImGui::GetWindowDrawList(), font, size, pos, layout, Theme::Text());
    // Drawing into the draw list does not move ImGui's cursor; the dummy item reserves the space,
    // at full width even when the text is centred and narrower.
    ImGui::Dummy(ImVec2(std::max(width, 1.0f), layout.size.y));
}

void ScreenRenderer::DrawLabel(const ui::Text& text, float width, bool centred)
{
    if (text.text.empty()) {
        // An empty text takes no room but is still recorded, as a rectangle of zero size at the
        // cursor.
        drawn_.widgets[&text] = {ImGui::GetCursorScreenPos(), ImGui::GetCursorScreenPos()};
        return;
    }
    const std::string extra = ExtraDetailRows(text);
    // The conditional yields a temporary string in either case, and binding it to the reference
    // keeps it alive until the function returns.
    const std::string& raw = extra.empty() ? text.text : text.text + extra;
    // Headings are never laid out as a grid. Other texts try that first and fall back to rich text
    // when no grid comes back.
    if (!text.heading)
        if (const auto* grid = details_.Get(&text, raw, body_, bodySize_, std::max(width, 1.0f))) {
            DetailGrids::Draw(*grid, std::max(width, 1.0f), bodySize_);
            return Mark(text);
        }
    DrawRich(&text, raw, width, text.heading, centred || text.heading);
    Mark(text);
}

void ScreenRenderer::FollowScrollbar(const ui::Widget& target, float contentHeight)
{
    // The game moves a scroll bar by bumping its revision (0 shows the top, 1 the bottom).
    // The position is held for a few frames, while a grown text or panel settles its size;
    // after that the player's scrolling is written back as the bar's value.
    constexpr int kSettleFrames = 4;
    // The calls below act on ImGui's current window, so this must run between the Begin and End of
    // the area that scrolls.
    const ui::Scrollbar* bar = ScrollbarFor(target);
    if (!bar) return;
    Follow& follow = follows_[bar];
    if (follow.revision != bar->revision) {
        follow.revision = bar->revision;
        follow.framesLeft = kSettleFrames;
    }
    if (follow.framesLeft > 0) {
        --follow.framesLeft;
        // Worked out from the height just laid out, because ImGui's own maximum still reflects the
        // previous frame's contents. Contents of 900 in a window of 300 can scroll by 600, so a
        // bar value of 0.5 goes to 300.
        const float maxScroll = std::max(0.0f, contentHeight - ImGui::GetWindowHeight());
        ImGui::SetScrollY(std::clamp(bar->value, 0.0f, 1.0f) * maxScroll);
    } else if (ImGui::GetScrollMaxY() > 0) {
        // Reached only when there is something to scroll; otherwise the bar keeps its value and
        // nothing is divided by zero.
        const_cast<ui::Scrollbar*>(bar)->value = std::clamp(ImGui::GetScrollY() / ImGui::GetScrollMaxY(), 0.0f, 1.0f);
    }
}

void ScreenRenderer::DrawScrolledText(const ui::Text& text, const ui::Scrollbar* bar, float height)
{
    const ImGuiStyle& style = ImGui::GetStyle();
    const float width = ImGui::GetContentRegionAvail().x;
    ImGui::PushID(&text);
    ImGui::BeginChild("scrolled", ImVec2(width, height), true);
    // Room for the scrollbar is taken off even while none shows, so the text does not wrap anew
    // when it appears: 400 wide with padding of 14 and a bar of 14 leaves 358.
    const float inner = std::max(1.0f, width - 2 * style.WindowPadding.x - style.ScrollbarSize);
    const RichLayout& layout = texts_.Get(&text, text.text, body_, bodySize_, inner);
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    DrawRichLayout(ImGui::GetWindowDrawList(), body_, bodySize_, pos, layout, Theme::Text());
    ImGui::Dummy(ImVec2(inner, layout.size.y));
    // The padding is added because FollowScrollbar compares this height with that of the whole
    // child window.
    if (bar) FollowScrollbar(text, layout.size.y + 2 * style.WindowPadding.y);
    ImGui::EndChild();
    Mark(text);
    ImGui::PopID();
}

void ScreenRenderer::DrawInput(ui::InputField& input, float width)
{
    ImGui::PushID(&input);
    ImGui::SetNextItemWidth(width);
    // ImGui edits a copy; the field's own text changes only through the deferred Edit, which
    // carries its own copy of the value.
    std::string value = input.text;
    const std::string hint = StripRichText(input.placeholder);
    TabStop(input);
    if (ImGui::InputTextWithHint("##input", hint.c_str(), &value)) {
        ui::InputField* field = &input;
        Defer([field, value] { field->Edit(value); });
    }
    if (ImGui::IsItemActive()) {
        editing_ = &input;
        focused_ = &input;
        Theme::Outline(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
    }
    Mark(input);
    ImGui::PopID();
}

// Must be called right before the widget is submitted, since SetKeyboardFocusHere aims at the next
// item. Fields are collected in the order they are drawn.
void ScreenRenderer::TabStop(ui::Widget& field)
{
    // A window that takes no input neither adds its fields to the list nor uses up a pending focus
    // request.
    if (ImGui::GetCurrentWindow()->Flags & ImGuiWindowFlags_NoInputs) return;
    if (collectFields_) fields_.push_back(&field);
    if (focusRequest_ != &field) return;
    ImGui::SetKeyboardFocusHere();
    // A text field shows its focus by the cursor in it; other controls need ImGui's navigation
    // highlight switched on to show theirs.
    if (field.Kind() != ui::WidgetKind::InputField) ImGui::GetIO().NavVisible = true;
    focused_ = &field;
    // Cleared once served, or the field would seize the focus again on every frame.
    focusRequest_ = nullptr;
}

void ScreenRenderer::DrawDropdown(ui::Dropdown& dropdown, float width)
{
    ImGui::PushID(&dropdown);
    ImGui::SetNextItemWidth(width);
    TabStop(dropdown);
    const int count = static_cast<int>(dropdown.options.size());
    // A value outside the options, such as -1, shows an empty preview instead of reading past the
    // list.
    const std::string preview = dropdown.value >= 0 && dropdown.value < count ? StripRichText(dropdown.options[dropdown.value]) : "";
    if (ImGui::BeginCombo("##dropdown", preview.c_str(), ImGuiComboFlags_HeightLarge)) {
        for (int i = 0; i < count; ++i) {
            // The index as ID scope keeps options with the same text apart.
            ImGui::PushID(i);
            const std::string option = StripRichText(dropdown.options[i]);
            if (ImGui::Selectable(option.c_str(), i == dropdown.value, 0, ImVec2(0, FrameHeight()))) {
                ui::Dropdown* d = &dropdown;
                // Picking the option that is already chosen also calls Choose, since the
                // selectable reports the click either way.
                Defer([d, i] { d->Choose(i); });
            }
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    Mark(dropdown);
    ImGui::PopID();
}

void ScreenRenderer::DrawSlider(ui::Slider& slider, float width)
{
    ImGui::PushID(&slider);
    ImGui::SetNextItemWidth(width);
    TabStop(slider);
    float value = slider.value;
    if (slider.max > slider.min) {
        if (ImGui::SliderFloat("##slider", &value, slider.min, slider.max, "%.2f")) {
            ui::Slider* s = &slider;
            Defer([s, value] { s->Move(value); });
        }
    } else {   // a range with no room cannot be moved
        ImGui::BeginDisabled();
        // The upper end of min + 1 only gives ImGui a range it can draw; the control is disabled
        // and its result is not used.
        ImGui::SliderFloat("##slider", &value, slider.min, slider.min + 1, "%.2f");
        ImGui::EndDisabled();
    }
    Mark(slider);
    ImGui::PopID();
}

void ScreenRenderer::DrawImage(ui::Image& image, float maxWidth, float rowHeight)
{
    if (IsChartImage(image)) {
        drawn_.charts.push_back(DrawChartImage(image, maxWidth, scale_));
        return Mark(image);
    }
    if (!image.picture.empty()) {
        // A named picture is an icon the size of a line of text, centred in the row.
        const float side = bodySize_;
        const float height = std::max(rowHeight, side);
        const ImVec2 pos = ImGui::GetCursorScreenPos();
        // With an icon of 20 in a row of 44 the icon starts 12 below the row's top.
        const ImVec2 min(pos.x, pos.y + (height - side) / 2);
        DrawPicture(ImGui::GetWindowDrawList(), image.picture, min, ImVec2(min.x + side, min.y + side), Theme::Text());
        ImGui::Dummy(ImVec2(side, height));
        return Mark(image);
    }
    // The floor of 1 keeps an image without a size from causing a division by zero in the next
    // step.
    ImVec2 size(std::max(image.width, 1) * scale_, std::max(image.height, 1) * scale_);
    // Shrinks to the width with the proportions kept: 800 by 400 in 400 becomes 400 by 200.
    // Narrower images are not enlarged, and a maxWidth of 0 or less sets no limit.
    if (size.x > maxWidth && maxWidth > 0) size = ImVec2(maxWidth, size.y * maxWidth / size.x);
    if (SDL_Texture* texture = images_.Texture(image)) {
        ImGui::Image(reinterpret_cast<ImTextureID>(texture), size);
    } else {
        const ImVec2 pos = ImGui::GetCursorScreenPos();
        DrawPicture(ImGui::GetWindowDrawList(), "", pos, ImVec2(pos.x + size.x, pos.y + size.y), Theme::MutedText());
        ImGui::Dummy(size);
    }
    Mark(image);
}

} // namespace qm::sdl
