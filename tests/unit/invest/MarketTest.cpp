// The daily moves of stocks and funds, the stock history and the cooldowns, and the first
// move at company creation.
#include "TestGame.h"

#include "invest/GuShiData.h"
#include "invest/GuShiManager.h"
#include "invest/InvestRules.h"
#include "invest/JiJinData.h"
#include "invest/JiJinManager.h"

namespace qm::test {
namespace {

class MarketTest : public GameTest {
protected:
    Random& random() { return *Random::Instance; }
    GuShiData& stocks() { return *GuShiData::Instance; }
    JiJinData& funds() { return *JiJinData::Instance; }
    std::vector<double> History(int id)
    {
        std::vector<double> out;
        for (const auto& p : stocks().股市历史数据)
            if (p.序号 == id) out.push_back(p.数值);
        return out;
    }
    // Runs to the next midnight.
    void ToMidnight() { Run("hours " + std::to_string(24 - date().时)); }
};

TEST(MarketMoveTest, StepsAndResetsLookAtThePriceBeforeTheMove)
{
    struct Case {
        double price;
        float step;    // always drawn
        float reset;   // drawn only when the price resets
        double moved;
        double rate;
    };
    const Case cases[] = {
        {50.00, 1.234f, 0, 51.23, 2.46},
        {25.01, -2.0f, 0, 23.01, -8.0},       // just above the low reset: a normal step
        {25.00, 2.5f, 26.5f, 26.5, 6.0},      // at the low reset: the step is discarded
        {24.00, -1.0f, 26.5f, 26.5, 10.42},   // the rate reflects the jump
        {64.99, 2.5f, 0, 67.49, 3.85},        // just below the high reset
        {65.00, 2.5f, 55.0f, 55.0, -15.38},   // at the high reset
        {67.49, 0.1f, 60.0f, 60.0, -11.1},
    };
    for (const Case& c : cases) {
        Random random(1);
        random.ScriptFloats({c.step, c.reset});
        const invest::价格变动 m = invest::返回每日变动(c.price, random);
        EXPECT_EQ(m.上次价格, c.price) << c.price;
        EXPECT_DOUBLE_EQ(m.价格, c.moved) << c.price;
        EXPECT_DOUBLE_EQ(m.跌涨率, c.rate) << c.price;
        // Prices stay on 2 decimals.
        EXPECT_DOUBLE_EQ(m.价格, invest::返回两位小数(m.价格)) << c.price;
    }
}

TEST(MarketMoveTest, APriceThatIsNoNumberResetsAndAZeroPriceGivesNoRate)
{
    Random random(1);
    random.ScriptFloats({1.0f, 26.0f, 1.0f, 26.0f});
    const invest::价格变动 nan = invest::返回每日变动(std::nan(""), random);
    EXPECT_EQ(nan.价格, 26.0);
    EXPECT_EQ(nan.跌涨率, 0);
    const invest::价格变动 zero = invest::返回每日变动(0, random);
    EXPECT_EQ(zero.价格, 26.0);
    EXPECT_EQ(zero.跌涨率, 0);
}

TEST_F(MarketTest, ANewCompanyStartsWithOneStockMoveThenOneFundMoveThatTheHistoryDoesNotRecord)
{
    // The creation draws every stock's step, then every fund's.
    for (int i = 0; i < 15; ++i) random().ScriptFloats({2.5f});
    for (int i = 0; i < 20; ++i) random().ScriptFloats({-2.0f});
    NewGame();
    ASSERT_EQ(stocks().股市列表.size(), 15u);
    ASSERT_EQ(funds().基金列表.size(), 20u);
    for (const 股市属性& s : stocks().股市列表) {
        EXPECT_DOUBLE_EQ(s.价格, invest::返回两位小数(s.上次价格 + 2.5)) << s.名称;
        EXPECT_EQ(History(s.序号), (std::vector<double>{0, s.上次价格})) << s.名称;
    }
    for (const 基金属性& f : funds().基金列表) EXPECT_DOUBLE_EQ(f.净值, invest::返回两位小数(f.上次净值 - 2.0)) << f.名称;
    EXPECT_EQ(stocks().股市列表.front().名称, "东初集团");
    EXPECT_EQ(funds().基金列表.back().名称, "电子指数");
}

TEST_F(MarketTest, EachStockKeepsItsLastSevenPricesTheZeroPointDroppingOutAtTheSixthMidnight)
{
    NewGame();
    const double start = History(3).at(1);
    std::vector<double> expected = {0, start};
    for (int day = 1; day <= 7; ++day) {
        ToMidnight();
        expected.push_back(stocks().获取股市价格(3));
        if (expected.size() > 7) expected.erase(expected.begin());
        EXPECT_EQ(History(3), expected) << "day " << day;
    }
    EXPECT_EQ(stocks().股市历史数据.size(), 15u * 7);
    // One flat list: the stocks' points stay interleaved in the order they were appended.
    EXPECT_EQ(stocks().股市历史数据[0].序号, 1);
    EXPECT_EQ(stocks().股市历史数据[1].序号, 2);
}

TEST_F(MarketTest, CooldownsCountDownAtMidnightAndStopAtZero)
{
    NewGame();
    stocks().股市列表[0].冷却天数 = 7;
    stocks().股市列表[1].冷却天数 = 0;
    funds().设置基金冷却天数(1, 5);
    for (int day = 1; day <= 8; ++day) {
        ToMidnight();
        EXPECT_EQ(stocks().获取股市冷却天数(1), std::max(0, 7 - day));
        EXPECT_EQ(stocks().获取股市冷却天数(2), 0);
        EXPECT_EQ(funds().获取基金冷却天数(1), std::max(0, 5 - day));
    }
}

TEST_F(MarketTest, GettersOfAnAbsentIdGiveDefaultsAndSettersDoNothing)
{
    NewGame();
    EXPECT_EQ(stocks().获取股市名称(99), "");
    EXPECT_EQ(stocks().获取股市价格(0), 0);
    EXPECT_EQ(stocks().获取股市总成本(16), Decimal());
    EXPECT_EQ(funds().获取基金名称(21), "");
    EXPECT_EQ(funds().获取基金持仓数(-1), 0);
    const auto before = stocks().股市列表.size();
    stocks().设置股市持仓数(99, 5);
    stocks().计算股市持仓均价(99, 10, 100);
    funds().计算基金持仓均价(99, 10, 100);
    EXPECT_EQ(stocks().股市列表.size(), before);
    // Removing a history point of a stock without points changes nothing.
    const auto points = stocks().股市历史数据.size();
    stocks().移除股市历史数据(99);
    EXPECT_EQ(stocks().股市历史数据.size(), points);
}

} // namespace
} // namespace qm::test
