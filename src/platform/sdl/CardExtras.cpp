// What the window adds of its own below a card's widgets.
#include "platform/sdl/ChartViews.h"
#include "platform/sdl/ScreenRenderer.h"

namespace qm::sdl {

namespace {
constexpr const char* kEnterpriseScreen = "GroupManager.企业界面";
} // namespace

void ScreenRenderer::DrawCardExtras(const ui::Panel& panel)
{
    if (panel.Name() != kEnterpriseScreen) return;
    ImGui::Spacing();
    for (ChartResult& chart : DrawFinanceHistory(ImGui::GetContentRegionAvail().x, 170 * scale_))
        drawn_.charts.push_back(std::move(chart));
}

} // namespace qm::sdl
