/*
 * Checks when achievements are reached, what they pay, and how they survive saving and show on
 * their screen. Tests set funds, plots and loans directly, then either call the check itself or
 * advance the clock over midnight with script commands. The states live in the shared ChengJiuData
 * instance, so a test that needs a clean start within one game resets that list first. Rewards go
 * into the same funds the conditions read, which makes the order of the list part of the expected
 * results.
 */
#include "TestGame.h"

#include "bank/BankData.h"
#include "land/TuDiData.h"
#include "services/ChengJiuData.h"
#include "services/ChengJiuManager.h"

namespace qm::test {
namespace {

class AchievementsTest : public GameTest {
protected:
    AchievementsTest() { NewGame(); }

    // The company holds exactly `count` plots.
    void OwnPlots(int count)
    {
        // The post-decrement gives the first `count` entries to the company and sets all others to
        // 0, so earlier ownership is wiped too. With 2, the comparison sees 2, 1, 0, -1 and so on,
        // and only the first two pass.
        for (auto& t : TuDiData::Instance->土地列表) t.归属序号 = count-- > 0 ? PlayerData::kPlayerEnterprise : 0;
    }
    void SetFunds(int64_t funds) { player().公司().资金 = funds; }
    // The ids reached, in list order.
    std::vector<int> Reached()
    {
        std::vector<int> ids;
        for (const auto& r : ChengJiuData::Instance->成就列表)
            if (r.状态) ids.push_back(r.序号);
        return ids;
    }
    int LogLines(const std::string& what)
    {
        const std::string& log = GameUIManager::Instance->游戏界面_日志内容显示->text;
        int n = 0;
        // Counts occurrences rather than lines: text found twice in one line counts twice.
        // Resuming one byte further on makes the search end.
        for (size_t at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    }
};

TEST_F(AchievementsTest, ANewGameHoldsTheElevenOpenAchievements)
{
    const auto& list = ChengJiuData::Instance->成就列表;
    ASSERT_EQ(list.size(), 11u);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(list[i].序号, i + 1);
    EXPECT_EQ(list[5].名称, "富甲天下");
    EXPECT_EQ(list[5].介绍, "资金达到1000亿");
    EXPECT_EQ(list[5].奖励, "￥10亿");
    EXPECT_TRUE(Reached().empty());
}

// The midnight check, one pass in list order: a reward counts toward later fund conditions.
TEST_F(AchievementsTest, TheMidnightCheckGrantsWhatTheFundsAndPlotsReach)
{
    // In the third case 49,500,000 gains 1,000,000 from achievement 1, which passes the 50,000,000
    // of achievement 2, whose own 1,000,000 makes 51,500,000. With a hundred plots the rewards
    // reach 19,000,000, yet achievement 1 stays open because its fund check came earlier in the
    // same pass.
    const struct {
        const char* what;
        int64_t funds;
        int plots;
        std::vector<int> reached;
        int64_t fundsAfter;
    } cases[] = {
        {"just below the first", 9'999'999, 0, {}, 9'999'999},
        {"the first", 10'000'000, 0, {1}, 11'000'000},
        {"a reward reaches the next", 49'500'000, 0, {1, 2}, 51'500'000},
        {"beyond 32 bits", 100'000'000'000, 0, {1, 2, 3, 4, 5, 6}, 101'113'000'000},
        {"a hundred plots", 0, 100, {7, 8, 9, 10}, 19'000'000},
        {"a plot reward comes after the fund checks", 8'500'000, 10, {7}, 9'500'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Run("call PlayerManager.控制管理界面显示");   // any open panel is fine: the clock runs
        // Clears the states left by the previous case; ids already reached would otherwise show up
        // again in Reached.
        ChengJiuData::Instance->初始化数据();
        OwnPlots(c.plots);
        SetFunds(c.funds);
        ChengJiuManager::Instance->成就完成判断逻辑();
        EXPECT_EQ(Reached(), c.reached);
        EXPECT_EQ(player().获取公司资金(), c.fundsAfter);
        Run("call PlayerManager.控制管理界面显示");
    }
    // Loans of 1亿 in all, on two plots: the eleventh.
    ChengJiuData::Instance->初始化数据();
    // With no plots and no funds, only the loan condition can be met. The first two loans make
    // 99,999,999, one short of 100,000,000, and the third adds the missing 1.
    OwnPlots(0);
    SetFunds(0);
    BankData::Instance->新增贷款(1, 60'000'000, 0.1, 1, 30);
    BankData::Instance->新增贷款(2, 39'999'999, 0.1, 1, 30);
    ChengJiuManager::Instance->成就完成判断逻辑();
    EXPECT_TRUE(Reached().empty());
    BankData::Instance->新增贷款(3, 1, 0.1, 1, 30);
    ChengJiuManager::Instance->成就完成判断逻辑();
    EXPECT_EQ(Reached(), std::vector<int>{11});
    // This is the reward alone: adding the loans put nothing into the funds. It would satisfy
    // achievement 1, but that entry had already been passed.
    EXPECT_EQ(player().获取公司资金(), 10'000'000);
    // Ids on either side of 1 to 11 answer false instead of failing.
    EXPECT_EQ(ChengJiuManager::Instance->返回成就条件判断结果(0), false);
    EXPECT_EQ(ChengJiuManager::Instance->返回成就条件判断结果(12), false);
}

TEST_F(AchievementsTest, ReachedOnlyAtMidnightOnceAndNeverRevoked)
{
    // Enough for achievement 1, whose reward then carries the funds past the second threshold, so
    // one midnight grants both.
    SetFunds(49'500'000);
    Run("hours 23");   // the milestone stands all day: noticed at the next hour 0 only
    EXPECT_TRUE(Reached().empty());
    Run("hours 1");
    EXPECT_EQ(Reached(), (std::vector<int>{1, 2}));
    EXPECT_EQ(LogLines("成就通知：<color=blue>小有所成</color>已达成，奖励<color=blue>￥100万</color>已自动发放。"), 1);
    EXPECT_EQ(LogLines("成就通知：<color=blue>招财进宝</color>已达成"), 1);
    // Both rewards of 1,000,000 are also booked as other income of the month.
    EXPECT_EQ(player().获取月其他收入(), Decimal(2'000'000));

    // The funds no longer meet either condition, and 24 hours cross another midnight, so this
    // covers both revoking and paying twice.
    SetFunds(0);
    Run("hours 24");
    EXPECT_EQ(Reached(), (std::vector<int>{1, 2}));
    EXPECT_EQ(player().获取公司资金(), 0);   // no second reward
}

TEST_F(AchievementsTest, FoundingAndLoadingJudgeNothing)
{
    // Already above the 10,000,000 of achievement 1, so a check made while loading would show in
    // Reached.
    SetFunds(20'000'000);
    Run("save 1\nload 1\nconfirm");
    EXPECT_TRUE(Reached().empty());
    // Set without running the check. The list is reset after the save, so id 3 can only return
    // from slot 2.
    ChengJiuData::Instance->设置成就状态(3, true);
    Run("save 2");
    ChengJiuData::Instance->初始化数据();
    Run("load 2\nconfirm");
    EXPECT_EQ(Reached(), (std::vector<int>{3}));   // the saved states come back

    // A new game opens all eleven again, whatever the funds.
    NewGame("xyz", 2);
    EXPECT_TRUE(Reached().empty());
    EXPECT_EQ(ChengJiuData::Instance->成就列表.size(), 11u);
}

TEST_F(AchievementsTest, TheScreenListsEveryAchievementWithItsState)
{
    ChengJiuData::Instance->设置成就状态(2, true);
    Run("call ChengJiuManager.控制成就界面显示");
    const std::string rows = Run("rows ChengJiuManager.成就列表父物体");
    // The inner find locates the first newline and the outer one the second, so the substring is
    // exactly the first two rows with their line ends.
    EXPECT_EQ(rows.substr(0, rows.find('\n', rows.find('\n') + 1) + 1),
              "1\t小有所成\t资金达到1000万\t￥100万\t未达成\n2\t招财进宝\t资金达到5000万\t￥100万\t已达成\n");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), 11);
    Run("row ChengJiuManager.成就列表父物体 7");
    // Choosing a row only records its id; the list stays the topmost screen.
    EXPECT_EQ(GameUIManager::Instance->统一序号, 7);
    EXPECT_EQ(game().screen().Topmost(), ChengJiuManager::Instance->成就界面);   // no detail screen

    SetFunds(10'000'000);
    Run("hours 24");   // the open list follows the midnight check
    EXPECT_NE(Run("rows ChengJiuManager.成就列表父物体").find("1\t小有所成\t资金达到1000万\t￥100万\t已达成\n"),
              std::string::npos);
    // The same control closes the panel, which also empties the list. Sounds 1 and 2 belong to the
    // opening and the closing; the row choice and the midnight check add none.
    Run("call ChengJiuManager.控制成就界面显示");
    EXPECT_EQ(Run("rows ChengJiuManager.成就列表父物体"), "");
    EXPECT_EQ(Run("sounds"), "1 2\n");
}

} // namespace
} // namespace qm::test
