/*
 * Checks the player's company record: its starting values, the ledger, the id counters, the lookup
 * tables and the header built from it. Each test starts a new game in SetUp, then often writes
 * fields through company() before calling the method under test. Ledger calls change the funds
 * and, when the category fits the direction, the month and year figures too. The limit cases
 * matter because a loaded save can hold extreme numbers.
 */
#include "TestGame.h"

namespace qm::test {
namespace {

class PlayerDataTest : public GameTest {
protected:
    void SetUp() override { NewGame(); }
    公司属性& company() { return player().公司(); }
};

TEST_F(PlayerDataTest, NewCompanyRecord)
{
    EXPECT_EQ(company().名称, "abc集团");
    EXPECT_EQ(company().资金, 2000000);
    EXPECT_EQ(company().存档版本号, driver().app().Version());
    EXPECT_EQ(company().自动存档状态, 2);
    EXPECT_EQ(company().高级雇佣次数, 3);
    // Checked as a range because the type may be any of 1 to 4 in a new game.
    EXPECT_GE(company().经营扶持类型, 1);
    EXPECT_LE(company().经营扶持类型, 4);
    ASSERT_EQ(player().企业列表.size(), 16u);
    // Index 0 holds the company under id 16, which leaves indexes 1 to 15 for the rivals of the
    // same ids. Code that indexes the list by id relies on this order.
    EXPECT_EQ(player().企业列表[0].序号, 16);
    EXPECT_EQ(player().企业列表[0].名称, "abc集团");
    EXPECT_EQ(player().获取企业名称(1), "东初集团");
    EXPECT_EQ(player().获取企业名称(15), "卡鲁集团");
    for (const auto& e : player().企业列表) {
        EXPECT_TRUE(e.状态);
        if (e.序号 != 16) EXPECT_TRUE(e.等级 >= 10 && e.等级 <= 20) << e.序号;
    }
}

TEST_F(PlayerDataTest, LedgerBooksOnlyMatchingCategories)
{
    company().资金 = 100;
    // Spending is not stopped by a lack of funds: 100 - 300 leaves a debt of 200.
    player().扣除公司资金(300, 其他支出);
    EXPECT_EQ(company().资金, -200);
    EXPECT_EQ(company().月其他支出, Decimal(300));
    EXPECT_EQ(company().年其他支出, Decimal(300));

    player().增加公司资金(500, 人员支出);   // an expense category: funds only
    // The two mismatched bookings cancel out, so the funds return to -200 while both month totals
    // stay as they were.
    player().扣除公司资金(500, 经营收入);   // an income category: funds only
    EXPECT_EQ(company().资金, -200);
    EXPECT_EQ(player().获取月支出(), Decimal(300));
    EXPECT_EQ(player().获取月收入(), Decimal(0));

    player().增加公司资金(700, 生产收入);
    player().增加公司资金(50, 其他收入);
    EXPECT_EQ(player().获取月收入(), Decimal(750));
    EXPECT_EQ(player().获取年收入(), Decimal(750));
    EXPECT_EQ(company().月生产收入, Decimal(700));
}

TEST_F(PlayerDataTest, AmountAbbreviation)
{
    // Amounts from 10000 up are shortened to one decimal: 123456 is 12.3456万 and prints as 12.3万.
    // 99999999 lies just below 1亿 yet moves to that unit instead of printing as 10,000.0万.
    // Negative amounts stay in full.
    const std::pair<int64_t, const char*> cases[] = {
        {9999, "9999"},           {10000, "1.0万"},        {123456, "12.3万"},
        {99999999, "1.0亿"},      {123456789, "1.2亿"},    {123456789012, "1,234.6亿"},
        {1500000000000, "1.5万亿"}, {-50000, "-50000"},    {0, "0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(player().返回资金简写(value), text) << value;
    player().设置资金简写状态(0);
    EXPECT_EQ(player().返回资金简写(123456), "123456");
}

TEST_F(PlayerDataTest, IdCountersAreNeverReused)
{
    EXPECT_EQ(player().获取生产线序号基数(), 1);
    EXPECT_EQ(player().获取生产线序号基数(), 2);
    // The 仅获取 form only looks at the next id, so two calls agree; the plain form hands the id out
    // and moves the counter on.
    EXPECT_EQ(player().仅获取人员序号基数(), 1);
    EXPECT_EQ(player().仅获取人员序号基数(), 1);
    EXPECT_EQ(player().获取人员序号基数(), 1);
    EXPECT_EQ(player().仅获取人员序号基数(), 2);
}

TEST_F(PlayerDataTest, LookupsAndTables)
{
    EXPECT_EQ(player().获取企业名称(0), "无");
    player().设置企业名称(99, "x");   // no such enterprise: nothing happens
    player().设置企业等级(3, 7);
    EXPECT_EQ(player().企业列表[3].等级, 7);
    EXPECT_EQ(PlayerData::获取公司地皮上限(0), 0);
    // Levels 1 and 17 give six plots per level, 6 and 102. Levels 18 to 20 have figures of their
    // own, and levels outside 1 to 20 give 0.
    EXPECT_EQ(PlayerData::获取公司地皮上限(1), 6);
    EXPECT_EQ(PlayerData::获取公司地皮上限(17), 102);
    EXPECT_EQ(PlayerData::获取公司地皮上限(18), 110);
    EXPECT_EQ(PlayerData::获取公司地皮上限(19), 130);
    EXPECT_EQ(PlayerData::获取公司地皮上限(20), 99999);
    EXPECT_EQ(PlayerData::获取公司地皮上限(21), 0);
    EXPECT_EQ(PlayerData::获取企业升级费用(3), 2000000);
    EXPECT_EQ(PlayerData::返回公司科技资源采集效率下限(3), 400);
    EXPECT_EQ(PlayerData::返回公司科技资源采集效率上限(5), 1000);
    EXPECT_EQ(PlayerData::返回公司科技资源采集效率上限(6), 0);
}

TEST_F(PlayerDataTest, HeaderShowsFundsNameAndLevel)
{
    company().资金 = 123456;
    // The funds were written straight into the record, so a frame has to run before the header
    // shows them.
    Run("frame 0");
    EXPECT_EQ(Run("text PlayerManager.游戏主界面_企业资金显示"), "企业资金:<color=blue>￥12.3万</color>\n");
    company().破产状态 = true;
    company().破产剩余期限 = 30;
    Run("frame 0");
    EXPECT_EQ(Run("text PlayerManager.游戏主界面_企业资金显示"),
              "企业资金:<color=blue>￥12.3万</color>(濒临破产:<color=blue>30</color>天)\n");
    EXPECT_EQ(Run("text PlayerManager.游戏主界面_企业名称显示"), "abc集团\n");
    EXPECT_EQ(Run("text PlayerManager.游戏主界面_企业等级显示"), "企业等级:<color=blue>1</color>\n");
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// A save may hold any value: the funds saturate at the 64-bit range, the 32-bit id counters
// wrap so that ids stay distinct.
TEST_F(PlayerDataTest, FundsSaturateAndCountersWrapAtTheirLimits)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max(), kMin = std::numeric_limits<int64_t>::min();
    // 0 minus the minimum would be 2^63, one above the range, so it stops at the maximum; negating
    // the amount first would itself overflow. -1 minus the maximum is exactly the minimum and
    // needs no clamping.
    const std::tuple<int64_t, int64_t, bool, int64_t> cases[] = {
        {kMax, 1, true, kMax},
        {kMin, 1, false, kMin},
        {0, kMin, false, kMax},
        {-1, kMax, false, kMin},
        {-200, 300, true, 100},
    };
    for (const auto& [funds, amount, credit, expected] : cases) {
        company().资金 = funds;
        if (credit)
            player().增加公司资金(amount, 其他收入);
        else
            player().扣除公司资金(amount, 其他支出);
        EXPECT_EQ(company().资金, expected) << funds << (credit ? " + " : " - ") << amount;
    }

    company().订单序号基数 = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(player().获取订单序号基数(), std::numeric_limits<int32_t>::max());
    // The step past the maximum has to wrap explicitly, since overflow of a signed int is
    // undefined in C++.
    EXPECT_EQ(player().获取订单序号基数(), std::numeric_limits<int32_t>::min());
}

} // namespace
} // namespace qm::test

#include "land/TuDiData.h"
#include "production/ShengChanData.h"

namespace qm::test {
namespace {

TEST_F(PlayerDataTest, NetWorthCountsLinesOwnedLandAndFunds)
{
    company().资金 = -5000;
    ShengChanData::Instance->新增生产线(1, 1);
    ShengChanData::Instance->新增生产线(1, 2);
    auto& plots = TuDiData::Instance->土地列表;
    plots[0].归属序号 = PlayerData::kPlayerEnterprise;
    plots[0].价格 = 1000000;
    plots[1].归属序号 = 3;   // a rival's plot is not ours
    // Two lines at 100000 each, the one owned plot and the debt give 1195000.
    EXPECT_EQ(player().获取公司净资产(), 2 * 100000 + 1000000 - 5000);
}

} // namespace
} // namespace qm::test
