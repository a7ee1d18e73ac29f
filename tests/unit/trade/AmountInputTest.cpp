/*
 * Checks how typed amounts become trade orders, first in the integer parser and then through the
 * warehouse sale and purchase screens. A table describes both screens, so one test body drives
 * each of them by setting the two fields, pressing start and answering the question. The target is
 * checked before the price; zero is a valid target but not a valid price. Refused input raises one
 * popup and leaves the order closed.
 */
#include "TradeTest.h"

#include "trade/TradeInput.h"

namespace qm::test {
namespace {

TEST(TradeInput, OnlyPlainIntegersAreNumbers)
{
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},          {"12", 12},          {"-5", -5},          {"007", 7},
        {"2147483647", 2147483647},             {"-2147483648", -2147483648},
        {"", std::nullopt}, {" 5", std::nullopt}, {"5 ", std::nullopt}, {"+5", std::nullopt},
        {"1.5", std::nullopt}, {"1e3", std::nullopt}, {"abc", std::nullopt}, {"12abc", std::nullopt},
        {"-", std::nullopt}, {"2147483648", std::nullopt}, {"99999999999999999999", std::nullopt},
        {"１２", std::nullopt},
    };
    // The whole text must be digits with an optional leading minus, and the value must fit an int:
    // 2147483647 parses, while 2147483648, one higher, gives nullopt rather than a wrapped or
    // clamped number.
    for (const auto& [text, value] : cases) EXPECT_EQ(trade::解析整数(text), value) << text;
}

// The warehouse sale and the purchase order take a target and a unit price the same way.
struct AmountScreen {
    // Not just a label for failures: Open and Running choose their branch by comparing it with
    // "warehouse", so any other name is treated as the purchase screen.
    const char* name;
    const char* targetField;
    const char* priceField;
    const char* start;
    const char* targetMessage;
    const char* priceMessage;
};

const AmountScreen kScreens[] = {
    {"warehouse", "CangKuManager.仓库详情界面_出售数量输入框", "CangKuManager.仓库详情界面_出售价格输入框",
     "CangKuManager.仓库详情界面_开始出售", "请输入出售数量！", "请输入出售单价！"},
    {"purchase", "CaiGouManager.采购详情界面_采购数量输入框", "CaiGouManager.采购详情界面_采购价格输入框",
     "CaiGouManager.采购详情界面_开始采购", "请输入采购数量！", "请输入采购单价！"},
};

class AmountInputTest : public TradeTest {
protected:
    void Open(const AmountScreen& s)
    {
        if (std::string(s.name) == "warehouse")
            OpenWarehouseItem(物品序号::煤炭);
        else
            OpenPurchase(1);
    }
    bool Running(const AmountScreen& s)
    {
        return std::string(s.name) == "warehouse" ? item(物品序号::煤炭).出售状态 : purchase(1).采购状态;
    }
};

TEST_F(AmountInputTest, BadAmountsAreRefusedWithTheFieldsMessageAndChangeNothing)
{
    struct Case {
        const char* target;
        const char* price;
        bool badTarget;   // otherwise the price is bad
    };
    // The pair "-" and "" is wrong in both fields and expects the target's message, which pins the
    // order of the checks. The pair "0" and "0" expects the price's message, because only the
    // target may be zero.
    const Case cases[] = {
        {"", "70", true},          {"-1", "70", true},   {"abc", "70", true},        {"1.5", "70", true},
        {"3000000000", "70", true}, {"+5", "70", true},  {" 5", "70", true},         {"-", "", true},
        {"0", "", false},          {"0", "0", false},    {"100", "-70", false},      {"100", "x", false},
        {"100", "70.5", false},    {"100", "2147483648", false},                     {"5", " 70", false},
    };
    for (const AmountScreen& s : kScreens) {
        Open(s);
        for (const Case& c : cases) {
            Run(std::string("set ") + s.targetField + " " + c.target + "\nset " + s.priceField + " " + c.price +
                "\ncall " + s.start);
            // Comparing with a one-element list also proves that a bad amount raises no second
            // popup and that nothing is left over from the case before.
            EXPECT_EQ(Popups(), std::vector<std::string>{c.badTarget ? s.targetMessage : s.priceMessage})
                << s.name << " [" << c.target << "] [" << c.price << "]";
            EXPECT_EQ(Dialogs(), 0u) << s.name << " " << c.target << " " << c.price;
            EXPECT_FALSE(Running(s)) << s.name;
        }
    }
    EXPECT_EQ(item(物品序号::煤炭).出售出价, 0);
    EXPECT_EQ(purchase(1).采购出价, 0);
}

// The question opens with the amounts it was asked with; a field edited meanwhile changes nothing.
TEST_F(AmountInputTest, InputEditedWhileTheQuestionIsOpenDoesNotChangeWhatWasAsked)
{
    for (const AmountScreen& s : kScreens) {
        Open(s);
        Run(std::string("set ") + s.targetField + " 0\nset " + s.priceField + " 70\ncall " + s.start);
        ASSERT_EQ(Dialogs(), 1u) << s.name;
        // Zero would be refused as a price, so an order that still starts, and later shows 70,
        // proves that confirming does not read the field again.
        Run(std::string("set ") + s.priceField + " 0\nconfirm");
        EXPECT_TRUE(Running(s)) << s.name;
    }
    EXPECT_EQ(item(物品序号::煤炭).出售出价, 70);
    EXPECT_EQ(purchase(1).采购出价, 70);
}

TEST_F(AmountInputTest, ZeroMeansNoTargetAndTheLargestNumbersAreAccepted)
{
    for (const AmountScreen& s : kScreens) {
        Open(s);
        Run(std::string("set ") + s.targetField + " 0\nset " + s.priceField + " 2147483647\ncall " + s.start +
            "\nconfirm");
        EXPECT_TRUE(Running(s)) << s.name;
    }
    EXPECT_EQ(item(物品序号::煤炭).出售数量, 0);
    EXPECT_EQ(purchase(1).采购数量, 0);
    EXPECT_EQ(purchase(1).采购出价, 2147483647);
    // A bid that large is never affordable and a price that large never sells: nothing moves.
    item(物品序号::煤炭).数量 = 100;
    // Both orders are running during these hours, so unchanged stock and funds show that neither
    // one traded.
    Run("hours 2");
    EXPECT_EQ(item(物品序号::煤炭).数量, 100);
    EXPECT_EQ(player().获取公司资金(), 2000000);
}

} // namespace
} // namespace qm::test
