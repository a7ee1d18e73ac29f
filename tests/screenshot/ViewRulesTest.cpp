// The window's own rules for showing things: how a cell sorts, which texts are detail grids,
// the steps of a chart's value axis, money with thousands separators.
#include "platform/sdl/Chart.h"
#include "platform/sdl/DetailGrid.h"
#include "platform/sdl/Money.h"
#include "platform/sdl/TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qm::sdl {
namespace {

// The expected order is reversed before sorting, so a comparison that found every pair equal would
// leave it reversed and fail. The figures carry their units into the order: ￥1,200 comes before
// ￥198.8万 (1,988,000), which comes before ￥1.5亿 (150,000,000).
TEST(TableSort, CellsSortAsTheNumbersTheyShowThenAsText)
{
    // Ascending as a player expects: money with 万 and 亿, negative figures, percentages, text last.
    const std::vector<std::string> sorted = {"-<color=red>￥5.0万</color>", "-3.2%", "0", "9", "12", "￥1,200",
                                             "<color=blue>￥198.8万</color>", "￥1.5亿", "出售中", "闲置"};
    std::vector<std::string> cells = sorted;
    std::reverse(cells.begin(), cells.end());
    std::stable_sort(cells.begin(), cells.end(), [](const std::string& a, const std::string& b) {
        return KeyLess(KeyOf(a), KeyOf(b));
    });
    EXPECT_EQ(cells, sorted);
    // A lone dash begins like a negative figure and an empty cell has no digits; both must count
    // as text.
    EXPECT_FALSE(KeyOf("-").numeric);
    EXPECT_FALSE(KeyOf("").numeric);
}

TEST(TableSort, TheViewSortsAndFiltersWithoutTouchingTheList)
{
    ui::ListContainer list("CangKuManager.仓库列表父物体", {"物品", "数量", "状态"}, nullptr);
    list.AddRow(7, {"木材", "12", "出售中"});
    list.AddRow(3, {"钢材", "0", "出售中"});
    list.AddRow(5, {"水泥", "100", "未出售"});
    list.AddRow(9, {"玻璃", "12", "出售中"});
    TableView view;
    auto ids = [&] {
        std::vector<int> out;
        // Order returns positions in list.rows, so they are turned into row ids here to be
        // compared.
        for (int i : view.Order(list, "")) out.push_back(list.rows[i].id);
        return out;
    };
    EXPECT_EQ(ids(), (std::vector<int>{7, 3, 5, 9}));
    view.sortColumn = 1;
    EXPECT_EQ(ids(), (std::vector<int>{3, 7, 9, 5}));   // ties keep the game's order
    view.descending = true;
    // Descending is not the ascending order read backwards: rows 7 and 9 both show 12, and 7 still
    // comes first.
    EXPECT_EQ(ids(), (std::vector<int>{5, 7, 9, 3}));
    view.filter.inStockOnly = true;
    view.filter.onSaleOnly = true;
    // The stock filter drops row 3 with its 0, the sale filter drops row 5, whose 未出售 also
    // contains 出售.
    EXPECT_EQ(ids(), (std::vector<int>{7, 9}));
    list.AddRow(11, {"布匹", "40", "出售中"});   // the list changes: the view follows
    EXPECT_EQ(ids(), (std::vector<int>{11, 7, 9}));
    // Order must leave the rows of the list as they were added, with id 7 still in front.
    EXPECT_EQ(list.rows.front().id, 7);
}

TEST(DetailGrid, AlternatingAndColonLinesBecomeRowsOtherTextsStayText)
{
    struct Case {
        std::string text;
        size_t rows;   // 0: not a grid
    };
    const Case cases[] = {
        {"企业名称\r\n<color=blue>东初集团</color>\r\n股价\r\n<color=blue>￥53.11</color>", 2},
        {"年收入:<color=blue>￥1万</color>\r\n生产收入:<color=blue>￥0</color>\r\n\r\n年支出:<color=blue>￥2</color>", 4},
        {"存款总额\r\n<color=blue>￥0</color>", 0},                                  // one pair is no grid
        {"欢迎您体验，祝您游戏愉快！\r\n<color=blue>x</color>\r\n股价\r\n<color=blue>1</color>", 0},   // a sentence
        {"今天是<color=blue>1990</color>年\r\n股价\r\n<color=blue>1</color>", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseDetailText(c.text).size(), c.rows);
    }
    // The second case gives four rows: two of income, the blank one and one of expenditure. Values
    // keep their colour markup.
    const auto rows = ParseDetailText(cases[1].text);
    EXPECT_EQ(rows[0].label, "年收入");
    EXPECT_EQ(rows[0].value, "<color=blue>￥1万</color>");
    EXPECT_TRUE(rows[2].label.empty());   // the blank line between the groups
}

TEST(ChartAxis, StepsAreOneTwoOrFiveTimesAPowerOfTenAndCoverTheData)
{
    struct Case {
        double low, high;
        int steps;
        AxisSteps expected;
    };
    // In the second case the range of 341000 over 4 steps is 85250, and the step is the next round
    // figure, 100000. The ends move outwards to multiples of it, 1900000 and 2400000, which makes
    // five intervals: the step count is a target, not a limit.
    const Case cases[] = {
        {0, 100000, 4, {0, 100000, 50000}},
        {1995000, 2336000, 4, {1900000, 2400000, 100000}},
        {50.03, 56.04, 4, {50, 58, 2}},
        {-30000, 90000, 5, {-50000, 100000, 50000}},
        {5, 5, 4, {0, 1, 1}},   // no range: the caller widens it first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.low);
        const AxisSteps a = NiceAxis(c.low, c.high, c.steps);
        EXPECT_DOUBLE_EQ(a.low, c.expected.low);
        EXPECT_DOUBLE_EQ(a.high, c.expected.high);
        EXPECT_DOUBLE_EQ(a.step, c.expected.step);
    }
}

TEST(Money, WholeYuanWithThousandsSeparators)
{
    EXPECT_EQ(FormatMoney(int64_t{0}), "￥0");
    EXPECT_EQ(FormatMoney(int64_t{999}), "￥999");
    EXPECT_EQ(FormatMoney(int64_t{1000}), "￥1,000");
    EXPECT_EQ(FormatMoney(int64_t{-2336000}), "-￥2,336,000");
    // The magnitude of INT64_MIN does not fit an int64_t, so negating the value before formatting
    // would overflow.
    EXPECT_EQ(FormatMoney(INT64_MIN), "-￥9,223,372,036,854,775,808");
    // The half is rounded away from zero; cutting it off, or rounding half to even, would show
    // ￥1,234.
    EXPECT_EQ(FormatMoney(1234.5), "￥1,235");
    EXPECT_EQ(FormatPrice(56.04), "￥56.04");
    EXPECT_EQ(FormatPrice(1234.5), "￥1,234.50");
    EXPECT_EQ(FormatPrice(-0.5), "-￥0.50");
}

} // namespace
} // namespace qm::sdl
