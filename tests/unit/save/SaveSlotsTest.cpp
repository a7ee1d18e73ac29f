/*
 * Plays the game through text commands and checks what saving, loading and quitting do to the
 * slots, the clock and the messages. Run returns what the commands print, so one string holds the
 * answers of several commands in order, while Popups gives the messages shown to the player. The
 * slot in use is kept in 操作档号, which is 0 until one is chosen and which a refused load leaves
 * alone. Damaged slots are made by writing bytes straight to the path the manager itself gives.
 */
#include "TestGame.h"

#include "save/CunDangManager.h"
#include "save/SaveCodec.h"
#include "save/SaveMembers.h"
#include "DocumentEncoder.h"

#include <fstream>

namespace qm::test {
namespace {

class SaveSlotsTest : public GameTest {
protected:
    std::string SlotPath(int n) { return CunDangManager::Instance->存档路径(n); }
    void WriteSlot(int n, const std::string& bytes)
    {
        // Opening a stream creates no folders, so the parent must exist before the first write.
        std::filesystem::create_directories(std::filesystem::path(SlotPath(n)).parent_path());
        std::ofstream(SlotPath(n), std::ios::binary) << bytes;
    }
    std::string ReadSlot(int n)
    {
        // A missing file reads as an empty string, not as an error, so a caller that needs content
        // must check the size.
        std::ifstream in(SlotPath(n), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

TEST_F(SaveSlotsTest, NewGameOpensTheSaveScreenWhichFreezesTheClock)
{
    Run("set GameUIManager.角色创建_企业名称输入框 abc\nset GameUIManager.角色创建_企业资金选择框 1\n"
        "call GameUIManager.角色创建_完成\nconfirm");
    EXPECT_EQ(Run("shown CunDangManager.存档界面\nsounds"), "1\n\n");
    // Two frames pass with the screen open and the hour stays 0; once the save has closed it, one
    // frame of the same length brings hour 1.
    Run("frame 1\nframe 1");
    EXPECT_EQ(date().时, 0);
    Run("save 2");
    EXPECT_EQ(Run("shown CunDangManager.存档界面"), "0\n");
    EXPECT_EQ(CunDangManager::Instance->操作档号, 2);
    Run("frame 1");
    EXPECT_EQ(date().时, 1);
}

TEST_F(SaveSlotsTest, SaveThenLoadRestoresEveryListAndResumesTheClock)
{
    NewGame();
    EXPECT_EQ(CunDangManager::Instance->操作档号, 0);
    Run("hours 30");
    // Takes the funds from 2000000 down to 1987655, which the load question below rounds to
    // 198.8万.
    player().扣除公司资金(12345, 其他支出);
    const std::string saved = Run("save 3\ndump");

    // Clock, pause state, money and log all move away from the save, so that the load has
    // something to undo in each.
    Run("hours 5\ncall TimeManager.暂停时间流逝");
    player().增加公司资金(999, 其他收入);
    GameUIManager::Instance->新增日志("x");
    // A running game is not dropped without asking; the question names what the slot holds.
    EXPECT_EQ(Run("load 3\ndialogs"),
              "您确定要读取存档<color=blue>3</color>（1990/1/2 abc集团 ￥198.8万）吗？当前游戏未保存的进度将会丢失。\n");
    Run("cancel");
    EXPECT_NE(Run("dump"), saved);
    Run("load 3\nconfirm");
    EXPECT_EQ(Run("dump"), saved);
    // The log returns to its default text: entries of the replaced game are not carried over.
    EXPECT_EQ(Run("log"), std::string(GameUIManager::主界面日志默认内容) + "\n");
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档读取成功！"});
    EXPECT_FALSE(TimeManager::Instance->是否暂停状态);
    // Nothing unsaved: the question claims no loss.
    EXPECT_EQ(Run("load 3\ndialogs"), "您确定要读取存档<color=blue>3</color>（1990/1/2 abc集团 ￥198.8万）吗？\n");
    Run("cancel\nhours 1");
}

// The game's own record, after a month of play, written as the whole-document writer did.
TEST_F(SaveSlotsTest, TheGameIsWrittenAsTheDocumentLayoutWroteIt)
{
    NewGame();
    // 750 hours are 31 days and 6 hours, so the record has been through the monthly turn of 1
    // February.
    Run("hours 750");
    const SaveRecordView record = 绑定存档成员();
    // Both encoders read the same bound record with no game step between them, so a difference can
    // only come from how they write it.
    EXPECT_EQ(EncodeSaveRecord(record), DocumentEncoder(record).Run());
}

TEST_F(SaveSlotsTest, SlotLabelsShowWhatEachSlotHolds)
{
    NewGame();
    Run("hours 30\nsave 2");
    // Slot 1 stays missing, slot 2 is sound and slot 3 is unreadable, which gives one label of
    // each kind.
    WriteSlot(3, "no save at all");
    Run("call CunDangManager.控制读档界面显示");
    EXPECT_EQ(Run("text CunDangManager.读档_存档1\ntext CunDangManager.读档_存档2\ntext CunDangManager.读档_存档3\n"
                  "text CunDangManager.写档_存档2"),
              "无存档\n1990/1/2 abc集团 ￥200.0万\n存档无法读取\n1990/1/2 abc集团 ￥200.0万\n");
}

TEST_F(SaveSlotsTest, QuittingWarnsOfProgressNoSaveHolds)
{
    NewGame();
    const std::string warning = "<color=red>当前游戏有未保存的进度。</color>您确定要退出游戏吗？\n";
    // Each question is cancelled so that the session goes on and the next question stands alone.
    EXPECT_EQ(Run("call GameUIManager.退出游戏\ndialogs\ncancel"), warning);
    Run("save 1");
    EXPECT_EQ(Run("call GameUIManager.退出游戏\ndialogs\ncancel"), "您确定要退出游戏吗？\n");
    Run("hours 1");
    EXPECT_EQ(Run("call GameUIManager.退出游戏\ndialogs\ncancel"), warning);
    Run("load 1\nconfirm");
    EXPECT_EQ(Run("call GameUIManager.退出游戏\ndialogs\ncancel"), "您确定要退出游戏吗？\n");
}

TEST_F(SaveSlotsTest, UnreadableFilesChangeNothing)
{
    NewGame();
    Run("save 1");
    const std::string good = ReadSlot(1);
    ASSERT_GT(good.size(), 100u);
    // Moves the running game past what slot 1 holds, so a failed load that fell back to that slot
    // would show in the dump.
    Run("hours 2");
    const std::string before = Run("dump");

    Run("load 4");
    EXPECT_EQ(Popups(), std::vector<std::string>{"该档位没有存档！"});
    EXPECT_EQ(CunDangManager::Instance->操作档号, 1);   // the running game still saves into its slot

    std::vector<std::string> bad = {"", "garbage that is no save at all", good.substr(0, good.size() / 2),
                                    good.substr(0, good.size() - 1), good.substr(0, 17)};
    // The step is just over a thirty-seventh of the file, so there are at most 37 cuts: 1000 bytes
    // give a step of 28 and cuts at 1, 29, 57 and so on. The added 1 keeps the step above zero.
    for (size_t cut = 1; cut < good.size(); cut += good.size() / 37 + 1) bad.push_back(good.substr(0, cut));
    for (const auto& bytes : bad) {
        WriteSlot(4, bytes);
        // Refused before any question: nothing would be loaded.
        EXPECT_EQ(Run("load 4\ndialogs"), "") << bytes.size();
        EXPECT_EQ(Popups(), std::vector<std::string>{"存档读取失败！"}) << bytes.size();
        EXPECT_EQ(Run("dump"), before) << bytes.size();
        EXPECT_EQ(CunDangManager::Instance->操作档号, 1);
    }
}

TEST_F(SaveSlotsTest, AutosaveFollowsTheSetting)
{
    NewGame();
    Run("save 1");
    // With the file removed, finding it again later can only mean that a new save was written.
    std::filesystem::remove(SlotPath(1));
    player().设置自动存档状态(0);
    Run("hours 24");
    EXPECT_FALSE(std::filesystem::exists(SlotPath(1)));

    player().设置自动存档状态(1);
    Run("hours 24");
    EXPECT_TRUE(std::filesystem::exists(SlotPath(1)));
    EXPECT_NE(Run("log").find("系统通知：自动存档完成！"), std::string::npos);

    std::filesystem::remove(SlotPath(1));
    player().设置自动存档状态(2);
    Run("hours 24");   // the 4th: no monthly save
    EXPECT_FALSE(std::filesystem::exists(SlotPath(1)));
    // One hour before the month ends, so the next hour is the monthly turn without playing the
    // days between.
    date() = {1990, 1, 31, 23};
    Run("hours 1");
    EXPECT_TRUE(std::filesystem::exists(SlotPath(1)));
    EXPECT_NE(Run("log").find("系统通知：已自动存档！"), std::string::npos);
}

// Before a slot is chosen the menu's save asks for one; the autosave keeps the game in the
// hidden slot 0, which still counts as unsaved.
TEST_F(SaveSlotsTest, InGameSaveBeforeChoosingASlotOpensTheSaveScreen)
{
    NewGame();
    EXPECT_EQ(Run("call CunDangManager.游戏中存档\nshown CunDangManager.存档界面\ntext CunDangManager.存档界面_当前档位显示"),
              "1\n当前档位：<color=red>未选择</color>（保存前请先选择一个存档位）\n");
    EXPECT_FALSE(std::filesystem::exists(SlotPath(0)));
    EXPECT_EQ(Popups(), std::vector<std::string>{});
    // The call closes the save screen opened above; left open, it would freeze the clock.
    Run("call CunDangManager.控制存档界面显示\nhours 24");   // the daily turn of 1 February
    date() = {1990, 1, 31, 23};
    Run("hours 1");
    EXPECT_TRUE(std::filesystem::exists(SlotPath(0)));
    EXPECT_EQ(Run("call GameUIManager.退出游戏\ndialogs\ncancel"), "<color=red>当前游戏有未保存的进度。</color>您确定要退出游戏吗？\n");

    // The first call only opens the screen, save 3 picks the slot, and the second call then writes
    // to it without asking.
    Run("call CunDangManager.游戏中存档\nsave 3\ncall CunDangManager.游戏中存档");
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档保存成功！"});
    EXPECT_NE(Run("log").find("系统通知：存档后请等待数秒再退出游戏，防止数据写入中断，导致存档损坏。"), std::string::npos);
    EXPECT_EQ(Run("call CunDangManager.控制存档界面显示\ntext CunDangManager.存档界面_当前档位显示"),
              "当前档位：<color=blue>存档3</color>\n");
    EXPECT_EQ(Run("call GameUIManager.退出游戏\ndialogs\ncancel"), "您确定要退出游戏吗？\n");
}

TEST_F(SaveSlotsTest, AFailedWriteIsReportedNotCalledASuccess)
{
    NewGame();
    Run("save 1");
    // A folder standing where the slot file should be: the rename over it fails.
    std::filesystem::remove(SlotPath(1));
    // The child x keeps the folder from being empty, so it cannot be removed as an empty one
    // could, and its survival is checked below.
    std::filesystem::create_directories(SlotPath(1) + "/x");
    Popups();
    Run("call CunDangManager.游戏中存档");
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档保存失败！"});
    EXPECT_TRUE(std::filesystem::exists(SlotPath(1) + "/x"));
}

TEST_F(SaveSlotsTest, AFailedAutosaveIsNotLoggedAsDoneAndTheGameGoesOn)
{
    NewGame();
    Run("save 2");
    // A folder standing where the slot file should be: the rename over it fails.
    std::filesystem::remove(SlotPath(2));
    std::filesystem::create_directories(SlotPath(2) + "/x");
    Popups();
    Run("hours 744");   // to 1 February, 00:00: the monthly autosave
    EXPECT_EQ(date().月, 2);
    EXPECT_EQ(Run("log").find("已自动存档"), std::string::npos);
    // One message for 31 days: the save is tried once, at the turn of the month, and its failure
    // is shown to the player.
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档保存失败！"});
    EXPECT_TRUE(std::filesystem::exists(SlotPath(2) + "/x"));
    Run("hours 1");
}

TEST_F(SaveSlotsTest, OnlyTheFourSlotsBuildAPath)
{
    NewGame();
    Run("save 1");
    const auto before = std::filesystem::directory_iterator(std::filesystem::path(SlotPath(1)).parent_path());
    const size_t files = static_cast<size_t>(std::distance(before, std::filesystem::directory_iterator()));
    // 0 is refused here although the autosave uses that slot: these handlers accept only 1 to 4.
    // The two largest magnitudes are the limits of a 32-bit int.
    for (const char* bad : {"-1", "0", "5", "2147483647", "-2147483648"}) {
        for (const char* handler : {"保存手动存档", "读取存档", "设置档号"}) {
            Run(std::string("call CunDangManager.") + handler + " " + bad);
            EXPECT_EQ(Popups(), std::vector<std::string>{CunDangManager::无效档位提示}) << handler << " " << bad;
            EXPECT_EQ(CunDangManager::Instance->操作档号, 1) << handler << " " << bad;
        }
    }
    const auto after = std::filesystem::directory_iterator(std::filesystem::path(SlotPath(1)).parent_path());
    EXPECT_EQ(static_cast<size_t>(std::distance(after, std::filesystem::directory_iterator())), files);
    EXPECT_EQ(CunDangManager::Instance->存档路径(-1), "");
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

TEST_F(SaveSlotsTest, LoadingClosesThePanelsAndQuestionsOfTheReplacedGame)
{
    NewGame();
    Run("save 1\ncall GuanLiManager.控制管理界面显示\ncall GameUIManager.退出游戏");
    ASSERT_EQ(Run("dialogs"), "您确定要退出游戏吗？\n");
    Run("call CunDangManager.控制读档界面显示\nload 1\nconfirm");
    // With no question open, dialogs prints nothing, so the three digits belong to the panels: two
    // closed and the main screen shown.
    EXPECT_EQ(Run("dialogs\nshown GuanLiManager.管理界面\nshown CunDangManager.读档界面\nshown GameUIManager.游戏主界面"),
              "0\n0\n1\n");
    // Confirming with no question open throws, which proves that the old quit question is not left
    // waiting to end the loaded game.
    EXPECT_THROW(Run("confirm"), headless::DriverError);
}

} // namespace
} // namespace qm::test
