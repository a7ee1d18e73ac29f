/*
 * Filters, sorts and measures a list's rows without changing the list. Row indices link the parts:
 * Order returns the indices that pass the filter in display order, and Cell takes such an index
 * and returns the laid-out text. Order, layouts and widths are cached, and Forget checks them
 * against the list's revision, its row count and the font, so changed cell text shows up only once
 * the revision or the count changes. KeyOf reads numbers out of cell text for both sorting and the
 * stock filter.
 */
#include "platform/sdl/TableView.h"

#include "core/RichText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace qm::sdl {

namespace {

constexpr const char* kWarehouse = "CangKuManager.仓库列表父物体";
constexpr const char* kPlots = "TuDiManager.地皮管理列表父物体";
constexpr size_t kMeasuredRows = 300;
// Cells of the lists that filter (the game's column order).
constexpr int kStockColumn = 1, kSaleColumn = 2;
constexpr int kUseColumn = 1, kOwnerColumn = 4;
constexpr const char* kOnSale = "出售中";

// Replaces byte for byte, so a "\r\n" pair becomes two spaces.
std::string OneLine(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c == '\r' || c == '\n') c = ' ';
    return out;
}

// A row without that column yields an empty string; it is static because the caller receives a
// reference.
const std::string& CellOf(const ui::ListContainer::Row& row, int column)
{
    static const std::string none;
    return column >= 0 && static_cast<size_t>(column) < row.cells.size() ? row.cells[column] : none;
}

} // namespace

// Reads an optional sign, currency mark, digits and unit from the start of the text. "-￥1,250.5万"
// gives digits "1250.5", times 10,000 is 12505000, negated to -12505000. Whatever follows is
// ignored, so "12 天" counts as 12; text that does not begin this way keeps only its text.
CellKey KeyOf(const std::string& cell)
{
    CellKey key;
    key.text = StripRichText(cell);
    const std::string& t = key.text;
    size_t i = 0;
    // Advances i only on a match. i never passes the end of the text, so compare cannot throw and
    // simply fails there.
    auto skip = [&](std::string_view s) {
        if (t.compare(i, s.size(), s) != 0) return false;
        i += s.size();
        return true;
    };
    while (i < t.size() && t[i] == ' ') ++i;
    bool negative = skip("-");
    if (!skip("￥")) skip("¥");
    // The minus may stand on either side of the currency mark, and is looked for here only if it
    // was not found in front.
    if (!negative) negative = skip("-");
    std::string digits;
    while (i < t.size() && (std::isdigit(static_cast<unsigned char>(t[i])) || t[i] == ',' || t[i] == '.')) {
        if (t[i] != ',') digits += t[i];
        ++i;
    }
    if (digits.empty() || !std::isdigit(static_cast<unsigned char>(digits.front()))) return key;
    double value = std::strtod(digits.c_str(), nullptr);
    if (skip("万")) value *= 1e4;
    else if (skip("亿")) value *= 1e8;
    // A number too large for a double becomes infinite and is treated as text.
    key.numeric = std::isfinite(value);
    key.number = negative ? -value : value;
    return key;
}

// Numbers come before text, and equal numbers fall back to their text, as with "1万" and "10,000".
// Descending order swaps the arguments, which puts text first.
bool KeyLess(const CellKey& a, const CellKey& b)
{
    if (a.numeric != b.numeric) return a.numeric;
    if (a.numeric && a.number != b.number) return a.number < b.number;
    return a.text < b.text;
}

ListKind KindOf(const ui::ListContainer& list)
{
    if (list.Name() == kWarehouse) return ListKind::Warehouse;
    if (list.Name() == kPlots) return ListKind::Plots;
    return ListKind::Plain;
}

// TableFilter::use is an index into this list, so the order matters; entry 0 stands for no
// restriction.
const std::vector<std::string>& PlotUses()
{
    static const std::vector<std::string> uses = {"全部用途", "闲置", "生产", "建筑", "经营"};
    return uses;
}

bool Passes(ListKind kind, const TableFilter& filter, const ui::ListContainer::Row& row, const std::string& ownName)
{
    switch (kind) {
    case ListKind::Plain: return true;
    case ListKind::Warehouse: {
        const CellKey stock = KeyOf(CellOf(row, kStockColumn));
        // A stock cell that does not read as a number counts as not in stock.
        if (filter.inStockOnly && !(stock.numeric && stock.number > 0)) return false;
        if (filter.onSaleOnly && StripRichText(CellOf(row, kSaleColumn)) != kOnSale) return false;
        return true;
    }
    case ListKind::Plots: {
        if (filter.ownOnly && StripRichText(CellOf(row, kOwnerColumn)) != ownName) return false;
        const auto& uses = PlotUses();
        if (filter.use > 0 && static_cast<size_t>(filter.use) < uses.size() &&
            StripRichText(CellOf(row, kUseColumn)) != uses[filter.use])
            return false;
        return true;
    }
    }
    return true;
}

// Drops what no longer matches the list or the font. A new font clears layouts and widths but
// keeps the row order, which does not depend on it.
void TableView::Forget(const ui::ListContainer& list, ImFont* font, float fontSize)
{
    if (revision_ == list.revision && rowCount_ == list.rows.size() && font_ == font && fontSize_ == fontSize) return;
    if (revision_ != list.revision || rowCount_ != list.rows.size()) orderValid_ = false;
    revision_ = list.revision;
    rowCount_ = list.rows.size();
    font_ = font;
    fontSize_ = fontSize;
    cells_.assign(list.rows.size(), {});
    widths_.clear();
}

const std::vector<int>& TableView::Order(const ui::ListContainer& list, const std::string& ownName)
{
    // Passes the font already stored, so only a change in the list can invalidate anything here.
    Forget(list, font_, fontSize_);
    const ListKind kind = KindOf(list);
    // The company name affects the result only under this filter; otherwise a new name does not
    // force a rebuild.
    const bool ownMatters = kind == ListKind::Plots && filter.ownOnly;
    if (orderValid_ && sortedBy_ == sortColumn && sortedDescending_ == descending && filteredBy_ == filter &&
        (!ownMatters || ownName_ == ownName))
        return order_;
    order_.clear();
    for (int i = 0; i < static_cast<int>(list.rows.size()); ++i)
        if (Passes(kind, filter, list.rows[i], ownName)) order_.push_back(i);
    if (sortColumn >= 0) {
        // Indexed by list row, not by position in order_, and worked out once per row rather than
        // at each comparison. Filtered-out rows keep an empty key that is never read.
        std::vector<CellKey> keys(list.rows.size());
        for (int i : order_) keys[i] = KeyOf(CellOf(list.rows[i], sortColumn));
        // Stable: rows that sort alike keep the game's order, either way round.
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            return descending ? KeyLess(keys[b], keys[a]) : KeyLess(keys[a], keys[b]);
        });
    }
    orderValid_ = true;
    sortedBy_ = sortColumn;
    sortedDescending_ = descending;
    filteredBy_ = filter;
    ownName_ = ownName;
    return order_;
}

// Lays out the whole row at the first request for one of its cells, with a width so large that
// nothing wraps. The reference holds until Forget next clears the cache; a row or column out of
// range throws.
const RichLayout& TableView::Cell(const ui::ListContainer& list, int row, int column, ImFont* font, float fontSize)
{
    Forget(list, font, fontSize);
    std::vector<RichLayout>& laid = cells_.at(row);
    const auto& cells = list.rows.at(row).cells;
    if (laid.empty()) {
        laid.reserve(cells.size());
        for (const std::string& cell : cells) laid.push_back(LayoutRichText(OneLine(cell), font, fontSize, FLT_MAX / 4));
    }
    return laid.at(column);
}

const std::vector<float>& TableView::ContentWidths(const ui::ListContainer& list, int columns, ImFont* font,
                                                   float fontSize)
{
    Forget(list, font, fontSize);
    if (static_cast<int>(widths_.size()) == columns) return widths_;
    widths_.assign(columns, 0);
    // Only the first 300 rows are measured, so a wider cell further down does not widen its
    // column. The bound on c keeps Cell in range for short rows, and Cell's own Forget finds
    // nothing changed, so widths_ survives the loop.
    for (size_t r = 0; r < list.rows.size() && r < kMeasuredRows; ++r)
        for (int c = 0; c < columns && c < static_cast<int>(list.rows[r].cells.size()); ++c)
            widths_[c] = std::max(widths_[c], Cell(list, static_cast<int>(r), c, font, fontSize).size.x);
    return widths_;
}

std::vector<std::string> TableTexts()
{
    std::vector<std::string> texts = {"只看有货", "只看在售", "只看本企业", "显示", "行", "/", "…"};
    // Taken from PlotUses, so a use added there appears here too.
    for (const std::string& use : PlotUses()) texts.push_back(use);
    return texts;
}

} // namespace qm::sdl
