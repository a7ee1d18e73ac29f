// The annual report list and its detail panel.
#include "company/GroupManager.h"

#include "clock/GameUIManager.h"
#include "company/GroupText.h"
#include "company/PlayerData.h"
#include "core/ui/PanelToggle.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace qm {

using group::简写金额;

// Rows are built when the toggle reports true and cleared otherwise, so closing drops them and
// reopening reads the reports anew.
void GroupManager::控制企业财报界面显示()
{
    if (切换界面显示(企业财报界面))
        生成企业财报列表();
    else
        销毁企业财报列表();
}

void GroupManager::生成企业财报列表()
{
    // Clearing first keeps a repeated call from listing the same years twice.
    销毁企业财报列表();
    const PlayerData& p = *PlayerData::Instance;
    for (const 企业财报属性& r : p.企业财报列表)
        企业财报列表父物体->AddRow(r.年份, {group::蓝色数字(r.年份) + "年", 简写金额(p.获取企业财报总收入(r.年份)),
                                             简写金额(p.获取企业财报总支出(r.年份))});
}

void GroupManager::销毁企业财报列表() { 企业财报列表父物体->Clear(); }

void GroupManager::控制企业财报详情界面显示()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    切换详情界面(企业财报详情界面, 预操作企业财报号, GameUIManager::Instance->统一序号,
                 [this] { 刷新企业财报详情界面UI显示(); }, nullptr);
}

void GroupManager::刷新企业财报详情界面UI显示()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    const PlayerData& p = *PlayerData::Instance;
    // The chosen number is a year, not a list index, and a year without a report shows zeros.
    const int 年份 = 预操作企业财报号;
    auto 行 = [](const char* 名称, const Decimal& 数额) { return std::string(名称) + ":" + group::蓝色简写金额(数额); };
    企业财报详情界面_内容显示->text =
        行("年收入", p.获取企业财报总收入(年份)) + "\r\n" + 行("生产收入", p.获取企业财报年生产收入(年份)) + "\r\n" +
        行("投资收入", p.获取企业财报年投资收入(年份)) + "\r\n" + 行("经营收入", p.获取企业财报年经营收入(年份)) +
        "\r\n" + 行("其他收入", p.获取企业财报年其他收入(年份)) + "\r\n\r\n" + 行("年支出", p.获取企业财报总支出(年份)) +
        "\r\n" + 行("生产支出", p.获取企业财报年生产支出(年份)) + "\r\n" + 行("投资支出", p.获取企业财报年投资支出(年份)) +
        "\r\n" + 行("人员支出", p.获取企业财报年人员支出(年份)) + "\r\n" + 行("其他支出", p.获取企业财报年其他支出(年份)) +
        "\r\n" + 行("年纳税额", p.获取企业财报年纳税额(年份));
    // Text and chart read the same chosen year, so they are refreshed together.
    绘制企业财报图表();
}

void GroupManager::绘制企业财报图表()
{
    // A line each for income, expense and profit across the years held, on a shared scale with
    // its zero line; the year shown is marked.
    constexpr uint32_t kBackground = 0xFFFFFFFFu, kAxis = 0xB0B8C4FFu, kMark = 0xE3E9F2FFu;
    constexpr uint32_t kIncome = 0x2F6FC4FFu, kExpense = 0xD03B3BFFu, kProfit = 0x2E9A4BFFu;
    ui::Image& chart = *企业财报详情界面_图表显示;
    std::fill(chart.pixels.begin(), chart.pixels.end(), kBackground);
    ++chart.revision;
    const PlayerData& p = *PlayerData::Instance;
    const size_t years = p.企业财报列表.size();
    // Emptied before the early return, so a list without reports leaves no legend from an earlier
    // drawing.
    企业财报详情界面_图例显示->text = "";
    if (years == 0) return;
    企业财报详情界面_图例显示->text = "<color=blue>收入</color>  <color=red>支出</color>  <color=green>利润</color>  (" +
                                      std::to_string(p.企业财报列表.front().年份) + "—" +
                                      std::to_string(p.企业财报列表.back().年份) + "年)";

    std::vector<double> income, expense, profit;
    // Both limits start at 0 so that the zero line stays on the scale even when all figures are
    // positive.
    double low = 0, high = 0;
    for (const 企业财报属性& r : p.企业财报列表) {
        income.push_back(p.获取企业财报总收入(r.年份).ToDouble());
        expense.push_back(p.获取企业财报总支出(r.年份).ToDouble());
        profit.push_back(income.back() - expense.back());
        low = std::min({low, income.back(), expense.back(), profit.back()});
        high = std::max({high, income.back(), expense.back(), profit.back()});
    }
    // When all figures are zero the range is 0, and y would divide by it. A range of 1 puts the
    // lines on the bottom edge.
    if (high - low <= 0) high = low + 1;
    const int pad = 6, w = chart.width - 2 * pad, h = chart.height - 2 * pad;
    // A single year sits in the middle, which also avoids dividing by years - 1 = 0. With w = 100,
    // three years fall at 6, 56 and 106.
    auto x = [&](size_t i) { return pad + (years == 1 ? w / 2 : static_cast<int>(i * w / (years - 1))); };
    // Rows count downward, so high maps to the top. For a range of -50 to 150 and h = 200, zero
    // lies at pad + 150.
    auto y = [&](double v) { return pad + static_cast<int>((high - v) / (high - low) * h); };
    // The mark is painted before the axis and the lines, which would otherwise be hidden under it.
    for (size_t i = 0; i < years; ++i)
        if (p.企业财报列表[i].年份 == 预操作企业财报号)
            for (int yy = pad; yy <= pad + h; ++yy)
                for (int dx = -2; dx <= 2; ++dx) chart.SetPixel(x(i) + dx, yy, kMark);
    for (int xx = pad; xx <= pad + w; ++xx) chart.SetPixel(xx, y(0), kAxis);
    auto line = [&](const std::vector<double>& values, uint32_t colour) {
        auto dot = [&](int cx, int cy) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) chart.SetPixel(cx + dx, cy + dy, colour);
        };
        for (size_t i = 0; i < values.size(); ++i) {
            dot(x(i), y(values[i]));
            if (i == 0) continue;
            const int x0 = x(i - 1), y0 = y(values[i - 1]), x1 = x(i), y1 = y(values[i]);
            // Using the longer distance moves each step at most one pixel either way, so steep
            // lines have no gaps. The floor of 1 prevents division by zero when both points
            // coincide.
            const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
            for (int s = 0; s <= steps; ++s)
                for (int t = 0; t <= 1; ++t)
                    chart.SetPixel(x0 + (x1 - x0) * s / steps, y0 + (y1 - y0) * s / steps + t, colour);
        }
    };
    // Later lines cover earlier ones, so profit stays visible where it meets income or expense.
    line(expense, kExpense);
    line(income, kIncome);
    line(profit, kProfit);
}

} // namespace qm
