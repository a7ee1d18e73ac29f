/*
 * Draws a line or bar chart into the current ImGui window and returns its rectangles and the point
 * under the pointer. The data's range passes through ValueRange and NiceAxis to give round ticks,
 * and the width of the tick texts then fixes the left edge of the plot. Two local helpers map
 * point indexes and values into that plot, and the grid, the series and the hover guide all go
 * through them. Later shapes cover earlier ones, so the background and grid come before the data.
 */
#include "platform/sdl/Chart.h"

#include "platform/sdl/Money.h"
#include "platform/sdl/Theme.h"

#include <algorithm>
#include <cmath>

namespace qm::sdl {

namespace {

constexpr ImU32 kPlotBackground = IM_COL32(0xFF, 0xFF, 0xFF, 0xFF);
constexpr ImU32 kGrid = IM_COL32(0xE3, 0xE7, 0xEE, 0xFF);
constexpr ImU32 kAxis = IM_COL32(0x9A, 0xA3, 0xB0, 0xFF);
constexpr ImU32 kMarkedBand = IM_COL32(0xE6, 0xEE, 0xFA, 0xFF);
constexpr ImU32 kGuide = IM_COL32(0x6B, 0x74, 0x82, 0xFF);

// The clamp keeps large values inside the 64-bit range, which ends near 9.22e18, before they are
// rounded to an integer.
std::string DefaultText(double v) { return WithThousands(static_cast<int64_t>(std::llround(std::clamp(v, -9e18, 9e18)))); }

// The data's range; bars and a flat series also show zero, a flat range is widened.
std::pair<double, double> ValueRange(const ChartData& plot)
{
    // The limits start crossed, so low stays above high only when no finite value was found; the
    // range is then 0 to 1.
    double low = HUGE_VAL, high = -HUGE_VAL;
    for (const ChartSeries& s : plot.series)
        for (double v : s.values)
            if (std::isfinite(v)) {
                low = std::min(low, v);
                high = std::max(high, v);
            }
    if (low > high) return {0, 1};
    if (plot.style == ChartData::Style::Bars) {
        low = std::min(low, 0.0);
        high = std::max(high, 0.0);
    }
    if (high - low <= 0) {
        // A line that stays at 50 gets 45 to 55, and one that stays at 0 gets -1 to 1. NiceAxis
        // needs high above low.
        const double pad = std::abs(high) > 0 ? std::abs(high) * 0.1 : 1;
        low -= pad;
        high += pad;
    }
    return {low, high};
}

} // namespace

// Takes the smallest of 1, 2, 5 or 10 times a power of ten that is not below the raw step, then
// moves both ends out to whole steps. For 3 to 47 in 5 steps, raw is 8.8 and power 1, so the step
// is 10 and the axis 0 to 50. The count is only a wish: 9 to 51 gives 0 to 60, six steps.
AxisSteps NiceAxis(double low, double high, int wantedSteps)
{
    if (!std::isfinite(low) || !std::isfinite(high) || high <= low) return {0, 1, 1};
    const double raw = (high - low) / std::max(1, wantedSteps);
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) {
            step = m * power;
            break;
        }
    return {std::floor(low / step) * step, std::ceil(high / step) * step, step};
}

ChartResult DrawChart(const char* id, const ChartData& plot, ImVec2 size)
{
    ChartResult out;
    ImGui::PushID(id);
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    size = ImVec2(std::max(size.x, 40.0f), std::max(size.y, 40.0f));
    // Reserves the chart's space in the layout and supplies the hover test; the rest is painted
    // over it through the draw list.
    ImGui::InvisibleButton("##chart", size);
    const bool hovered = ImGui::IsItemHovered();
    out.min = pos;
    out.max = ImVec2(pos.x + size.x, pos.y + size.y);

    ImDrawList* dl = ImGui::GetWindowDrawList();
    ImFont* font = ImGui::GetFont();
    const float textSize = std::round(ImGui::GetFontSize() * 0.8f);
    auto textWidth = [&](const std::string& t) { return font->CalcTextSizeA(textSize, FLT_MAX, 0, t.c_str()).x; };
    const auto valueText = plot.valueText ? plot.valueText : DefaultText;
    const size_t n = plot.labels.size();

    // The value axis and the room its labels take on the left.
    const auto [dataLow, dataHigh] = ValueRange(plot);
    const float pad = std::round(textSize * 0.5f);
    const float bottom = textSize + 2 * pad, top = std::round(textSize * 0.7f);
    // Allows 2.2 text heights per step, with 2 to 6 steps. For a height of 170 and a text size of
    // 13, bottom is 27 and top 9, so 134 / 28.6 gives 4.
    const int wanted = std::clamp(static_cast<int>((size.y - bottom - top) / (textSize * 2.2f)), 2, 6);
    const AxisSteps axis = NiceAxis(dataLow, dataHigh, wanted);
    std::vector<std::pair<double, std::string>> ticks;
    float labelWidth = 0;
    const int steps = static_cast<int>(std::llround((axis.high - axis.low) / axis.step));
    for (int k = 0; k <= steps; ++k) {
        const double v = axis.low + axis.step * k;
        // A tick that misses zero only by rounding error is shown as exact zero, not as a tiny or
        // negative number.
        ticks.emplace_back(v, valueText(std::abs(v) < axis.step * 1e-9 ? 0 : v));
        labelWidth = std::max(labelWidth, textWidth(ticks.back().second));
    }
    out.plotMin = ImVec2(std::round(pos.x + labelWidth + 2 * pad), std::round(pos.y + top));
    out.plotMax = ImVec2(std::round(pos.x + size.x - pad), std::round(pos.y + size.y - bottom));
    const ImVec2 pMin = out.plotMin, pMax = out.plotMax;
    const float plotW = std::max(1.0f, pMax.x - pMin.x), plotH = std::max(1.0f, pMax.y - pMin.y);
    // Screen y grows downwards, so axis.low lands on the bottom edge and axis.high on the top.
    auto y = [&](double v) { return static_cast<float>(pMax.y - (v - axis.low) / (axis.high - axis.low) * plotH); };
    // Each point owns an equal slot and sits in its middle: 4 points over 200 pixels have slots of
    // 50 and centres at 25, 75, 125 and 175.
    const float slot = n > 0 ? plotW / static_cast<float>(n) : plotW;
    auto x = [&](size_t i) { return pMin.x + slot * (static_cast<float>(i) + 0.5f); };

    dl->AddRectFilled(pMin, pMax, kPlotBackground);
    if (plot.marked >= 0 && static_cast<size_t>(plot.marked) < n)
        dl->AddRectFilled(ImVec2(x(plot.marked) - slot / 2, pMin.y), ImVec2(x(plot.marked) + slot / 2, pMax.y), kMarkedBand);
    for (const auto& [v, text] : ticks) {
        const float ty = std::round(y(v));
        dl->AddRectFilled(ImVec2(pMin.x, ty), ImVec2(pMax.x, ty + 1), std::abs(v) < axis.step * 1e-9 ? kAxis : kGrid);
        dl->AddText(font, textSize, ImVec2(pMin.x - pad - textWidth(text), ty - textSize / 2), Theme::MutedText(),
                    text.c_str());
    }
    dl->AddRectFilled(ImVec2(pMin.x, std::round(pMax.y)), ImVec2(pMax.x, std::round(pMax.y) + 1), kAxis);
    dl->AddRectFilled(ImVec2(pMin.x, pMin.y), ImVec2(pMin.x + 1, pMax.y), kAxis);

    // Labels under the axis: every k-th, so that they do not run into each other, and the newest.
    float widest = 0;
    for (const std::string& l : plot.labels) widest = std::max(widest, textWidth(l));
    // How many slots the widest label and its gap cover: a label of 40 with pad 7 and slots of 20
    // gives 54 / 20, rounded up to 3. The loop counts back from the last point, so that one is
    // labelled whatever the stride.
    const size_t stride = std::max<size_t>(1, static_cast<size_t>(std::ceil((widest + 2 * pad) / slot)));
    for (size_t back = 0; back < n; back += stride) {
        const size_t i = n - 1 - back;
        const std::string& l = plot.labels[i];
        const float lx = std::clamp(x(i) - textWidth(l) / 2, pos.x, pos.x + size.x - textWidth(l));
        dl->AddText(font, textSize, ImVec2(lx, pMax.y + pad), Theme::MutedText(), l.c_str());
        dl->AddLine(ImVec2(x(i), pMax.y), ImVec2(x(i), pMax.y + pad / 2), kAxis);
    }

    dl->PushClipRect(pMin, ImVec2(pMax.x + 1, pMax.y + 1), true);
    const size_t count = plot.series.size();
    const float thickness = std::max(1.5f, textSize / 8);
    for (size_t s = 0; s < count; ++s) {
        const ChartSeries& series = plot.series[s];
        // Values beyond the last label are not drawn, and a shorter series simply ends early.
        const size_t m = std::min(n, series.values.size());
        if (plot.style == ChartData::Style::Bars || m == 1) {
            // Grouped bars from zero; a single point of a line is a bar of its own width.
            const float group = slot * 0.8f, width = group / static_cast<float>(std::max<size_t>(count, 1));
            // Bars start at zero, or at the nearest axis end when zero is off the axis. A line
            // with the single value 50 has such an axis, so its bar stands on the plot's lower
            // edge.
            const float zero = y(std::clamp(0.0, axis.low, axis.high));
            for (size_t i = 0; i < m; ++i) {
                const float left = x(i) - group / 2 + width * static_cast<float>(s);
                const float top = y(series.values[i]);
                dl->AddRectFilled(ImVec2(left + 1, std::min(top, zero)), ImVec2(left + width - 1, std::max(top, zero) + 1),
                                  series.colour);
            }
            continue;
        }
        std::vector<ImVec2> points;
        for (size_t i = 0; i < m; ++i) points.emplace_back(x(i), y(series.values[i]));
        dl->AddPolyline(points.data(), static_cast<int>(points.size()), series.colour, 0, thickness);
        // Dots are left out once neighbouring points are closer than three line widths.
        if (slot >= 3 * thickness)
            for (const ImVec2& p : points) dl->AddCircleFilled(p, thickness * 1.6f, series.colour);
    }
    dl->PopClipRect();

    // The exact values of the point under the pointer.
    const ImVec2 mouse = ImGui::GetIO().MousePos;
    if (hovered && n > 0 && mouse.x >= pMin.x && mouse.x < pMax.x) {
        // The pointer is left of pMax.x here, yet rounding in the division could still reach n, so
        // the index is held at the last point.
        const size_t i = std::min(n - 1, static_cast<size_t>((mouse.x - pMin.x) / slot));
        out.hovered = static_cast<int>(i);
        dl->AddLine(ImVec2(x(i), pMin.y), ImVec2(x(i), pMax.y), kGuide);
        out.hoverText = plot.labels[i];
        for (const ChartSeries& s : plot.series)
            if (i < s.values.size()) out.hoverText += "\n" + s.name + ": " + valueText(s.values[i]);
        ImGui::BeginTooltip();
        ImGui::TextUnformatted(out.hoverText.c_str());
        ImGui::EndTooltip();
    }
    ImGui::PopID();
    return out;
}

} // namespace qm::sdl
