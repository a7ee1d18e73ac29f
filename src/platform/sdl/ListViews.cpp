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

// ImGui's room for a header's sort arrow.
float ScreenRenderer::SortArrowWidth() const { return std::floor(bodySize_ * 0.65f + ImGui::GetStyle().FramePadding.x); }

// The cell padding of a table `inner` wide with columns `content` wide: the theme's, or
// half of it when the contents would not fit with the theme's.
float ScreenRenderer::ColumnPadding(const std::vector<float>& content, float inner) const
{
    const float themed = ImGui::GetStyle().CellPadding.x;
    float total = 0;
    for (float w : content) total += w + 2 * themed + 1;
    return total <= inner ? themed : std::floor(themed / 2);
}

// Column widths (padding `pad` included) for a table `inner` wide: the titled contents when
// they fit; else every cell whole and the titles sharing what is left; else the cells cut.
std::vector<float> FitTable(std::vector<float> cells, std::vector<float> titled, float pad, float inner)
{
    float cellTotal = 0, titledTotal = 0;
    for (size_t c = 0; c < cells.size(); ++c) {
        cells[c] += pad;
        titled[c] += pad;
        cellTotal += cells[c];
        titledTotal += titled[c];
    }
    if (titledTotal <= inner || cellTotal > inner) return FitColumns(titledTotal <= inner ? titled : cells, inner);
    std::vector<float> extra(cells.size());
    for (size_t c = 0; c < cells.size(); ++c) extra[c] = titled[c] - cells[c];
    const std::vector<float> shared = FitColumns(extra, inner - cellTotal);
    for (size_t c = 0; c < cells.size(); ++c) cells[c] += shared[c];
    return cells;
}

void ScreenRenderer::DrawClipped(const DrawnCell& cell, ImVec2 pos, const std::string& raw, const RichLayout* layout)
{
    drawn_.cells.push_back(cell);
    const float width = cell.box.max.x - cell.box.min.x;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    if (!cell.Clipped()) {
        if (layout) DrawRichLayout(dl, body_, bodySize_, pos, *layout, Theme::Text());
        else dl->AddText(body_, bodySize_, pos, Theme::Text(), raw.c_str());
        return;
    }
    // Cut between characters, an ellipsis after what fits; nothing beyond the box.
    const std::string plain = StripRichText(raw);
    const char* ellipsis = "…";
    const float ellipsisWidth = body_->CalcTextSizeA(bodySize_, FLT_MAX, 0, ellipsis).x;
    const char* end = plain.c_str();
    body_->CalcTextSizeA(bodySize_, std::max(0.0f, width - ellipsisWidth), 0, plain.c_str(), nullptr, &end);
    const std::string shown = std::string(plain.c_str(), end) + ellipsis;
    dl->PushClipRect(cell.box.min, cell.box.max, true);
    dl->AddText(body_, bodySize_, pos, Theme::Text(), shown.c_str());
    dl->PopClipRect();
    // The whole text while the pointer rests on it.
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    if (mouse.x >= cell.box.min.x && mouse.x < cell.box.max.x && mouse.y >= cell.box.min.y && mouse.y < cell.box.max.y &&
        ImGui::IsWindowHovered(ImGuiHoveredFlags_ChildWindows)) {
        ImGui::BeginTooltip();
        std::string line = raw;
        std::replace(line.begin(), line.end(), '\r', ' ');
        std::replace(line.begin(), line.end(), '\n', ' ');
        DrawRich(&raw, line, std::min(cell.textWidth + 1, viewport_.x * 0.8f), false, false);
        ImGui::EndTooltip();
        drawn_.tooltip = {ImGui::GetItemRectMin(), ImGui::GetItemRectMax()};
    }
}

void ScreenRenderer::DrawCell(const ui::ListContainer& list, int column, const std::string& cell, const RichLayout& layout,
                              float rowHeight)
{
    if (cell.empty()) return;
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const float padding = ImGui::GetStyle().CellPadding.y;
    const float width = ImGui::GetContentRegionAvail().x;
    DrawnCell drawn{&list, column, false, {ImVec2(pos.x, pos.y - padding), ImVec2(pos.x + width, pos.y + rowHeight - padding)},
                    layout.size.x};
    DrawClipped(drawn, ImVec2(pos.x, pos.y + (rowHeight - 2 * padding - bodySize_) / 2), cell, &layout);
}

void ScreenRenderer::DrawHeaderCaption(const ui::ListContainer& list, int column, const std::string& caption, bool sorted)
{
    // The header itself (click to sort, the arrow) has no caption of ImGui's, which would
    // keep room for the arrow in every column; only the sorted one needs it.
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const float width = ImGui::GetContentRegionAvail().x - (sorted ? SortArrowWidth() : 0);
    ImGui::PushID(column);
    ImGui::TableHeader("##header");
    ImGui::PopID();
    const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
    drawn_.headers[{&list, column}] = {min, max};
    const DrawnCell drawn{&list, column, true, {ImVec2(pos.x, min.y), ImVec2(pos.x + std::max(0.0f, width), max.y)},
                          body_->CalcTextSizeA(bodySize_, FLT_MAX, 0, caption.c_str()).x};
    DrawClipped(drawn, pos, caption, nullptr);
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

    // Columns fit their contents: the widest of the first rows' cells and the title (with room
    // for the arrow when it is the sorted one). Padding narrows before any text is cut, and
    // titles are cut before cells.
    const std::vector<float>& cells = view.ContentWidths(list, columns, body_, bodySize_);
    std::vector<float> titled = cells;
    for (int c = 0; c < columns && c < static_cast<int>(list.columns.size()); ++c)
        titled[c] = std::max(titled[c], body_->CalcTextSizeA(bodySize_, FLT_MAX, 0, StripRichText(list.columns[c]).c_str()).x +
                                            (c == view.sortColumn ? SortArrowWidth() : 0));
    float inner = ImGui::GetContentRegionAvail().x - 2;   // the outer borders
    if (contentHeight > height) inner -= style.ScrollbarSize;
    const float padX = ColumnPadding(titled, inner);
    const float pad = 2 * padX;
    const std::vector<float> widths = FitTable(cells, titled, pad + 1, std::max(inner, columns * pad + 1));

    ImGui::PushID(&list);
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, ImVec2(padX, style.CellPadding.y));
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
        for (int c = 0; c < columns; ++c)
            if (ImGui::TableSetColumnIndex(c))
                DrawHeaderCaption(list, c, ImGui::TableGetColumnName(c), c == view.sortColumn);
        if (ImGuiTableSortSpecs* sorting = ImGui::TableGetSortSpecs(); sorting && sorting->SpecsDirty) {
            view.sortColumn = sorting->SpecsCount > 0 ? sorting->Specs[0].ColumnIndex : -1;
            view.descending = sorting->SpecsCount > 0 && sorting->Specs[0].SortDirection == ImGuiSortDirection_Descending;
            sorting->SpecsDirty = false;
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
                    DrawCell(list, c, row.cells[c], view.Cell(list, index, c, body_, bodySize_), rowHeight);
                }
                MarkStarvingLine(list, row.id, rowMin, rowMax);
                ImGui::PopID();
            }
        }
        ImGui::EndTable();
    }
    ImGui::PopStyleVar();
    ++listsDrawn_;
    listHeights_ += height + style.ItemSpacing.y;
    Mark(list);
    ImGui::PopID();
}

} // namespace qm::sdl
