// Loans secured on plots: the mortgage panel and its limit, daily interest, repayment, and
// maturity, when the bank takes the plot with everything on it.
#include "estate/EstateTest.h"

#include "bank/BankManager.h"
#include "estate/FangChanManager.h"
#include "estate/JingYingManager.h"
#include "production/ShengChanManager.h"

namespace qm::test {
namespace {

// The plot the fixture gives the player and the default security for the loans. Tests that need a
// second plot use other numbers, so that what happens to this one can be told apart.
constexpr int kPlot = 5;

class LoanTest : public EstateTest {
protected:
    LoanTest()
    {
        OwnPlot(kPlot, TuDiData::闲置);
        // A fixed price makes the limit exact. The bank lends half the price, so 1975000 gives
        // 987500.
        plot(kPlot).价格 = 1975000;
    }

    void OpenMortgage() { Run("call TuDiManager.控制土地抵押界面显示"); }
    // Fills in both fields and presses the mortgage button, but leaves the question it raises
    // unanswered, so a test can change the game before confirming. `term` is the position in the
    // choice box: 1 stands for 90 days, 3 for 360, and 0 for nothing chosen.
    void AskMortgage(const std::string& amount, int term)
    {
        Run("set TuDiManager.土地抵押界面_金额输入框 " + amount + "\nset TuDiManager.土地抵押界面_期限选择框 " +
            std::to_string(term) + "\ncall TuDiManager.土地抵押界面_抵押");
    }
    // Records a loan directly, without the panel, its checks or its payout, so amounts and terms
    // the panel would refuse can be used. The new record is the last in the list, which is where
    // its number is read.
    int Loan(int plotId, int64_t amount, int days, double rate = 0.1)
    {
        bank().新增贷款(plotId, amount, rate, 1, days);
        return bank().贷款列表.back().序号;
    }
    // Goes through the bank and loan screens to the row of one loan. The row is picked by the
    // loan's own number, not by its position, so pass what Loan() returned.
    void OpenLoan(int id)
    {
        Run("call BankManager.控制银行界面显示\ncall BankManager.控制贷款界面显示\nrow BankManager.贷款列表父物体 " +
            std::to_string(id));
    }
    void CloseBank()
    {
        for (ui::Panel* p : {BankManager::Instance->查看抵押界面, BankManager::Instance->贷款详情界面,
                             BankManager::Instance->贷款界面, BankManager::Instance->银行界面})
            p->Hide();
    }
    // A line on `plotId` with a manager earning `manager` and workers earning `worker` each.
    void StaffedLine(int plotId, int manager, const std::vector<int>& workers)
    {
        // Post 0 holds the manager and the workers follow from post 1. Each number is taken from
        // the back of its list straight after the add, before the next add puts another record
        // there.
        ShengChanData& s = *ShengChanData::Instance;
        s.新增生产线(plotId, 1);
        const int line = s.生产线列表.back().序号;
        s.新增人员("主管", 1, line, 0, 1, manager);
        s.设置生产线岗位人员(line, 0, s.人员列表.back().序号);
        for (size_t k = 0; k < workers.size(); ++k) {
            s.新增人员("工人", 1, line, static_cast<int>(k) + 1, 2, workers[k]);
            s.设置生产线岗位人员(line, static_cast<int>(k) + 1, s.人员列表.back().序号);
        }
    }
};

// Some cases break two rules at once to fix the order of the checks: 299999 without a term is
// refused for its amount, and 300000 without a term for the term. 987501 is one above the limit.
// The twenty-digit text does not fit 64 bits and counts as no amount, not as one that is too
// large.
TEST_F(LoanTest, MortgageHandlerRefusalsInTheirOrder)
{
    OpenMortgage();
    EXPECT_EQ(Text("TuDiManager.土地抵押界面_内容显示"), "此地皮可贷金额:<color=blue>￥987500</color>\n");
    struct Case {
        const char* amount;
        int term;
        const char* refusal;
    };
    const Case cases[] = {
        {"", 1, "贷款金额至少为30万！"},        {"299999", 0, "贷款金额至少为30万！"},
        {"abc", 1, "贷款金额至少为30万！"},     {"99999999999999999999", 1, "贷款金额至少为30万！"},
        {"300000", 0, "请选择贷款期限！"},       {"987501", 2, "超出此地皮可贷金额！"},
    };
    for (const Case& c : cases) {
        AskMortgage(c.amount, c.term);
        EXPECT_EQ(Popups(), std::vector<std::string>{c.refusal}) << c.amount;
    }
    // A refusal at the button must not leave a question that could still be confirmed.
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(LoanTest, AMortgageOnAnIdlePlotPaysTheAmountAndRecordsTheTerm)
{
    // The idle plot's own panel offers the mortgage.
    Run("call TuDiManager.控制城市界面显示\nrow TuDiManager.城市列表父物体 1\ncall TuDiManager.控制地皮管理界面显示\n"
        "row TuDiManager.地皮管理列表父物体 5");
    EXPECT_NE(Run("layout").find("TuDiManager.地皮用途选择界面\t抵押\tTuDiManager.控制土地抵押界面显示"), std::string::npos);
    OpenMortgage();
    EXPECT_EQ(Run("shown TuDiManager.土地抵押界面"), "1\n");
    // Taken before the question is asked, so the difference covers both asking and confirming. The
    // money may arrive only once, as the monthly figure below confirms.
    const int64_t before = Funds();
    AskMortgage("987500", 3);
    EXPECT_EQ(Question(), "您确定要抵押此地皮获得贷款<color=blue>￥987500</color>吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"贷款成功！资金+987500"});
    EXPECT_EQ(Funds() - before, 987500);
    EXPECT_EQ(player().获取月其他收入(), Decimal(987500));
    EXPECT_EQ(Run("shown TuDiManager.土地抵押界面"), "0\n");
    ASSERT_EQ(bank().贷款列表.size(), 1u);
    const 贷款属性& loan = bank().贷款列表[0];
    EXPECT_EQ(loan.抵押土地序号, kPlot);
    EXPECT_EQ(loan.金额, 987500);
    // The third term brings its own rate and length: 0.2 a year over 360 days.
    EXPECT_EQ(loan.利率, 0.2);
    EXPECT_EQ(loan.类型序号, 3);
    EXPECT_EQ(loan.剩余天数, 360);

    // The same plot is still selected, so the refusal comes from the loan just recorded and the
    // panel does not open at all.
    OpenMortgage();
    EXPECT_EQ(Popups(), std::vector<std::string>{"此地皮已抵押！"});
    EXPECT_EQ(Run("shown TuDiManager.土地抵押界面"), "0\n");
    // A mortgaged plot cannot be sold.
    Run("call TuDiManager.地皮管理详情_出售");
    EXPECT_EQ(Popups(), std::vector<std::string>{"此地皮已被抵押！"});
}

TEST_F(LoanTest, AHousingPlotWithAProjectCannotBeMortgaged)
{
    plot(kPlot).土地类型 = TuDiData::建筑;
    housing().新增房产("楼", 1, kPlot, 180);
    OpenMortgage();
    EXPECT_EQ(Popups(), std::vector<std::string>{"此地皮已有建筑，不可抵押！"});
    EXPECT_EQ(Run("shown TuDiManager.土地抵押界面"), "0\n");
}

// Both questions are open before either is answered, and the newest is answered first. The 600000
// loan is therefore paid out, and the older question for 500000 finds the plot already mortgaged.
// This holds only because the checks run again on confirming.
TEST_F(LoanTest, StackedQuestionsGiveOneLoan)
{
    OpenMortgage();
    AskMortgage("500000", 1);
    AskMortgage("600000", 2);
    const int64_t before = Funds();
    ConfirmAll();
    EXPECT_EQ(Popups(), (std::vector<std::string>{"贷款成功！资金+600000", "此地皮已抵押！"}));
    EXPECT_EQ(bank().贷款列表.size(), 1u);
    EXPECT_EQ(Funds() - before, 600000);
}

TEST_F(LoanTest, TheAnswerActsOnWhatTheQuestionNamedAndTheLimitOfThatMoment)
{
    OpenMortgage();
    AskMortgage("900000", 1);
    // Edited fields change nothing; a lower price (the monthly repricing) lowers the limit.
    Run("set TuDiManager.土地抵押界面_金额输入框 300000\nset TuDiManager.土地抵押界面_期限选择框 3");
    // The limit falls to 850000, so the 900000 that was allowed when asked is now too much.
    plot(kPlot).价格 = 1700000;
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"超出此地皮可贷金额！"});
    EXPECT_TRUE(bank().贷款列表.empty());

    // Exactly the new limit is still accepted. The term is changed to the third choice before the
    // answer, yet the loan runs for 90 days, as chosen when the question was asked.
    AskMortgage("850000", 1);
    Run("set TuDiManager.土地抵押界面_期限选择框 3\nconfirm");
    ASSERT_EQ(bank().贷款列表.size(), 1u);
    EXPECT_EQ(bank().贷款列表[0].金额, 850000);
    EXPECT_EQ(bank().贷款列表[0].剩余天数, 90);
}

TEST_F(LoanTest, AnAnswerAfterTheLoanOrAProjectOrTheSaleOfThePlotTakesNoLoan)
{
    OpenMortgage();
    AskMortgage("500000", 1);
    plot(kPlot).土地类型 = TuDiData::建筑;
    housing().新增房产("楼", 1, kPlot, 180);
    Run("confirm");
    // The project must go before the second request, or the button would refuse it and there would
    // be no question left to answer after the plot changes hands.
    housing().房产列表.clear();
    AskMortgage("500000", 1);
    plot(kPlot).归属序号 = 0;
    Run("confirm");
    EXPECT_EQ(Popups(), (std::vector<std::string>{"此地皮已有建筑，不可抵押！", "此地皮已不属于您！"}));
    EXPECT_TRUE(bank().贷款列表.empty());
}

TEST_F(LoanTest, InterestIsAddedDailyBeforeTheDueDateIsCounted)
{
    const int id = Loan(kPlot, 1000000, 90);
    Days(1);
    // One day's interest is 1000000 * 0.1 / 365 = 273.97, of which the whole 273 is added to the
    // debt. The player's funds are not touched.
    EXPECT_EQ(bank().获取贷款金额(id), 1000273);
    EXPECT_EQ(bank().获取贷款剩余天数(id), 89);
    EXPECT_EQ(bank().获取贷款总金额(), 1000273);
    OpenLoan(id);
    EXPECT_EQ(Run("rows BankManager.贷款列表父物体"),
              "1\t1\t￥<color=blue>1000273</color>\t<color=blue>10</color>%\t<color=blue>89</color>天\n");
    EXPECT_EQ(Text("BankManager.贷款详情界面_内容显示"),
              "序号:<color=blue>1</color>\\r\\n待还金额:<color=blue>￥1000273</color>\\r\\n年利率:<color=blue>10</color>%"
              "\\r\\n剩余期限:<color=blue>89</color>天\n");
    Run("call BankManager.控制查看抵押界面显示");
    EXPECT_EQ(Run("rows BankManager.查看抵押列表父物体"),
              "1\t" + land().获取城市名称(1) + "\t闲置\t￥<color=blue>1975000</color>\n");
}

// A day is counted at each midnight, not after 24 hours. The first hour crosses one midnight and
// leaves 89 days, 88 more leave 1, and the next brings the loan to its end: 1 + 88 + 1 = 90.
TEST_F(LoanTest, ALoanTakenLateInTheDayFallsDueAtItsNinetiethMidnight)
{
    Run("hours 23");   // 1 January, 23:00
    Loan(kPlot, 500000, 90);
    Run("hours 1");
    Days(88);
    EXPECT_EQ(bank().贷款列表.size(), 1u);
    EXPECT_EQ(bank().贷款列表[0].剩余天数, 1);
    Days(1);
    EXPECT_TRUE(bank().贷款列表.empty());
    EXPECT_EQ(plot(kPlot).归属序号, 0);
}

TEST_F(LoanTest, DefaultOnAProductionPlotPaysSeveranceAndTakesStaffLinesAndPlot)
{
    plot(kPlot).土地类型 = TuDiData::生产;
    StaffedLine(kPlot, 8000, {3000, 3000, 3000});
    StaffedLine(kPlot, 8000, {3000, 3000, 3000});
    StaffedLine(6, 5000, {});   // another plot's line stays
    const int id = Loan(kPlot, 500000, 1);
    SetFunds(10000);
    Days(1);
    // Severance is the sum of the wages on the seized plot: 2 * (8000 + 3 * 3000) = 34000. The
    // manager on plot 6, with 5000, is not part of it. The debt itself is not collected, so the
    // funds end at -24000.
    EXPECT_EQ(Funds(), 10000 - 34000);   // may go below zero
    EXPECT_EQ(player().获取月人员支出(), Decimal(34000));
    EXPECT_NE(Log().find("银行通知：【序号<color=blue>" + std::to_string(id) +
                         "</color>】贷款逾期未还，抵押地皮及此地皮资产现全部没收，相关工作人员失业赔偿金额为<color=blue>￥34000</color>！"),
              std::string::npos);
    ShengChanData& s = *ShengChanData::Instance;
    EXPECT_EQ(s.生产线列表.size(), 1u);
    // The seven people of the two seized lines are gone as well, leaving only the manager on plot
    // 6.
    EXPECT_EQ(s.人员列表.size(), 1u);
    EXPECT_EQ(plot(kPlot).名称, "闲置");
    EXPECT_EQ(plot(kPlot).归属序号, 0);
    EXPECT_EQ(plot(kPlot).土地类型, 0);
    EXPECT_TRUE(bank().贷款列表.empty());
    EXPECT_EQ(bank().获取贷款总金额(), 0);
}

// Each pass puts both a project and a venue on the plot whatever its type, so the seizure has to
// clear both lists without relying on the type. The project on plot 9 must survive.
TEST_F(LoanTest, DefaultTakesEverythingOnThePlotAndHidesThePanelsShowingIt)
{
    struct Case {
        int type;
        const char* screen;
    };
    for (const Case c : {Case{TuDiData::闲置, "TuDiManager.地皮用途选择界面"}, Case{TuDiData::建筑, "FangChanManager.房产界面"},
                         Case{TuDiData::经营, "JingYingManager.经营详情界面"}}) {
        // The previous pass ended with the bank taking the plot, so it has to be given to the
        // player again.
        OwnPlot(kPlot, c.type);
        housing().新增房产("楼", 1, kPlot, 180);
        venues().新增经营("店", 3, 1, kPlot);
        housing().新增房产("别处", 1, 9, 180);
        const int id = Loan(kPlot, 500000, 1);
        ui::Panel* panel = game().registry().Find<ui::Panel>(c.screen);
        panel->Show();
        const int64_t funds = Funds();
        const Decimal income = player().获取月经营收入();
        Days(1);
        EXPECT_FALSE(panel->Shown()) << c.screen;
        EXPECT_EQ(housing().获取土地房产数量(kPlot), 0);
        EXPECT_EQ(venues().获取土地经营数量(kPlot), 0);
        EXPECT_EQ(housing().获取土地房产数量(9), 1);
        EXPECT_EQ(plot(kPlot).归属序号, 0);
        // The venue earned its hours, the last one before the plot was taken; the debt is
        // written off and nothing is charged.
        EXPECT_EQ(Decimal(Funds() - funds), player().获取月经营收入() - income);
        EXPECT_GE(player().获取月经营收入() - income, Decimal(24 * 3800));
        EXPECT_NE(Log().find("银行通知：【序号<color=blue>" + std::to_string(id) +
                             "</color>】贷款逾期未还，抵押地皮及此地皮资产现全部没收！"),
                  std::string::npos);
        // Removes the surviving project on plot 9, or the next pass would count two there.
        housing().房产列表.clear();
    }
}

TEST_F(LoanTest, AVenueEarnsItsMidnightHourBeforeTheBankTakesItsPlot)
{
    OwnPlot(kPlot, TuDiData::经营);
    venues().新增经营("店", 3, 1, kPlot);
    Loan(kPlot, 300000, 1);
    Run("hours 23");
    const Decimal before = player().获取月经营收入();
    // Scripted only after the first 23 hours, whose own draws would otherwise use the value up. If
    // the bank acted first at midnight, the venue would be gone and the income would not rise by
    // 4321.
    random().ScriptInts({4321});   // the turn's first draw: the venue's income
    Run("hours 1");
    EXPECT_EQ(player().获取月经营收入() - before, Decimal(4321));
    EXPECT_TRUE(venues().经营列表.empty());
}

// The two loans due are neighbours in the list. Removing the first while walking the list must not
// skip the second, which would leave plot 6 with the player.
TEST_F(LoanTest, LoansDueTheSameDayAllFallDue)
{
    OwnPlot(6, TuDiData::闲置);
    OwnPlot(7, TuDiData::闲置);
    Loan(kPlot, 300000, 1);
    Loan(6, 300000, 1);
    Loan(7, 300000, 2);
    Days(1);
    ASSERT_EQ(bank().贷款列表.size(), 1u);
    EXPECT_EQ(bank().贷款列表[0].抵押土地序号, 7);
    EXPECT_EQ(plot(6).归属序号, 0);
}

TEST_F(LoanTest, PartRepaymentUpToTheAmountOwed)
{
    const int id = Loan(kPlot, 500000, 90);
    OpenLoan(id);
    for (const char* text : {"", "0", "-3", "x", "99999999999999999999"}) {
        Run(std::string("set BankManager.贷款详情界面_金额输入框 ") + text + "\ncall BankManager.贷款详情界面_还款");
        EXPECT_EQ(Popups(), std::vector<std::string>{"请输入金额！"}) << text;
    }
    // The question is still asked for an amount that is too high; the refusal comes on confirming.
    // The driver's confirm throws when no question is open, so this line also proves that there
    // was one.
    Run("set BankManager.贷款详情界面_金额输入框 500001\ncall BankManager.贷款详情界面_还款\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"超出贷款金额！"});
    SetFunds(100);
    Run("set BankManager.贷款详情界面_金额输入框 200\ncall BankManager.贷款详情界面_还款\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    SetFunds(1000000);
    Run("set BankManager.贷款详情界面_金额输入框 200000\ncall BankManager.贷款详情界面_还款");
    EXPECT_EQ(Question(), "您确定要还款<color=blue>￥200000</color>吗？");
    Run("confirm");
    EXPECT_EQ(bank().获取贷款金额(id), 300000);
    Run("set BankManager.贷款详情界面_金额输入框 300000\ncall BankManager.贷款详情界面_还款\nconfirm");
    // Two messages, because the pop-ups were not read after the first payment. The second payment
    // brings the debt to exactly zero, which removes the loan and closes its panel.
    EXPECT_EQ(Popups(), (std::vector<std::string>{"还款完成！", "还款完成！"}));
    EXPECT_TRUE(bank().贷款列表.empty());
    EXPECT_EQ(Funds(), 500000);
    EXPECT_EQ(player().获取月其他支出(), Decimal(500000));
    EXPECT_FALSE(BankManager::Instance->贷款详情界面->Shown());
    EXPECT_EQ(Run("rows BankManager.贷款列表父物体"), "");
}

TEST_F(LoanTest, RepayingALoanThatIsGoneChargesNothing)
{
    const int id = Loan(kPlot, 500000, 90);
    OpenLoan(id);
    Run("set BankManager.贷款详情界面_金额输入框 100000\ncall BankManager.贷款详情界面_还款");
    // Three questions on one loan are now open. Answered newest first, one full repayment takes
    // 500000 and the other two find no loan. With 2000000 in hand, a shortage of money cannot be
    // what stops them.
    Run("call BankManager.贷款详情界面_一键还款\ncall BankManager.贷款详情界面_一键还款");
    EXPECT_EQ(Question(), "您确定要还款<color=blue>￥500000</color>吗？");
    SetFunds(2000000);
    ConfirmAll();
    EXPECT_EQ(Popups(), (std::vector<std::string>{"还款完成！", "此贷款已不存在！", "此贷款已不存在！"}));
    EXPECT_EQ(Funds(), 1500000);
}

TEST_F(LoanTest, RepayAllTakesTheTotalOfTheAnswerAndNeverTwice)
{
    CloseBank();
    Run("call BankManager.控制银行界面显示\ncall BankManager.控制贷款界面显示\ncall BankManager.贷款界面_一键还款");
    EXPECT_EQ(Popups(), std::vector<std::string>{"您没有任何贷款！"});
    OwnPlot(6, TuDiData::闲置);
    Loan(kPlot, 500000, 90);
    Loan(6, 400000, 90);
    Run("call BankManager.贷款界面_一键还款");
    EXPECT_EQ(Question(), "您确定要还款<color=blue>￥900000</color>吗？");
    // One short of the 900000 owed. The funds are checked again on confirming, and nothing is
    // repaid in part.
    SetFunds(899999);
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    // Short funds are refused at the button as well.
    Run("call BankManager.贷款界面_一键还款");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());
    SetFunds(2000000);
    Run("call BankManager.贷款界面_一键还款\ncall BankManager.贷款界面_一键还款");
    // The first answer clears both loans, so the second finds none and the 900000 is taken once:
    // 2000000 - 900000 = 1100000.
    ConfirmAll();
    EXPECT_EQ(Popups(), (std::vector<std::string>{"还款完成！", "您没有任何贷款！"}));
    EXPECT_EQ(Funds(), 1100000);
    EXPECT_TRUE(bank().贷款列表.empty());
}

} // namespace
} // namespace qm::test
