/*
 * Exercises hiring, firing and monthly wages by driving the staff panel through text commands,
 * then comparing the staff records with the ids stored in the line's posts. A typical test selects
 * a post, presses a handler, which either raises a question or refuses with a popup, and answers
 * the question with confirm or cancel. Questions can pile up, and an answer goes to the newest
 * one, so several tests change a post, the funds or the candidate between question and answer.
 * Premium hires add a further step, the advertisement, whose outcome is sent separately. The wage
 * tests at the end let the clock reach the first of a month or call the payout directly.
 */
#include "ProductionTestSupport.h"

#include <set>

namespace qm::test {
namespace {

// Gives each test a fresh game with one stopped, unstaffed farm line, so a test places just the
// people it needs.
class StaffingTest : public ProductionTest {
protected:
    StaffingTest() { line_ = AddLine(生产类型序号::农场); }
    // The staff panel of the line with post `choice` chosen (0 none, 1 manager, 2 to 6 workers).
    void OpenPanel(int choice)
    {
        manager().预操作生产线序号 = line_;
        // The same handler opens and closes the panel, so calling it while the panel is shown
        // would close it. The line id is set first because the panel works on that line.
        if (!manager().生产线人员管理界面->Shown()) Run("call ShengChanManager.控制生产线人员管理界面显示");
        Run("set ShengChanManager.生产线人员管理界面_人员选择框 " + std::to_string(choice));
        driver().audio().TakeEffects();
    }
    // Returns the newest popup, or an empty string when the handler opened a question instead.
    // Reading popups also takes them, so a popup raised earlier must be checked before the next
    // press or it is lost.
    std::string Press(const std::string& handler)
    {
        Run("call ShengChanManager.生产线人员管理界面_" + handler);
        const auto p = Popups();
        return p.empty() ? "" : p.back();
    }
    // Scripted draws of one ordinary candidate.
    void Script(int r, int wage, int sex, int surname, int given) { game().random().ScriptInts({r, wage, sex, surname, given}); }
    int line_ = 0;
};

TEST_F(StaffingTest, HiringIntoWorkerPostThreeCreatesTheMatchingRecord)
{
    // Choices run one ahead of posts because 0 means none: choice 1 is post 0, the manager, and
    // choice 4 is post 3, the third worker.
    OpenPanel(4);
    Script(60, 4321, 1, 0, 0);   // level 2, a woman: 赵 + 静
    Press("雇佣");
    EXPECT_EQ(Question(), "为您寻找到一名人选，姓名<color=blue>赵静</color>，等级<color=blue>中级</color>，薪资<color="
                          "blue>￥4321</color>，您确定要雇佣吗？");
    const int64_t funds = player().获取公司资金();
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"雇佣完成！"});
    ASSERT_EQ(data().人员列表.size(), 1u);
    const 人员属性& p = data().人员列表[0];
    EXPECT_EQ(data().获取生产线工作人员3(line_), p.序号);
    // Post type 2 marks a worker and 1 a manager. The record must agree with the id held by the
    // line, since the two are stored separately.
    EXPECT_EQ(std::tie(p.姓名, p.等级, p.生产线序号, p.工位序号, p.工位类型, p.工资),
              std::make_tuple(std::string("赵静"), 2, line_, 3, 2, 4321));
    EXPECT_EQ(player().获取公司资金(), funds);   // hiring costs nothing at once
    // The text command prints line breaks as the visible characters \r\n, hence the doubled
    // backslashes here, while Question() returns real line breaks.
    EXPECT_EQ(Run("text ShengChanManager.生产线人员管理界面_内容详情显示"),
              "管理人员\\r\\n(<color=blue>无</color>)\\r\\n工作人员1\\r\\n(<color=blue>无</color>)\\r\\n工作人员2\\r\\n(<"
              "color=blue>无</color>)\\r\\n工作人员3\\r\\n(姓名:<color=blue>赵静</color> 等级:<color=blue>中级</color> "
              "薪资:<color=blue>￥4321</color>)\\r\\n工作人员4\\r\\n(<color=blue>无</color>)\\r\\n工作人员5\\r\\n(<color="
              "blue>无</color>)\n");
}

TEST_F(StaffingTest, EveryPressDrawsANewCandidateAndTheLastOneIsHired)
{
    OpenPanel(1);
    Script(0, 2000, 0, 0, 0);     // 赵承, level 1
    Press("雇佣");
    Script(100, 9000, 0, 3, 1);   // 李权, level 4
    Press("雇佣");
    // Two questions are open now. This answers the newer one, which offers 李权, and leaves the one
    // for 赵承 waiting underneath.
    Run("confirm");
    ASSERT_EQ(data().人员列表.size(), 1u);
    EXPECT_EQ(data().人员列表[0].姓名, "李权");
    EXPECT_EQ(data().人员列表[0].工位类型, 1);
    EXPECT_EQ(data().人员列表[0].工位序号, 0);
    EXPECT_EQ(data().获取生产线管理人员序号(line_), data().人员列表[0].序号);
    // The older question now finds the post filled and changes nothing.
    Run("confirm");
    EXPECT_EQ(Popups(), (std::vector<std::string>{"雇佣完成！", "此岗位已经有人了！"}));
    EXPECT_EQ(data().人员列表.size(), 1u);
}

TEST_F(StaffingTest, AQuestionHiresTheCandidateItNamed)
{
    OpenPanel(1);
    Script(0, 2000, 0, 0, 0);     // 赵承, level 1
    Press("雇佣");
    Script(100, 9000, 0, 3, 1);   // 李权, level 4, drawn by a second question that is cancelled
    Press("雇佣");
    // Cancel closes the newer question, so confirm reaches the older one. It must hire from its
    // own copy of the candidate: reading the manager's latest draw would hire 李权 at 9000.
    Run("cancel\nconfirm");
    ASSERT_EQ(data().人员列表.size(), 1u);
    EXPECT_EQ(std::tie(data().人员列表[0].姓名, data().人员列表[0].等级, data().人员列表[0].工资),
              std::make_tuple(std::string("赵承"), 1, 2000));
}

TEST_F(StaffingTest, RefusedPostsChangeNothing)
{
    // Post 2 is choice 3 in the cases below, which makes it the filled post; choice 1, the
    // manager, stays empty.
    Staff(line_, 2, 1);
    const std::tuple<int, const char*, const char*> cases[] = {
        {0, "雇佣", "请选择雇佣人员！"},     {0, "高级雇佣", "请选择雇佣人员！"},
        {3, "雇佣", "此岗位已经有人了！"},   {3, "高级雇佣", "此岗位已经有人了！"},
        {0, "解雇", "请选择解雇人员！"},     {1, "解雇", "此岗位没有人！"},
        {7, "雇佣", "请选择雇佣人员！"},
    };
    for (const auto& [choice, handler, message] : cases) {
        OpenPanel(0);
        // Written straight into the control so that 7, one past the last worker choice, reaches
        // the handler. It must be refused like 0 and not be taken as post 6.
        manager().生产线人员管理界面_人员选择框->value = choice;   // 7: out of the options' range
        EXPECT_EQ(Press(handler), message) << handler << " " << choice;
        EXPECT_TRUE(dialogs().empty());
    }
    EXPECT_EQ(data().人员列表.size(), 1u);
    EXPECT_EQ(Run("ads"), "");
}

TEST_F(StaffingTest, FiringPaysOneMonthsWageWhenTheFundsSuffice)
{
    const int person = Staff(line_, 1, 1, 2500);
    OpenPanel(2);
    Press("解雇");
    EXPECT_EQ(Question(), "您确定要解雇<color=blue>测试</color>吗？您需向其支付<color=blue>￥2500</color>！");
    // The funds change after the question is open, so this shows that they are checked on
    // confirmation. 2499 is one short of the wage, and the refusal must leave both person and
    // money alone.
    SetFunds(2499);
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(data().获取生产线工作人员1(line_), person);
    EXPECT_EQ(player().获取公司资金(), 2499);

    // Exactly one month's wage is enough and takes the funds to 0. The refused question is gone,
    // so the handler has to be pressed again.
    SetFunds(2500);
    Press("解雇");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"解雇完成！"});
    EXPECT_EQ(data().获取生产线工作人员1(line_), 0);
    EXPECT_TRUE(data().人员列表.empty());
    EXPECT_EQ(player().获取公司资金(), 0);
    // The severance is also booked as personnel expense of the month.
    EXPECT_EQ(player().获取月人员支出(), Decimal(2500));
}

TEST_F(StaffingTest, FiringTheSamePersonTwiceFromTwoQuestionsPaysOnce)
{
    Staff(line_, 0, 1, 2500);
    OpenPanel(1);
    Press("解雇");
    // The second question opens while the person still holds the post. Its confirmation has to
    // look at the post again, or the 2500 would be paid twice.
    Press("解雇");
    Run("confirm\nconfirm");
    EXPECT_EQ(Popups(), (std::vector<std::string>{"解雇完成！", "此岗位没有人！"}));
    EXPECT_EQ(player().获取月人员支出(), Decimal(2500));
}

TEST_F(StaffingTest, FireAllAsksAboutEveryoneAndPaysTheSumOfTheWages)
{
    Staff(line_, 0, 4, 9000);
    Staff(line_, 2, 1, 2000);
    Staff(line_, 5, 1, 3000);
    Staff(AddLine(生产类型序号::农场), 0, 1, 2222);   // another line's manager stays
    OpenPanel(0);
    Press("一键解雇");
    EXPECT_EQ(Question(), "您确定要一键解雇<color=blue>3</color>人吗？您需支付<color=blue>￥14000</color>！");
    // The total is 9000 + 2000 + 3000 = 14000, so this is one short. Firing all is all or nothing:
    // no one leaves even though the funds would cover some of the wages.
    SetFunds(13999);
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(data().人员列表.size(), 4u);

    SetFunds(20000);
    Press("一键解雇");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"一键解雇完成！"});
    // 20000 - 14000 = 6000; the 2222 of the other line's manager is not part of the sum.
    EXPECT_EQ(player().获取公司资金(), 6000);
    EXPECT_EQ(player().获取月人员支出(), Decimal(14000));
    ASSERT_EQ(data().人员列表.size(), 1u);
    EXPECT_EQ(data().人员列表[0].工资, 2222);
    for (int post = 0; post <= 5; ++post) EXPECT_EQ(data().获取生产线岗位人员(line_, post), 0);
    EXPECT_EQ(Press("一键解雇"), "没有可解雇的人员！");
}

TEST_F(StaffingTest, FillAllHiresIntoEveryEmptyPostInOrderForFree)
{
    Staff(line_, 2, 3);
    OpenPanel(0);
    Press("一键招募");
    EXPECT_EQ(Question(), "您确定要一键雇佣<color=blue>5</color>人吗？等级随机！");
    const int64_t funds = player().获取公司资金();
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"一键雇佣完成！"});
    ASSERT_EQ(data().人员列表.size(), 6u);
    // Records are in order of creation: the worker placed beforehand in post 2 comes first, then
    // the empty posts from 0 upward, skipping 2.
    const int expectedPosts[] = {2, 0, 1, 3, 4, 5};
    for (size_t i = 0; i < 6; ++i) {
        const 人员属性& p = data().人员列表[i];
        EXPECT_EQ(p.工位序号, expectedPosts[i]);
        EXPECT_EQ(p.工位类型, p.工位序号 == 0 ? 1 : 2);
        EXPECT_EQ(data().获取生产线岗位人员(line_, p.工位序号), p.序号);
        EXPECT_GE(p.等级, 1);
        EXPECT_LE(p.等级, 4);
    }
    EXPECT_EQ(player().获取公司资金(), funds);
    EXPECT_EQ(Press("一键招募"), "没有空缺的岗位！");
}

TEST_F(StaffingTest, PremiumHireSpendsOneMonthlyHireWhenTheAdvertisementRewards)
{
    OpenPanel(6);
    // Four draws instead of five, because a premium candidate is level 4 without a level draw.
    // Indexes 90 and 42 are the last entries of the 91 surnames and the 43 female names.
    game().random().ScriptInts({8000, 1, 90, 42});   // wage, a woman, 佟 + 棠
    Press("高级雇佣");
    EXPECT_EQ(Question(), "您确定要观看广告进行高级雇佣吗？\r\n本月高级雇佣剩余次数:<color=blue>3</color>次\r\n【高级雇佣次数每月重置】");
    Run("confirm");
    EXPECT_EQ(Run("ads"), "rewarded\n");
    // Confirming just requests the advertisement. The person is hired, and the count drops from 3
    // to 2, when the reward arrives.
    EXPECT_TRUE(data().人员列表.empty());
    Run("ad reward");
    EXPECT_EQ(Popups(), std::vector<std::string>{"高级雇佣完成！"});
    ASSERT_EQ(data().人员列表.size(), 1u);
    const 人员属性& p = data().人员列表[0];
    EXPECT_EQ(std::tie(p.姓名, p.等级, p.工资, p.工位序号, p.工位类型), std::make_tuple(std::string("佟棠"), 4, 8000, 5, 2));
    EXPECT_EQ(data().获取生产线工作人员5(line_), p.序号);
    EXPECT_EQ(player().获取高级雇佣次数(), 2);
}

TEST_F(StaffingTest, PremiumHireWithNoHiresLeftRequestsNoAdvertisement)
{
    player().设置高级雇佣次数(0);
    OpenPanel(1);
    EXPECT_EQ(Press("高级雇佣"), "高级雇佣次数不足！");   // refused at the button: no question
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty());
    EXPECT_EQ(Run("ads"), "");
    EXPECT_TRUE(data().人员列表.empty());
}

TEST_F(StaffingTest, AClosedAdvertisementHiresNobodyAndAFilledPostIsNotOverwritten)
{
    OpenPanel(1);
    Press("高级雇佣");
    Run("confirm\nad close");
    EXPECT_TRUE(data().人员列表.empty());
    EXPECT_EQ(player().获取高级雇佣次数(), 3);

    Press("高级雇佣");
    Run("confirm");
    const int manager = Staff(line_, 0, 1);   // filled while the advertisement plays
    // The post is checked once more when the reward arrives. Without that the new person would
    // replace the manager's id in the post, leaving a record that no post refers to.
    Run("ad reward");
    EXPECT_EQ(Popups(), std::vector<std::string>{"此岗位已经有人了！"});
    EXPECT_EQ(data().获取生产线管理人员序号(line_), manager);
    EXPECT_EQ(data().人员列表.size(), 1u);
    EXPECT_EQ(player().获取高级雇佣次数(), 3);
}

// The press found the post empty, so the confirmation must check again before it requests an
// advertisement that could not lead to a hire.
TEST_F(StaffingTest, APremiumQuestionForAPostFilledMeanwhileRequestsNoAdvertisement)
{
    OpenPanel(3);
    Press("高级雇佣");
    const int worker = Staff(line_, 2, 1);   // filled while the question is open
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"此岗位已经有人了！"});
    EXPECT_EQ(Run("ads"), "");
    EXPECT_EQ(data().获取生产线工作人员2(line_), worker);
    EXPECT_EQ(player().获取高级雇佣次数(), 3);
}

TEST_F(StaffingTest, PremiumCandidateIsKeptWhileTheAdvertisementPlays)
{
    OpenPanel(1);
    Press("高级雇佣");
    Run("confirm");
    OpenPanel(2);
    // If both kinds of hire shared one stored candidate, this draw would replace the premium one
    // and the reward would hire someone of level 1 instead of 4.
    game().random().ScriptInts({0});   // an ordinary level-1 candidate drawn meanwhile
    Press("雇佣");
    Run("cancel");
    OpenPanel(1);
    Run("ad reward");
    ASSERT_EQ(data().人员列表.size(), 1u);
    EXPECT_EQ(data().人员列表[0].等级, 4);
}

TEST_F(StaffingTest, CandidateLevelsFollowTheDrawAndNamesJoinSurnameAndGivenName)
{
    // Both edges of each band: 0 to 49 gives level 1, 50 to 84 level 2, 85 to 94 level 3 and 95 to
    // 100 level 4.
    const std::pair<int, int> levels[] = {{0, 1}, {49, 1}, {50, 2}, {84, 2}, {85, 3}, {94, 3}, {95, 4}, {100, 4}};
    for (const auto& [r, level] : levels) {
        game().random().ScriptInts({r});
        manager().重置雇佣人员();
        EXPECT_EQ(manager().临时变量_雇佣人员等级, level) << r;
    }
    Script(95, 10999, 0, 48, 72);   // 慕容 + the last male name
    manager().重置雇佣人员();
    EXPECT_EQ(manager().临时变量_雇佣人员名称, "慕容恩");
    EXPECT_EQ(manager().临时变量_雇佣人员工资, 10999);
    // Nothing is scripted here, so many draws are taken to check that the level is fixed and the
    // wage stays within 8000 to 10999.
    for (int i = 0; i < 500; ++i) {
        manager().重置高级雇佣人员();
        EXPECT_EQ(manager().临时变量_雇佣人员等级, 4);
        EXPECT_GE(manager().临时变量_雇佣人员工资, 8000);
        EXPECT_LE(manager().临时变量_雇佣人员工资, 10999);
    }
}

// Other tests script names by index, so the size and order of these lists matter to them. The
// repeated entries are deliberate expectations: removing one would shift the indexes after it and
// change how often that name is drawn.
TEST_F(StaffingTest, NameLibraries)
{
    const auto& surnames = manager().姓氏库;
    const auto& male = manager().男名库;
    const auto& female = manager().女名库;
    ASSERT_EQ(surnames.size(), 91u);
    ASSERT_EQ(male.size(), 73u);
    ASSERT_EQ(female.size(), 43u);
    EXPECT_EQ(std::vector<std::string>(surnames.begin(), surnames.begin() + 8),
              (std::vector<std::string>{"赵", "钱", "孙", "李", "周", "吴", "郑", "王"}));
    EXPECT_EQ(std::vector<std::string>(surnames.end() - 5, surnames.end()),
              (std::vector<std::string>{"孟", "马", "林", "叶", "佟"}));
    EXPECT_EQ(std::count(surnames.begin(), surnames.end(), "马"), 2);
    // Sizes are in UTF-8 bytes, three for each of these characters, so 6 bytes is a two-character
    // surname such as 慕容.
    EXPECT_EQ(std::count_if(surnames.begin(), surnames.end(), [](const std::string& s) { return s.size() == 6; }), 10);
    EXPECT_EQ(std::set<std::string>(surnames.begin(), surnames.end()).size(), 90u);
    EXPECT_EQ(std::vector<std::string>(male.begin(), male.begin() + 6),
              (std::vector<std::string>{"承", "权", "礼", "恭", "威", "远"}));
    EXPECT_EQ(std::vector<std::string>(male.end() - 3, male.end()), (std::vector<std::string>{"嵩", "据", "恩"}));
    EXPECT_EQ(std::count(male.begin(), male.end(), "承"), 2);
    EXPECT_EQ(std::count(male.begin(), male.end(), "彻"), 2);
    EXPECT_EQ(std::set<std::string>(male.begin(), male.end()).size(), 71u);
    EXPECT_EQ(std::vector<std::string>(female.begin(), female.begin() + 5),
              (std::vector<std::string>{"静", "琳", "涵", "琦", "月"}));
    EXPECT_EQ(std::vector<std::string>(female.end() - 3, female.end()), (std::vector<std::string>{"瑾", "锦", "棠"}));
    EXPECT_EQ(std::count(female.begin(), female.end(), "瑶"), 2);
    EXPECT_EQ(std::set<std::string>(female.begin(), female.end()).size(), 42u);
    for (const auto* library : {&male, &female})
        for (const std::string& s : *library) EXPECT_EQ(s.size(), 3u) << s;   // one character each
}

TEST_F(StaffingTest, ThePanelPlaysItsSoundsAndClosingRewritesTheDetailText)
{
    // Opens the panel without OpenPanel, which takes the recorded sounds and would leave none for
    // the check below.
    manager().预操作生产线序号 = line_;
    Run("call ShengChanManager.控制生产线人员管理界面显示");
    EXPECT_EQ(Run("shown ShengChanManager.生产线人员管理界面"), "1\n");
    // Placed directly while the panel is open, so the detail text can pick up the new manager when
    // the second call closes the panel.
    Staff(line_, 0, 2, 4100);
    Run("call ShengChanManager.控制生产线人员管理界面显示");
    EXPECT_EQ(Run("sounds"), "1 2\n");
    EXPECT_NE(Run("text ShengChanManager.生产线详情界面_内容显示").find("管理人员：<color=blue>测试</color> "
                                                                        "等级:<color=blue>中级</color> 薪资:<color="
                                                                        "blue>￥4100</color>"),
              std::string::npos);
}

// Adds no line of its own; the tests here create the lines they need.
class WagesTest : public ProductionTest {};

TEST_F(WagesTest, TheFirstOfTheMonthPaysEveryWageAndLogsIt)
{
    const int line = AddLine(生产类型序号::农场);
    Staff(line, 0, 4, 9000);
    Staff(line, 1, 1, 2500);
    Staff(AddLine(生产类型序号::牧场), 0, 2, 4321);   // a stopped line's staff are paid too
    Run("hours 24");   // 1990/1/2 0:00: no wages
    EXPECT_EQ(player().获取月人员支出(), Decimal(0));
    // One hour before the month changes, so the next hour lands on 1 February at 0:00 and triggers
    // the payout.
    date() = {1990, 1, 31, 23};
    const int64_t funds = player().获取公司资金();
    Run("hours 1");
    // 9000 + 2500 + 4321 = 15821, which the log shows in units of 万 with one decimal: 1.5821
    // becomes 1.6.
    EXPECT_EQ(player().获取公司资金(), funds - 15821);
    EXPECT_EQ(player().获取月人员支出(), Decimal(15821));
    const std::string log = Run("log");
    EXPECT_NE(log.find("企业通知：已支付全体人员薪资<color=blue>￥1.6万</color>！"), std::string::npos) << log;
}

TEST_F(WagesTest, WagesAreDeductedEvenIntoDebt)
{
    Staff(AddLine(生产类型序号::农场), 0, 1, 3000);
    SetFunds(1000);
    date().日 = 1;
    // Called directly, so no other hourly step can touch the funds. 1000 - 3000 = -2000: unlike
    // firing, the payout does not stop at insufficient funds.
    manager().生产线人员工资发放逻辑();
    EXPECT_EQ(player().获取公司资金(), -2000);
}

TEST_F(WagesTest, NoStaffMeansNoDeductionAndNoLogLine)
{
    date().日 = 1;
    const std::string log = Run("log");
    const int64_t funds = player().获取公司资金();
    manager().生产线人员工资发放逻辑();
    EXPECT_EQ(player().获取公司资金(), funds);
    EXPECT_EQ(Run("log"), log);
}

TEST_F(WagesTest, PremiumHireCountIsResetToThreeOnTheFirst)
{
    // 0 and 2 are raised to 3 and logged. 3 stays and 5 is cut to 3, both without a log line, so
    // unused hires do not carry over.
    for (const int before : {0, 2, 3, 5}) {
        player().设置高级雇佣次数(before);
        date() = {1990, 3, 31, 23};
        Run("hours 1");
        EXPECT_EQ(player().获取高级雇佣次数(), 3) << before;
        const bool logged = Run("log").find("系统通知：高级雇佣次数重置为<color=blue>3</color>次！") != std::string::npos;
        EXPECT_EQ(logged, before <= 2) << before;
    }
    player().设置高级雇佣次数(0);
    // The loop ended on 1 April at 0:00, so this day passes without a month change and the count
    // must stay at 0.
    Run("hours 24");   // the 2nd: unchanged
    EXPECT_EQ(player().获取高级雇佣次数(), 0);
}

} // namespace
} // namespace qm::test
