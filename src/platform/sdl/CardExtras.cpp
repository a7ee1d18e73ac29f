// What the window adds of its own below a card's widgets.
#include "platform/sdl/ChartViews.h"
#include "platform/sdl/ScreenRenderer.h"

#include "clock/GameUIManager.h"
#include "platform/sdl/Theme.h"
#include "save/CunDangManager.h"

#include <imgui_internal.h>

#include <functional>

namespace qm::sdl {

namespace {
// Panel names are matched as plain text, the first two whole and the third as a prefix before a
// slot number. Renaming a panel without changing these drops its extras with no error.
constexpr const char* kEnterpriseScreen = "GroupManager.企业界面";
constexpr const char* kSaveScreen = "CunDangManager.存档界面";
constexpr const char* kSlotAreaPrefix = "CunDangManager.写档_档位";
constexpr const char* kCurrentSlot = "当前档位";

// Goes depth first through nested panels, whether or not they are shown.
void ForEachField(ui::Panel& panel, const std::function<void(ui::InputField&)>& fn)
{
    for (const auto& child : panel.Children()) {
        if (child->Kind() == ui::WidgetKind::InputField) fn(static_cast<ui::InputField&>(*child));
        if (child->Kind() == ui::WidgetKind::Panel) ForEachField(static_cast<ui::Panel&>(*child), fn);
    }
}
} // namespace

void ScreenRenderer::DrawCardExtras(const ui::Panel& panel)
{
    if (panel.Name() != kEnterpriseScreen) return;
    ImGui::Spacing();
    for (ChartResult& chart : DrawFinanceHistory(ImGui::GetContentRegionAvail().x, 170 * scale_))
        drawn_.charts.push_back(std::move(chart));
}

// Frames the area of the current slot. It reads the rectangle of the last ImGui item, so it must
// be called right after the area is drawn.
void ScreenRenderer::DrawAreaExtras(const ui::Panel& area)
{
    const std::string& name = area.Name();
    const std::string prefix = kSlotAreaPrefix;
    if (!CunDangManager::Instance || name.rfind(prefix, 0) != 0) return;
    // Compares the whole remainder, so slot 1 does not match an area whose name ends in 12.
    if (name.substr(prefix.size()) != std::to_string(CunDangManager::Instance->操作档号)) return;
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->AddRect(ImVec2(min.x - 2, min.y - 2), ImVec2(max.x + 2, max.y + 2), Theme::Accent(), ImGui::GetStyle().FrameRounding,
                0, std::max(1.5f, 2 * scale_));
    const ImVec2 size = ImGui::CalcTextSize(kCurrentSlot);
    // Half the label's height lies above the area's top edge, so it straddles the frame.
    const ImVec2 at(max.x - size.x - 6 * scale_, min.y - size.y * 0.5f);
    dl->AddRectFilled(ImVec2(at.x - 4 * scale_, at.y), ImVec2(at.x + size.x + 4 * scale_, at.y + size.y), Theme::Accent(),
                      ImGui::GetStyle().FrameRounding);
    dl->AddText(at, IM_COL32_WHITE, kCurrentSlot);
    drawn_.controls[kCurrentSlot] = {at, ImVec2(at.x + size.x, at.y + size.y)};
}

// Only notices count here; an open dialog does not make it true.
bool ScreenRenderer::WaitsForNotice(const ui::Panel& panel) const
{
    return panel.Name() == kSaveScreen && !screen_.Canvas().Notices().empty();
}

void ScreenRenderer::ClearFieldsOnNewSession()
{
    const GameUIManager* ui = GameUIManager::Instance;
    if (!ui) return;
    const std::pair<uint64_t, uint64_t> shown{ui->游戏主界面->Shown() ? ui->游戏主界面->ShownOrder() : 0,
                                              ui->开始界面->Shown() ? ui->开始界面->ShownOrder() : 0};
    const bool first = sessionShown_ == std::pair<uint64_t, uint64_t>{0, 0};
    // A panel counts as newly shown when its order is nonzero and differs from the stored one, so
    // hiding a panel clears nothing: {5, 0} to {5, 8} clears the fields, {5, 8} to {5, 0} does
    // not.
    const bool changed = (shown.first != 0 && shown.first != sessionShown_.first) ||
                         (shown.second != 0 && shown.second != sessionShown_.second);
    sessionShown_ = shown;
    if (first || !changed) return;
    for (const auto& panel : screen_.Panels()) ForEachField(*panel, [](ui::InputField& field) { field.text.clear(); });
    editing_ = nullptr;
    // ImGui keeps its own copy of the text in an active field and could write the old text back if
    // the field stayed active.
    ImGui::ClearActiveID();
}

} // namespace qm::sdl
