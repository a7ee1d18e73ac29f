/*
 * Follows a month's tax from its assessment to its payment or penalty. SetMonth and Assess write
 * the inputs directly; some tests then call a single step on its own, others let the clock run so
 * that the steps meet in their real order. At midnight on the first of a month the tax is
 * assessed, and in that same turn the deadline is counted and automatic payment may pay. The last
 * day shows that automatic payment must come before the penalty.
 */
#include "BooksTest.h"

#include <climits>

namespace qm::test {
namespace {

// The finished month's statistics, as decimal texts.
struct Month {
    // Kept as text so that a case can hold fractions and values far beyond 64 bits. With the
    // defaults of 0, a case names only the figures it needs.
    const char* production = "0";
    const char* business = "0";
    const char* productionCost = "0";
    const char* staff = "0";
    const char* investment = "0";
    const char* other = "0";
    const char* investmentCost = "0";
    const char* otherCost = "0";
};

class TaxTest : public BooksTest {
protected:
    // Writes all eight month figures, so nothing from an earlier case in a loop carries over.
    void SetMonth(const Month& m)
    {
        公司属性& c = player().公司();
        c.月生产收入 = Dec(m.production);
        c.月经营收入 = Dec(m.business);
        c.月生产支出 = Dec(m.productionCost);
        c.月人员支出 = Dec(m.staff);
        c.月投资收入 = Dec(m.investment);
        c.月其他收入 = Dec(m.other);
        c.月投资支出 = Dec(m.investmentCost);
        c.月其他支出 = Dec(m.otherCost);
    }
    // The January of the worked example: a tax of 80000.
    void January()
    {
        // 1000000 + 200000 - 300000 - 100000 = 800000, a tenth of which is 80000. The investment
        // income stays out of it.
        SetMonth({.production = "1000000", .business = "200000", .productionCost = "300000", .staff = "100000",
                  .investment = "5000000"});
        // One hour before February, so a single hour of play brings the assessing turn.
        At(1990, 1, 31, 23);
    }
    void Assess(int64_t due, int days)
    {
        player().设置公司待缴税额(due);
        player().设置公司待缴期限(days);
    }
    std::vector<std::string> TaxLog() { return LogLines("税务通知："); }
};

struct Assessment {
    const char* what;
    Month month;
    int64_t tax;
};

TEST_F(TaxTest, TenPercentOfTheOperatingProfitInSinglePrecision)
{
    // 123456789 becomes 123456792 as a float, and the tax is 12345679, where an exact tenth would
    // truncate to 12345678. With 10.5 and 0.6 the figures are cut to 10 and 0 first, giving 1; the
    // uncut profit of 9.9 would give 0.
    const Assessment cases[] = {
        {"investment income ignored",
         {.production = "1000000", .business = "200000", .productionCost = "300000", .staff = "100000",
          .investment = "5000000"},
         80000},
        {"low digits lost in single precision", {.production = "123456789"}, 12345679},
        {"a profit of 10", {.production = "10"}, 1},
        {"a profit of 9", {.production = "9"}, 0},
        {"a loss", {.production = "100", .staff = "101"}, 0},
        {"other figures ignored", {.production = "1000", .other = "99999", .investmentCost = "500", .otherCost = "900000"}, 100},
        {"each figure truncated first", {.production = "10.5", .productionCost = "0.6"}, 1},
        {"a fraction below one yuan", {.business = "99.99"}, 9},
        // The largest decimal saturates the profit at 2^63; 2^63 × 0.1f is 13421773 × 2^36.
        {"a loaded extreme", {.production = "79228162514264337593543950335"}, 922337217429372928},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Assess(0, 0);
        // The cases share one game, so the log is emptied to leave each case's own line alone in
        // it.
        GameUIManager::Instance->设置日志内容("");
        SetMonth(c.month);
        At(1990, 2, 1, 0);
        group().企业税收核发逻辑();
        EXPECT_EQ(player().获取公司待缴税额(), c.tax);
        // The assessment is called on its own here, so the full 15 days show. Without a tax no
        // deadline is set.
        EXPECT_EQ(player().获取公司待缴期限(), c.tax > 0 ? 15 : 0);
        if (c.tax > 0)
            EXPECT_EQ(TaxLog(), std::vector<std::string>{"税务通知：税额核定完成，共<color=blue>￥" + std::to_string(c.tax) +
                                                         "</color>，请及时缴纳！"});
        else
            EXPECT_TRUE(TaxLog().empty());
    }
}

TEST_F(TaxTest, OnlyTheFirstTurnOfAMonthAssesses)
{
    SetMonth({.production = "1000"});
    // Each date misses in its own way: the wrong hour, the wrong day, the last hour of a month,
    // and a midnight in mid-month.
    const 日期属性 dates[] = {{1990, 2, 1, 1}, {1990, 2, 2, 0}, {1990, 1, 31, 23}, {1990, 3, 15, 0}};
    for (const auto& d : dates) {
        date() = d;
        group().企业税收核发逻辑();
        EXPECT_EQ(player().获取公司待缴税额(), 0) << d.月 << "/" << d.日 << " " << d.时;
    }
    At(1990, 3, 1, 0);
    group().企业税收核发逻辑();
    EXPECT_EQ(player().获取公司待缴税额(), 100);
}

TEST_F(TaxTest, UnpaidTaxIsChargedTwiceOnTheFifteenthAtMidnight)
{
    January();
    // Reaches 2/1 0:00, where the tax is assessed with 15 days and the count then takes one off.
    Run("hours 1");
    EXPECT_EQ(player().获取公司待缴税额(), 80000);
    EXPECT_EQ(player().获取公司待缴期限(), 14);   // counted once in the assessing turn
    EXPECT_EQ(TaxLog(), std::vector<std::string>{"税务通知：税额核定完成，共<color=blue>￥80000</color>，请及时缴纳！"});

    Run("hours " + std::to_string(13 * 24));   // 2/14 0:00: the last day to pay
    EXPECT_EQ(player().获取公司待缴期限(), 1);
    EXPECT_EQ(player().获取公司待缴税额(), 80000);

    // Read just before the last day, so the check covers that day's change alone.
    const int64_t funds = player().获取公司资金();
    // The count falls from 1 to 0 and the penalty of 2 × 80000 is collected; debt and deadline are
    // both cleared, so it cannot be charged again.
    Run("hours 24");
    EXPECT_EQ(date().日, 15);
    EXPECT_EQ(player().获取公司资金(), funds - 160000);
    EXPECT_EQ(player().获取年纳税额(), Decimal(160000));
    EXPECT_EQ(player().获取月其他支出(), Decimal(160000));
    EXPECT_EQ(player().获取公司待缴税额(), 0);
    EXPECT_EQ(player().获取公司待缴期限(), 0);
    EXPECT_EQ(TaxLog(),
              std::vector<std::string>{"税务通知：企业因未能及时缴纳税款，被处以双倍处罚，共<color=blue>￥160000</color>！"});
    Run("call GroupManager.控制企业税务界面显示");
    EXPECT_EQ(Text("GroupManager.企业税务界面_内容显示"),
              "待缴税款\\r\\n<color=blue>￥0</color>\\r\\n待缴期限\\r\\n<color=blue>0</color>日\\r\\n自动缴纳\\r\\n"
              "<color=blue>未开启</color>");
}

struct Deadline {
    int64_t due;
    int days;
    int64_t penalty;   // 0: none, the count goes on
    int daysAfter;
};

TEST_F(TaxTest, TheDeadlineCountsDownAndThePenaltyIsCollectedIntoDebt)
{
    // A count already at 0 or below is treated as run out and set to 0; stepping down from INT_MIN
    // would overflow. With nothing due the count stands still. Doubling INT64_MAX stops at
    // INT64_MAX, and 1000 less that still fits the range.
    const Deadline cases[] = {
        {80000, 2, 0, 1},
        {80000, 1, 160000, 0},
        {80000, 0, 160000, 0},
        {80000, INT_MIN, 160000, 0},
        {0, 5, 0, 5},
        {-3, 1, 0, 1},
        {INT64_MAX, 1, INT64_MAX, 0},
    };
    for (const auto& c : cases) {
        SetFunds(1000);
        // The year's tax would otherwise add up over the cases.
        player().设置年纳税额(Decimal(0));
        Assess(c.due, c.days);
        group().企业税收检测逻辑();
        SCOPED_TRACE(std::to_string(c.due) + " due in " + std::to_string(c.days));
        EXPECT_EQ(player().获取公司资金(), 1000 - c.penalty);
        EXPECT_EQ(player().获取年纳税额(), Decimal(c.penalty));
        EXPECT_EQ(player().获取公司待缴期限(), c.daysAfter);
        EXPECT_EQ(player().获取公司待缴税额(), c.penalty > 0 ? 0 : c.due);
    }
}

TEST_F(TaxTest, AutomaticPaymentPaysInTheAssessingTurn)
{
    player().设置公司自动缴纳权限(true);
    player().设置公司自动缴纳状态(true);
    January();
    // Assessment and payment happen in one turn: the log holds both lines in that order, and the
    // deadline is back at 0 instead of 14.
    Run("hours 1");
    EXPECT_EQ(player().获取公司资金(), 2000000 - 80000);
    EXPECT_EQ(player().获取年纳税额(), Decimal(80000));
    EXPECT_EQ(player().获取月其他支出(), Decimal(80000));
    EXPECT_EQ(player().获取公司待缴税额(), 0);
    EXPECT_EQ(player().获取公司待缴期限(), 0);
    EXPECT_EQ(TaxLog(), (std::vector<std::string>{"税务通知：税额核定完成，共<color=blue>￥80000</color>，请及时缴纳！",
                                                  "税务通知：自动缴纳税款<color=blue>￥80000</color>！"}));
}

TEST_F(TaxTest, AutomaticPaymentOnTheLastDayComesBeforeThePenalty)
{
    // Only the state is set, not the permission: the payment step goes by the switch alone.
    player().设置公司自动缴纳状态(true);
    Assess(80000, 1);
    At(1990, 2, 14, 23);
    // The count would run out in this turn. If it were judged before the payment, 160000 would be
    // taken instead of 80000.
    Run("hours 1");
    EXPECT_EQ(player().获取公司资金(), 2000000 - 80000);
    EXPECT_EQ(player().获取年纳税额(), Decimal(80000));
    EXPECT_EQ(TaxLog(), std::vector<std::string>{"税务通知：自动缴纳税款<color=blue>￥80000</color>！"});
}

TEST_F(TaxTest, AutomaticPaymentShortOfMoneyTriesAgainWhileTheDaysRun)
{
    player().设置公司自动缴纳状态(true);
    January();
    // One yuan short: nothing is paid in part, the debt stays and the deadline still moves from 15
    // to 14.
    SetFunds(79999);
    Run("hours 1");
    EXPECT_EQ(player().获取公司资金(), 79999);
    EXPECT_EQ(player().获取公司待缴税额(), 80000);
    EXPECT_EQ(player().获取公司待缴期限(), 14);
    EXPECT_EQ(TaxLog().back(), "税务通知：企业资金不足，自动缴纳税款未能成功！");

    SetFunds(80000);
    // The next day tries again, and funds that exactly equal the debt are enough.
    Run("hours 24");
    EXPECT_EQ(player().获取公司资金(), 0);
    EXPECT_EQ(player().获取公司待缴税额(), 0);
    EXPECT_EQ(TaxLog(), std::vector<std::string>{"税务通知：自动缴纳税款<color=blue>￥80000</color>！"});

    // Switched off, nothing is paid.
    player().设置公司自动缴纳状态(false);
    Assess(500, 10);
    group().企业税收自动缴纳逻辑();
    EXPECT_EQ(player().获取公司待缴税额(), 500);
}

TEST_F(TaxTest, DecembersTaxCountsInTheNewYear)
{
    player().设置公司自动缴纳状态(true);
    player().设置年纳税额(Decimal(5000));
    SetMonth({.production = "1000000"});
    At(1990, 12, 31, 23);
    // The year has to be closed before the tax is paid. In the other order, the 100000 would land
    // in the 1990 report, which must show only the 5000 set above.
    Run("hours 1");
    EXPECT_EQ(player().获取企业财报年纳税额(1990), Decimal(5000));
    EXPECT_EQ(player().获取年纳税额(), Decimal(100000));
    EXPECT_EQ(player().获取年其他支出(), Decimal(100000));
}

} // namespace
} // namespace qm::test
