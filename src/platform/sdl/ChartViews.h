#pragma once
// The game's charts as the window draws them: the stock detail's price chart and the
// annual report's chart in place of the pictures the rules paint (which stay in the model
// for the headless driver), and the finance history of month ends.
#include "core/ui/Widgets.h"
#include "platform/sdl/Chart.h"

#include <string>
#include <vector>

namespace qm::sdl {

// Whether the window draws `image` as a chart.
bool IsChartImage(const ui::Image& image);
ChartResult DrawChartImage(const ui::Image& image, float width, float scale);

// Funds and net worth over the months held, and income against expenses by month; the
// enterprise screen and the dashboard show it. `height` is the height of each chart.
std::vector<ChartResult> DrawFinanceHistory(float width, float height);

// Texts the charts show of their own (series names, date forms).
std::vector<std::string> ChartTexts();

} // namespace qm::sdl
