// The desktop layout's sidebar: every entry of the management menu and of the main menu,
// then the main screen's own shortcuts, each with its icon and name; one click opens a
// screen (or brings it forward when it is open).
#include "platform/sdl/ScreenRenderer.h"

#include "clock/GameUIManager.h"
#include "core/RichText.h"
#include "platform/sdl/Icons.h"
#include "platform/sdl/Theme.h"

#include <imgui_internal.h>

#include <algorithm>
#include <cmath>

namespace qm::sdl {

namespace {

// Borrowed pointers into the panels, collected afresh for each use and not kept between frames.
struct SidebarSection {
    const ui::Panel* menu;   // null: the main screen's navigation bar
    std::vector<ui::Button*> entries;
};

// Looks at direct children only and keeps their order. The kind test is what makes the static_cast
// valid.
std::vector<ui::Button*> VisibleButtons(const ui::Panel& panel)
{
    std::vector<ui::Button*> out;
    for (const auto& child : panel.Children())
        if (child->visible && child->Kind() == ui::WidgetKind::Button) out.push_back(static_cast<ui::Button*>(child.get()));
    return out;
}

// A menu the registry does not know is left out, while the navigation section is added even when
// it has no entries. SidebarWidth and DrawSidebar both go through here, so the width is measured
// on the same captions that are drawn.
std::vector<SidebarSection> Sections(const Registry& registry)
{
    std::vector<SidebarSection> out;
    for (const char* name : {"GuanLiManager.管理界面", "PlayerManager.管理界面"})
        if (const auto* menu = registry.Find<ui::Panel>(name)) out.push_back({menu, VisibleButtons(*menu)});
    // The navigation bar's shortcuts (the menus as cards too, as in the narrow layout).
    out.push_back({nullptr, VisibleButtons(*GameUIManager::Instance->游戏主界面_导航)});
    return out;
}

} // namespace

// Widest caption plus the icon column and 40 scaled pixels, held between 120 and 240 scaled
// pixels. At scale 1 with a body size of 16 and a widest caption of 100: 100 + 25.6 + 40 = 165.6,
// rounded to 166.
float ScreenRenderer::SidebarWidth()
{
    float widest = 0;
    for (const SidebarSection& section : Sections(registry_))
        for (const ui::Button* b : section.entries)
            widest = std::max(widest, ImGui::CalcTextSize(StripRichText(b->caption).c_str()).x);
    const float icon = 1.6f * bodySize_;
    return std::round(std::clamp(widest + icon + 40 * scale_, 120 * scale_, 240 * scale_));
}

void ScreenRenderer::DrawSidebarEntry(ui::Button& button, float width)
{
    // Each entry uses the same "##entry" label, so the button's address is what keeps their ImGui
    // ids apart.
    ImGui::PushID(&button);
    const ui::Panel* opens = PanelToggledBy(button.handler);
    const bool open = opens && opens->Shown();
    const float height = std::round(bodySize_ + 9 * scale_);
    const ImVec2 min = ImGui::GetCursorScreenPos();
    // The selectable has no visible label and comes first; icon and caption are then painted over
    // its highlight.
    if (ImGui::Selectable("##entry", open, 0, ImVec2(width, height))) OpenScreen(button.handler, &button);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const float padX = 8 * scale_, top = min.y + (height - bodySize_) / 2;
    const uint32_t icon = IconForButton(button);
    if (HasIcon(icon)) {
        const std::string glyph = Utf8(icon);
        const float glyphWidth = body_->CalcTextSizeA(bodySize_, FLT_MAX, 0, glyph.c_str()).x;
        // The glyph is centred in a slot 1.2 body sizes wide, and the caption starts at 1.6, so
        // captions line up whether or not an entry has an icon.
        dl->AddText(body_, bodySize_, ImVec2(min.x + padX + (1.2f * bodySize_ - glyphWidth) / 2, top), Theme::Accent(),
                    glyph.c_str());
    }
    const std::string caption = StripRichText(button.caption);
    dl->AddText(body_, bodySize_, ImVec2(min.x + padX + 1.6f * bodySize_, top), Theme::Text(), caption.c_str());
    Mark(button);
    drawn_.sidebarEntries.push_back({button.handler, {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()}});
    ImGui::PopID();
}

void ScreenRenderer::DrawSidebar(bool input)
{
    BeginDock("##sidebar", sidebarRect_, input, Theme::ScreenBackground(), true);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Tightens the vertical gap for the entries only; it is popped before the remaining widgets,
    // which use the normal spacing.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 2 * scale_));
    const float width = ImGui::GetContentRegionAvail().x;
    for (const SidebarSection& section : Sections(registry_)) {
        // Skipped before the heading is drawn, so no title or rule stands over an empty section.
        if (section.entries.empty()) continue;
        if (section.menu) {   // the menu's own title
            ImGui::Dummy(ImVec2(width, 4 * scale_));
            const std::string title = StripRichText(section.menu->title);
            const ImVec2 pos = ImGui::GetCursorScreenPos();
            // Text put on the draw list does not move the cursor; the Dummy after it reserves the
            // line.
            dl->AddText(body_, bodySize_ * 0.9f, ImVec2(pos.x + 8 * scale_, pos.y), Theme::MutedText(), title.c_str());
            ImGui::Dummy(ImVec2(width, bodySize_));
        } else {
            ImGui::Dummy(ImVec2(width, 4 * scale_));
            const ImVec2 pos = ImGui::GetCursorScreenPos();
            // The rule is at least one pixel thick: a scale of 0.4 rounds to 0 and would make it
            // vanish.
            dl->AddRectFilled(pos, ImVec2(pos.x + width, pos.y + std::max(1.0f, std::round(scale_))), Theme::Border());
            ImGui::Dummy(ImVec2(width, 4 * scale_));
        }
        for (ui::Button* b : section.entries) DrawSidebarEntry(*b, width);
    }
    ImGui::PopStyleVar();
    // What else the main screen holds (its version line) closes the column.
    GameUIManager& ui = *GameUIManager::Instance;
    for (const auto& child : ui.游戏主界面->Children()) {
        // The header is drawn by the status bar and the navigation bar's buttons are already
        // entries above; the two log widgets are left out as well.
        if (!child->visible || child.get() == header_ || child.get() == ui.游戏主界面_导航 ||
            child.get() == ui.游戏界面_日志内容显示 || child.get() == ui.游戏界面_日志滑动条)
            continue;
        ImGui::Dummy(ImVec2(width, 6 * scale_));
        DrawStackedWidget(*child, *ui.游戏主界面, nullptr, false);
    }
    // The navigation panel is not drawn as a widget of its own, so the whole sidebar is recorded
    // as its place.
    drawn_.widgets[ui.游戏主界面_导航] = sidebarRect_;
    ImGui::End();
}

} // namespace qm::sdl
