/*
 * Turns game state into chart data and hands it to DrawChart. An image whose name matches one of
 * two constants is drawn as a share price line or as lines of yearly income, expense and profit,
 * and the finance history becomes a line chart above a bar chart. The builders read the game's
 * singletons afresh at each call and keep nothing between frames, so a missing singleton gives an
 * empty chart or a line of text.
 */
#include "platform/sdl/ChartViews.h"

#include "clock/TimeData.h"
#include "company/GroupManager.h"
#include "company/PlayerData.h"
#include "invest/GuShiData.h"
#include "invest/GuShiManager.h"
#include "platform/sdl/Money.h"
#include "save/FinanceHistory.h"

#include <algorithm>

namespace qm::sdl {

namespace {

constexpr const char* kStockChart = "GuShiManager.股市详情界面折线框";
constexpr const char* kReportChart = "GroupManager.企业财报详情界面_图表显示";
constexpr ImU32 kBlue = IM_COL32(0x2F, 0x6F, 0xC4, 0xFF);
constexpr ImU32 kRed = IM_COL32(0xD0, 0x3B, 0x3B, 0xFF);
constexpr ImU32 kGreen = IM_COL32(0x2E, 0x9A, 0x4B, 0xFF);
constexpr size_t kFinanceMonthsShown = 24;   // of the income and expense bars

std::string MoneyText(double v) { return FormatMoney(v); }

// "3/14": the day `back` days before today.
std::string DayLabel(int back)
{
    if (!TimeData::Instance || TimeData::Instance->日期数据.empty()) return "";
    // A copy, so that counting back leaves the game's own date alone.
    日期属性 d = TimeData::Instance->日期数据.front();
    for (int i = 0; i < back; ++i) {
        // From 3/2 with `back` 3 in a common year: 3/1, then day 0 turns into 2/28, then 2/27.
        if (--d.日 >= 1) continue;
        // The month and year settle before the month's length is asked for, since February's
        // depends on the year.
        if (--d.月 < 1) {
            d.月 = 12;
            --d.年;
        }
        d.日 = TimeData::返回月份天数(d.年, d.月);
    }
    return std::to_string(d.月) + "/" + std::to_string(d.日);
}

ChartData StockChart()
{
    // The pending stock's points, oldest first, one a day up to today (at most as many as
    // the picture the rules paint holds).
    ChartData plot;
    ChartSeries price{"股价", kBlue, {}};
    if (GuShiData::Instance && GuShiManager::Instance)
        for (const 股市历史数据属性& p : GuShiData::Instance->股市历史数据)
            if (p.序号 == GuShiManager::Instance->预操作股市号 && price.values.size() < GuShiData::kHistoryPoints)
                price.values.push_back(static_cast<float>(p.数值));
    const int n = static_cast<int>(price.values.size());
    // The last point is today's: three points are labelled two days back, one day back and today.
    for (int i = 0; i < n; ++i) plot.labels.push_back(DayLabel(n - 1 - i));
    plot.series.push_back(std::move(price));
    plot.valueText = FormatPrice;
    return plot;
}

ChartData ReportChart()
{
    ChartData plot;
    ChartSeries income{"收入", kBlue, {}}, expense{"支出", kRed, {}}, profit{"利润", kGreen, {}};
    if (const PlayerData* p = PlayerData::Instance)
        for (const 企业财报属性& r : p->企业财报列表) {
            // The index is taken before the label is pushed, so it is that of the year being
            // added.
            if (GroupManager::Instance && r.年份 == GroupManager::Instance->预操作企业财报号)
                plot.marked = static_cast<int>(plot.labels.size());
            plot.labels.push_back(std::to_string(r.年份) + "年");
            income.values.push_back(p->获取企业财报总收入(r.年份).ToDouble());
            expense.values.push_back(p->获取企业财报总支出(r.年份).ToDouble());
            profit.values.push_back(income.values.back() - expense.values.back());
        }
    plot.series = {std::move(income), std::move(expense), std::move(profit)};
    plot.valueText = MoneyText;
    return plot;
}

std::string MonthLabel(const 月末财务& m) { return std::to_string(m.year) + "/" + std::to_string(m.month); }

} // namespace

bool IsChartImage(const ui::Image& image) { return image.Name() == kStockChart || image.Name() == kReportChart; }

ChartResult DrawChartImage(const ui::Image& image, float width, float scale)
{
    const bool stock = image.Name() == kStockChart;
    // In pixels: at scale 1 the heights are 200 and 220, and at scale 0.5 both rise to the floor
    // of 120.
    const float height = std::max(120.0f, (stock ? 200.0f : 220.0f) * scale);
    // A name other than the stock chart's gets the report chart, so callers ask IsChartImage
    // first.
    return DrawChart(image.Name().c_str(), stock ? StockChart() : ReportChart(), ImVec2(width, height));
}

std::vector<ChartResult> DrawFinanceHistory(float width, float height)
{
    std::vector<ChartResult> out;
    // Gives the reference below something to bind to when there is no history.
    const std::vector<月末财务> none;
    const std::vector<月末财务>& months = FinanceHistory::Instance ? FinanceHistory::Instance->Months() : none;
    if (months.empty()) {
        ImGui::TextDisabled("每月末记录资金与净资产，下个月初起显示走势。");
        return out;
    }
    ChartData worth;
    worth.series = {{"资金", kBlue, {}}, {"净资产", kGreen, {}}};
    for (const 月末财务& m : months) {
        worth.labels.push_back(MonthLabel(m));
        worth.series[0].values.push_back(static_cast<double>(m.funds));
        worth.series[1].values.push_back(static_cast<double>(m.netWorth));
    }
    worth.valueText = MoneyText;
    ImGui::TextUnformatted("资金与净资产（月末）");
    out.push_back(DrawChart("finance-worth", worth, ImVec2(width, height)));

    ChartData flows;
    flows.style = ChartData::Style::Bars;
    flows.series = {{"收入", kBlue, {}}, {"支出", kRed, {}}};
    // With 30 months this is 6, so months 6 to 29 show. The comparison keeps the unsigned
    // subtraction from wrapping when there are fewer than 24.
    const size_t first = months.size() > kFinanceMonthsShown ? months.size() - kFinanceMonthsShown : 0;
    for (size_t i = first; i < months.size(); ++i) {
        flows.labels.push_back(MonthLabel(months[i]));
        flows.series[0].values.push_back(months[i].TotalIncome().ToDouble());
        flows.series[1].values.push_back(months[i].TotalExpense().ToDouble());
    }
    flows.valueText = MoneyText;
    ImGui::TextUnformatted("每月收入与支出");
    out.push_back(DrawChart("finance-flows", flows, ImVec2(width, height)));
    return out;
}

// Repeats the literals used above, with the characters numbers and dates are made of; a text added
// to a chart belongs here too.
std::vector<std::string> ChartTexts()
{
    return {"股价", "收入", "支出", "利润", "年", "资金", "净资产", "资金与净资产（月末）", "每月收入与支出",
            "每月末记录资金与净资产，下个月初起显示走势。", "￥,.-/: 0123456789"};
}

} // namespace qm::sdl
