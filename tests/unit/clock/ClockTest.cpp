/*
 * Checks how frame time turns into game hours and hours into dates. The calendar is tested on a
 * bare TimeData; the other tests send driver lines to a whole game, where frames fill a timer that
 * moves the date on by one hour when it is full. Pausing, double speed and screens that hold the
 * clock act on that timer, and midnight also restarts the day's log. Most tests start with
 * NewGame, since the clock does not run before it.
 */
#include "TestGame.h"

namespace qm::test {
namespace {

struct Rollover {
    日期属性 from;
    日期属性 to;
};

TEST(TimeData, OneHourForwardRollsDaysMonthsAndYears)
{
    // Every case starts at the last hour of a day except the first. February covers the leap year
    // rules: 1992 and 2000 have a 29th, while 1990 and 2100 do not.
    const Rollover cases[] = {
        {{1990, 1, 1, 0}, {1990, 1, 1, 1}},      {{1990, 1, 31, 23}, {1990, 2, 1, 0}},
        {{1990, 2, 28, 23}, {1990, 3, 1, 0}},    {{1992, 2, 28, 23}, {1992, 2, 29, 0}},
        {{1992, 2, 29, 23}, {1992, 3, 1, 0}},    {{2000, 2, 28, 23}, {2000, 2, 29, 0}},
        {{2100, 2, 28, 23}, {2100, 3, 1, 0}},    {{1990, 4, 30, 23}, {1990, 5, 1, 0}},
        {{1990, 12, 31, 23}, {1991, 1, 1, 0}},
    };
    TimeData t;
    for (const auto& c : cases) {
        t.日期数据 = {c.from};
        t.前进一小时();
        const auto& d = t.日期数据[0];
        EXPECT_EQ(std::tie(d.年, d.月, d.日, d.时), std::tie(c.to.年, c.to.月, c.to.日, c.to.时))
            << c.from.年 << "/" << c.from.月 << "/" << c.from.日 << " " << c.from.时;
    }
}

class ClockTest : public GameTest {};

TEST_F(ClockTest, OneHourPerSecondAndNoCatchUp)
{
    NewGame();
    Run("frame 0.5");
    EXPECT_EQ(date().时, 0);
    Run("frame 0.5");
    EXPECT_EQ(date().时, 1);
    // A long frame gives one hour and not five, and the rest is dropped: the timer is back at
    // exactly 0.
    Run("frame 5");
    EXPECT_EQ(date().时, 2);
    EXPECT_EQ(TimeManager::Instance->计时器, 0.0f);
    EXPECT_EQ(Run("text PlayerManager.游戏主界面_日期显示"),
              "<color=blue>1990</color>/<color=blue>1</color>/<color=blue>1</color> <color=blue>2</color>:"
              "<color=blue>00</color>(<color=blue>1.0X</color>)\n");
}

TEST_F(ClockTest, PauseStopsTheTimerAndPlaysTheSounds)
{
    NewGame();
    // The 5 seconds fall into the pause and are not added. After resuming, 0.9 + 0.1 fills the
    // second.
    Run("frame 0.9\ncall TimeManager.控制时间流逝状态\nframe 5");
    EXPECT_EQ(date().时, 0);
    EXPECT_EQ(Run("text TimeManager.游戏主界面_时间流逝状态显示"), "继续\n");
    EXPECT_EQ(TimeManager::Instance->游戏主界面_时间流逝状态图案显示->picture, "流逝素材");
    Run("call TimeManager.控制时间流逝状态\nframe 0.1");
    EXPECT_EQ(date().时, 1);   // the 0.9 s accumulated before the pause still counts
    EXPECT_EQ(Run("sounds"), "2 1\n");
}

TEST_F(ClockTest, SpeedNeedsThePermissionBoughtByAnAdvertisement)
{
    NewGame();
    Run("call TimeManager.切换时间速度");
    Run("cancel");
    EXPECT_FALSE(TimeManager::Instance->是否两倍速状态);
    EXPECT_EQ(Run("ads"), "");

    Run("call TimeManager.切换时间速度\nconfirm");
    EXPECT_EQ(Run("ads"), "rewarded\n");
    // Closing the advertisement without the reward grants nothing, so the next attempt has to ask
    // again.
    Run("ad close");
    EXPECT_FALSE(player().获取时间流逝速度权限());
    EXPECT_FALSE(TimeManager::Instance->是否两倍速状态);

    Run("call TimeManager.切换时间速度\nconfirm\nframe 0.3\nad reward");
    EXPECT_TRUE(player().获取时间流逝速度权限());
    EXPECT_TRUE(TimeManager::Instance->是否两倍速状态);
    EXPECT_EQ(Popups(), std::vector<std::string>{"您获取了倍速权限！"});
    // At double speed an hour takes half a second: 0.3 + 0.2 fills the first and 0.5 the second.
    Run("frame 0.2");   // the timer kept its 0.3 s across the switch
    EXPECT_EQ(date().时, 1);
    Run("frame 0.5");
    EXPECT_EQ(date().时, 2);
    EXPECT_EQ(Run("text TimeManager.游戏主界面_时间流逝速度显示"), "1.0X\n");
}

TEST_F(ClockTest, HoursCommandRefusesAStoppedClock)
{
    // Zero hours are accepted even without a game, because the clock does not have to move.
    Run("hours 0");
    EXPECT_THROW(Run("hours 1"), headless::DriverError);   // no game yet
    NewGame();
    Run("hours 3");
    EXPECT_EQ(date().时, 3);
    Run("call TimeManager.暂停时间流逝");
    EXPECT_THROW(Run("hours 1"), headless::DriverError);
}

TEST_F(ClockTest, DailyLogHeaderReplacesTheLogAtMidnightOnly)
{
    NewGame();
    GameUIManager::Instance->新增日志("a");
    GameUIManager::Instance->新增日志("b");
    EXPECT_EQ(Run("log"), std::string(GameUIManager::主界面日志默认内容) + "\\r\\na\\r\\nb\n");
    Run("hours 5");
    EXPECT_NE(Run("log").find("\\r\\na\\r\\nb"), std::string::npos);   // 05:00 leaves the log alone
    // 5 + 19 hours reach 00:00 of 2 January, where the header replaces both entries and the
    // default text.
    Run("hours 19");
    EXPECT_EQ(Run("log"), "今天是<color=blue>1990</color>年<color=blue>1</color>月<color=blue>2</color>日\n");
    EXPECT_EQ(GameUIManager::Instance->游戏界面_日志滑动条->value, 1.0f);
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

TEST_F(ClockTest, AFreezingScreenHoldsTheAccumulatedTime)
{
    NewGame();
    // The 0.9 seconds are kept while the bank screen is open and its 10 seconds are not counted,
    // so 0.1 after closing it completes the hour.
    Run("hours 7\nframe 0.9");
    Run("call BankManager.控制银行界面显示\nframe 5\nframe 5");
    EXPECT_EQ(date().时, 7);
    Run("call BankManager.控制银行界面显示\nframe 0.1");
    EXPECT_EQ(date().时, 8);
}

} // namespace
} // namespace qm::test
