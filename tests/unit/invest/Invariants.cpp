// The rules the records of the stock and fund markets and the price history keep in every state
// the game reaches, checked on each dump of the random long run (tests/unit/MonkeyTest.cpp).
#include "Invariants.h"

namespace qm::test {
namespace {

// The markets: every listed stock or fund in id order, its price within the band the daily
// rules allow (a step carries a price at most from 25.01 down to 23.01 or from 64.99 up to
// 67.49), holdings within 0 and the cap, cooldowns within a purchase's days, an empty holding
// without basis or average.
void ExpectMarket(const OrderedJson& dump, const char* list, const char* price, size_t size, int64_t cooldown)
{
    const auto& records = dump.at(list);
    ASSERT_EQ(records.size(), size) << list;
    for (size_t i = 0; i < records.size(); ++i) {
        const OrderedJson& r = records[i];
        SCOPED_TRACE(std::string(list) + " " + std::to_string(Int(r, "序号")));
        EXPECT_EQ(Int(r, "序号"), static_cast<int64_t>(i) + 1);
        EXPECT_TRUE(r.at(price).get<double>() >= 23.0 && r.at(price).get<double>() <= 67.5) << r.at(price);
        EXPECT_TRUE(Int(r, "持仓数") >= 0 && Int(r, "持仓数") <= 2000000000) << Int(r, "持仓数");
        EXPECT_TRUE(Int(r, "冷却天数") >= 0 && Int(r, "冷却天数") <= cooldown) << Int(r, "冷却天数");
        EXPECT_FALSE(Dec(r, "持仓均价").IsNegative());
        if (Int(r, "持仓数") == 0) EXPECT_TRUE(Dec(r, "总成本").IsZero() && Dec(r, "持仓均价").IsZero());
    }
}

void Check股市列表(const OrderedJson& dump) { ExpectMarket(dump, "股市列表", "价格", 15, 7); }

void Check基金列表(const OrderedJson& dump) { ExpectMarket(dump, "基金列表", "净值", 20, 5); }

// The price history: points of listed stocks only, at least the two of a new game and at most
// seven a stock.
void Check股市历史数据(const OrderedJson& dump)
{
    const auto stocks = ById(dump, "股市列表");
    std::map<int64_t, int> points;
    for (const auto& p : dump.at("股市历史数据")) ++points[Int(p, "序号")];
    EXPECT_EQ(points.size(), stocks.size());
    for (const auto& [stock, n] : points) {
        EXPECT_TRUE(stocks.count(stock)) << "a point of stock " << stock;
        EXPECT_TRUE(n >= 2 && n <= 7) << n << " points of stock " << stock;
    }
}

const 列表检查 k股市列表{"股市列表", Check股市列表};
const 列表检查 k基金列表{"基金列表", Check基金列表};
const 列表检查 k股市历史数据{"股市历史数据", Check股市历史数据};

} // namespace
} // namespace qm::test
