// Bankruptcy: the 30-day watch over negative funds, the bankrupt game saved with its screen
// and a still clock, and its end.
#include "TestGame.h"

#include "company/PlayerManager.h"
#include "save/CunDangManager.h"

#include <filesystem>

namespace qm::test {
namespace {

class BankruptcyTest : public GameTest {
protected:
    void SetUp() override
    {
        NewGame();
        Run("save 2");
        driver().ads().TakeEvents();
        // The watch is all this test looks at: nothing else moves money at 00:00.
        player().设置自动存档状态(0);
    }
    void SetFunds(int64_t v) { player().公司().资金 = v; }
    // Runs to the next 00:00 turn.
    void NextCheck() { Run("hours " + std::to_string(24 - date().时)); }
    bool Watching() { return player().获取公司破产状态(); }
    int DaysLeft() { return player().获取公司破产剩余期限(); }
    std::string Shown(const std::string& panel) { return Run("shown PlayerManager." + panel); }
    bool SlotExists(int slot) { return std::filesystem::exists(CunDangManager::Instance->存档路径(slot)); }
};

TEST_F(BankruptcyTest, NegativeFundsAtTheCheckStartAThirtyDayWatchThatEndsInBankruptcy)
{
    Run("hours 5");
    SetFunds(-1);
    NextCheck();
    EXPECT_TRUE(Watching());
    EXPECT_EQ(DaysLeft(), 30);
    EXPECT_EQ(Shown("濒临破产界面"), "1\n");
    EXPECT_EQ(driver().ads().TakeEvents(), std::vector<std::string>{"interstitial"});
    EXPECT_EQ(Run("text PlayerManager.游戏主界面_企业资金显示"), "企业资金:<color=blue>￥-1</color>(濒临破产:<color=blue>30</color>天)\n");
    Run("call PlayerManager.控制濒临破产界面显示");

    for (int left = 29; left >= 1; --left) {
        NextCheck();
        ASSERT_EQ(DaysLeft(), left);
        ASSERT_TRUE(player().获取公司状态());
    }
    std::filesystem::remove(CunDangManager::Instance->存档路径(2));
    NextCheck();
    EXPECT_FALSE(player().获取公司状态());
    EXPECT_TRUE(Watching());
    EXPECT_EQ(DaysLeft(), 0);
    EXPECT_EQ(Shown("破产界面"), "1\n");
    EXPECT_TRUE(SlotExists(2));
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档保存成功！"});
    EXPECT_EQ(driver().ads().TakeEvents(), std::vector<std::string>{"interstitial"});
    // The clock stands still on the bankruptcy screen.
    const std::string before = Run("dump");
    game().Frame(10.0f);
    EXPECT_EQ(Run("dump"), before);
}

TEST_F(BankruptcyTest, FundsOfZeroAreNotNegativeAndEndTheWatchSilently)
{
    SetFunds(0);
    NextCheck();
    EXPECT_FALSE(Watching());
    SetFunds(-100);
    NextCheck();
    NextCheck();
    EXPECT_EQ(DaysLeft(), 29);
    Run("call PlayerManager.控制濒临破产界面显示");
    driver().ads().TakeEvents();

    SetFunds(0);
    NextCheck();
    EXPECT_FALSE(Watching());
    EXPECT_EQ(DaysLeft(), 0);
    EXPECT_EQ(Shown("濒临破产界面"), "0\n");
    EXPECT_TRUE(driver().ads().TakeEvents().empty());
    EXPECT_EQ(Run("text PlayerManager.游戏主界面_企业资金显示"), "企业资金:<color=blue>￥0</color>\n");

    // Negative in the middle of a day: nothing until the next check, which starts afresh.
    SetFunds(-5);
    Run("hours 3");
    EXPECT_FALSE(Watching());
    NextCheck();
    EXPECT_EQ(DaysLeft(), 30);
}

TEST_F(BankruptcyTest, ATaxPenaltyOfTheSameTurnIsSeenAndTheAutosaveKeepsTheWatch)
{
    SetFunds(150);
    player().设置公司待缴税额(100);
    player().设置公司待缴期限(1);
    player().设置自动存档状态(1);
    NextCheck();
    EXPECT_EQ(player().获取公司资金(), -50);
    EXPECT_TRUE(Watching());
    // The day's automatic save comes after the check.
    NewGame("other");
    Run("load 2\nconfirm");
    EXPECT_TRUE(Watching());
    EXPECT_EQ(DaysLeft(), 30);
}

TEST_F(BankruptcyTest, ABankruptSlotLoadsOnItsScreenWithTheClockStillAndEndingDeletesOnlyIt)
{
    Run("save 3\nsave 2");   // another slot, then the current one again
    player().设置公司破产状态(true);
    player().设置公司破产剩余期限(1);
    SetFunds(-1);
    NextCheck();
    ASSERT_FALSE(player().获取公司状态());

    // Another game, then the bankrupt one loaded again.
    NewGame("other");
    Run("load 2\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档读取成功！"});
    EXPECT_EQ(Shown("破产界面"), "1\n");
    const std::string before = Run("dump");
    game().Frame(10.0f);
    EXPECT_EQ(Run("dump"), before);

    Run("call PlayerManager.破产界面_结束并删档");
    EXPECT_EQ(game().screen().Canvas().Dialogs().back().question, "您确定要结束并删除存档吗？");
    Run("call PlayerManager.破产界面_结束并删档\nconfirm");
    EXPECT_TRUE(game().screen().Canvas().Dialogs().empty()) << "the other question ends with the game";
    EXPECT_EQ(Popups(), std::vector<std::string>{"删档完成！"});
    EXPECT_EQ(Run("shown GameUIManager.开始界面\nshown GameUIManager.游戏主界面"), "1\n0\n");
    EXPECT_EQ(Shown("破产界面"), "0\n");
    EXPECT_FALSE(SlotExists(2));
    EXPECT_TRUE(SlotExists(3));
}

} // namespace
} // namespace qm::test
