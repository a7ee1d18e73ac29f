// The markets in the save: a save that lacks them (or holds them empty) loads with the
// markets of a new game; one that lacks only the history starts it from its own prices.
#include "TestGame.h"

#include "invest/GuShiData.h"
#include "invest/JiJinData.h"

namespace qm::test {
namespace {

class MarketSaveTest : public GameTest {
protected:
    GuShiData& stocks() { return *GuShiData::Instance; }
    JiJinData& funds() { return *JiJinData::Instance; }
    void SaveAndLoad()
    {
        Run("save 1");
        NewGame("other");
        EXPECT_EQ(Run("load 1\nconfirm\npopups"), "存档读取成功！\n");
    }
};

TEST_F(MarketSaveTest, EmptyMarketsLoadAsANewGameFillsThem)
{
    NewGame();
    stocks().股市列表.clear();
    stocks().股市历史数据.clear();
    funds().基金列表.clear();
    SaveAndLoad();
    ASSERT_EQ(stocks().股市列表.size(), 15u);
    ASSERT_EQ(funds().基金列表.size(), 20u);
    ASSERT_EQ(stocks().股市历史数据.size(), 30u);
    for (size_t i = 0; i < 15; ++i) {
        const 股市属性& s = stocks().股市列表[i];
        EXPECT_EQ(s.序号, static_cast<int>(i) + 1);
        EXPECT_EQ(s.上次价格, 0);
        EXPECT_EQ(stocks().股市历史数据[2 * i].数值, 0);
        EXPECT_EQ(stocks().股市历史数据[2 * i + 1].数值, s.价格);
    }
    EXPECT_EQ(funds().基金列表[19].名称, "电子指数");
    EXPECT_EQ(funds().基金列表[19].上次净值, 0);
}

TEST_F(MarketSaveTest, AMissingHistoryStartsFromTheLoadedPricesAndHoldingsSurvive)
{
    NewGame();
    stocks().股市历史数据.clear();
    stocks().股市列表[4].持仓数 = 300;
    stocks().股市列表[4].总成本 = *Decimal::Parse("7698.750");
    const std::vector<股市属性> saved = stocks().股市列表;
    SaveAndLoad();
    ASSERT_EQ(stocks().股市列表.size(), 15u);
    EXPECT_EQ(stocks().股市列表[4].持仓数, 300);
    EXPECT_EQ(stocks().股市列表[4].总成本.ToString(), "7698.750");
    ASSERT_EQ(stocks().股市历史数据.size(), 30u);
    for (size_t i = 0; i < 15; ++i) {
        EXPECT_EQ(stocks().股市列表[i].价格, saved[i].价格);
        EXPECT_EQ(stocks().股市历史数据[2 * i].序号, saved[i].序号);
        EXPECT_EQ(stocks().股市历史数据[2 * i].数值, saved[i].上次价格);
        EXPECT_EQ(stocks().股市历史数据[2 * i + 1].数值, saved[i].价格);
    }
}

} // namespace
} // namespace qm::test
