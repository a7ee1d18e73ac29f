#include "TestGame.h"

#include "save/CunDangManager.h"
#include "save/FinanceHistory.h"

#include <fstream>
#include <functional>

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
};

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
    auto written = [&](int slot) {
        std::ifstream in(HistoryPath(slot), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto playTo = [&](int month) {
        while (date().月 != month) Run("hours 24");
    };
    const std::function<void()> steps[] = {
        [&] { playTo(3); },
        [&] { playTo(6); },
        [&] {
            Run("call SheZhiManager.设置界面_我要SL\nconfirm");
            NewGameWithoutAutosave("xyz");
            player().设置月经营收入(Decimal(777));
            playTo(3);
        },
        [&] { Run("load 2\nconfirm"); },   // more months than the last write, of another game
        [] {},
        [&] { playTo(date().月 % 12 + 1); },
    };
    int slot = 1;
    for (const auto& step : steps) {
        step();
        Run("save " + std::to_string(slot));
        EXPECT_EQ(written(slot), FinanceHistory::Encode(Months())) << "slot " << slot;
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
    // A folder standing where the history file should be: the rename over it fails.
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
