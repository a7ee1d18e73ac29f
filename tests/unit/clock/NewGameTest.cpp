/*
 * Follows a player from the creation form to a running company: a refused form gives a message, an
 * accepted one asks a question, and only confirming it founds the company. Further tests cover
 * panel sounds, the group link, quitting, and handlers called with no company. Commands go through
 * Run as script text; results are read from the game's singletons, its canvas and the driver.
 */
#include "TestGame.h"

#include "services/MinganciManager.h"

namespace qm::test {
namespace {

class NewGameTest : public GameTest {
protected:
    // The display command is a toggle, so the form must be closed when this is called. Option 0 is
    // refused as no choice, 1 is the plain start and 2 the subsidised one.
    void Fill(const std::string& name, int option)
    {
        Run("call GameUIManager.控制角色创建界面显示\nset GameUIManager.角色创建_企业名称输入框 " + name +
            "\nset GameUIManager.角色创建_企业资金选择框 " + std::to_string(option));
    }
    size_t Dialogs() { return game().screen().Canvas().Dialogs().size(); }
};

TEST_F(NewGameTest, RefusedInputsNameTheFirstProblemAndOpenNothing)
{
    const std::string banned = MinganciManager::Instance->词库().front();
    // The name is checked before the funds, so an empty or banned name with option 0 breaks two
    // rules and reports only the name.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"", 0, "请输入企业名称！"},
        {"", 2, "请输入企业名称！"},
        {banned, 0, "包含敏感词！"},
        {"abc", 0, "请选择企业资金！"},
    };
    for (const auto& [name, option, message] : cases) {
        Fill(name, option);
        Run("call GameUIManager.角色创建_完成");
        EXPECT_EQ(Popups(), std::vector<std::string>{message}) << name << " " << option;
        EXPECT_EQ(Dialogs(), 0u);
        EXPECT_FALSE(PlayerData::Instance->有公司());
        // Closes the form the refusal left open, so that the toggle in the next Fill opens it
        // again.
        Run("call GameUIManager.控制角色创建界面显示");
    }
}

TEST_F(NewGameTest, CancellingTheQuestionChangesNothing)
{
    Fill("abc", 1);
    Run("call GameUIManager.角色创建_完成");
    ASSERT_EQ(Dialogs(), 1u);
    EXPECT_EQ(game().screen().Canvas().Dialogs()[0].question, "您确定要创办<color=blue>abc集团</color>吗？");
    Run("cancel");
    EXPECT_FALSE(PlayerData::Instance->有公司());
    // The form stays open with its input kept, so the player can change it and submit again.
    EXPECT_EQ(Run("shown GameUIManager.角色创建界面\nshown GameUIManager.游戏主界面"), "1\n0\n");
    EXPECT_EQ(Run("text GameUIManager.角色创建_企业名称输入框"), "abc\n");
}

TEST_F(NewGameTest, PlainStart)
{
    Fill("abc", 1);
    Run("call GameUIManager.角色创建_完成\nconfirm");
    EXPECT_EQ(player().获取公司名称(), "abc集团");
    EXPECT_EQ(player().获取公司资金(), 2000000);
    EXPECT_EQ(std::tie(date().年, date().月, date().日, date().时), std::make_tuple(1990, 1, 1, 0));
    EXPECT_EQ(Run("shown GameUIManager.游戏主界面\nshown GameUIManager.开始界面\nshown GameUIManager.角色创建界面"),
              "1\n0\n0\n");
    EXPECT_EQ(Run("log"), std::string(GameUIManager::主界面日志默认内容) + "\n");
    ASSERT_EQ(game().screen().Canvas().Notices().size(), 1u);
    EXPECT_EQ(game().screen().Canvas().Notices()[0].title, "开局必看");
    EXPECT_EQ(Run("ads"), "");
    EXPECT_FALSE(TimeManager::Instance->是否暂停状态);
}

TEST_F(NewGameTest, SubsidisedStartShowsAnInterstitialAndBooksOtherIncome)
{
    Fill("abc", 2);
    Run("call GameUIManager.角色创建_完成");
    EXPECT_EQ(game().screen().Canvas().Dialogs()[0].question,
              "您确定要创办<color=blue>abc集团</color>吗？您选择了资金补助，您将观看5s的过场广告。");
    Run("confirm");
    EXPECT_EQ(Run("ads"), "interstitial\n");
    // 2000000 of starting capital plus 500000 of subsidy; only the subsidy counts as income, in
    // the month and the year alike.
    EXPECT_EQ(player().获取公司资金(), 2500000);
    EXPECT_EQ(player().获取月其他收入(), Decimal(500000));
    EXPECT_EQ(player().获取年其他收入(), Decimal(500000));
    EXPECT_EQ(Run("text PlayerManager.游戏主界面_企业资金显示"), "企业资金:<color=blue>￥250.0万</color>\n");
}

TEST_F(NewGameTest, ANewCompanyDiscardsTheRunningGame)
{
    NewGame("abc", 1);
    // From 0:00 on January 1, 30 hours lead to 6:00 on January 2, so both day and hour have
    // something to be reset from.
    Run("hours 30");
    player().扣除公司资金(1000, 其他支出);
    NewGame("xyz", 1);
    EXPECT_EQ(player().获取公司名称(), "xyz集团");
    EXPECT_EQ(player().获取公司资金(), 2000000);
    EXPECT_EQ(player().获取月支出(), Decimal(0));
    EXPECT_EQ(date().日, 1);
    EXPECT_EQ(date().时, 0);
}

TEST_F(NewGameTest, PanelTogglesPlayOpenAndCloseSounds)
{
    Run("call GameUIManager.控制关于游戏界面显示\ncall GameUIManager.控制关于游戏界面显示");
    Run("call GameUIManager.控制加群界面显示");
    // 1 is the opening sound and 2 the closing one; the second panel is only opened.
    EXPECT_EQ(Run("sounds"), "1 2 1\n");
}

TEST_F(NewGameTest, JoinGroupOpensTheChosenLink)
{
    Run("call GameUIManager.控制加群界面显示\ncall GameUIManager.加群");
    EXPECT_EQ(Popups(), std::vector<std::string>{"请选择欲加入的官方群！"});
    EXPECT_TRUE(driver().app().openedUrls.empty());
    Run("set GameUIManager.加群界面_官方群选择框 3\ncall GameUIManager.加群");
    ASSERT_EQ(driver().app().openedUrls.size(), 1u);
}

TEST_F(NewGameTest, QuitAsksFirst)
{
    Run("call GameUIManager.退出游戏");
    EXPECT_EQ(Run("sounds"), "1\n");
    Run("cancel");
    EXPECT_FALSE(driver().QuitRequested());
    Run("call GameUIManager.退出游戏\nconfirm");
    EXPECT_TRUE(driver().QuitRequested());
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// The start screen's, header's, menus' and save screens' handlers before any company exists.
TEST_F(NewGameTest, HandlersBeforeAnyCompanyNeverFault)
{
    const std::string owners[] = {"GameUIManager.", "TimeManager.", "PlayerManager.", "GuanLiManager.",
                                  "CunDangManager."};
    std::vector<std::pair<std::string, bool>> handlers;
    for (const auto& [name, h] : game().registry().Handlers())
        for (const auto& owner : owners)
            if (name.rfind(owner, 0) == 0) handlers.emplace_back(name, h.takesArg);
    // Keeps the test from passing on an empty list, when no name begins with an owner's prefix.
    ASSERT_GT(handlers.size(), 15u);
    for (const auto& [name, takesArg] : handlers) {
        // Handlers with a parameter get 1. Confirming until no question is left runs the actions
        // behind the questions too.
        EXPECT_NO_THROW(Run("call " + name + (takesArg ? " 1" : ""))) << name;
        while (!game().screen().Canvas().Dialogs().empty()) EXPECT_NO_THROW(Run("confirm")) << name;
    }
    EXPECT_FALSE(PlayerData::Instance->有公司());
}

} // namespace
} // namespace qm::test
