#pragma once
// Charts drawn with ImGui's draw lists: a value axis with rounded steps and gridlines, the
// points' labels (dates, years) under the horizontal axis, lines or grouped bars, and the
// exact values under the pointer. A single point draws as a bar or a marked point.
#include <imgui.h>

#include <functional>
#include <string>
#include <vector>

namespace qm::sdl {

struct ChartSeries {
    std::string name;
    ImU32 colour = 0;
    std::vector<double> values;   // one per label
};

struct ChartData {
    enum class Style { Lines, Bars };
    Style style = Style::Lines;
    std::vector<std::string> labels;   // the points, oldest first
    std::vector<ChartSeries> series;
    std::function<std::string(double)> valueText;   // default: the number with thousands separators
    int marked = -1;                   // a point drawn highlighted (the year shown), or -1
};

// Where the chart was drawn and what the pointer rests on, for tests and tools.
struct ChartResult {
    ImVec2 min{0, 0}, max{0, 0};       // the whole chart
    ImVec2 plotMin{0, 0}, plotMax{0, 0};
    int hovered = -1;
    std::string hoverText;             // the readout shown, or empty
};

// The value axis: rounded steps (1, 2 or 5 times a power of ten) covering [low, high].
struct AxisSteps {
    double low = 0, high = 1, step = 1;
};
AxisSteps NiceAxis(double low, double high, int wantedSteps);

// Draws the chart at the cursor, `size` big, as one item of the layout (never over what
// came before it).
ChartResult DrawChart(const char* id, const ChartData& plot, ImVec2 size);

} // namespace qm::sdl
