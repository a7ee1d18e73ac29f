// Lists as tables: sortable headers that stay in view, filters where they matter, rows
// clipped to what is visible, cell layouts kept until the list changes.
#include "platform/sdl/ScreenRenderer.h"

#include "company/PlayerData.h"
#include "core/RichText.h"
#include "platform/sdl/Theme.h"

#include <imgui_internal.h>

#include <algorithm>

namespace qm::sdl {

namespace {

constexpr int kMaxColumns = 64;   // ImGui's table limit

std::string OwnCompanyName()
{
    const PlayerData* p = PlayerData::Instance;
    return p && p->有公司() ? p->获取企业名称(PlayerData::kPlayerEnterprise) : "";
}

} // namespace

void ScreenRenderer::DrawCell(const std::string& cell, const RichLayout& layout, float rowHeight)
{
    if (cell.empty()) return;
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const float padding = ImGui::GetStyle().CellPadding.y;
    DrawRichLayout(ImGui::GetWindowDrawList(), body_, bodySize_,
                   ImVec2(pos.x, pos.y + (rowHeight - 2 * padding - bodySize_) / 2), layout, Theme::Text());
    // A clipped cell shows its whole text while the pointer rests on it.
    const float width = ImGui::GetContentRegionAvail().x;
    if (layout.size.x <= width + 0.5f) return;
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    if (mouse.x >= pos.x && mouse.x < pos.x + width && mouse.y >= pos.y - padding && mouse.y < pos.y + rowHeight - padding &&
        ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows)) {
        ImGui::BeginTooltip();
        std::string line = cell;
        std::replace(line.begin(), line.end(), '\r', ' ');
        std::replace(line.begin(), line.end(), '\n', ' ');
        DrawRich(&cell, line, std::min(layout.size.x + 1, viewport_.x * 0.8f), false, false);
        ImGui::EndTooltip();
        drawn_.tooltip = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    }
}

void ScreenRenderer::DrawTableFilters(const ui::ListContainer& list, TableView& view, size_t shown)
{
    const ListKind kind = KindOf(list);
    if (kind == ListKind::Plain) return;
    ImGui::PushID(&list);
    TableFilter& f = view.filter;
    auto check = [this](const char* caption, bool& value) {
        CheckBox(caption, value);
        drawn_.controls[caption] = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
        ImGui::SameLine();
    };
    if (kind == ListKind::Warehouse) {
        check("只看有货", f.inStockOnly);
        check("只看在售", f.onSaleOnly);
    } else {
        check("只看本企业", f.ownOnly);
        const auto& uses = PlotUses();
        ImGui::SetNextItemWidth(std::max(ImGui::CalcTextSize(uses.front().c_str()).x + 2 * FrameHeight(), 100 * scale_));
        if (ImGui::BeginCombo("##use", uses[std::clamp(f.use, 0, static_cast<int>(uses.size()) - 1)].c_str())) {
            for (int i = 0; i < static_cast<int>(uses.size()); ++i)
                if (ImGui::Selectable(uses[i].c_str(), i == f.use)) f.use = i;
            ImGui::EndCombo();
        }
        drawn_.controls[uses.front()] = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
        ImGui::SameLine();
    }
    const std::string count = "显示 " + std::to_string(shown) + "/" + std::to_string(list.rows.size()) + " 行";
    ImGui::AlignTextToFramePadding();
    ImGui::TextDisabled("%s", count.c_str());
    ImGui::PopID();
}

void ScreenRenderer::DrawList(ui::ListContainer& list, float maxHeight)
{
    const ImGuiStyle& style = ImGui::GetStyle();
    TableView& view = tables_[&list];
    const std::string ownName = KindOf(list) == ListKind::Plots ? OwnCompanyName() : "";
    DrawTableFilters(list, view, view.Order(list, ownName).size());

    size_t columnCount = list.columns.size();
    if (columnCount == 0 && !list.rows.empty()) columnCount = list.rows.front().cells.size();
    const int columns = std::clamp(static_cast<int>(columnCount), 1, kMaxColumns);
    const float rowHeight = std::max(bodySize_ + 2 * style.CellPadding.y, 0.85f * FrameHeight());
    const float headerHeight = bodySize_ + 2 * style.CellPadding.y;
    const size_t shownRows = view.Order(list, ownName).size();
    const float contentHeight = headerHeight + rowHeight * static_cast<float>(shownRows) + 2;
    const float height = std::round(std::max(headerHeight + rowHeight, std::min(contentHeight, maxHeight)));

    // Columns fit their contents (titles with room for the sort arrow, and the first rows' cells).
    const float pad = 2 * style.CellPadding.x;
    std::vector<float> content = view.ContentWidths(list, columns, body_, bodySize_);
    for (float& w : content) w += pad + 1 + bodySize_ * 0.6f;
    float inner = ImGui::GetContentRegionAvail().x - 2;   // the outer borders
    if (contentHeight > height) inner -= style.ScrollbarSize;
    const std::vector<float> widths = FitColumns(content, std::max(inner, columns * pad + 1));

    ImGui::PushID(&list);
    const ImGuiTableFlags flags = ImGuiTableFlags_ScrollY | ImGuiTableFlags_RowBg | ImGuiTableFlags_BordersOuter |
                                  ImGuiTableFlags_BordersInnerH | ImGuiTableFlags_SizingFixedFit |
                                  ImGuiTableFlags_Sortable | ImGuiTableFlags_SortTristate;
    if (ImGui::BeginTable("##list", columns, flags, ImVec2(0, height))) {
        ImGui::TableSetupScrollFreeze(0, 1);
        for (int c = 0; c < columns; ++c) {
            const std::string title = c < static_cast<int>(list.columns.size()) ? StripRichText(list.columns[c]) : "";
            // A fixed, non-resizable column keeps the width it is given every frame. The
            // view's sort is the table's first sort when ImGui makes the table anew.
            ImGuiTableColumnFlags columnFlags = ImGuiTableColumnFlags_WidthFixed | ImGuiTableColumnFlags_NoResize;
            if (c == view.sortColumn)
                columnFlags |= ImGuiTableColumnFlags_DefaultSort |
                               (view.descending ? ImGuiTableColumnFlags_PreferSortDescending : 0);
            ImGui::TableSetupColumn(title.c_str(), columnFlags, std::max(1.0f, widths[c] - pad));
        }
        ImGui::TableNextRow(ImGuiTableRowFlags_Headers);
        for (int c = 0; c < columns; ++c) {
            if (!ImGui::TableSetColumnIndex(c)) continue;
            ImGui::PushID(c);
            ImGui::TableHeader(ImGui::TableGetColumnName(c));
            drawn_.headers[{&list, c}] = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
            ImGui::PopID();
        }
        if (ImGuiTableSortSpecs* specs = ImGui::TableGetSortSpecs(); specs && specs->SpecsDirty) {
            view.sortColumn = specs->SpecsCount > 0 ? specs->Specs[0].ColumnIndex : -1;
            view.descending = specs->SpecsCount > 0 && specs->Specs[0].SortDirection == ImGuiSortDirection_Descending;
            specs->SpecsDirty = false;
        }
        const std::vector<int>& order = view.Order(list, ownName);
        FollowScrollbar(list, contentHeight);

        const auto selected = selectedRows_.find(&list);
        ImGuiListClipper clipper;
        clipper.Begin(static_cast<int>(order.size()), rowHeight);
        while (clipper.Step()) {
            for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
                const int index = order[i];
                const ui::ListContainer::Row& row = list.rows[index];
                ImGui::TableNextRow(0, rowHeight);
                ImGui::TableSetColumnIndex(0);
                ImGui::PushID(index);
                const ImVec2 cellStart = ImGui::GetCursorScreenPos();
                const bool isSelected = selected != selectedRows_.end() && selected->second == row.id;
                // No item-overlap flag: with it a row counts as hovered only after a frame of
                // hover, so a tap that lands straight on a row would be lost. The cells drawn
                // over it are plain text and take no input.
                if (ImGui::Selectable("##row", isSelected, ImGuiSelectableFlags_SpanAllColumns,
                                      ImVec2(0, rowHeight - 2 * style.CellPadding.y))) {
                    ui::ListContainer* l = &list;
                    const int id = row.id;
                    selectedRows_[l] = id;
                    Defer([l, id] { l->ClickRow(id); });
                }
                const ImVec2 rowMin = ImGui::GetItemRectMin(), rowMax = ImGui::GetItemRectMax();
                drawn_.rows[{&list, row.id}] = {rowMin, rowMax};
                ++drawn_.rowsDrawn;
                ImGui::SetCursorScreenPos(cellStart);
                for (int c = 0; c < columns && c < static_cast<int>(row.cells.size()); ++c) {
                    ImGui::TableSetColumnIndex(c);
                    DrawCell(row.cells[c], view.Cell(list, index, c, body_, bodySize_), rowHeight);
                }
                MarkStarvingLine(list, row.id, rowMin, rowMax);
                ImGui::PopID();
            }
        }
        ImGui::EndTable();
    }
    ++listsDrawn_;
    listHeights_ += height + style.ItemSpacing.y;
    Mark(list);
    ImGui::PopID();
}

} // namespace qm::sdl
