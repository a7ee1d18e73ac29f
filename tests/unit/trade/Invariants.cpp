// The rules the records of purchase orders, customer orders and controls keep in every state
// the game reaches, checked on each dump of the random long run (tests/unit/MonkeyTest.cpp).
#include "Invariants.h"

namespace qm::test {
namespace {

// Eleven records with distinct ids from 1 to 11 leave no id out, and the set of bought items makes
// sure that no two records compete for the same raw resource.
void Check采购列表(const OrderedJson& dump)
{
    const auto purchases = ById(dump, "采购列表");
    const auto items = ById(dump, "物品列表");
    const auto controlled = ById(dump, "管制列表", "物品序号");
    EXPECT_EQ(purchases.size(), 11u);
    std::set<int64_t> bought;
    for (const auto& [id, p] : purchases) {
        SCOPED_TRACE("purchase " + std::to_string(id));
        const int64_t item = Int(*p, "采购序号");
        EXPECT_TRUE(id >= 1 && id <= 11);
        EXPECT_TRUE(bought.insert(item).second) << "item " << item << " bought by two records";
        EXPECT_TRUE(items.count(item) && Int(*items.at(item), "物品类型") == 0) << "item " << item << " is no raw resource";
        ExpectOrderFields("purchase", Bool(*p, "采购状态"), Int(*p, "采购出价"), Int(*p, "采购数量"),
                          Int(*p, "已采购数量"));
        if (controlled.count(item)) EXPECT_FALSE(Bool(*p, "采购状态")) << "a controlled good is bought";
    }
}

void Check订单列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "订单列表", "订单序号基数");
    const auto items = ById(dump, "物品列表");
    EXPECT_LE(dump.at("订单列表").size(), 20u);
    for (const auto& o : dump.at("订单列表")) {
        SCOPED_TRACE("order " + std::to_string(Int(o, "序号")));
        EXPECT_TRUE(Int(o, "剩余期限") >= 1 && Int(o, "剩余期限") <= 60) << Int(o, "剩余期限");
        const int64_t itemId = Int(o, "物品序号");
        // The rules below read the item's own record, and at() would throw for an unknown id, so
        // such an order is reported and skipped.
        if (!items.count(itemId)) {
            ADD_FAILURE() << "orders item " << itemId << ", which does not exist";
            continue;
        }
        const OrderedJson& item = *items.at(itemId);
        EXPECT_NE(Int(item, "物品类型"), 0) << "orders a raw resource";
        // Batches of 500 to 1000, at 20 to 40 % above the reference price.
        const int64_t batch = Int(item, "批次生产数量"), quantity = Int(o, "数量");
        // The test for batch > 0 comes first so that the modulo never divides by zero. An order
        // for 10000 with a batch of 20 passes as exactly 500 batches.
        EXPECT_TRUE(batch > 0 && quantity % batch == 0 && quantity / batch >= 500 && quantity / batch <= 1000)
            << quantity << " of batch " << batch;
        const int64_t p = Int(item, "价格");
        // The bounds use single precision and cut off the fraction, as issued prices do: for a
        // price of 63284, 20 % is 12656.8, cut to 12656, so the lowest is 75940; 40 % gives 88597
        // as the highest.
        const int64_t low = p + static_cast<int64_t>(0.2f * static_cast<float>(p));
        const int64_t high = p + static_cast<int64_t>(0.4f * static_cast<float>(p));
        EXPECT_TRUE(Int(o, "单价") >= low && Int(o, "单价") <= high) << Int(o, "单价") << " for price " << p;
    }
}

void Check管制列表(const OrderedJson& dump)
{
    const auto controlled = ById(dump, "管制列表", "物品序号");
    const auto items = ById(dump, "物品列表");
    EXPECT_LE(controlled.size(), 4u);
    for (const auto& [id, c] : controlled)
        EXPECT_TRUE(items.count(id) && Int(*items.at(id), "物品类型") == 0) << "controlled item " << id;
}

// Nothing calls the checks by name. Each is handed over, with the dump key it covers, by one of
// these objects when it is constructed at start-up; without its object a check would have no user.
const 列表检查 k采购列表{"采购列表", Check采购列表};
const 列表检查 k订单列表{"订单列表", Check订单列表};
const 列表检查 k管制列表{"管制列表", Check管制列表};

} // namespace
} // namespace qm::test
