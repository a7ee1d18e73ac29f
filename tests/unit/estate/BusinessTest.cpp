// Business venues: income bounds with the monthly support, opening within the plot's level
// and the funds, sale, rename, and questions that outlive their venue or their plot.
#include "estate/EstateTest.h"

#include "bank/BankManager.h"
#include "estate/JingYingManager.h"

namespace qm::test {
namespace {

constexpr int kPlot = 1;

// The company owns plot 1, marked for business, before each test begins. Venues added straight to
// the data skip the question and cost nothing, unlike those opened through the panel.
class BusinessTest : public EstateTest {
protected:
    BusinessTest() { OwnPlot(kPlot, TuDiData::经营); }

    void SetSupport(int kind) { player().设置经营扶持类型(kind); }
    // The new-venue question for `kind` (the panel of the current plot).
    void AskNewVenue(int kind, const std::string& name = "")
    {
        // Both fields are set before the button is pressed, so nothing typed for an earlier
        // question carries over.
        Run("set JingYingManager.新增经营界面_名称输入框 " + name + "\nset JingYingManager.新增经营界面_类型选择框 " +
            std::to_string(kind) + "\ncall JingYingManager.新增经营_完成");
    }
    void OpenVenue(int id)
    {
        Run("call JingYingManager.控制经营界面显示\nrow JingYingManager.经营列表父物体 " + std::to_string(id));
    }
};

TEST_F(BusinessTest, IncomeBoundsGrowByATenthForTheSupportedKindOnly)
{
    struct Case {
        int kind, supported, lower, upper;
    };
    // A tenth is added to both bounds when the kinds match: 6870 becomes 7557 and 11420 becomes
    // 12562. Kinds outside 1 to 4 earn 0, even where the supported kind is 0 as well.
    const Case cases[] = {
        {1, 2, 6870, 11420}, {1, 1, 7557, 12562}, {2, 2, 7557, 12562}, {3, 3, 4180, 6281},
        {4, 3, 3800, 5710},  {4, 4, 4180, 6281},  {0, 0, 0, 0},         {5, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SetSupport(c.supported);
        EXPECT_EQ(venues().返回经营收入下限(c.kind, 1), c.lower) << c.kind << " supported " << c.supported;
        EXPECT_EQ(venues().返回经营收入上限(c.kind, 9), c.upper) << c.kind << " supported " << c.supported;
    }
}

TEST_F(BusinessTest, EveryVenueEarnsItsDrawEveryHourAsBusinessIncome)
{
    SetSupport(3);
    venues().新增经营("a", 4, 1, kPlot);
    venues().新增经营("b", 3, 1, 999);   // wherever it stands
    const int64_t before = Funds();
    // The first draw is the lower bound of the unsupported kind 4, the second the raised upper
    // bound of kind 3: 5710 and a tenth make 6281. The venue on plot 999 earns too, so income does
    // not depend on the current plot.
    random().ScriptInts({3800, 6281});
    JingYingManager::Instance->经营收入逻辑();
    EXPECT_EQ(Funds() - before, 3800 + 6281);
    EXPECT_EQ(player().获取月经营收入(), Decimal(3800 + 6281));
}

TEST_F(BusinessTest, OpeningTakesTheCostAsProductionExpenseAndNamesAnUnnamedVenue)
{
    // Exactly the price of kind 1, so the funds end at 0.
    SetFunds(300000000);
    AskNewVenue(1);
    EXPECT_EQ(Question(), "您确定要花费<color=blue>￥3亿</color>新增经营<color=blue>商业中心</color>吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"新增完成！资金-3亿"});
    EXPECT_EQ(Funds(), 0);
    EXPECT_EQ(player().获取月生产支出(), Decimal(300000000));
    ASSERT_EQ(venues().经营列表.size(), 1u);
    const 经营属性& v = venues().经营列表[0];
    EXPECT_EQ(v.名称, "我的产业");
    EXPECT_EQ(v.等级, 1);
    EXPECT_EQ(v.类型, 1);
    EXPECT_EQ(v.所在地序号, kPlot);

    // One short of the 100000000 that kind 4 costs, so no question opens.
    SetFunds(99999999);
    AskNewVenue(4, "酒店");   // refused at the button
    EXPECT_EQ(Question(), "");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(venues().经营列表.size(), 1u);
}

TEST_F(BusinessTest, RefusalsOfTheNewVenueHandler)
{
    SetFunds(1000000000);
    AskNewVenue(0);
    EXPECT_EQ(Popups(), std::vector<std::string>{"请选择类型！"});
    // A plot holds as many venues as its level, and seven fill this one. The refusal comes before
    // any question, although there is money to spare.
    plot(kPlot).等级 = 7;
    for (int i = 0; i < 7; ++i) venues().新增经营("v", 3, 1, kPlot);
    AskNewVenue(3);
    EXPECT_EQ(Popups(), std::vector<std::string>{"此地皮已达到上限！"});
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_EQ(Funds(), 1000000000);
}

TEST_F(BusinessTest, StackedQuestionsNeverPassThePlotsLevel)
{
    SetFunds(1000000000);
    plot(kPlot).等级 = 1;
    // No venue stands yet when either question is asked, so both pass the check at the button. The
    // limit has to be checked again at each answer: the first builds and pays 100000000, the
    // second finds the plot full and pays nothing.
    AskNewVenue(3, "甲");
    AskNewVenue(4, "乙");
    ASSERT_EQ(Dialogs().size(), 2u);
    ConfirmAll();
    EXPECT_EQ(Popups(), (std::vector<std::string>{"新增完成！资金-1亿", "此地皮已达到上限！"}));
    ASSERT_EQ(venues().经营列表.size(), 1u);
    EXPECT_EQ(venues().经营列表[0].名称, "乙");   // the newest question was answered first
    EXPECT_EQ(Funds(), 900000000);
}

TEST_F(BusinessTest, AQuestionLeftOpenWhileThePlotIsTakenBuildsNothing)
{
    SetFunds(1000000000);
    AskNewVenue(3, "甲");
    // The loan is tied to the plot, which loses its owner while the question is open. The answer
    // must look at the owner again, or the company would pay for a venue on land it no longer has.
    bank().新增贷款(kPlot, 300000, 0.1, 1, 1);
    Run("hours 24");   // the loan falls due at midnight
    EXPECT_EQ(plot(kPlot).归属序号, 0);
    Run("confirm");
    EXPECT_EQ(Popups().back(), "此地皮已不属于您！");
    EXPECT_TRUE(venues().经营列表.empty());
    EXPECT_EQ(player().获取月生产支出(), Decimal(0));
}

TEST_F(BusinessTest, SaleReturnsTheFixedPriceOnceAndTheVenueStopsEarning)
{
    // Supports another kind, so the range of kind 1 is shown without the extra tenth.
    SetSupport(2);
    venues().新增经营("中心", 1, 1, kPlot);
    OpenVenue(1);
    EXPECT_EQ(Text("JingYingManager.经营详情界面_内容显示"),
              "序号:<color=blue>1</color>\\r\\n经营名称:<color=blue>中心</color>\\r\\n经营类型:<color=blue>商业中心</color>"
              "\\r\\n每小时收入:<color=blue>￥6870</color>-<color=blue>￥1.1万</color>\n");
    // Both questions concern the same venue. The first answer removes it, and the second must find
    // it gone, or 90000000 would be paid twice.
    Run("call JingYingManager.经营详情界面_出售\ncall JingYingManager.经营详情界面_出售");
    EXPECT_EQ(Question(), "您确定要以<color=blue>￥9000万</color>的价格出售此经营产业吗？");
    const int64_t before = Funds();
    ConfirmAll();
    EXPECT_EQ(Popups(), (std::vector<std::string>{"出售完成！资金+9000万", "此经营产业已不存在！"}));
    EXPECT_EQ(Funds() - before, 90000000);
    EXPECT_EQ(player().获取月其他收入(), Decimal(90000000));
    EXPECT_TRUE(venues().经营列表.empty());
    EXPECT_FALSE(JingYingManager::Instance->经营详情界面->Shown());
    Run("hours 1");
    EXPECT_EQ(player().获取月经营收入(), Decimal(0));
}

TEST_F(BusinessTest, RenameChecksTheNameAndTheVenueAgainAtTheAnswer)
{
    venues().新增经营("旧名", 2, 1, kPlot);
    OpenVenue(1);
    Run("call JingYingManager.控制经营更名界面显示\ncall JingYingManager.经营更名界面_更名");
    EXPECT_EQ(Popups(), std::vector<std::string>{"请输入经营产业名称！"});
    Run("set JingYingManager.经营更名界面_更名输入框 新名\ncall JingYingManager.经营更名界面_更名");
    EXPECT_EQ(Question(), "您确定要将经营产业名称更改为<color=blue>新名</color>吗？");
    // The field changes and the venue is sold while the question is open.
    Run("set JingYingManager.经营更名界面_更名输入框 别名");
    venues().删除经营(1);
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"此经营产业已不存在！"});

    venues().新增经营("旧名", 2, 1, kPlot);
    // The id of a removed venue is not used again, so the new one is 2, and the venue the screen
    // works on has to be set to it.
    JingYingManager::Instance->预操作经营号 = 2;
    Run("set JingYingManager.经营更名界面_更名输入框 新名\ncall JingYingManager.经营更名界面_更名");
    Run("set JingYingManager.经营更名界面_更名输入框 别名\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"更名完成！"});
    EXPECT_EQ(venues().获取经营名称(2), "新名");   // the name the question named
    EXPECT_FALSE(JingYingManager::Instance->经营更名界面->Shown());
}

TEST_F(BusinessTest, TheFirstOfEachMonthDrawsAndAnnouncesTheSupportedKind)
{
    SetSupport(2);
    random().ScriptInts({2});
    JingYingManager::Instance->经营扶持类型重置逻辑();   // 1 January: the same kind is announced all the same
    EXPECT_EQ(player().获取经营扶持类型(), 2);
    EXPECT_NE(Log().find("经营通知：本月经营产业扶持类型为<color=blue>物流中心</color>！"), std::string::npos);
    Run("hours 24");
    EXPECT_EQ(Log().find("经营通知"), std::string::npos);
    // Thirty days after 2 January. This draw is not scripted, so only the start of the notice is
    // checked and not the kind.
    Run("hours 720");   // 1 February
    EXPECT_NE(Log().find("经营通知：本月经营产业扶持类型为"), std::string::npos);
}

TEST_F(BusinessTest, ListAndUsageShowThePlotsVenuesWithTheirRanges)
{
    SetSupport(1);
    venues().新增经营("甲", 1, 1, kPlot);
    // Stands on plot 2 and must be missing from both the count and the list of plot 1.
    venues().新增经营("乙", 3, 1, 2);
    Run("call JingYingManager.控制经营界面显示");
    EXPECT_EQ(Text("JingYingManager.经营界面_内容显示"), "1/7\n");
    // The upper bound 12562 is 1.2562 units of 10^4 and shows as 1.3万, while 7557 is below one
    // unit and is written in full.
    EXPECT_EQ(Run("rows JingYingManager.经营列表父物体"),
              "1\t甲\t商业中心\t￥<color=blue>7557</color>-￥<color=blue>1.3万</color>\n");
    Run("call JingYingManager.新增经营界面_经营介绍");
    EXPECT_NE(Run("notices").find("经营介绍\t欢迎您查看经营介绍！"), std::string::npos);
}

} // namespace
} // namespace qm::test
