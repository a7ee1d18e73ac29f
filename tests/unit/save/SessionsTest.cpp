// Between sessions: the start screen with saves in the folder, returning to it, loading again.
#include "TestGame.h"

#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "save/CunDangManager.h"
#include "services/RewardManager.h"

#include <functional>

namespace qm::test {
namespace {

class SessionsTest : public GameTest {
protected:
    std::string Labels(const char* screen)
    {
        std::string out;
        for (int n = 1; n <= 4; ++n) out += Run(std::string("text CunDangManager.") + screen + std::to_string(n));
        return out;
    }
};

// The slot summary shows each slot's figures in its own company's form, with no company
// running (the first start) and with another one running.
TEST_F(SessionsTest, TheStartScreenLoadsASaveOfAnEarlierSession)
{
    NewGame("abc");
    Run("hours 30\nsave 1");
    player().设置资金简写状态(0);
    Run("save 2");
    Restart();
    ASSERT_FALSE(player().有公司());
    Run("call CunDangManager.控制读档界面显示");
    EXPECT_EQ(Labels("读档_存档"), "1990/1/2 abc集团 ￥200.0万\n1990/1/2 abc集团 ￥2000000\n无存档\n无存档\n");
    EXPECT_EQ(Run("load 1\nshown GameUIManager.游戏主界面\nshown CunDangManager.读档界面"), "1\n0\n");
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档读取成功！"});
    player().设置资金简写状态(0);
    Run("call CunDangManager.控制读档界面显示");
    EXPECT_EQ(Labels("读档_存档"), "1990/1/2 abc集团 ￥200.0万\n1990/1/2 abc集团 ￥2000000\n无存档\n无存档\n");
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// Load slot 2, return to the start screen, found a new company and play a month: slot 2 still
// holds the old game, and the new one goes where the player puts it.
TEST_F(SessionsTest, ANewGameNeverSavesOverTheGamePlayedBeforeIt)
{
    NewGame("old");
    Run("save 2");
    const std::string slot2 = Run("call CunDangManager.控制读档界面显示\ntext CunDangManager.读档_存档2");
    Run("call CunDangManager.控制读档界面显示\nload 2\nconfirm");
    Run("call SheZhiManager.控制设置界面显示\ncall SheZhiManager.设置界面_我要SL\nconfirm");
    Run("set GameUIManager.角色创建_企业名称输入框 new\nset GameUIManager.角色创建_企业资金选择框 1\n"
        "call GameUIManager.角色创建_完成\nconfirm");
    EXPECT_EQ(CunDangManager::Instance->操作档号, 0);
    EXPECT_EQ(Run("shown CunDangManager.存档界面\ntext CunDangManager.存档界面_当前档位显示"),
              "1\n当前档位：<color=red>未选择</color>（保存前请先选择一个存档位）\n");
    Run("call CunDangManager.控制存档界面显示\nclose-notice\nhours 744");   // to 1 February: the monthly autosave
    EXPECT_EQ(Run("call CunDangManager.控制读档界面显示\ntext CunDangManager.读档_存档2"), slot2);
    Run("call CunDangManager.控制读档界面显示\ncall CunDangManager.游戏中存档\nsave 3");
    EXPECT_EQ(Run("call CunDangManager.控制读档界面显示\ntext CunDangManager.读档_存档3"),
              "1990/2/1 new集团 ￥" + player().返回资金简写(player().获取公司资金()) + "\n");
}

// Returning to the start screen drops the game as loading and quitting do, with their warning.
TEST_F(SessionsTest, ReturningToTheStartScreenWarnsOfUnsavedProgress)
{
    NewGame();
    Run("save 1\ncall SheZhiManager.控制设置界面显示");
    EXPECT_EQ(Run("call SheZhiManager.设置界面_我要SL\ndialogs\ncancel"), "您确定要进行S/L返回吗？这将观看一段过场广告！\n");
    Run("call SheZhiManager.控制设置界面显示\nhours 1\ncall SheZhiManager.控制设置界面显示");
    EXPECT_EQ(Run("call SheZhiManager.设置界面_我要SL\ndialogs"),
              "<color=red>当前游戏有未保存的进度。</color>您确定要进行S/L返回吗？这将观看一段过场广告！\n");
}

// A rewarded advertisement asked for in one game pays nothing into the game that replaced it.
TEST_F(SessionsTest, APendingRewardIsDroppedWithTheGameThatAskedForIt)
{
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"load", [this] { Run("call CunDangManager.控制读档界面显示\nload 1\nconfirm"); }},
        {"new game", [this] { NewGame("next"); }},
        {"return", [this] { Run("call SheZhiManager.控制设置界面显示\ncall SheZhiManager.设置界面_我要SL\nconfirm"); }},
    };
    const std::vector<std::pair<const char*, const char*>> requests = {
        {"double speed", "call TimeManager.切换时间速度\nconfirm"},
        {"automatic tax", "call GroupManager.企业税务界面_切换自动缴纳\nconfirm"},
    };
    for (const auto& [change, replace] : changes) {
        for (const auto& [what, request] : requests) {
            NewGame();
            Run("save 1\nads");
            Run(request);
            ASSERT_EQ(Run("ads"), "rewarded\n") << what;
            replace();
            Run("ad reward");
            EXPECT_FALSE(player().获取时间流逝速度权限()) << what << " after " << change;
            EXPECT_FALSE(player().获取公司自动缴纳权限()) << what << " after " << change;
        }
        NewGame();
        Run("save 1");
        const std::string name = TuDiData::Instance->获取城市名称(1);
        TuDiManager::Instance->城市更名界面_免费更名逻辑(1, "新城");
        replace();
        Run("ad reward");
        EXPECT_EQ(TuDiData::Instance->获取城市名称(1), name) << "city rename after " << change;
    }
    // The premium hire and every other registered reward go the same way.
    int paid = 0;
    RewardManager::Instance->注册奖励效果(99, [&] { ++paid; });
    RewardManager::Instance->SetID(99);
    GameUIManager::Instance->关闭全部界面();
    RewardManager::Instance->SendReward();
    EXPECT_EQ(paid, 0);
    RewardManager::Instance->SetID(99);
    RewardManager::Instance->SendReward();
    RewardManager::Instance->SendReward();
    EXPECT_EQ(paid, 1);
}

} // namespace
} // namespace qm::test
