#pragma once
// The window's view of a list: sorted by the column the player clicked (numbers as
// numbers, the second click reverses, the third goes back to the game's order), filtered
// where it matters (the warehouse, a city's plots). The game's lists keep their order, which
// the rules depend on; the view keeps its choices while the game runs.
#include "core/ui/Widgets.h"
#include "platform/sdl/RichTextView.h"

#include <imgui.h>

#include <string>
#include <vector>

namespace qm::sdl {

// How a cell sorts: by the number it starts with (after a currency sign; 万 and 亿 count),
// else by its visible text. Numbers come before texts.
struct CellKey {
    bool numeric = false;
    double number = 0;
    std::string text;
};
CellKey KeyOf(const std::string& cell);
bool KeyLess(const CellKey& a, const CellKey& b);

enum class ListKind { Plain, Warehouse, Plots };
ListKind KindOf(const ui::ListContainer& list);

struct TableFilter {
    bool inStockOnly = false, onSaleOnly = false;   // the warehouse
    bool ownOnly = false;                           // plots: the player's company's
    int use = 0;                                    // plots: 0 any, else an index of PlotUses()
    bool operator==(const TableFilter&) const = default;
};
const std::vector<std::string>& PlotUses();   // "全部用途" first
// Whether `row` passes the filter; `ownName` is the player's company as the plot list names it.
bool Passes(ListKind kind, const TableFilter& filter, const ui::ListContainer::Row& row, const std::string& ownName);

class TableView {
public:
    int sortColumn = -1;   // -1: the game's order
    bool descending = false;
    TableFilter filter;

    // The rows shown, as indices into list.rows, in the order shown.
    const std::vector<int>& Order(const ui::ListContainer& list, const std::string& ownName);
    // A cell's layout on one line, kept until the list changes.
    const RichLayout& Cell(const ui::ListContainer& list, int row, int column, ImFont* font, float fontSize);
    // The widest cell of each column among the first rows (headers not counted), kept until the list changes.
    const std::vector<float>& ContentWidths(const ui::ListContainer& list, int columns, ImFont* font, float fontSize);

private:
    void Forget(const ui::ListContainer& list, ImFont* font, float fontSize);

    uint64_t revision_ = ~0ull;
    size_t rowCount_ = 0;
    ImFont* font_ = nullptr;
    float fontSize_ = 0;
    // What the order was built from.
    bool orderValid_ = false;
    int sortedBy_ = -1;
    bool sortedDescending_ = false;
    TableFilter filteredBy_;
    std::string ownName_;
    std::vector<int> order_;
    std::vector<std::vector<RichLayout>> cells_;   // per row, laid out when first shown
    std::vector<float> widths_;
};

// Captions the table controls show of their own.
std::vector<std::string> TableTexts();

} // namespace qm::sdl
