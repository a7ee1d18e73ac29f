// Deposits: moving money between the funds and the deposit, and the monthly interest on it.
#include "estate/EstateTest.h"

#include "bank/BankManager.h"

namespace qm::test {
namespace {

// Adds two shortcuts to the estate fixture: one plants a balance directly, the other goes through
// the deposit screen's input box and buttons as a player would.
class DepositTest : public EstateTest {
protected:
    // Writes the record itself, so neither the funds nor the ledger move; at(0) throws if the
    // account list is empty.
    void SetDeposit(int64_t v) { bank().银行数据.at(0).存款总额 = v; }
    // `button` is 存款 or 取款 and completes the handler's name. This only presses the button: an
    // accepted amount still waits for a confirm.
    void Ask(const std::string& button, const std::string& amount)
    {
        Run("set BankManager.存取款界面_数额输入框 " + amount + "\ncall BankManager.存取款界面_" + button);
    }
};

TEST_F(DepositTest, ANewGameHasOneEmptyAccountAtTheStandardRate)
{
    ASSERT_EQ(bank().银行数据.size(), 1u);
    EXPECT_EQ(bank().获取银行存款(), 0);
    EXPECT_EQ(bank().获取银行存款利率(), 0.024);
    Run("call BankManager.控制银行界面显示\ncall BankManager.控制存取款界面显示");
    EXPECT_EQ(Text("BankManager.存取款界面_内容显示"),
              "存款总额\\r\\n<color=blue>￥0</color>\\r\\n存款利率\\r\\n<color=blue>2.4</color>%\n");
    EXPECT_EQ(Run("sounds"), "1 1\n");
}

TEST_F(DepositTest, InterestIsPaidOnTheFirstOfTheMonthFromOneThousandUp)
{
    struct Case {
        int64_t deposit, after;
    };
    // A month pays a twelfth of 2.4%, so 1000 earns 2 and 10000000 earns 20000. 999 sits just
    // under the threshold and earns nothing.
    for (const Case c : {Case{999, 999}, Case{1000, 1002}, Case{10000000, 10020000}}) {
        SetDeposit(c.deposit);
        BankManager::Instance->银行存款利息计算逻辑();   // 1 January
        EXPECT_EQ(bank().获取银行存款(), c.after) << c.deposit;
    }
    // Not on days 2 to 31; the next month's interest is on the grown amount, without the ledger.
    SetDeposit(10000000);
    // 30 days lead to 31 January, one more to the 1st of February, and 28 more to the 1st of
    // March, where 0.2% of 10020000 adds 20040.
    Days(30);
    EXPECT_EQ(bank().获取银行存款(), 10000000);
    Days(1);
    EXPECT_EQ(bank().获取银行存款(), 10020000);
    Days(28);
    EXPECT_EQ(bank().获取银行存款(), 10040040);
    EXPECT_EQ(player().获取年其他收入(), Decimal(0));
}

TEST_F(DepositTest, TheWholeFundsGoInAndTheWholeDepositComesOut)
{
    SetFunds(2500000);
    Run("call BankManager.控制银行界面显示\ncall BankManager.控制存取款界面显示");
    Ask("存款", "2500000");
    EXPECT_EQ(Question(), "您确定要存入<color=blue>￥2500000</color>吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"存款成功！"});
    EXPECT_EQ(Funds(), 0);
    EXPECT_EQ(bank().获取银行存款(), 2500000);
    EXPECT_EQ(player().获取月其他支出(), Decimal(2500000));
    EXPECT_NE(Text("BankManager.存取款界面_内容显示").find("￥250.0万"), std::string::npos);

    Ask("存款", "1");
    // One more than the deposit holds, while the line above asks for 1 from empty funds.
    Ask("取款", "2500001");
    EXPECT_EQ(Question(), "");   // both refused at the button
    EXPECT_EQ(Popups(), (std::vector<std::string>{"资金不足！", "存款不足！"}));
    Ask("取款", "2500000");
    EXPECT_EQ(Question(), "您确定要取出<color=blue>￥2500000</color>吗？");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"取款成功！"});
    EXPECT_EQ(bank().获取银行存款(), 0);
    EXPECT_EQ(Funds(), 2500000);
    EXPECT_EQ(player().获取月其他收入(), Decimal(2500000));
}

TEST_F(DepositTest, AmountsThatAreNoPositiveWholeNumberAreRefused)
{
    // 9223372036854775808 is one past the largest int64_t, so overflow must be refused, not
    // wrapped.
    for (const char* text : {"", "0", "-1", "abc", "1.5", " 5", "+5", "9223372036854775808", "99999999999999999999"}) {
        Ask("存款", text);
        Ask("取款", text);
        EXPECT_EQ(Popups(), (std::vector<std::string>{"请输入存款金额！", "请输入取款金额！"})) << text;
    }
    EXPECT_TRUE(Dialogs().empty());
}

TEST_F(DepositTest, TheAmountAskedAboutIsTheAmountMoved)
{
    SetFunds(1000);
    Ask("存款", "600");
    // Both questions pass the button because the funds are still 1000. The first confirm leaves
    // 400, so the second 600 must be checked again and refused.
    Ask("存款", "600");
    Run("set BankManager.存取款界面_数额输入框 1");   // edited while the questions are open
    ConfirmAll();
    EXPECT_EQ(Popups(), (std::vector<std::string>{"存款成功！", "资金不足！"}));
    EXPECT_EQ(bank().获取银行存款(), 600);
    EXPECT_EQ(Funds(), 400);
}

TEST_F(DepositTest, TheBankScreenStopsTheClock)
{
    Run("call BankManager.控制银行界面显示\nframe 5\nframe 5");
    EXPECT_EQ(date().时, 0);
    // The same call closes the screen again, and the clock resumes.
    Run("call BankManager.控制银行界面显示\nframe 1");
    EXPECT_EQ(date().时, 1);
}

TEST_F(DepositTest, AnEmptyBankListReadsZeroAndAMovementRestoresTheRecord)
{
    bank().银行数据.clear();
    EXPECT_EQ(bank().获取银行存款(), 0);
    // Interest day must cope with an empty list.
    Days(31);   // the 1st of February passes without a record
    bank().增加银行存款(5);
    ASSERT_EQ(bank().银行数据.size(), 1u);
    EXPECT_EQ(bank().获取银行存款(), 5);
    EXPECT_EQ(bank().获取银行存款利率(), 0.024);
}

} // namespace
} // namespace qm::test
