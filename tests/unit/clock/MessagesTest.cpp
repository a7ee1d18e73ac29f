/*
 * Checks the messages the game shows and the script driver that reads them: pop-ups that expire,
 * questions that wait for an answer, notices that stay until closed, and the log's opening text.
 * Most tests drive a running game by script lines and read the canvas or the driver's output. The
 * last one builds its own game over a file layer that raises a pop-up while saving, because that
 * moment lies inside a frame and no script line can reach it.
 */
#include "TestGame.h"

#include "clock/TiShiManager.h"
#include "platform/local/PosixFiles.h"
#include "save/CunDangManager.h"

namespace qm::test {
namespace {

class MessagesTest : public GameTest {};

TEST_F(MessagesTest, EveryPopupLivesTwoSecondsFromItsOwnCreation)
{
    auto& canvas = game().screen().Canvas();
    for (const char* t : {"a", "b", "c"}) GameUIManager::Instance->弹出提示(t);
    EXPECT_EQ(canvas.Popups().size(), 3u);
    // The first three are now 1.5 seconds old. They reach 1.9 and then 2.0 in the next two steps,
    // while "d" is only 0.5 old and stays.
    Run("frame 1.5");
    GameUIManager::Instance->弹出提示("d");
    Run("frame 0.4");
    EXPECT_EQ(canvas.Popups().size(), 4u);
    Run("frame 0.1");
    ASSERT_EQ(canvas.Popups().size(), 1u);
    EXPECT_EQ(canvas.Popups()[0].text, "d");
    Run("frame 1.5");
    EXPECT_TRUE(canvas.Popups().empty());
    // The driver also lists pop-ups that have already vanished, and reading the list empties it.
    EXPECT_EQ(Run("popups"), "a\nb\nc\nd\n");
    EXPECT_EQ(Run("popups"), "");
}

TEST_F(MessagesTest, ConfirmClosesThenActsAndCancelOnlyCloses)
{
    int runs = 0;
    // A start value the count cannot reach here, so the 0 expected below proves that the action
    // ran and that its question was already closed.
    size_t openWhileRunning = 99;
    TiShiManager::Instance->打开提示("q1", [&] {
        ++runs;
        openWhileRunning = game().screen().Canvas().Dialogs().size();
    });
    // Adds 10 rather than 1, so a wrongly run action shows in the total.
    TiShiManager::Instance->打开提示("q2", [&] { runs += 10; });
    Run("cancel");   // the newest: q2
    EXPECT_EQ(runs, 0);
    Run("confirm");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(openWhileRunning, 0u);
    EXPECT_THROW(Run("confirm"), headless::DriverError);
}

TEST_F(MessagesTest, NoticesStayUntilClosed)
{
    GameUIManager::Instance->系统提示("body");
    GameUIManager::Instance->系统提示("标题", "a\r\nb");
    // Far longer than the two seconds of a pop-up.
    Run("frame 10");
    EXPECT_EQ(Run("notices"), "系统提示\tbody\n标题\ta\\r\\nb\n");
    Run("close-notice");
    EXPECT_EQ(Run("notices"), "系统提示\tbody\n");
    EXPECT_EQ(game().screen().Canvas().Notices()[0].name, "系统提示框");
}

TEST_F(MessagesTest, LogResetAddsTheUpdateWarningForAnOlderSave)
{
    NewGame();
    player().公司().存档版本号 = "0.9";
    GameUIManager::Instance->重置日志内容();
    EXPECT_EQ(GameUIManager::Instance->游戏界面_日志内容显示->text,
              std::string(GameUIManager::主界面日志默认内容) + GameUIManager::版本更新提示);
}

TEST_F(MessagesTest, DriverRejectsMalformedLines)
{
    // Each line must throw and change nothing, so the name field is still empty afterwards. The
    // seed 18446744073709551616 is one past the largest 64-bit value, which is accepted below.
    const char* bad[] = {"bogus", "frame x", "frame -1", "hours two", "call Nobody.nothing",
                         "set GameUIManager.角色创建_企业资金选择框 9", "set Nobody.x 1", "row GameUIManager.x 1",
                         "text Nobody.x", "ad reward", "close-notice", "save 5", "call GameUIManager.加群 3",
                         "seed -1", "seed 18446744073709551616", "seed 1x",
                         // Text that is no UTF-8: a stray byte, a cut character, an overlong form,
                         // a surrogate, a code point past U+10FFFF.
                         "set GameUIManager.角色创建_企业名称输入框 a\xff", "set GameUIManager.角色创建_企业名称输入框 \xe4\xb8",
                         "set GameUIManager.角色创建_企业名称输入框 \xc0\xaf", "set GameUIManager.角色创建_企业名称输入框 \xed\xa0\x80",
                         "set GameUIManager.角色创建_企业名称输入框 \xf4\x90\x80\x80"};
    for (const char* line : bad) EXPECT_THROW(Run(line), headless::DriverError) << line;
    EXPECT_EQ(Run("text GameUIManager.角色创建_企业名称输入框"), "\n");
    EXPECT_EQ(Run("# comment\n\n   \necho  spaced  "), " spaced  \n");
    Run("seed 18446744073709551615\nset GameUIManager.角色创建_企业名称输入框 Zürich 東京 🙂");
    EXPECT_EQ(Run("text GameUIManager.角色创建_企业名称输入框"), "Zürich 東京 🙂\n");
}

} // namespace
} // namespace qm::test

namespace qm::test {
namespace {

// Writing the slot file of the automatic save at 00:00 makes a pop-up inside that frame's turn.
class PopupOnWrite : public PosixFiles {
public:
    using PosixFiles::PosixFiles;
    // Writes nothing and reports success. Only the path of the current slot raises the pop-up, so
    // other files written do not add to the count.
    bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>&) override
    {
        if (path == CunDangManager::Instance->存档路径(CunDangManager::Instance->操作档号))
            GameUIManager::Instance->弹出提示("written");
        return true;
    }
};

TEST(PopupLifetime, APopupMadeDuringAFramesTurnLivesTwoSecondsFromThen)
{
    headless::RecordingAudio audio;
    headless::RecordingAppInfo app;
    headless::RecordingAds ads;
    PopupOnWrite files(std::filesystem::temp_directory_path().string());
    Game game({&audio, &files, &app, &ads, nullptr}, 1);
    auto& canvas = game.screen().Canvas();
    GameUIManager::Instance->角色创建_企业名称输入框->Edit("abc");
    GameUIManager::Instance->角色创建_企业资金选择框->Choose(1);
    GameUIManager::Instance->角色创建_完成();
    canvas.Confirm(canvas.Dialogs().back().id);
    CunDangManager::Instance->控制存档界面显示();
    PlayerData::Instance->设置自动存档状态(1);
    // One hour before midnight, so the next turn is the one that saves automatically.
    TimeData::Instance->当前日期() = {1990, 1, 1, 23};

    game.Frame(1.0f);   // the turn of 00:00 saves
    ASSERT_EQ(canvas.Popups().size(), 1u);
    // If the second of the frame that made the pop-up counted towards its age, it would be 2.9
    // seconds old here and gone.
    game.Frame(1.9f);
    EXPECT_EQ(canvas.Popups().size(), 1u);
    game.Frame(0.1f);
    EXPECT_TRUE(canvas.Popups().empty());
}

} // namespace
} // namespace qm::test
