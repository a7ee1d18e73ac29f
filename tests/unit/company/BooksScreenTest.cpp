/*
 * Checks the texts of the enterprise screen, its tax line, the report list and the report detail
 * with its chart. Screens are opened and closed through the same toggle commands the menus use,
 * and the labels are then read back as the driver prints them, with line breaks escaped. Figures
 * are put straight into the company record or the report list, or earned by a running rice line,
 * so a label shows them only once something refreshes it: opening the screen, the hourly
 * production step or a direct call.
 */
#include "BooksTest.h"

#include <algorithm>

namespace qm::test {
namespace {

class BooksScreenTest : public BooksTest {
protected:
    // The command is a toggle, so calling it on an open screen would close it.
    void OpenEnterprise()
    {
        if (!group().企业界面->Shown()) Run("call GroupManager.控制企业界面显示");
    }
    // Month figures on the left, year figures on the right of every category.
    void BookBothPeriods()
    {
        // Written straight into the fields, so funds do not move. The values sit around the
        // display's limits: just below and exactly at 10000, below 1, negative, and just under 亿.
        公司属性& c = player().公司();
        c.月生产收入 = Dec("123456.99");
        c.月投资收入 = Dec("9999.99");
        c.月其他收入 = Decimal(500000);
        c.月生产支出 = Decimal(10000);
        c.月人员支出 = Decimal(2500);
        c.月其他支出 = Dec("0.9");
        c.年生产收入 = Decimal(1234567890);
        c.年经营收入 = Decimal(-20000);
        c.年投资支出 = Decimal(99999999);
    }
};

TEST_F(BooksScreenTest, TheScreensAreReachableFromTheMenus)
{
    const std::string layout = Run("layout");
    // Each entry is panel, button label and handler, separated by tabs.
    for (const char* entry : {"GuanLiManager.管理界面\t企业\tGroupManager.控制企业界面显示",
                              "GroupManager.企业界面\t切换年收支\tGroupManager.企业界面_切换年月数据",
                              "GroupManager.企业界面\t税务\tGroupManager.控制企业税务界面显示",
                              "GroupManager.企业界面\t财报\tGroupManager.控制企业财报界面显示",
                              "GroupManager.企业税务界面\t缴纳\tGroupManager.企业税务界面_缴纳",
                              "GroupManager.企业税务界面\t自动缴纳\tGroupManager.企业税务界面_切换自动缴纳",
                              "GroupManager.企业财报详情界面\t关闭\tGroupManager.控制企业财报详情界面显示"})
        EXPECT_NE(layout.find(entry), std::string::npos) << entry;
}

TEST_F(BooksScreenTest, TheEnterpriseScreenOfANewGame)
{
    Run("call GroupManager.控制企业界面显示");
    EXPECT_TRUE(group().企业界面->Shown());
    EXPECT_EQ(Sounds(), "1\n");
    EXPECT_EQ(Text("GroupManager.企业界面_名称显示"), "abc集团");
    EXPECT_EQ(Text("GroupManager.企业界面_等级显示"), "企业等级:<color=blue>1</color>");
    // With no deposits and no debts, the net assets equal the starting funds of 2000000.
    EXPECT_EQ(Text("GroupManager.企业界面_财务显示"),
              "净资产:<color=blue>￥200.0万</color>\\r\\n资金:<color=blue>￥200.0万</color>\\r\\n存款:<color=blue>￥0</color>"
              "\\r\\n负债:<color=blue>￥0</color>");
    EXPECT_EQ(Text("GroupManager.企业界面_资产显示"),
              "地皮:<color=blue>0</color>\\r\\n生产:<color=blue>0</color>\\r\\n建筑:<color=blue>0</color>"
              "\\r\\n经营:<color=blue>0</color>\\r\\n人员:<color=blue>0</color>");
    EXPECT_EQ(Text("GroupManager.企业界面_纳税显示"), "年纳税额:<color=blue>￥0</color>\\r\\n待缴税款:<color=blue>￥0</color>");
    // The button names the view it leads to, not the one on display: it offers the year while the
    // month is shown.
    EXPECT_EQ(Text("GroupManager.企业界面_切换年月数据显示"), "切换年收支");
    Run("call GroupManager.控制企业界面显示");
    EXPECT_FALSE(group().企业界面->Shown());
    // Only the closing sound is listed, because the earlier read already took the opening one.
    EXPECT_EQ(Sounds(), "2\n");
}

TEST_F(BooksScreenTest, TheSwitchShowsTheYearAndTheChoiceStaysAcrossClosing)
{
    BookBothPeriods();
    OpenEnterprise();
    // The total is 123456.99 + 9999.99 + 500000 = 633456.98, shown as 63.3万. Below 10000 the
    // fraction is cut, so 9999.99 stays 9999 and is not rounded up to 1.0万.
    EXPECT_EQ(Text("GroupManager.企业界面_收入显示"),
              "月收入:<color=blue>￥63.3万</color>\\r\\n生产:<color=blue>￥12.3万</color>\\r\\n投资:<color=blue>￥9999</color>"
              "\\r\\n经营:<color=blue>￥0</color>\\r\\n其他:<color=blue>￥50.0万</color>");
    // 10000 + 2500 + 0.9 = 12500.9, which is 1.25009万 and is rounded to 1.3万. Exactly 10000 is
    // already shown in 万, and 0.9 alone is cut to 0.
    EXPECT_EQ(Text("GroupManager.企业界面_支出显示"),
              "月支出:<color=blue>￥1.3万</color>\\r\\n生产:<color=blue>￥1.0万</color>\\r\\n投资:<color=blue>￥0</color>"
              "\\r\\n人员:<color=blue>￥2500</color>\\r\\n其他:<color=blue>￥0</color>");

    Run("call GroupManager.企业界面_切换年月数据");
    EXPECT_EQ(Sounds(), "1\n");   // the opening; the switch itself is silent
    EXPECT_EQ(Text("GroupManager.企业界面_切换年月数据显示"), "切换月收支");
    // Negative amounts are not shortened: -20000 is printed in full, though it still lowers the
    // total to 1234547890, shown as 12.3亿.
    EXPECT_EQ(Text("GroupManager.企业界面_收入显示"),
              "年收入:<color=blue>￥12.3亿</color>\\r\\n生产:<color=blue>￥12.3亿</color>\\r\\n投资:<color=blue>￥0</color>"
              "\\r\\n经营:<color=blue>￥-20000</color>\\r\\n其他:<color=blue>￥0</color>");
    // 99999999 is 100000000 in single precision, so it is shown in 亿.
    EXPECT_EQ(Text("GroupManager.企业界面_支出显示"),
              "年支出:<color=blue>￥1.0亿</color>\\r\\n生产:<color=blue>￥0</color>\\r\\n投资:<color=blue>￥1.0亿</color>"
              "\\r\\n人员:<color=blue>￥0</color>\\r\\n其他:<color=blue>￥0</color>");

    // Closes and reopens the screen; the year view must survive this.
    Run("call GroupManager.控制企业界面显示\ncall GroupManager.控制企业界面显示");
    EXPECT_EQ(Text("GroupManager.企业界面_切换年月数据显示"), "切换月收支");
    EXPECT_NE(Text("GroupManager.企业界面_收入显示").find("年收入:"), std::string::npos);
    Run("call GroupManager.企业界面_切换年月数据");
    EXPECT_EQ(Text("GroupManager.企业界面_切换年月数据显示"), "切换年收支");
    EXPECT_NE(Text("GroupManager.企业界面_收入显示").find("月收入:"), std::string::npos);
}

struct TaxLine {
    const char* yearTax;
    int64_t due;
    int days;
    const char* text;
};

TEST_F(BooksScreenTest, TheTaxLineNamesTheDaysOnlyWhileSomethingIsDue)
{
    // The amount due decides whether days are named, not the days themselves: 1 due with 0 days
    // left still shows them, -5 due with 3 days left does not. Tax amounts here are printed in
    // full, so 80000.50 keeps its last zero.
    const TaxLine cases[] = {
        {"0", 0, 0, "年纳税额:<color=blue>￥0</color>\\r\\n待缴税款:<color=blue>￥0</color>"},
        {"160000", 80000, 14,
         "年纳税额:<color=blue>￥160000</color>\\r\\n待缴税款:<color=blue>￥80000</color>(<color=blue>14</color>日)"},
        {"123456789", 1, 0,
         "年纳税额:<color=blue>￥123456789</color>\\r\\n待缴税款:<color=blue>￥1</color>(<color=blue>0</color>日)"},
        {"80000.50", -5, 3, "年纳税额:<color=blue>￥80000.50</color>\\r\\n待缴税款:<color=blue>￥-5</color>"},
    };
    OpenEnterprise();
    for (const auto& c : cases) {
        player().设置年纳税额(Dec(c.yearTax));
        player().设置公司待缴税额(c.due);
        player().设置公司待缴期限(c.days);
        // No hour runs between the cases, so the label is refreshed by hand.
        group().刷新企业界面UI显示();
        EXPECT_EQ(Text("GroupManager.企业界面_纳税显示"), c.text) << c.due;
    }
}

TEST_F(BooksScreenTest, TheOpenScreenFollowsTheHourAndCountsTheHoldings)
{
    OpenEnterprise();
    RiceOnSale();
    // The production step refreshes the open screen after the hour's batches, before its sales.
    Run("hours 1");
    // Taken between the two hours on purpose: the second hour redraws the screen before its own
    // sales, so the label then shows just what the first hour sold.
    const std::string sold = RiceIncome().ToString();
    // With nothing sold, the expected text would match an untouched screen and prove nothing.
    ASSERT_NE(sold, "0");
    Run("hours 1");
    EXPECT_EQ(Text("GroupManager.企业界面_收入显示"),
              "月收入:<color=blue>￥" + sold + "</color>\\r\\n生产:<color=blue>￥" + sold +
                  "</color>\\r\\n投资:<color=blue>￥0</color>\\r\\n经营:<color=blue>￥0</color>"
                  "\\r\\n其他:<color=blue>￥0</color>");
    EXPECT_EQ(Text("GroupManager.企业界面_资产显示"),
              "地皮:<color=blue>0</color>\\r\\n生产:<color=blue>1</color>\\r\\n建筑:<color=blue>0</color>"
              "\\r\\n经营:<color=blue>0</color>\\r\\n人员:<color=blue>1</color>");
}

TEST_F(BooksScreenTest, TheReportListAndItsDetail)
{
    Run("call GroupManager.控制企业财报界面显示");
    EXPECT_EQ(Run("rows GroupManager.企业财报列表父物体"), "");
    Run("call GroupManager.控制企业财报界面显示");

    player().企业财报列表.push_back({1990, Decimal(300000), Decimal(0), Decimal(2500), Dec("80000.9"), Dec("1234567.5"),
                                     Decimal(0), Decimal(0), Decimal(500000), Decimal(80000)});
    player().企业财报列表.push_back({.年份 = 1991, .年生产收入 = Decimal(9999)});
    // Drops the sounds of the first opening and closing, so the list at the end starts from here.
    Sounds();
    Run("call GroupManager.控制企业财报界面显示");
    // Each row is its key, the year label, total income and total expense. For 1990 these are
    // 1234567.5 + 500000 = 1734567.5 and 300000 + 2500 + 80000.9 = 382500.9; the 80000 of tax is
    // in neither.
    EXPECT_EQ(Run("rows GroupManager.企业财报列表父物体"),
              "1990\t<color=blue>1990</color>年\t￥173.5万\t￥38.3万\n"
              "1991\t<color=blue>1991</color>年\t￥9999\t￥0\n");

    Run("row GroupManager.企业财报列表父物体 1990");
    EXPECT_TRUE(group().企业财报详情界面->Shown());
    EXPECT_EQ(group().预操作企业财报号, 1990);
    EXPECT_EQ(Text("GroupManager.企业财报详情界面_内容显示"),
              "年收入:<color=blue>￥173.5万</color>\\r\\n生产收入:<color=blue>￥123.5万</color>"
              "\\r\\n投资收入:<color=blue>￥0</color>\\r\\n经营收入:<color=blue>￥0</color>"
              "\\r\\n其他收入:<color=blue>￥50.0万</color>\\r\\n\\r\\n年支出:<color=blue>￥38.3万</color>"
              "\\r\\n生产支出:<color=blue>￥30.0万</color>\\r\\n投资支出:<color=blue>￥0</color>"
              "\\r\\n人员支出:<color=blue>￥2500</color>\\r\\n其他支出:<color=blue>￥8.0万</color>"
              "\\r\\n年纳税额:<color=blue>￥8.0万</color>");
    // Beside it a chart of the years held: a line each for income, expense and profit.
    const ui::Image& chart = *group().企业财报详情界面_图表显示;
    // Only pixels of exactly the line's colour count, and more than 20 are needed, so a few stray
    // dots would not pass. Where the lines run is not checked.
    for (uint32_t colour : {0x2F6FC4FFu, 0xD03B3BFFu, 0x2E9A4BFFu})
        EXPECT_GT(std::count(chart.pixels.begin(), chart.pixels.end(), colour), 20) << std::hex << colour;
    // Copied by value because chart refers to the live image, whose revision moves on when the
    // next report is opened.
    const uint64_t revision = chart.revision;
    EXPECT_EQ(Text("GroupManager.企业财报详情界面_图例显示"),
              "<color=blue>收入</color>  <color=red>支出</color>  <color=green>利润</color>  (1990—1991年)");
    Run("call GroupManager.控制企业财报详情界面显示");
    EXPECT_FALSE(group().企业财报详情界面->Shown());
    Run("row GroupManager.企业财报列表父物体 1991");
    EXPECT_NE(Text("GroupManager.企业财报详情界面_内容显示").find("生产收入:<color=blue>￥9999</color>"),
              std::string::npos);
    EXPECT_GT(chart.revision, revision);
    Run("call GroupManager.控制企业财报详情界面显示\ncall GroupManager.控制企业财报界面显示");
    // Closing the list also empties it, so reopening does not add to old rows.
    EXPECT_EQ(Run("rows GroupManager.企业财报列表父物体"), "");
    // In order: list opened, 1990 opened and closed, 1991 opened and closed, list closed.
    EXPECT_EQ(Sounds(), "1 1 2 1 2 2\n");
}

} // namespace
} // namespace qm::test
