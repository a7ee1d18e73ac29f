// The earlier days' logs of the running game: kept for thirty days, paged a day at a time,
// started anew by a new or loaded game; the day's own log is as the rules write it.
#include "TestGame.h"

#include "clock/GameUIManager.h"

namespace qm::test {
namespace {

class LogHistoryTest : public GameTest {
protected:
    std::string Page() { return Run("text GameUIManager.日志历史_页码显示\ntext GameUIManager.日志历史_内容显示"); }
};

TEST_F(LogHistoryTest, EarlierDaysArePagedNewestFirst)
{
    NewGame();
    Run("save 1");
    GameUIManager::Instance->新增日志("第一天的消息");
    Run("hours 24");
    const std::string secondDay = Run("log");
    EXPECT_EQ(secondDay.find("第一天的消息"), std::string::npos);   // the day's log starts afresh
    Run("hours 24");

    Run("call GameUIManager.控制日志历史界面显示");
    EXPECT_EQ(Run("shown GameUIManager.日志历史界面"), "1\n");
    EXPECT_EQ(Page(), "<color=blue>1</color>天前的日志（共<color=blue>2</color>天）\n" + secondDay);
    Run("call GameUIManager.日志历史_前一天");
    const std::string firstDay = Page();
    EXPECT_NE(firstDay.find("<color=blue>2</color>天前"), std::string::npos);
    EXPECT_NE(firstDay.find("第一天的消息"), std::string::npos);
    Run("call GameUIManager.日志历史_前一天");   // no earlier day: stays
    EXPECT_EQ(Page(), firstDay);
    Run("call GameUIManager.日志历史_后一天\ncall GameUIManager.日志历史_后一天");
    EXPECT_EQ(Page(), "<color=blue>1</color>天前的日志（共<color=blue>2</color>天）\n" + secondDay);

    // A loaded game has its own history.
    Run("load 1\nconfirm");
    EXPECT_EQ(Page(), "暂无更早的日志\n\n");
    EXPECT_TRUE(GameUIManager::Instance->日志历史.empty());
}

TEST_F(LogHistoryTest, KeepsTheLastThirtyDays)
{
    NewGame();
    Run("hours " + std::to_string(24 * 35));
    ASSERT_EQ(GameUIManager::Instance->日志历史.size(), GameUIManager::日志历史天数);
    EXPECT_NE(GameUIManager::Instance->日志历史.front().find("今天是"), std::string::npos);
    NewGame();
    EXPECT_TRUE(GameUIManager::Instance->日志历史.empty());
}

} // namespace
} // namespace qm::test
