#include "production/ProductionTestSupport.h"

namespace qm::test {
namespace {

// The hourly production takes all the batches a line can make in one step, which is only
// the same as batch after batch while no recipe consumes what it makes.
TEST(RecipeShape, NoRecipeConsumesItsOwnProduct)
{
    for (int item = 物品序号::轮胎; item <= 74; ++item)
        for (const 配方投入& in : ShengChanManager::返回生产配方(item)) {
            EXPECT_NE(in.物品序号, item);
            EXPECT_GT(in.数量, 0) << item;
        }
}

class BatchesTest : public ProductionTest {};

TEST_F(BatchesTest, AShortInputStopsAtTheLastWholeBatch)
{
    // Level-4 workers: several batches an hour; stock for two and a half of them.
    const int line = Producing(物品序号::轮胎, 3, 4, {4, 4, 4, 4, 4});
    ASSERT_GE(static_cast<int>(data().获取生产线实际生产效率(line)), 3);
    const auto recipe = ShengChanManager::返回生产配方(物品序号::轮胎);
    ASSERT_EQ(recipe.size(), 1u);
    SetStock(recipe[0].物品序号, recipe[0].数量 * 2 + recipe[0].数量 / 2);
    Run("hours 1");
    EXPECT_EQ(Stock(物品序号::轮胎), 2 * data().获取物品批次生产数量(物品序号::轮胎));
    EXPECT_EQ(Stock(recipe[0].物品序号), recipe[0].数量 / 2);
}

} // namespace
} // namespace qm::test
