// Between sessions: the start screen with saves in the folder, returning to it, loading again.
#include "TestGame.h"

#include "bank/BankData.h"
#include "invest/GuShiData.h"
#include "land/TuDiData.h"
#include "production/ShengChanData.h"
#include "save/SaveCodec.h"
#include "save/SaveMembers.h"
#include "land/TuDiManager.h"
#include "save/CunDangManager.h"
#include "services/RewardManager.h"

#include <fstream>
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


class SaveCheckTest : public SessionsTest {
protected:
    // Writes the running game into slot n as the encoder makes it, past the writer's checks.
    void WriteRaw(int n)
    {
        std::filesystem::create_directories(dataDir() / "Config");
        const std::vector<uint8_t> bytes = EncodeSaveRecord(绑定存档成员());
        std::ofstream(CunDangManager::Instance->存档路径(n), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// The writer and the reader accept the same dates: the year 10000 saves and loads.
TEST_F(SaveCheckTest, EveryDateThatSavesLoads)
{
    NewGame();
    date() = {9999, 12, 31, 23};
    Run("hours 1\nsave 1");
    EXPECT_EQ(Run("call CunDangManager.控制读档界面显示\nload 1\nconfirm\ntext CunDangManager.读档_存档1"),
              "10000/1/1 abc集团 ￥200.0万\n");
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档读取成功！"});
    EXPECT_EQ(date().年, 10000);

    const std::string before = Run("dump");
    date() = {TimeData::kLastYear + 1, 1, 1, 0};
    Run("call CunDangManager.游戏中存档");
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档保存失败！"});
    WriteRaw(2);
    date() = {10000, 1, 1, 0};
    EXPECT_EQ(Run("load 2\ndialogs"), "");
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档读取失败！"});
    EXPECT_EQ(Run("dump"), before);
}

// Amounts the rules never make negative are refused at loading, as other impossible values are.
TEST_F(SaveCheckTest, NegativeAmountsAreRefused)
{
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"a loan", [] { BankData::Instance->贷款列表.push_back({1, 1, -300000, 0.1, 1, 90}); }},
        {"a wage", [] { ShengChanData::Instance->人员列表.push_back({1, "甲", 1, 1, 0, 1, -5000}); }},
        {"stock in the warehouse", [] { ShengChanData::Instance->物品列表[3].数量 = -1; }},
        {"an asking price", [] { ShengChanData::Instance->物品列表[3].出售出价 = -7; }},
        {"shares held", [] { GuShiData::Instance->股市列表[0].持仓数 = -100; }},
        {"a plot price", [] { TuDiData::Instance->土地列表[0].价格 = -1; }},
    };
    for (const auto& [what, breakIt] : cases) {
        NewGame();
        Run("save 1");
        const std::string before = Run("dump");
        breakIt();
        WriteRaw(2);
        Run("call CunDangManager.控制读档界面显示\nload 1\nconfirm");   // back to the sound game
        Popups();
        EXPECT_EQ(Run("load 2\ndialogs"), "") << what;
        EXPECT_EQ(Popups(), std::vector<std::string>{"存档读取失败！"}) << what;
        EXPECT_EQ(Run("dump"), before) << what;
    }
}


// A record that is absent is never read with a throwing accessor: before any game every
// handler does nothing, or says why.
TEST_F(SessionsTest, NoHandlerNeedsAGameToExist)
{
    std::vector<std::string> names;
    for (const auto& [name, handler] : game().registry().Handlers())
        if (name != "GameUIManager.退出游戏逻辑") names.push_back(name);
    for (const std::string& name : names) {
        Restart();
        const bool takesArg = game().registry().FindHandler(name)->takesArg;
        auto& canvas = game().screen().Canvas();
        try {
            game().registry().Call(name, takesArg ? std::optional<int>(1) : std::nullopt);
            while (!canvas.Dialogs().empty()) canvas.Confirm(canvas.Dialogs().back().id);
            driver().ads().Reward();
        } catch (const std::exception& e) {
            ADD_FAILURE() << name << ": " << e.what();
        }
    }
}

class VisibleButtonsTest : public SessionsTest {
protected:
    // Slots of every kind: a sound save, a damaged file, an empty file, a missing slot, and
    // the hidden slot 0.
    void FillSlots()
    {
        const std::filesystem::path config = dataDir() / "Config";
        if (good_.empty()) {
            NewGame("saved");
            Run("hours 30\nsave 1");
            std::ifstream in(config / "save_1", std::ios::binary);
            good_.assign(std::istreambuf_iterator<char>(in), {});
        }
        std::filesystem::remove_all(config);
        std::filesystem::create_directories(config);
        std::ofstream(config / "save_0", std::ios::binary) << good_;
        std::ofstream(config / "save_1", std::ios::binary) << good_;
        std::ofstream(config / "save_2", std::ios::binary) << good_.substr(0, good_.size() / 2);
        std::ofstream(config / "save_3", std::ios::binary);
    }
    std::string good_;   // the sound save

    // The buttons a player sees: those on the topmost panel, and its close control.
    std::vector<std::pair<std::string, std::optional<int>>> VisibleButtons()
    {
        std::vector<std::pair<std::string, std::optional<int>>> out;
        ui::Panel* top = game().screen().Topmost();
        if (!top) return out;
        if (top->closable) out.push_back({top->closeHandler, std::nullopt});
        std::function<void(const ui::Panel&)> walk = [&](const ui::Panel& p) {
            for (const auto& child : p.Children()) {
                if (!child->visible) continue;
                if (auto* b = dynamic_cast<const ui::Button*>(child.get()); b && !b->handler.empty())
                    out.push_back({b->handler, b->hasArg ? std::optional<int>(b->arg) : std::nullopt});
                if (auto* sub = dynamic_cast<const ui::Panel*>(child.get())) walk(*sub);
            }
        };
        walk(*top);
        return out;
    }

    // Presses every visible button of the state, answering yes to what it asks, then every
    // button visible after that; the state is set up anew before each press.
    void PressEverything(const char* state, const std::function<void()>& setUp, int depth = 2, std::vector<size_t> path = {})
    {
        Restart();
        FillSlots();
        Restart();
        setUp();
        auto& canvas = game().screen().Canvas();
        for (size_t i : path) {
            const auto buttons = VisibleButtons();
            if (i >= buttons.size()) return;
            game().registry().Call(buttons[i].first, buttons[i].second);
            while (!canvas.Dialogs().empty()) canvas.Confirm(canvas.Dialogs().back().id);
        }
        if (static_cast<int>(path.size()) == depth) return;
        const auto buttons = VisibleButtons();   // each press below starts the state anew
        for (size_t i = 0; i < buttons.size(); ++i) {
            if (buttons[i].first == "GameUIManager.退出游戏") continue;   // ends the session
            auto next = path;
            next.push_back(i);
            try {
                PressEverything(state, setUp, depth, next);
            } catch (const std::exception& e) {
                ADD_FAILURE() << state << ": " << buttons[i].first << " after " << path.size() << " presses: " << e.what();
            }
        }
    }
};

TEST_F(VisibleButtonsTest, EveryVisibleButtonWorksInEveryState)
{
    const std::vector<std::pair<const char*, std::function<void()>>> states = {
        {"the first start", [] {}},
        {"the menu of a running game",
         [this] { Run("call CunDangManager.控制读档界面显示\nload 1\ncall PlayerManager.控制管理界面显示"); }},
        {"the settings of a new game",
         [this] {
             NewGame();
             Run("call PlayerManager.控制管理界面显示\ncall SheZhiManager.控制设置界面显示");
         }},
        {"after returning to the start screen",
         [this] {
             NewGame();
             Run("call SheZhiManager.控制设置界面显示\ncall SheZhiManager.设置界面_我要SL\nconfirm");
         }},
        {"after a bankruptcy ended",
         [this] {
             Run("call CunDangManager.控制读档界面显示\nload 1");
             player().设置公司破产状态(true);
             player().设置公司破产剩余期限(1);
             player().扣除公司资金(player().获取公司资金() + 1, 其他支出);
             date().时 = 23;
             Run("hours 1");
             Run("call PlayerManager.破产界面_结束并删档\nconfirm");
         }},
        {"after a failed load on the start screen", [this] { Run("call CunDangManager.控制读档界面显示\nload 2"); }},
        {"after a failed load in a game",
         [this] {
             NewGame();
             Run("call PlayerManager.控制管理界面显示\ncall CunDangManager.控制读档界面显示\nload 2");
         }},
    };
    for (const auto& [state, setUp] : states) PressEverything(state, setUp);
}

} // namespace
} // namespace qm::test
