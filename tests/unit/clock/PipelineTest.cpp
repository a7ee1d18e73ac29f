#include "production/ProductionTestSupport.h"
#include "save/CunDangManager.h"

#include <fstream>

namespace qm::test {
namespace {

class PipelineTest : public ProductionTest {
protected:
    // A running rice line with a manager, and rice on sale at its ceiling.
    void RiceLineOnSale()
    {
        Producing(物品序号::水稻, 1, 1);
        data().设置出售出价(物品序号::水稻, 12);
        data().设置出售状态(物品序号::水稻, true);
    }
};

TEST_F(PipelineTest, AnHoursGoodsAreMadeBeforeTheyAreSold)
{
    RiceLineOnSale();
    Run("hours 1");
    // Whatever sold this hour came from this hour's batch.
    EXPECT_EQ(Stock(物品序号::水稻) + data().获取出售已出售数量(物品序号::水稻), 10);
    EXPECT_GT(player().获取月生产收入(), Decimal(0));
}

TEST_F(PipelineTest, TheNewDaysHeaderComesFirstAndTheAutosaveLast)
{
    Run("save 1");
    RiceLineOnSale();
    date() = {1990, 1, 31, 23};
    Run("hours 1");
    const std::string log = GameUIManager::Instance->游戏界面_日志内容显示->text;
    const size_t header = log.find("今天是<color=blue>1990</color>年<color=blue>2</color>月<color=blue>1</color>日");
    const size_t wages = log.find("企业通知：已支付全体人员薪资");
    const size_t saved = log.find("系统通知：已自动存档！");
    EXPECT_EQ(header, 0u);
    EXPECT_LT(header, wages);
    EXPECT_LT(wages, saved);
    EXPECT_NE(saved, std::string::npos);

    // The slot holds the state after the wages of that midnight.
    const int64_t funds = player().获取公司资金();
    Run("hours 2\nload 1\nconfirm");
    EXPECT_EQ(player().获取公司资金(), funds);
    EXPECT_EQ(date().日, 1);
    EXPECT_EQ(date().时, 0);
}

} // namespace
} // namespace qm::test
