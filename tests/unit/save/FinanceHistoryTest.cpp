#include "TestGame.h"

#include "save/CunDangManager.h"
#include "save/FinanceHistory.h"

#include <fstream>
#include <functional>
#include <sys/stat.h>

namespace qm::test {
namespace {

class FinanceHistoryTest : public GameTest {
protected:
    std::string HistoryPath(int slot) { return FinanceHistory::PathFor(CunDangManager::Instance->存档路径(slot)); }
    const std::vector<月末财务>& Months() { return FinanceHistory::Instance->Months(); }
    std::string Slot(int slot)
    {
        std::ifstream in(CunDangManager::Instance->存档路径(slot), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    void NewGameWithoutAutosave(const std::string& name = "abc")
    {
        NewGame(name);
        player().设置自动存档状态(0);
    }
    std::string Written(int slot)
    {
        std::ifstream in(HistoryPath(slot), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A whole rewrite renames a new file over the old one; an append keeps the file.
    ino_t Inode(int slot)
    {
        struct stat st{};
        return ::stat(HistoryPath(slot).c_str(), &st) == 0 ? st.st_ino : 0;
    }
    void PlayToMonth(int month)
    {
        while (date().月 != month) Run("hours 24");
    }
};

// The monthly autosave appends the new month to the file it wrote; a slot whose file another
// save wrote is rewritten whole.
TEST_F(FinanceHistoryTest, MonthlyAutosavesAppendOnlyTheNewMonths)
{
    NewGameWithoutAutosave();
    PlayToMonth(2);
    Run("save 2");
    Run("save 1");
    const ino_t first = Inode(1);
    player().设置自动存档状态(2);
    for (int month = 3; month <= 6; ++month) {
        PlayToMonth(month);
        EXPECT_EQ(Written(1), FinanceHistory::Encode(Months())) << "month " << month;
        EXPECT_EQ(Inode(1), first) << "month " << month;
    }
    Run("save 2");
    EXPECT_EQ(Written(2), FinanceHistory::Encode(Months()));
    PlayToMonth(7);
    EXPECT_EQ(Written(2), FinanceHistory::Encode(Months()));
    EXPECT_EQ(Months().size(), 6u);
}

// A crash in the middle of an append leaves an incomplete last line: the months before it
// load, and the next save writes the file whole again.
TEST_F(FinanceHistoryTest, ATornLastLineLoadsTheCompleteMonthsAndTheNextSaveRepairsIt)
{
    NewGameWithoutAutosave();
    PlayToMonth(5);
    Run("save 1");
    const std::vector<月末财务> saved = Months();
    const std::string whole = Written(1);
    struct Case {
        std::string text;
        size_t months;
    };
    const Case cases[] = {
        {whole + "1990\t5\t12", saved.size()},
        {whole.substr(0, whole.size() - 1), saved.size() - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::ofstream(HistoryPath(1), std::ios::binary | std::ios::trunc) << c.text;
        Run("load 1\nconfirm");
        ASSERT_EQ(Months().size(), c.months);
        EXPECT_EQ(FinanceHistory::Encode(Months()), FinanceHistory::Encode({saved.begin(), saved.begin() + c.months}));
        Run("save 1");
        EXPECT_EQ(Written(1), FinanceHistory::Encode(Months()));
    }
}

TEST_F(FinanceHistoryTest, EveryMonthEndIsKeptAndTravelsBesideTheSlot)
{
    NewGameWithoutAutosave();
    while (date().月 != 2) Run("hours 24");
    player().设置月经营收入(Decimal(4321));
    player().设置月人员支出(Decimal(1234));
    while (date().月 != 3) Run("hours 1");
    ASSERT_EQ(Months().size(), 2u);
    const 月末财务& february = Months()[1];
    EXPECT_EQ(february.year, 1990);
    EXPECT_EQ(february.month, 2);
    EXPECT_EQ(february.income[2], Decimal(4321));
    EXPECT_EQ(february.expense[2], Decimal(1234));
    EXPECT_EQ(february.netWorth, player().获取公司净资产() - player().获取公司资金() + february.funds);

    while (date().年 != 1992) Run("hours 24");
    ASSERT_EQ(Months().size(), 24u);
    EXPECT_EQ(Months().back().year, 1991);
    EXPECT_EQ(Months().back().month, 12);
    const std::vector<月末财务> kept = Months();
    Run("save 1");
    ASSERT_TRUE(std::filesystem::exists(HistoryPath(1)));

    // Another game, then the slot again: the same months.
    Run("call SheZhiManager.设置界面_我要SL\nconfirm");
    NewGameWithoutAutosave("xyz");
    Run("hours 800");
    EXPECT_EQ(Months().size(), 1u);
    Run("load 1\nconfirm");
    EXPECT_EQ(FinanceHistory::Encode(Months()), FinanceHistory::Encode(kept));
}

// Each write holds every month so far, whether months were added, another slot's history was
// loaded or a new game began since the last write.
TEST_F(FinanceHistoryTest, EachWriteHoldsEveryMonthSoFar)
{
    NewGameWithoutAutosave();
    const std::function<void()> steps[] = {
        [&] { PlayToMonth(3); },
        [&] { PlayToMonth(6); },
        [&] {
            Run("call SheZhiManager.设置界面_我要SL\nconfirm");
            NewGameWithoutAutosave("xyz");
            player().设置月经营收入(Decimal(777));
            PlayToMonth(3);
        },
        [&] { Run("load 2\nconfirm"); },   // more months than the last write, of another game
        [] {},
        [&] { PlayToMonth(date().月 % 12 + 1); },
    };
    int slot = 1;
    for (const auto& step : steps) {
        step();
        Run("save " + std::to_string(slot));
        EXPECT_EQ(Written(slot), FinanceHistory::Encode(Months())) << "slot " << slot;
        slot = slot % 3 + 1;
    }
}

TEST_F(FinanceHistoryTest, ASlotWithoutAUsableHistoryStartsOne)
{
    NewGameWithoutAutosave();
    while (date().月 != 4) Run("hours 24");
    Run("save 2");
    Run("hours 24");
    const std::string cases[] = {"", "not a history\n", "quillmont finance history 1\n1990\t13\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"};
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        if (text.empty())
            std::filesystem::remove(HistoryPath(2));
        else
            std::ofstream(HistoryPath(2), std::ios::binary) << text;
        Run("load 2\nconfirm");
        EXPECT_EQ(Run("text PlayerManager.游戏主界面_企业名称显示").empty(), false);
        EXPECT_TRUE(Months().empty());
        while (date().月 != 5) Run("hours 24");
        ASSERT_EQ(Months().size(), 1u);
        EXPECT_EQ(Months()[0].month, 4);
    }
}

TEST_F(FinanceHistoryTest, MonthsTheLoadedDateHasNotEndedAreDropped)
{
    NewGameWithoutAutosave();
    while (date().月 != 3) Run("hours 24");
    Run("save 3");
    const std::string early = Slot(3);
    while (date().月 != 6) Run("hours 24");
    Run("save 3");
    ASSERT_EQ(Months().size(), 5u);
    // The slot rewritten as it was in March (an older build saved it) with the June history.
    std::ofstream(CunDangManager::Instance->存档路径(3), std::ios::binary) << early;
    Run("load 3\nconfirm");
    ASSERT_EQ(Months().size(), 2u);
    EXPECT_EQ(Months().back().month, 2);
}

TEST_F(FinanceHistoryTest, AFailedHistoryWriteIsReportedAsAFailedSave)
{
    NewGameWithoutAutosave();
    Run("save 1");
    // A folder standing where the history file should be: the append to it fails, and so
    // does the rename over it at the next save.
    std::filesystem::remove(HistoryPath(1));
    std::filesystem::create_directories(HistoryPath(1) + "/x");
    Popups();
    Run("call CunDangManager.游戏中存档");
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档保存失败！"});
    // The autosave is not logged as done either.
    player().设置自动存档状态(1);
    while (date().日 == 1) Run("hours 1");
    EXPECT_EQ(Run("log").find("系统通知：自动存档完成！"), std::string::npos);
    EXPECT_EQ(Popups(), std::vector<std::string>{"存档保存失败！"});
    EXPECT_TRUE(std::filesystem::exists(HistoryPath(1) + "/x"));
}

} // namespace
} // namespace qm::test
