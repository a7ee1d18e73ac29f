// The desktop layout's status bar: pause, the current speed, the header's labels (date,
// company, level, funds) and the autosave setting.
#include "platform/sdl/ScreenRenderer.h"

#include "clock/TimeManager.h"
#include "company/PlayerData.h"
#include "core/RichText.h"
#include "platform/sdl/Icons.h"
#include "platform/sdl/Theme.h"

#include <imgui_internal.h>

namespace qm::sdl {

// Builds one row from left to right: pause, speed, the other visible header children in their own
// order, then the autosave entry pushed towards the right edge. The drawing order is the layout,
// since each item is placed relative to the one before.
void ScreenRenderer::DrawStatusBar(bool input)
{
    BeginDock("##statusbar", statusRect_, input, Theme::CardBackground());
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // False replaces the window's clip rectangle instead of intersecting with it, so the border
    // line can reach the bar's outer edges across the padding.
    ImGui::PushClipRect(statusRect_.min, statusRect_.max, false);
    dl->AddRectFilled(ImVec2(statusRect_.min.x, statusRect_.max.y - 1), statusRect_.max, Theme::Border());
    const float spacing = 2 * ImGui::GetStyle().ItemSpacing.x;

    // One pause button with one glyph, then one button that shows the speed running now.
    bool first = true;
    // Puts an item on the current line with a gap, except the first, which starts at the cursor;
    // SameLine there would have nothing to follow.
    auto next = [&] {
        if (!first) ImGui::SameLine(0, spacing);
        first = false;
    };
    if (ui::Button* pause = HeaderButton("控制时间流逝状态")) {
        next();
        DrawButton(*pause, ImVec2(0, FrameHeight()));
    }
    if (ui::Button* speed = HeaderButton("切换时间速度")) {
        // A quarter of the usual gap keeps speed and pause together as a pair.
        ImGui::SameLine(0, ImGui::GetStyle().ItemSpacing.x / 2);
        // Without a TimeManager the label falls back to the undoubled speed.
        const bool doubled = TimeManager::Instance && TimeManager::Instance->是否两倍速状态;
        const std::string label = WithIcon(icon::kForward, TimeManager::获取倍速名称内容(doubled)) + "##speed";
        if (ImGui::Button(label.c_str(), ImVec2(0, FrameHeight()))) DeferClick(speed);
        if (ImGui::IsItemHovered()) Theme::Outline(ImGui::GetItemRectMin(), ImGui::GetItemRectMax());
        Mark(*speed);
    }
    for (const auto& child : header_->Children()) {
        if (!child->visible) continue;
        switch (child->Kind()) {
        case ui::WidgetKind::Text: {
            auto& text = static_cast<ui::Text&>(*child);
            next();
            // The extra pixel leaves room for rounding, so a text measured at exactly this width
            // does not wrap.
            DrawFlowItem(text, RichTextWidth(text.text, body_, bodySize_) + 1);
            break;
        }
        case ui::WidgetKind::Button: {
            auto& button = static_cast<ui::Button&>(*child);
            // These two were placed above; the break leaves the switch, and the loop goes on with
            // the next child.
            if (&button == HeaderButton("控制时间流逝状态") || &button == HeaderButton("切换时间速度")) break;
            next();
            DrawButton(button, ImVec2(0, FrameHeight()));
            break;
        }
        default: drawn_.widgets[child.get()] = {};   // the pause picture: the button has the glyph
        }
    }

    // The autosave setting, in the settings' own words; a click opens the settings.
    const auto* autosave = registry_.Find<ui::Dropdown>("SheZhiManager.自动存档选择框");
    // Shown only when the settings dropdown exists and the player has a company, as both the
    // wording and the state come from there.
    if (autosave && PlayerData::Instance && PlayerData::Instance->有公司()) {
        const int state = PlayerData::Instance->获取自动存档状态();
        // A state outside the dropdown's options is shown as its number instead of indexing past
        // the end: with 3 options, state 7 reads "7".
        const std::string value = state >= 0 && state < static_cast<int>(autosave->options.size())
                                      ? StripRichText(autosave->options[state])
                                      : std::to_string(state);
        const std::string text = "自动存档:<color=blue>" + value + "</color>";
        const float width = RichTextWidth(text, body_, bodySize_) + 2 * ImGui::GetStyle().FramePadding.x;
        const float right = statusRect_.max.x - ImGui::GetStyle().WindowPadding.x - width;
        ImGui::SameLine(0, spacing);
        // Moves the entry right but never left, so it cannot cover the labels. With right at 842,
        // a cursor at 600 jumps to 842, while one at 900 stays where it is.
        if (ImGui::GetCursorScreenPos().x < right) ImGui::SetCursorScreenPos(ImVec2(right, ImGui::GetCursorScreenPos().y));
        // Remembered before the selectable, which moves the cursor; the text is painted at this
        // spot afterwards.
        const ImVec2 pos = ImGui::GetCursorScreenPos();
        if (ImGui::Selectable("##autosave", false, 0, ImVec2(width, FrameHeight())))
            OpenScreen("SheZhiManager.控制设置界面显示");
        const RichLayout& layout = texts_.Get("status.autosave", text, body_, bodySize_, width + 1);
        DrawRichLayout(dl, body_, bodySize_,
                       ImVec2(pos.x + ImGui::GetStyle().FramePadding.x, pos.y + (FrameHeight() - layout.size.y) / 2), layout,
                       Theme::Text());
    }
    ImGui::PopClipRect();
    // The header panel itself is recorded as covering the whole bar, since its children were drawn
    // here one by one.
    drawn_.widgets[header_] = statusRect_;
    ImGui::End();
}

} // namespace qm::sdl
