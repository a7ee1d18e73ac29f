/*
 * Checks what the turn of a month or a year does to the company's books. The tests fill the totals
 * by bookings or directly, set the clock to 23:00 of the last day and run one hour, so that the
 * turn at 0:00 assesses the tax, clears the month, and in January also files the old year as a
 * report and clears the year. The hour's own sales and wages come after that and belong to the new
 * period. The last tests read reports back by year and check that the clearing redraws an open
 * screen.
 */
#include "BooksTest.h"

namespace qm::test {
namespace {

class BooksRolloverTest : public BooksTest {
protected:
    // One booking in each category, 100 × category, in both periods.
    void BookEveryCategory()
    {
        // Categories 1 to 4 are expenses and 5 to 8 incomes, so the amount tells which category a
        // total came from: 300 can only be category 3.
        for (int k = 1; k <= 4; ++k) player().扣除公司资金(100 * k, k);
        for (int k = 5; k <= 8; ++k) player().增加公司资金(100 * k, k);
    }
    // Not in category order: investment (3) stands before wages (2), which is why the expected
    // lists read 100, 300, 200, 400.
    std::vector<Decimal> MonthTotals()
    {
        const 公司属性& c = player().公司();
        return {c.月生产支出, c.月投资支出, c.月人员支出, c.月其他支出, c.月生产收入, c.月投资收入, c.月经营收入, c.月其他收入};
    }
    std::vector<Decimal> YearTotals()
    {
        const 公司属性& c = player().公司();
        return {c.年生产支出, c.年投资支出, c.年人员支出, c.年其他支出, c.年生产收入,
                c.年投资收入, c.年经营收入, c.年其他收入, c.年纳税额};
    }
};

TEST_F(BooksRolloverTest, TheFirstTurnOfAMonthClearsTheMonthAndKeepsTheYear)
{
    BookEveryCategory();
    player().设置年纳税额(Dec("700.50"));
    At(1990, 1, 31, 23);
    Run("hours 1");
    EXPECT_EQ(MonthTotals(), std::vector<Decimal>(8, Decimal(0)));
    EXPECT_EQ(YearTotals(), (std::vector<Decimal>{100, 300, 200, 400, 500, 600, 700, 800, Dec("700.50")}));
    // A turn of the month alone files no report; that takes the turn of a year.
    EXPECT_TRUE(player().企业财报列表.empty());

    // Only the first turn of the month clears.
    BookEveryCategory();
    Run("hours 1");
    EXPECT_EQ(MonthTotals(), (std::vector<Decimal>{100, 300, 200, 400, 500, 600, 700, 800}));
}

TEST_F(BooksRolloverTest, TheMonthsFirstHourBooksIntoTheNewMonthAfterTheTaxIsAssessed)
{
    RiceOnSale();
    At(1990, 1, 31, 19);
    Run("hours 4");   // rice sold at 20:00 to 23:00 of January 31
    const Decimal january = RiceIncome();
    ASSERT_EQ(player().获取月生产收入(), january);
    ASSERT_GT(january, Decimal(0));

    Run("hours 1");
    // January's sales alone make the tax; the sale of 2/1 0:00 is February's.
    EXPECT_EQ(player().获取公司待缴税额(), january.ToInt64() / 10);
    // Makes sure the midnight hour sold something, or the next line would hold with nothing
    // booked. With 120 sold in January and 24 at midnight, the month would show 24 and the year
    // 144.
    EXPECT_GT(RiceIncome(), january);
    EXPECT_EQ(player().获取月生产收入(), RiceIncome() - january);
    EXPECT_EQ(player().获取年生产收入(), RiceIncome());
    // The day's wages are booked after the clear as well.
    EXPECT_EQ(player().获取月人员支出(), Decimal(2500));
}

TEST_F(BooksRolloverTest, TheFirstTurnOfAYearWritesTheReportBeforeTheHoursBookings)
{
    RiceOnSale();
    // All nine year totals are overwritten with distinct values, so nothing booked while setting
    // up the rice line remains and a swapped pair of fields would show.
    公司属性& c = player().公司();
    c.年生产支出 = Dec("1.5");
    c.年投资支出 = Decimal(2);
    c.年人员支出 = Decimal(3);
    c.年其他支出 = Decimal(4);
    c.年生产收入 = Dec("5.00");
    c.年投资收入 = Decimal(6);
    c.年经营收入 = Decimal(7);
    c.年其他收入 = Decimal(8);
    c.年纳税额 = Decimal(9);
    At(1990, 12, 31, 23);
    Run("hours 1");

    ASSERT_EQ(player().企业财报列表.size(), 1u);
    const 企业财报属性& r = player().企业财报列表[0];
    EXPECT_EQ(r.年份, 1990);
    const Decimal copied[] = {r.年生产支出, r.年投资支出, r.年人员支出, r.年其他支出, r.年生产收入,
                              r.年投资收入, r.年经营收入, r.年其他收入, r.年纳税额};
    // Compared as text so that the scale counts too: 5.00 must not come back as 5.
    const char* expected[] = {"1.5", "2", "3", "4", "5.00", "6", "7", "8", "9"};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(copied[k].ToString(), expected[k]) << k;

    // 1991 holds only what its first hour booked: the rice sold and the wages paid.
    EXPECT_EQ(YearTotals(), (std::vector<Decimal>{0, 0, 2500, 0, RiceIncome(), 0, 0, 0, 0}));
    EXPECT_EQ(player().获取月生产收入(), RiceIncome());
}

TEST_F(BooksRolloverTest, EachYearAddsOneReportAfterTheOldOnes)
{
    player().企业财报列表.push_back({.年份 = 1990, .年纳税额 = Decimal(1)});
    player().增加公司资金(123456, 生产收入);
    At(1991, 12, 31, 23);
    Run("hours 1");
    ASSERT_EQ(player().企业财报列表.size(), 2u);
    EXPECT_EQ(player().企业财报列表[0].年份, 1990);
    // The report bears the year that has ended, although the clock reads 1992 after the hour.
    EXPECT_EQ(player().企业财报列表[1].年份, 1991);
    EXPECT_EQ(player().获取企业财报年生产收入(1991), Decimal(123456));
}

struct ReportLookup {
    int year;
    const char* income;
    const char* expenses;
    const char* tax;
};

TEST_F(BooksRolloverTest, ReportLookupsTakeTheFirstRowOfTheYearAndLeaveTheTaxOutOfTheTotals)
{
    auto& reports = player().企业财报列表;
    // Field order is the year, four expenses (production, investment, wages, other), four incomes
    // (production, investment, operation, other), then the tax. Income is 10 + 20 + 30 + 40.25 =
    // 100.25 and expenses are 1 + 2 + 3 + 4 = 10; the 999 of tax enters neither. The second 1990
    // row below must not be added in.
    reports.push_back({1990, Decimal(1), Decimal(2), Decimal(3), Decimal(4), Decimal(10), Decimal(20), Decimal(30),
                       Dec("40.25"), Decimal(999)});
    reports.push_back({1991, Decimal(5), {}, {}, {}, Decimal(7), {}, {}, {}, Decimal(1)});
    reports.push_back({1990, Decimal(100), {}, {}, {}, Decimal(100), {}, {}, {}, Decimal(100)});

    const ReportLookup cases[] = {
        {1990, "100.25", "10", "999"},
        {1991, "7", "5", "1"},
        {1992, "0", "0", "0"},
        {0, "0", "0", "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(player().获取企业财报总收入(c.year).ToString(), c.income) << c.year;
        EXPECT_EQ(player().获取企业财报总支出(c.year).ToString(), c.expenses) << c.year;
        EXPECT_EQ(player().获取企业财报年纳税额(c.year).ToString(), c.tax) << c.year;
    }
    EXPECT_EQ(player().获取企业财报年其他收入(1990).ToString(), "40.25");
    EXPECT_EQ(player().获取企业财报年人员支出(1990), Decimal(3));
    EXPECT_EQ(player().获取企业财报年经营收入(1991), Decimal(0));
}

TEST_F(BooksRolloverTest, TheConversionRefreshesTheEnterpriseScreenWhenItIsShown)
{
    player().增加公司资金(50000, 生产收入);
    Run("call GroupManager.控制企业界面显示");
    EXPECT_NE(Text("GroupManager.企业界面_收入显示").find("￥5.0万"), std::string::npos);
    At(1990, 2, 1, 0);
    // Called directly, with no hour run, so the redraw can only come from the conversion itself.
    PlayerManager::Instance->月支出转换逻辑();
    EXPECT_EQ(Text("GroupManager.企业界面_收入显示"),
              "月收入:<color=blue>￥0</color>\\r\\n生产:<color=blue>￥0</color>\\r\\n投资:<color=blue>￥0</color>"
              "\\r\\n经营:<color=blue>￥0</color>\\r\\n其他:<color=blue>￥0</color>");
}

} // namespace
} // namespace qm::test
