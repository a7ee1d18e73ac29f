// Housing projects: the reference price and the sales ceiling, building with money and
// materials within the plot's level, the construction countdown, pricing and sales, instant
// completion by advertisement, and questions that outlive their project or their plot.
#include "estate/EstateTest.h"

#include "estate/FangChanManager.h"
#include "services/RewardManager.h"

namespace qm::test {
namespace {

// Drives the housing screens through the game's text commands and then checks the housing data,
// funds, stock and log behind them. The fixture first makes plot 3 a company building plot. A test
// then either asks for a project through the form or puts one straight into the list, and checks
// what a confirmed question, a day's turn or a direct call changed. Questions stay open until
// confirmed, so several tests alter the state between asking and confirming. Project 1 is the
// first one created in a fresh game.
constexpr int kPlot = 3;

class HousingTest : public EstateTest {
protected:
    // The base constructor has already started a new game, so the plot exists to be changed here.
    // The level stays at the default 7, which gives room for seven projects.
    HousingTest() { OwnPlot(kPlot, TuDiData::建筑); }

    // Sets exact amounts whatever the stock held before: each item is emptied by its own current
    // count and then refilled. The ids run 27, 29, 28 to match the cement, brick, steel order of
    // the parameters.
    void SetStock(int cement, int brick, int steel)
    {
        ShengChanData& s = *ShengChanData::Instance;
        for (auto [id, n] : {std::pair{27, cement}, {29, brick}, {28, steel}}) {
            s.扣除物品(id, s.获取物品数量(id));
            s.增加物品(id, n);
        }
    }
    // Fills in the form and presses its button, which at most opens a question. Nothing is built
    // or paid until a test confirms it. With an empty name the project takes the name of its kind.
    void AskNewProject(int kind, const std::string& name = "")
    {
        Run("set FangChanManager.新增房产界面_名称输入框 " + name + "\nset FangChanManager.新增房产界面_类型选择框 " +
            std::to_string(kind) + "\ncall FangChanManager.新增房产界面_新增");
    }
    // A completed project of kind 1 on sale at `price`, with `left` flats left; its id.
    int OnSale(int price, int left)
    {
        // The one-day building time never runs, because the project is completed by hand two lines
        // below. Completion comes before the other fields since it gives the project its 108
        // flats, and `left` must then replace the remaining count.
        housing().新增房产("楼", 1, kPlot, 1);
        房产属性& p = housing().房产列表.back();
        FangChanData::设置房产竣工(p);
        p.剩余数量 = left;
        p.出售价格 = price;
        p.出售状态 = true;
        return p.序号;
    }
    void SetCity(int population, int income, int prosperity)
    {
        // Looks the city up through the plot, so the figures change for the same city that OwnPlot
        // made the pending one.
        城市属性& c = *land().查找城市(plot(kPlot).所在地序号);
        c.人口 = population;
        c.平均收入 = income;
        c.繁荣度 = prosperity;
    }
    void OpenProject(int id)
    {
        // The row belongs to the project list, so the list screen is opened first unless it is
        // already up.
        if (!FangChanManager::Instance->房产界面->Shown()) Run("call FangChanManager.控制房产界面显示");
        Run("row FangChanManager.房产列表父物体 " + std::to_string(id));
    }
};

TEST_F(HousingTest, ReferencePriceFollowsTheCityAndTheKind)
{
    // The city's part is 50000 for these figures, and the kind adds its own constant: 174444,
    // 209506 or 224413. Kind 4 has no constant, so the city's part is returned alone.
    EXPECT_EQ(FangChanData::返回房产市场参考价格(3000, 1500, 40, 1), 224444);
    EXPECT_EQ(FangChanData::返回房产市场参考价格(3000, 1500, 40, 2), 259506);
    EXPECT_EQ(FangChanData::返回房产市场参考价格(3000, 1500, 40, 3), 274413);
    EXPECT_EQ(FangChanData::返回房产市场参考价格(3000, 1500, 40, 4), 50000);
    // The city's part is 32-bit arithmetic: it wraps before the constant is added.
    EXPECT_EQ(FangChanData::返回房产市场参考价格(858993460, 0, 0, 1), 174444 + 4);
    // The expected values fit a factor of five on the population. 429496730 × 5 = 2147483650 wraps
    // to -2147483646, while 858993460 × 5 = 4294967300 is 4 past 2^32. The sum with the constant
    // is 64-bit.
    EXPECT_EQ(FangChanData::返回房产市场参考价格(429496730, 0, 0, 1), int64_t{-2147483646} + 174444);
}

TEST_F(HousingTest, FlatsSellUpToATenthAboveTheReferencePriceAndNoHigher)
{
    SetCity(3000, 1500, 40);   // reference 224444, ceiling 246888
    // A tenth above 224444 is 246888.4, cut to 246888, so these two prices differ by one and lie
    // on either side of the ceiling.
    const int within = OnSale(246888, 108), above = OnSale(246889, 108);
    const int64_t before = Funds();
    random().ScriptInts({4});
    // Called directly instead of through a day's turns, so the difference in funds holds the sales
    // alone.
    FangChanManager::Instance->房产自然出售逻辑();
    EXPECT_EQ(housing().获取房产剩余数量(within), 104);
    EXPECT_EQ(housing().获取房产剩余数量(above), 108);
    EXPECT_EQ(Funds() - before, 4 * 246888);
    EXPECT_EQ(player().获取月生产收入(), Decimal(4 * 246888));
    EXPECT_NE(Log().find("建筑通知：昨日出售<color=blue>4</color>套房产，收入<color=blue>￥98.8万</color>！"),
              std::string::npos);
}

TEST_F(HousingTest, TheLastFlatsSellOutAndTheProjectStaysOnItsPlot)
{
    SetCity(3000, 1500, 40);
    const int p = OnSale(200000, 3);
    const int64_t before = Funds();
    // The draw of 9 exceeds the 3 flats left, so the sale is cut to 3 and the remaining count
    // stops at 0.
    random().ScriptInts({9});
    FangChanManager::Instance->房产自然出售逻辑();
    EXPECT_EQ(housing().获取房产剩余数量(p), 0);
    EXPECT_EQ(housing().获取房产已售数量(p), 108);
    EXPECT_EQ(Funds() - before, 3 * 200000);
    Days(1);
    EXPECT_EQ(Log().find("建筑通知：昨日出售"), std::string::npos);
    EXPECT_EQ(housing().房产列表.size(), 1u);
    EXPECT_TRUE(housing().获取房产出售状态(p));
}

TEST_F(HousingTest, BuildingTakesMoneyAndMaterialsOrRefusesTheFirstShortfall)
{
    struct Case {
        int cement, brick, steel;
        int64_t funds;
        const char* refusal;
    };
    // Each row is one unit short of a single requirement, with the rest met exactly. This pins the
    // cost at 20000 cement, 20000 brick, 10000 steel and 5000000 in funds.
    const Case cases[] = {
        {19999, 20000, 10000, 5000000, "水泥不足！"},
        {20000, 19999, 10000, 5000000, "砖不足！"},
        {20000, 20000, 9999, 5000000, "钢不足！"},
        {20000, 20000, 10000, 4999999, "资金不足！"},
    };
    for (const Case& c : cases) {
        SetStock(c.cement, c.brick, c.steel);
        SetFunds(c.funds);
        AskNewProject(1);   // refused at the button: no question
        EXPECT_EQ(Question(), "");
        EXPECT_EQ(Popups(), std::vector<std::string>{c.refusal});
        EXPECT_TRUE(housing().房产列表.empty());
        EXPECT_EQ(Funds(), c.funds);
        EXPECT_EQ(ShengChanData::Instance->获取物品数量(27), c.cement);
    }
    SetStock(20000, 20000, 10000);
    SetFunds(5000000);
    Run("call FangChanManager.控制房产界面显示\ncall FangChanManager.控制新增房产界面显示");
    AskNewProject(1);
    EXPECT_EQ(Question(), "您确定要建造<color=blue>多层住宅</color>吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"建造开始！"});
    EXPECT_EQ(Funds(), 0);
    EXPECT_EQ(player().获取月生产支出(), Decimal(5000000));
    for (int id : {27, 28, 29}) EXPECT_EQ(ShengChanData::Instance->获取物品数量(id), 0);
    ASSERT_EQ(housing().房产列表.size(), 1u);
    EXPECT_EQ(housing().房产列表[0].名称, "多层住宅");
    EXPECT_EQ(housing().房产列表[0].剩余建造天数, 180);
    EXPECT_FALSE(FangChanManager::Instance->新增房产界面->Shown());
    EXPECT_EQ(Run("rows FangChanManager.房产列表父物体"),
              "1\t多层住宅\t多层住宅\t<color=blue>0</color>/<color=blue>0</color>\t未竣工\\r\\n(剩余:<color=blue>180</color>天)\n");
    EXPECT_EQ(Text("FangChanManager.房产界面_内容显示"), "1/7\n");
}

TEST_F(HousingTest, ALevelSevenPlotOfSevenSoldOutProjectsTakesNoEighthNorDoStackedQuestions)
{
    SetStock(200000, 200000, 100000);
    SetFunds(100000000);
    // Level 2 with one sold-out project leaves a single free place. Both questions can still be
    // opened, because neither has taken it yet.
    plot(kPlot).等级 = 2;
    OnSale(1, 0);
    AskNewProject(1, "甲");
    AskNewProject(2, "乙");
    // The newest question is answered first, so 乙 gets the last place and 甲 is refused by a second
    // check of the limit at confirmation.
    ConfirmAll();
    EXPECT_EQ(Popups(), (std::vector<std::string>{"建造开始！", "此地皮已达到上限！"}));
    ASSERT_EQ(housing().房产列表.size(), 2u);
    EXPECT_EQ(housing().房产列表[1].名称, "乙");
    AskNewProject(3);
    EXPECT_EQ(Popups(), std::vector<std::string>{"此地皮已达到上限！"});
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(HousingTest, ConstructionEndsOnTheLastDaysTurnOffSaleAndSellsNothingThatDay)
{
    SetCity(3000, 1500, 40);
    housing().新增房产("一号楼", 1, kPlot, 180);
    Days(179);
    EXPECT_EQ(housing().房产列表[0].剩余建造天数, 1);
    EXPECT_FALSE(housing().房产列表[0].竣工状态);
    Days(1);
    const 房产属性& p = housing().房产列表[0];
    EXPECT_TRUE(p.竣工状态);
    EXPECT_FALSE(p.出售状态);
    EXPECT_EQ(p.总数量, 108);
    EXPECT_EQ(p.剩余数量, 108);
    EXPECT_EQ(p.剩余建造天数, 0);
    EXPECT_NE(Log().find("建筑通知：(序号:<color=blue>1</color>)【<color=blue>一号楼</color>】现已竣工！"), std::string::npos);
}

TEST_F(HousingTest, PriceFieldTakesOnlyAPositiveWholeNumberOfThirtyTwoBits)
{
    housing().新增房产("楼", 1, kPlot, 1);
    FangChanData::设置房产竣工(housing().房产列表[0]);
    OpenProject(1);
    EXPECT_TRUE(FangChanManager::Instance->房产详情界面_竣工操作区->visible);
    EXPECT_FALSE(FangChanManager::Instance->房产详情界面_未竣工操作区->visible);
    // 2147483648 is one more than the largest 32-bit value, and the last text does not fit 64 bits
    // either.
    for (const char* text : {"", "0", "-5", "abc", "1.5", "2147483648", "99999999999999999999"}) {
        Run(std::string("set FangChanManager.房产详情界面_价格输入框 ") + text + "\ncall FangChanManager.房产详情界面_定价");
        EXPECT_EQ(Popups(), std::vector<std::string>{"请输入价格！"}) << text;
    }
    Run("set FangChanManager.房产详情界面_价格输入框 2147483647\ncall FangChanManager.房产详情界面_定价");
    EXPECT_EQ(Question(), "您确定要定价以每套<color=blue>￥2147483647</color>的价格出售吗？");
    // The field changes while the question is open, yet the price quoted in the question is the
    // one that gets set.
    Run("set FangChanManager.房产详情界面_价格输入框 5\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"定价完成！"});
    EXPECT_EQ(housing().房产列表[0].出售价格, 2147483647);
}

TEST_F(HousingTest, StartAndPauseNeedAPrice)
{
    housing().新增房产("楼", 1, kPlot, 1);
    FangChanData::设置房产竣工(housing().房产列表[0]);
    OpenProject(1);
    Run("call FangChanManager.房产详情界面_开始暂停");
    EXPECT_EQ(Popups(), std::vector<std::string>{"请设定每套价格！"});
    housing().设置房产出售价格(1, 1);
    Run("call FangChanManager.房产详情界面_开始暂停\ncall FangChanManager.房产详情界面_开始暂停");
    EXPECT_EQ(Popups(), (std::vector<std::string>{"已开启出售！", "已暂停出售！"}));
    EXPECT_FALSE(housing().获取房产出售状态(1));
}

TEST_F(HousingTest, InstantCompletionIsGrantedOnceForTheProjectItWasAskedFor)
{
    housing().新增房产("甲", 2, kPlot, 270);
    housing().新增房产("乙", 1, kPlot, 180);
    OpenProject(1);
    EXPECT_TRUE(FangChanManager::Instance->房产详情界面_未竣工操作区->visible);
    // Two identical questions are stacked before either is answered, so both are confirmed ahead
    // of the single reward.
    Run("call FangChanManager.房产详情界面_立即竣工\ncall FangChanManager.房产详情界面_立即竣工");
    EXPECT_EQ(Question(), "您确定要观看广告立即竣工吗？");
    ConfirmAll();
    // Another project is chosen while the advertisement plays.
    FangChanManager::Instance->预操作房产号 = 2;
    Run("ad reward");
    EXPECT_EQ(Popups(), std::vector<std::string>{"立即竣工完成！"});
    EXPECT_TRUE(housing().获取房产竣工状态(1));
    EXPECT_EQ(housing().获取房产总数量(1), 162);
    EXPECT_FALSE(housing().获取房产竣工状态(2));
    EXPECT_FALSE(FangChanManager::Instance->房产详情界面->Shown());
    EXPECT_NE(Log().find("【<color=blue>甲</color>】现已竣工！"), std::string::npos);
    // The second question asked for the same reward; granting it again finds nothing to do.
    RewardManager::Instance->SendReward();
    EXPECT_TRUE(Popups().empty());
    EXPECT_FALSE(housing().获取房产竣工状态(2));
}

TEST_F(HousingTest, QuestionsAboutAProjectThatIsGoneRefuseInsteadOfSucceeding)
{
    housing().新增房产("楼", 1, kPlot, 1);
    FangChanData::设置房产竣工(housing().房产列表[0]);
    OpenProject(1);
    Run("set FangChanManager.房产详情界面_价格输入框 100\ncall FangChanManager.房产详情界面_定价");
    Run("call FangChanManager.控制房产更名界面显示\nset FangChanManager.房产更名界面_更名输入框 新楼\n"
        "call FangChanManager.房产更名界面_更名");
    // The project vanishes while the pricing and renaming questions are both open, so each must
    // look it up again when confirmed.
    housing().删除房产(1);
    ConfirmAll();
    EXPECT_EQ(Popups(), (std::vector<std::string>{"此建筑已不存在！", "此建筑已不存在！"}));
}

TEST_F(HousingTest, CompletedDetailQuotesThePendingCitysReferencePrice)
{
    SetCity(3000, 1500, 40);
    OnSale(200000, 100);
    OpenProject(1);
    // Sold flats are the total less those left: 108 − 100 = 8. The set price of 200000 and the
    // reference of 224444 are shown separately.
    EXPECT_EQ(Text("FangChanManager.房产详情界面_内容显示"),
              "序号:<color=blue>1</color>\\r\\n名称:<color=blue>楼</color>\\r\\n类型:<color=blue>多层住宅</color>\\r\\n"
              "出售概况:<color=blue>8</color>/<color=blue>108</color>\\r\\n出售定价:<color=blue>￥200000</color>\\r\\n"
              "参考定价:<color=blue>￥224444</color>\\r\\n出售状态:<color=blue>出售中</color>\n");
}

} // namespace
} // namespace qm::test
