/*
 * Runs the hourly sale and purchase steps and the daily order steps on field values that normal
 * play would hardly reach. The tests write the fields directly, past the checks of the input
 * screens, then call one step with scripted draws. Results must stop at the limits of int while
 * the trade itself still goes through.
 */
#include "TradeTest.h"

#include <limits>

namespace qm::test {
namespace {

// A loaded save may hold any int in any field. The hourly and daily trade steps then keep
// to the int range (saturating, as stock does) instead of overflowing.
class LoadedExtremesTest : public TradeTest {
protected:
    static constexpr int kMax = std::numeric_limits<int>::max();
    static constexpr int kMin = std::numeric_limits<int>::min();
};

TEST_F(LoadedExtremesTest, SalesKeepTheirCountsAndTheCeilingInRange)
{
    struct Case {
        const char* what;
        int price, target, sold;
        int soldAfter;   // after one hour with a demand of 100
    };
    // In the first row the remaining amount, kMax - (-100), does not fit an int, yet 100 units
    // must sell and bring the count from -100 to 0. In the second, kMax - 10 + 100 stops at kMax.
    // In the third, the ceiling derived from the price must not wrap below the asking price of 12.
    const Case cases[] = {
        {"target far above a negative sold count", 10, kMax, -100, 0},
        {"sold count at the top of the range", 10, 0, kMax - 10, kMax},
        {"reference price at the top of the range", kMax, 0, 0, 100},
    };
    for (const Case& c : cases) {
        物品属性& r = item(物品序号::水稻);
        r.价格 = c.price;
        r.数量 = 1000;
        std::tie(r.出售状态, r.出售出价, r.出售数量, r.已出售数量) = std::make_tuple(true, 12, c.target, c.sold);
        random().ScriptInts({100});
        CangKuManager::Instance->物品出售逻辑();
        EXPECT_EQ(r.数量, 900) << c.what;
        EXPECT_EQ(r.已出售数量, c.soldAfter) << c.what;
    }
}

TEST_F(LoadedExtremesTest, PurchasesKeepTheirCountsInRange)
{
    struct Case {
        const char* what;
        int target, bought;
        int boughtAfter;   // after one hour with a supply of 100
    };
    const Case cases[] = {
        {"target far above a negative bought count", kMax, -100, 0},
        {"bought count at the top of the range", 0, kMax - 10, kMax},
    };
    for (const Case& c : cases) {
        采购属性& p = purchase(1);   // 煤炭
        // A bid of 70 equals the reference price of 煤炭, the lowest bid that buys.
        std::tie(p.采购状态, p.采购出价, p.采购数量, p.已采购数量) = std::make_tuple(true, 70, c.target, c.bought);
        item(物品序号::煤炭).数量 = 0;
        random().ScriptInts({100});
        CaiGouManager::Instance->物品采购逻辑();
        EXPECT_EQ(item(物品序号::煤炭).数量, 100) << c.what;
        EXPECT_EQ(p.已采购数量, c.boughtAfter) << c.what;
    }
}

TEST_F(LoadedExtremesTest, OrdersKeepTheirDaysQuantitiesAndPricesInRange)
{
    DingDanData& orders = *DingDanData::Instance;
    // Counting a day off kMin would overflow; the order must lapse instead of wrapping round to a
    // huge number of days left.
    orders.新增订单(物品序号::水稻, 5000, 12, kMin);
    DingDanManager::Instance->订单期限检测逻辑();
    EXPECT_TRUE(orders.订单列表.empty());

    items().新增生产线(0, 生产类型序号::农场);
    // kMax / 100 is 21474836, and the drawn multiple of 1000 takes the quantity past 21 billion,
    // so it stops at kMax. The 40 percent premium on a price of kMax does the same.
    item(物品序号::水稻).批次生产数量 = kMax / 100;
    item(物品序号::水稻).价格 = kMax;
    random().ScriptInts({0, 0, 0, 1000});
    random().ScriptFloats({0.4f});
    DingDanManager::Instance->订单发放逻辑();
    ASSERT_EQ(orders.订单列表.size(), 1u);
    EXPECT_EQ(orders.订单列表[0].数量, kMax);
    EXPECT_EQ(orders.订单列表[0].单价, kMax);
}

} // namespace
} // namespace qm::test
