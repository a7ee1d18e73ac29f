// The price chart of the stock detail.
#include "TestGame.h"

#include "invest/GuShiData.h"
#include "invest/GuShiManager.h"

namespace qm::test {
namespace {

class ChartTest : public GameTest {
protected:
    GuShiData& stocks() { return *GuShiData::Instance; }
    GuShiManager& manager() { return *GuShiManager::Instance; }
    const ui::Image& chart() { return *manager().股市详情界面折线框; }

    // Stock `id` with exactly these history points, its detail opened.
    void ShowHistory(int id, const std::vector<double>& values)
    {
        std::erase_if(stocks().股市历史数据, [id](const 股市历史数据属性& p) { return p.序号 == id; });
        for (double v : values) stocks().新增股市历史数据(id, v);
        if (!manager().股市界面->Shown()) Run("call GuShiManager.控制股市界面显示");
        if (manager().股市详情界面->Shown()) Run("call GuShiManager.控制股市详情界面显示");
        Run("row GuShiManager.股市列表父物体 " + std::to_string(id));
    }
    // Chart coordinates: row 0 is the bottom edge.
    bool Black(int x, int row)
    {
        return chart().pixels.at(static_cast<size_t>(chart().height - 1 - row) * chart().width + x) == 0x000000FFu;
    }
    int BlackCount() { return static_cast<int>(std::count(chart().pixels.begin(), chart().pixels.end(), 0x000000FFu)); }
    bool ColumnsWhiteFrom(int x0)
    {
        for (int y = 0; y < chart().height; ++y)
            for (int x = x0; x < chart().width; ++x)
                if (Black(x, y)) return false;
        return true;
    }
};

TEST_F(ChartTest, ANewGameDrawsTheZeroPointAtTheBottomAndTheStartingPriceAtTheTop)
{
    NewGame();
    Run("call GuShiManager.控制股市界面显示\nrow GuShiManager.股市列表父物体 1");
    EXPECT_EQ(chart().width, 417);
    EXPECT_EQ(chart().height, 200);
    EXPECT_EQ(manager().缓存股市历史数据.size(), 2u);
    EXPECT_EQ(manager().minPrice, 0);
    // The lowest dot keeps its three upper rows and, at column 0, its right three columns.
    for (int x = 0; x <= 2; ++x)
        for (int y = 0; y <= 2; ++y) EXPECT_TRUE(Black(x, y)) << x << "," << y;
    EXPECT_FALSE(Black(3, 3));
    // The highest (x 59.57 → 60) keeps its two lowest rows.
    for (int x = 58; x <= 62; ++x) {
        EXPECT_TRUE(Black(x, 198)) << x;
        EXPECT_TRUE(Black(x, 199)) << x;
    }
    EXPECT_FALSE(Black(63, 199));
    // A steep line joins them: every row has a black pixel.
    for (int y = 0; y < 200; ++y) {
        bool any = false;
        for (int x = 0; x <= 62; ++x) any = any || Black(x, y);
        EXPECT_TRUE(any) << y;
    }
    EXPECT_TRUE(ColumnsWhiteFrom(63));
}

TEST_F(ChartTest, SevenPointsEndOnColumn357AndTheRestStaysWhite)
{
    NewGame();
    ShowHistory(2, {30, 40, 35, 50, 45, 60, 55});
    // (55 − 30) / 30 × 200 = 166.67: the dot is centred on row 167.
    for (int x = 355; x <= 359; ++x) EXPECT_TRUE(Black(x, 165) && Black(x, 169)) << x;
    EXPECT_TRUE(ColumnsWhiteFrom(360));
    // The highest value (60, the sixth point at x 297.86 → 298) maps to row 200, outside.
    EXPECT_TRUE(Black(298, 199));
    EXPECT_TRUE(Black(298, 198));
}

TEST_F(ChartTest, OnlyTheFirstSevenPointsAreDrawn)
{
    NewGame();
    ShowHistory(2, {30, 40, 35, 50, 45, 60, 55, 31});
    EXPECT_EQ(manager().缓存股市历史数据.size(), 8u);
    EXPECT_TRUE(ColumnsWhiteFrom(360));
}

TEST_F(ChartTest, AFlatOrOnePointHistoryDrawsNothing)
{
    NewGame();
    for (const auto& history : std::vector<std::vector<double>>{{}, {40}, {40, 40, 40}}) {
        ShowHistory(3, history);
        EXPECT_EQ(BlackCount(), 0) << history.size();
    }
    ShowHistory(3, {30, std::numeric_limits<double>::quiet_NaN(), 40});
    EXPECT_EQ(BlackCount(), 0);
}

TEST_F(ChartTest, AnotherStockReplacesTheWholeChartAndMidnightRedrawsAnOpenDetail)
{
    NewGame();
    ShowHistory(4, {30, 60});
    const std::vector<uint32_t> first = chart().pixels;
    ShowHistory(5, {60, 30});
    EXPECT_NE(chart().pixels, first);
    EXPECT_TRUE(Black(0, 199));
    EXPECT_FALSE(Black(0, 0));   // nothing of the previous chart remains
    const uint64_t revision = chart().revision;
    Run("hours 24");
    EXPECT_GT(chart().revision, revision);
    EXPECT_EQ(manager().缓存股市历史数据.size(), 3u);
}

TEST_F(ChartTest, ASegmentSetsItsPixelsBetweenBothEnds)
{
    NewGame();
    ui::Image image("", 10, 10);
    image.pixels.assign(100, 0xFFFFFFFFu);
    manager().绘制折线(image, 1, 2, 8, 2);
    manager().绘制折线(image, 0, 0, 3, 3);
    auto black = [&](int x, int y) { return image.pixels[static_cast<size_t>(9 - y) * 10 + x] == 0x000000FFu; };
    for (int x = 1; x <= 8; ++x) EXPECT_TRUE(black(x, 2)) << x;
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(black(i, i)) << i;
    EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.end(), 0x000000FFu), 8 + 4 - 1);   // (2, 2) is shared
}

} // namespace
} // namespace qm::test
