// The price chart of the stock detail: up to seven points of the pending stock's history,
// scaled between their own minimum and maximum, drawn as 5 × 5 dots joined by lines.
#include "invest/GuShiManager.h"

#include "invest/GuShiData.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {
constexpr uint32_t kBlack = 0x000000FFu;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr int kChartPoints = 7;

// To the nearest whole number, halves to the even neighbour.
int 取整(float v) { return static_cast<int>(std::nearbyint(v)); }
} // namespace

void GuShiManager::刷新缓存股市历史数据()
{
    缓存股市历史数据.clear();
    for (const 股市历史数据属性& p : GuShiData::Instance->股市历史数据)
        if (p.序号 == 预操作股市号) 缓存股市历史数据.push_back(static_cast<float>(p.数值));
}

// Chart row 0 is the bottom edge; the image stores its top row first.
void GuShiManager::设置像素(ui::Image& image, int x, int y) const { image.SetPixel(x, image.height - 1 - y, kBlack); }

void GuShiManager::绘制点(ui::Image& image, float x, float y) const
{
    const int cx = 取整(x), cy = 取整(y);
    for (int dx = -2; dx <= 2; ++dx)
        for (int dy = -2; dy <= 2; ++dy) 设置像素(image, cx + dx, cy + dy);
}

void GuShiManager::刷新股市折线图()
{
    刷新缓存股市历史数据();
    const std::vector<float>& values = 缓存股市历史数据;
    const auto [lo, hi] = values.empty() ? std::pair<float, float>{0, 0} : std::pair<float, float>{
        *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end())};
    minPrice = lo;
    maxPrice = hi;

    ui::Image& image = *股市详情界面折线框;
    image.width = std::max(0, static_cast<int>(chartWidth));
    image.height = std::max(0, static_cast<int>(chartHeight));
    image.pixels.assign(static_cast<size_t>(image.width) * image.height, kWhite);
    ++image.revision;

    // A flat history (every value equal, or a single point) has no scale: nothing is drawn.
    // So is a history holding a value that is no finite number (a damaged save).
    const float range = maxPrice - minPrice;
    const bool drawable = range > 0 && std::isfinite(range) &&
                          std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
    if (!drawable) return;

    const int n = std::min(static_cast<int>(values.size()), kChartPoints);
    float px = 0, py = 0;
    for (int i = 0; i < n; ++i) {
        const float x = (chartWidth / 7) * static_cast<float>(i);
        const float y = chartHeight * ((values[i] - minPrice) / range);
        绘制点(image, x, y);
        if (i > 0) 绘制折线(image, px, py, x, y);
        px = x;
        py = y;
    }
}

void GuShiManager::绘制折线(ui::Image& image, float x0, float y0, float x1, float y1) const
{
    const int ix0 = 取整(x0), iy0 = 取整(y0), ix1 = 取整(x1), iy1 = 取整(y1);
    const int dx = std::abs(ix1 - ix0), dy = std::abs(iy1 - iy0);
    const int sx = ix0 < ix1 ? 1 : -1, sy = iy0 < iy1 ? 1 : -1;
    int err = dx - dy;
    int x = ix0, y = iy0;
    for (;;) {
        设置像素(image, x, y);
        if (x == ix1 && y == iy1) return;
        const int e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            x += sx;
        }
        if (e2 < dx) {
            err += dx;
            y += sy;
        }
        // One more pixel from the exact line, in the direction with more steps left.
        if (std::abs(iy1 - y) < std::abs(ix1 - x)) {
            const float t = (static_cast<float>(x) - x0) / (static_cast<float>(ix1) - x0);
            if (!std::isnan(t)) 设置像素(image, x, 取整(y0 + (y1 - y0) * std::clamp(t, 0.0f, 1.0f)));
        } else {
            const float t = (static_cast<float>(y) - y0) / (static_cast<float>(iy1) - y0);
            if (!std::isnan(t)) 设置像素(image, 取整(x0 + (x1 - x0) * std::clamp(t, 0.0f, 1.0f)), y);
        }
    }
}

} // namespace qm
