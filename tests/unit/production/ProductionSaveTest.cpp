/*
 * Saves a game with a staffed line and stock, wipes or changes those parts, loads the save and
 * runs one hour of production, which works only if line, staff and stock still fit together.
 */
#include "ProductionTestSupport.h"

namespace qm::test {
namespace {

class ProductionSaveTest : public ProductionTest {};

TEST_F(ProductionSaveTest, LinesStaffAndStockTravelWithTheSaveAndKeepProducing)
{
    const int line = Producing(物品序号::钢, 生产类型序号::建材类, 2, {1, 1, 1, 1, 1});   // 2 batches
    SetStock(物品序号::铁, 10);
    SetStock(物品序号::煤炭, 10);
    data().设置出售状态(物品序号::钢, true);
    Run("save 1");
    data().生产线列表.clear();
    data().人员列表.clear();
    SetStock(物品序号::铁, 0);
    data().设置出售状态(物品序号::钢, false);
    Run("load 1\nconfirm");
    ASSERT_EQ(data().生产线列表.size(), 1u);
    // The manager and five workers.
    ASSERT_EQ(data().人员列表.size(), 6u);
    EXPECT_EQ(data().获取人员等级(data().获取生产线管理人员序号(line)), 2);
    EXPECT_TRUE(data().获取出售状态(物品序号::钢));
    manager().生产线每小时生产逻辑();
    EXPECT_EQ(Stock(物品序号::钢), 2);
    // Each batch uses one 铁, so two batches leave 8 of 10.
    EXPECT_EQ(Stock(物品序号::铁), 8);
}

} // namespace
} // namespace qm::test
