/*
 * Drives the tax panel through its button commands and checks the funds, statistics, texts, popups
 * and advertisements that follow. The fixture opens the enterprise screen and then the tax panel,
 * and tests write the tax due and its days left directly instead of waiting for the game to raise
 * a tax. A payment goes from the button to a question and is checked again at the confirmation.
 * Automatic payment has two flags, a permission and a switch, and the switch can be used only once
 * the permission is there.
 */
#include "BooksTest.h"

#include "services/RewardManager.h"

namespace qm::test {
namespace {

class TaxPanelTest : public BooksTest {
protected:
    TaxPanelTest()
    {
        // The tax panel call is a toggle and leaves the panel open here, so the next call closes
        // it. Reading Sounds afterwards drops the sounds of the opening.
        Run("call GroupManager.控制企业界面显示\ncall GroupManager.控制企业税务界面显示");
        Sounds();
    }
    void Due(int64_t tax, int days)
    {
        player().设置公司待缴税额(tax);
        player().设置公司待缴期限(days);
    }
    std::string Question()
    {
        const auto& dialogs = game().screen().Canvas().Dialogs();
        return dialogs.empty() ? "" : dialogs.back().question;
    }
    size_t Dialogs() { return game().screen().Canvas().Dialogs().size(); }
    static std::string PanelText(const std::string& due, const std::string& days, const std::string& autoPay)
    {
        return "待缴税款\\r\\n<color=blue>￥" + due + "</color>\\r\\n待缴期限\\r\\n<color=blue>" + days +
               "</color>日\\r\\n自动缴纳\\r\\n<color=blue>" + autoPay + "</color>";
    }
    std::string Panel() { return Text("GroupManager.企业税务界面_内容显示"); }
};

TEST_F(TaxPanelTest, ShowingRefreshesThePanelAndHidingRefreshesTheEnterpriseScreen)
{
    Run("call GroupManager.控制企业税务界面显示");
    EXPECT_EQ(Sounds(), "2\n");
    // The tax changes while the panel is hidden. Showing the panel refreshes its own text, but the
    // enterprise screen behind it still says 0 until the panel is hidden again.
    Due(80000, 14);
    Run("call GroupManager.控制企业税务界面显示");
    EXPECT_EQ(Sounds(), "1\n");
    EXPECT_EQ(Panel(), PanelText("80000", "14", "未开启"));
    EXPECT_EQ(Text("GroupManager.企业界面_纳税显示"), "年纳税额:<color=blue>￥0</color>\\r\\n待缴税款:<color=blue>￥0</color>");
    Run("call GroupManager.控制企业税务界面显示");
    EXPECT_EQ(Sounds(), "2\n");
    EXPECT_FALSE(group().企业税务界面->Shown());
    EXPECT_EQ(Text("GroupManager.企业界面_纳税显示"),
              "年纳税额:<color=blue>￥0</color>\\r\\n待缴税款:<color=blue>￥80000</color>(<color=blue>14</color>日)");
}

TEST_F(TaxPanelTest, PayingByHandAsksThenPaysFromTheFunds)
{
    Due(80000, 3);
    Run("call GroupManager.企业税务界面_缴纳");
    EXPECT_EQ(Question(), "您确定要缴纳<color=blue>￥80000</color>吗？");
    Run("cancel");
    EXPECT_EQ(player().获取公司待缴税额(), 80000);

    Run("call GroupManager.企业税务界面_缴纳\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"缴纳完成！"});
    EXPECT_EQ(player().获取公司资金(), 2000000 - 80000);
    EXPECT_EQ(player().获取月其他支出(), Decimal(80000));
    EXPECT_EQ(player().获取年其他支出(), Decimal(80000));
    // One payment is booked as other expense and also as tax of the year; the second figure is a
    // part of the first, not a further expense.
    EXPECT_EQ(player().获取年纳税额(), Decimal(80000));
    EXPECT_EQ(player().获取公司待缴期限(), 0);
    EXPECT_EQ(Panel(), PanelText("0", "0", "未开启"));
}

TEST_F(TaxPanelTest, NothingDueOrTooLittleMoneyIsRefused)
{
    // A negative amount is treated like none, so paying it cannot add to the funds.
    for (int64_t due : {0, -1}) {
        Due(due, 0);
        Run("call GroupManager.企业税务界面_缴纳");
        EXPECT_EQ(Popups(), std::vector<std::string>{"当前无待缴税款！"});
        EXPECT_EQ(Dialogs(), 0u);
    }

    Due(80000, 3);
    SetFunds(79999);
    Run("call GroupManager.企业税务界面_缴纳");   // refused at the button
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(player().获取公司资金(), 79999);
    EXPECT_EQ(player().获取公司待缴税额(), 80000);
    EXPECT_EQ(player().获取公司待缴期限(), 3);
    EXPECT_EQ(player().获取年纳税额(), Decimal(0));

    // The penalty fell due while the question was open: the confirmation pays nothing more.
    SetFunds(2000000);
    Due(80000, 1);
    Run("call GroupManager.企业税务界面_缴纳");
    // With one day left, the next hour crosses midnight and the penalty takes 160000, twice the
    // tax. Nothing is due when the old question is confirmed, so no further 80000 leaves the
    // funds.
    At(1990, 1, 15, 23);
    Run("hours 1\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"当前无待缴税款！"});
    EXPECT_EQ(player().获取公司资金(), 2000000 - 160000);
}

TEST_F(TaxPanelTest, AutomaticPaymentNeedsThePermissionBoughtByAnAdvertisement)
{
    Run("call GroupManager.企业税务界面_切换自动缴纳");
    EXPECT_EQ(Question(), "您当前未获取自动缴纳权限，您确定要观看广告获取自动缴纳权限吗？");
    Run("cancel");
    EXPECT_EQ(Ads(), "");

    Run("call GroupManager.企业税务界面_切换自动缴纳\nconfirm");
    EXPECT_EQ(Ads(), "rewarded\n");
    Run("ad close");
    // An advertisement closed early must leave both flags off.
    EXPECT_FALSE(player().获取公司自动缴纳权限());
    EXPECT_FALSE(player().获取公司自动缴纳状态());
    EXPECT_TRUE(Popups().empty());

    Run("call GroupManager.企业税务界面_切换自动缴纳\nconfirm\nad reward");
    EXPECT_EQ(RewardManager::Instance->奖励ID, 8);
    EXPECT_TRUE(player().获取公司自动缴纳权限());
    // The reward grants the permission and turns the switch on in one step, so no second press is
    // needed.
    EXPECT_TRUE(player().获取公司自动缴纳状态());
    EXPECT_EQ(Popups(), std::vector<std::string>{"获取自动缴纳权限完成！"});
    EXPECT_EQ(Panel(), PanelText("0", "0", "已开启"));
}

TEST_F(TaxPanelTest, WithThePermissionTheSwitchFlipsAndKeepsIt)
{
    player().设置公司自动缴纳权限(true);
    player().设置公司自动缴纳状态(true);
    Run("call GroupManager.企业税务界面_切换自动缴纳");
    EXPECT_EQ(Popups(), std::vector<std::string>{"关闭自动缴纳完成！"});
    EXPECT_EQ(Panel(), PanelText("0", "0", "未开启"));
    Run("call GroupManager.企业税务界面_切换自动缴纳");
    EXPECT_EQ(Popups(), std::vector<std::string>{"开启自动缴纳完成！"});
    EXPECT_EQ(Panel(), PanelText("0", "0", "已开启"));
    EXPECT_TRUE(player().获取公司自动缴纳权限());
    // Once the permission is held, flipping the switch asks nothing and plays no advertisement.
    EXPECT_EQ(Dialogs(), 0u);
    EXPECT_EQ(Ads(), "");
    EXPECT_EQ(Sounds(), "\n");
}

} // namespace
} // namespace qm::test
