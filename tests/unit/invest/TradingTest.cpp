// Trading stocks and funds through their screens: the account, purchases and sales at
// average cost, and the questions that act on what they named.
#include "TestGame.h"

#include "invest/GuShiData.h"
#include "invest/GuShiManager.h"
#include "invest/JiJinData.h"
#include "invest/JiJinManager.h"
#include "save/SaveJson.h"

#include <sstream>

namespace qm::test {
namespace {

// Buttons, fields and rows are worked through script commands given to Run, while prices, holdings
// and cooldowns are written straight into the live records. A test can therefore set up any state
// first and let the screens act on it.
class TradingTest : public GameTest {
protected:
    GuShiData& stocks() { return *GuShiData::Instance; }
    JiJinData& funds() { return *JiJinData::Instance; }
    // The lookup is repeated on each call and its result dereferenced unchecked, so the id must
    // exist in the list at that moment.
    股市属性& stock(int id) { return *stocks().查找股市(id); }
    基金属性& fund(int id) { return *funds().查找基金(id); }
    void SetFunds(int64_t v) { player().公司().资金 = v; }
    // Gives the text of the newest open question, or an empty string when none is open, so
    // comparing with "" asserts that nothing was asked.
    std::string Question()
    {
        const auto& d = game().screen().Canvas().Dialogs();
        return d.empty() ? "" : d.back().question;
    }

    // A new game with both accounts open and stock `id`'s detail shown at `price`.
    void OpenStock(int id, double price)
    {
        NewGame();
        player().设置公司股市开户状态(true);
        player().设置公司基金开户状态(true);
        // The price is written before the screen opens, so the detail is drawn with it. A price
        // changed later needs a trade or a refresh before the text follows.
        stock(id).价格 = price;
        Run("call GuShiManager.控制股市界面显示\nrow GuShiManager.股市列表父物体 " + std::to_string(id));
    }
    void OpenFund(int id, double value)
    {
        NewGame();
        player().设置公司基金开户状态(true);
        fund(id).净值 = value;
        Run("call JiJinManager.控制基金界面显示\nrow JiJinManager.基金列表父物体 " + std::to_string(id));
    }
    // Types the quantity, presses the button and confirms the question if one opened.
    std::string Trade(const std::string& button, int quantity)
    {
        // A trade refused at the button opens no question, so its popup is returned directly; an
        // empty result means the press was ignored without a word. Call it with no question open,
        // or the confirm would run even after a refusal.
        Run("set GuShiManager.股市详情界面_股票输入框 " + std::to_string(quantity) + "\ncall GuShiManager." + button);
        if (!Question().empty()) Run("confirm");
        return Run("popups");
    }
    std::string BuyStock(int quantity) { return Trade("股市详情_购买", quantity); }
    std::string SellStock(int quantity) { return Trade("股市详情_抛售", quantity); }
    // The cells of a list row.
    std::vector<std::string> Cells(const std::string& list, int id)
    {
        // Each row is printed as one line of cells separated by tabs, the id first. If no row
        // matches, the result is empty, and the callers' at(4) then throws instead of reading past
        // the end.
        std::istringstream rows(Run("rows " + list));
        for (std::string line; std::getline(rows, line);) {
            std::vector<std::string> cells;
            std::istringstream in(line);
            for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
            if (!cells.empty() && cells[0] == std::to_string(id)) return cells;
        }
        return {};
    }
    // Indexing by id - 1 relies on the list being stored in id order starting at 1. The result is
    // text, so field order and the exact spelling of decimals are compared too.
    std::string Json(int id) { return OrderedJson::parse(Run("dump"))["股市列表"][id - 1].dump(); }
};

TEST_F(TradingTest, PurchasesAndSalesKeepTheExactBasisAndTheAverageCost)
{
    OpenStock(1, 50.65);
    SetFunds(100000);
    EXPECT_EQ(BuyStock(100), "买入完成！\n");
    EXPECT_EQ(player().获取公司资金(), 100000 - 5065);
    EXPECT_EQ(stock(1).总成本.ToString(), "5065");
    EXPECT_EQ(stock(1).持仓均价.ToString(), "50.65");
    EXPECT_EQ(stock(1).冷却天数, 7);
    EXPECT_EQ(player().获取月投资支出(), Decimal(5065));

    stock(1).价格 = 52.00;
    // Lowered from 7 to 3 so that the reset by the next purchase can be seen.
    stock(1).冷却天数 = 3;
    EXPECT_EQ(BuyStock(100), "买入完成！\n");
    EXPECT_EQ(stock(1).冷却天数, 7);   // every purchase restarts the seven days
    // 5065 + 100 × 52 = 10265, and 10265 / 200 shares = 51.325.
    EXPECT_EQ(stock(1).总成本.ToString(), "10265");
    EXPECT_EQ(stock(1).持仓均价.ToString(), "51.325");
    Run("call GuShiManager.控制股市详情界面显示");
    // The list rounds for display while the record keeps 51.325. Rounding halves up would show
    // 51.33 here.
    EXPECT_EQ(Cells("GuShiManager.股市列表父物体", 1).at(4), "51.32");   // half to even
    Run("row GuShiManager.股市列表父物体 1");

    // A partial sale takes the average cost out of the basis, at the scale it has.
    stock(1).冷却天数 = 0;
    stock(1).价格 = 50.65;
    const int64_t before = player().获取公司资金();
    // Both steps truncate: 50 × 50.65 = 2532.5 becomes 2532, and 3% of that, 75.96, becomes 75.
    EXPECT_EQ(SellStock(50), "抛售完成！资金+2457\n");   // 2532 gross, 75 fee
    EXPECT_EQ(player().获取公司资金(), before + 2457);
    // The 50 sold shares take 50 × 51.325 = 2566.250 out of 10265, leaving 7698.750; the average
    // is unchanged. The last price and the change rate come from the new game, so they are read
    // from the record instead of being written out.
    EXPECT_EQ(Json(1),
              R"({"序号":1,"名称":"东初集团","价格":50.65,"上次价格":)" +
                  OrderedJson(stock(1).上次价格).dump() +
                  R"(,"跌涨率":)" + OrderedJson(stock(1).跌涨率).dump() +
                  R"(,"持仓均价":"51.325","持仓数":150,"冷却天数":0,"总成本":"7698.750"})");
    // The basis keeps its text through a save and a load.
    Run("save 2\nload 2\nconfirm\npopups");
    EXPECT_EQ(stocks().获取股市总成本(1).ToString(), "7698.750");

    stock(1).冷却天数 = 0;
    Run("call GuShiManager.控制股市界面显示\nrow GuShiManager.股市列表父物体 1");
    // 150 × 50.65 = 7597.5 becomes 7597, and the 3% fee, 227.91, becomes 227. Selling the last
    // share must also bring basis and average back to a plain "0", without trailing decimals.
    EXPECT_EQ(SellStock(150), "抛售完成！资金+7370\n");   // 7597 gross, 227 fee
    EXPECT_EQ(stock(1).持仓数, 0);
    EXPECT_EQ(stock(1).总成本.ToString(), "0");
    EXPECT_EQ(stock(1).持仓均价.ToString(), "0");
}

TEST_F(TradingTest, TheCostIsTruncatedWhileTheBasisKeepsTheExactProduct)
{
    OpenStock(2, 33.33);
    SetFunds(10000);
    // 150 × 33.33 = 4999.5: the company pays 4999, but the half yuan stays in the basis and so in
    // later averages.
    EXPECT_EQ(BuyStock(150), "买入完成！\n");
    EXPECT_EQ(player().获取公司资金(), 10000 - 4999);
    EXPECT_EQ(stock(2).总成本.ToString(), "4999.5");
}

TEST_F(TradingTest, ButtonsAndConfirmationsRefuseWithTheirTexts)
{
    OpenStock(1, 50.65);
    struct Case {
        const char* script;
        const char* popups;
    };
    // Empty or too small quantities get a text, while input that is no int is ignored silently:
    // letters, a fraction, or 2147483648, one above the largest int. 2000000001 still fits an int
    // and reaches the cap check, which answers before the funds are looked at.
    const Case cases[] = {
        {"set GuShiManager.股市详情界面_股票输入框 \ncall GuShiManager.股市详情_购买", "最低买入100股！\n"},
        {"set GuShiManager.股市详情界面_股票输入框 99\ncall GuShiManager.股市详情_购买", "最低买入100股！\n"},
        {"set GuShiManager.股市详情界面_股票输入框 abc\ncall GuShiManager.股市详情_购买", ""},
        {"set GuShiManager.股市详情界面_股票输入框 2147483648\ncall GuShiManager.股市详情_购买", ""},
        {"set GuShiManager.股市详情界面_股票输入框 2000000001\ncall GuShiManager.股市详情_购买", "最多持有20亿股！\n"},
        {"set GuShiManager.股市详情界面_股票输入框 0\ncall GuShiManager.股市详情_抛售", "请输入股数！\n"},
        {"set GuShiManager.股市详情界面_股票输入框 \ncall GuShiManager.股市详情_抛售", "请输入股数！\n"},
        {"set GuShiManager.股市详情界面_股票输入框 1.5\ncall GuShiManager.股市详情_抛售", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Run(std::string(c.script) + "\npopups"), c.popups) << c.script;
        EXPECT_EQ(Question(), "") << c.script;
    }

    // Funds, the cooldown and the holding refuse at the button (and again at the answer).
    SetFunds(5065);
    // 100 shares at 50.65 cost exactly 5065, so funds equal to the cost suffice and leave 0 for
    // the next refusal.
    EXPECT_EQ(BuyStock(100), "买入完成！\n");
    EXPECT_EQ(player().获取公司资金(), 0);
    EXPECT_EQ(BuyStock(100), "资金不足！\n");
    EXPECT_EQ(SellStock(100), "还有7天可抛售！\n");
    stock(1).冷却天数 = 0;
    // With the cooldown cleared, one share more than the 100 held is what the sale is refused for.
    EXPECT_EQ(SellStock(101), "持仓数不足！\n");
    EXPECT_EQ(stock(1).持仓数, 100);
}

TEST_F(TradingTest, TheQuestionsNameThePriceAndTheQuantity)
{
    OpenStock(1, 50.65);
    Run("set GuShiManager.股市详情界面_股票输入框 100\ncall GuShiManager.股市详情_购买");
    EXPECT_EQ(Question(), "您确定要以<color=blue>￥5065</color>的价格买入<color=blue>100</color>股吗？\r\n(请以实际交易时的股价为准)");
    // Writing the holding directly avoids the seven days a purchase would impose. The field still
    // holds 100 after the cancel, and the sale offers 5065 less the truncated fee of 151 (3% is
    // 151.95), which is 4914.
    stock(1).持仓数 = 100;
    Run("cancel\ncall GuShiManager.股市详情_抛售");
    EXPECT_EQ(Question(), "您确定要以<color=blue>￥4914</color>的价格(已扣除手续费3%)卖出<color=blue>100</color>股吗？\r\n"
                          "(请以实际交易时的股价为准)");
}

TEST_F(TradingTest, APriceADamagedSaveLeftAtZeroOrBelowTradesNothing)
{
    OpenStock(1, 50);
    SetFunds(100000);
    stock(1).持仓数 = 100;
    // Funds and holding would allow both trades, so the price alone stops them. A purchase at -10
    // would otherwise add money, and NaN compares false with everything, so a plain "at or below
    // zero" test does not catch it.
    for (double price : {0.0, -10.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        stock(1).价格 = price;
        EXPECT_EQ(BuyStock(100), "") << price;
        EXPECT_EQ(SellStock(100), "") << price;
        EXPECT_EQ(Question(), "") << price;
    }
    EXPECT_EQ(player().获取公司资金(), 100000);
    EXPECT_EQ(stock(1).持仓数, 100);
}

TEST_F(TradingTest, TheHoldingCapIsTwoBillionSharesComparedIn64Bits)
{
    OpenStock(1, 1);
    SetFunds(1000000000000);
    stock(1).持仓数 = 1999999900;
    // 1999999900 + 101 is one share over the cap and 100 more reaches it exactly. A price of 1 and
    // ample funds keep money out of the result. Holding and quantity may each be near two billion,
    // and such a sum does not fit in 32 bits.
    EXPECT_EQ(BuyStock(101), "最多持有20亿股！\n");
    EXPECT_EQ(BuyStock(100), "买入完成！\n");
    EXPECT_EQ(stock(1).持仓数, 2000000000);
    EXPECT_EQ(BuyStock(100), "最多持有20亿股！\n");
    EXPECT_EQ(stock(1).持仓数, 2000000000);
}

// A question acts on the stock and the quantity it named; what the player types under it
// changes nothing, and the checks run again at the answer with the price of that moment.
TEST_F(TradingTest, AQuestionTradesWhatItNamedAfterCheckingAgain)
{
    OpenStock(1, 50);
    SetFunds(100000000);
    Run("set GuShiManager.股市详情界面_股票输入框 100\ncall GuShiManager.股市详情_购买\n"
        "set GuShiManager.股市详情界面_股票输入框 -5000");
    stock(1).价格 = 60;   // a midnight passed under the question: the trade's price applies
    EXPECT_EQ(Run("confirm\npopups"), "买入完成！\n");
    EXPECT_EQ(stock(1).持仓数, 100);
    // The question was asked at 50, but 100 × 60 is paid. The -5000 typed afterwards plays no
    // part.
    EXPECT_EQ(player().获取公司资金(), 100000000 - 6000);

    // A sale whose field was edited to a larger quantity sells what the question named.
    stock(1).冷却天数 = 0;
    Run("set GuShiManager.股市详情界面_股票输入框 100\ncall GuShiManager.股市详情_抛售\n"
        "set GuShiManager.股市详情界面_股票输入框 2147483647");
    // 100 × 60 = 6000, less 180 for the fee.
    EXPECT_EQ(Run("confirm\npopups"), "抛售完成！资金+5820\n");
    EXPECT_EQ(stock(1).持仓数, 0);

    // Two stacked purchases: each checks the cap against the holding of its own moment.
    stock(1).持仓数 = 1999999850;
    // Both questions pass at the button, since 1999999850 + 100 is under the cap. The first answer
    // raises the holding to 1999999950, so the second would reach 2000000050 and is refused.
    Run("set GuShiManager.股市详情界面_股票输入框 100\ncall GuShiManager.股市详情_购买\ncall GuShiManager.股市详情_购买");
    EXPECT_EQ(Run("confirm\nconfirm\npopups"), "买入完成！\n最多持有20亿股！\n");
    EXPECT_EQ(stock(1).持仓数, 1999999950);

    // Two stacked sales of the whole holding sell it once.
    stock(1).持仓数 = 100;
    stock(1).冷却天数 = 0;
    Run("set GuShiManager.股市详情界面_股票输入框 100\ncall GuShiManager.股市详情_抛售\ncall GuShiManager.股市详情_抛售");
    EXPECT_EQ(Run("confirm\nconfirm\npopups"), "抛售完成！资金+5820\n持仓数不足！\n");
    EXPECT_EQ(stock(1).持仓数, 0);

    // A question whose stock no longer resolves does nothing at all.
    Run("set GuShiManager.股市详情界面_股票输入框 100\ncall GuShiManager.股市详情_购买");
    // The first element is stock 1. From here on stock(1) must not be called, because the fixture
    // dereferences the lookup.
    stocks().股市列表.erase(stocks().股市列表.begin());
    const int64_t funds = player().获取公司资金();
    EXPECT_EQ(Run("confirm\npopups"), "");
    EXPECT_EQ(player().获取公司资金(), funds);
}

TEST_F(TradingTest, TheAccountStandsOverTheListAndNoTradeHappensWithoutIt)
{
    NewGame();
    SetFunds(1000000);
    Run("call GuShiManager.控制股市界面显示");
    EXPECT_EQ(Run("shown GuShiManager.股市开户界面"), "1\n");
    // The rows and the field still work beneath the account panel, so the trade buttons have to
    // check for the account themselves.
    Run("row GuShiManager.股市列表父物体 1\nset GuShiManager.股市详情界面_股票输入框 100");
    EXPECT_EQ(Run("call GuShiManager.股市详情_购买\ncall GuShiManager.股市详情_抛售\npopups"), "请先开户！\n请先开户！\n");
    EXPECT_EQ(Question(), "");
    Run("call GuShiManager.控制股市详情界面显示");

    // Two stacked account questions charge once; exactly 1,000,000 is enough.
    Run("call GuShiManager.股市开户_开户\ncall GuShiManager.股市开户_开户");
    EXPECT_EQ(Question(), "您确定要花费资金<color=blue>￥100万</color>开户吗？");
    // The first answer takes the whole 1,000,000. The second finds the account open and is refused
    // for that, before the empty funds matter.
    EXPECT_EQ(Run("confirm\nconfirm\npopups"), "开户成功！资金-￥100万！\n无需重复开户！\n");
    EXPECT_EQ(player().获取公司资金(), 0);
    EXPECT_EQ(Run("shown GuShiManager.股市开户界面"), "0\n");
    // Hidden and shown again: with the account open, the list comes up without the account panel.
    Run("call GuShiManager.控制股市界面显示\ncall GuShiManager.控制股市界面显示");
    EXPECT_EQ(Run("shown GuShiManager.股市开户界面"), "0\n");

    // The fund account is separate.
    SetFunds(999999);
    Run("call JiJinManager.控制基金界面显示");
    EXPECT_EQ(Run("shown JiJinManager.基金开户界面"), "1\n");
    // Having a stock account does not open the fund screen, and 999,999 is too little for the fund
    // account, so no question follows.
    EXPECT_EQ(Run("call JiJinManager.基金开户_开户\npopups"), "资金不足！\n");   // at the button
    EXPECT_EQ(Question(), "");
    EXPECT_FALSE(player().获取公司基金开户状态());
}

TEST_F(TradingTest, TheDetailShowsTheEstimatedProfitAfterTheFee)
{
    OpenStock(1, 50.65);
    // The text command prints line breaks as the characters \r\n, which keeps the panel on one
    // line. The rate is red when the price is at or above the last one and green below it; with no
    // shares held, the profit is a plain 0.
    EXPECT_EQ(Run("text GuShiManager.股市详情界面_内容显示"),
              "企业名称\\r\\n<color=blue>东初集团</color>\\r\\n股价\\r\\n<color=blue>￥50.65</color>\\r\\n跌涨率\\r\\n"
              "<color=blue>" + std::string(stock(1).价格 >= stock(1).上次价格 ? "<color=red>" : "<color=green>") +
                  OrderedJson(stock(1).跌涨率).dump() + "%</color></color>\\r\\n持仓均价\\r\\n<color=blue>￥0</color>"
                  "\\r\\n持仓数\\r\\n<color=blue>0</color>\\r\\n预估收益(已扣除手续费3%)\\r\\n<color=blue>￥0</color>\n");
    SetFunds(100000);
    BuyStock(1000);
    // 50650 − 50650 − 1519: a loss after the fee.
    EXPECT_NE(Run("text GuShiManager.股市详情界面_内容显示").find("<color=green>￥-1519</color>"), std::string::npos);
    stock(1).价格 = 60;
    // A trade redraws the detail by itself, but a price written into the record does not, hence
    // the explicit refresh.
    Run("call GuShiManager.刷新股市详情界面UI显示");
    // 60000 − 50650 − 1800.
    EXPECT_NE(Run("text GuShiManager.股市详情界面_内容显示").find("<color=red>￥7550</color>"), std::string::npos);
}

TEST_F(TradingTest, FundsTradeLikeStocksWithTheirOwnTextsAndAFiveDayCooldown)
{
    OpenFund(1, 50.01);
    SetFunds(100000);
    EXPECT_EQ(Run("rows JiJinManager.基金列表父物体").substr(0, 2), "1\t");
    Run("set JiJinManager.基金详情界面_基金输入框 99\ncall JiJinManager.基金详情_购买");
    EXPECT_EQ(Run("popups"), "最低买入100！\n");
    Run("set JiJinManager.基金详情界面_基金输入框 100\ncall JiJinManager.基金详情_购买");
    EXPECT_EQ(Question(), "您确定要以<color=blue>￥5001</color>的价格买入此基金*<color=blue>100</color>吗？\r\n(请以实际交易为准)");
    EXPECT_EQ(Run("confirm\npopups"), "买入完成！\n");
    EXPECT_EQ(fund(1).冷却天数, 5);
    EXPECT_EQ(Run("call JiJinManager.基金详情_抛售\npopups"), "还有5天可卖出！\n");   // at the button
    EXPECT_EQ(Question(), "");
    Run("set JiJinManager.基金详情界面_基金输入框 0\ncall JiJinManager.基金详情_抛售");
    // The quantity is checked before the cooldown: five days are still left, yet the zero is what
    // gets reported.
    EXPECT_EQ(Run("popups"), "请输入基金数！\n");

    // 50 units at 50.01 with the value at 50.02: the gain 0.5 rounds away from zero.
    fund(1).持仓数 = 50;
    fund(1).总成本 = Decimal::FromDouble(2500.5);
    fund(1).持仓均价 = *Decimal::Parse("50.01");
    fund(1).净值 = 50.02;
    Run("call JiJinManager.控制基金详情界面显示");
    const std::vector<std::string> row = Cells("JiJinManager.基金列表父物体", 1);
    // The cells are indexed below, so a row of another size must stop the test here.
    ASSERT_EQ(row.size(), 6u);
    EXPECT_EQ(row[1], "航空指数");
    EXPECT_EQ(row[2], "50.02");
    EXPECT_EQ(row[4], "<color=red>1</color>");
    EXPECT_EQ(row[5], "50");
    fund(1).冷却天数 = 0;
    Run("row JiJinManager.基金列表父物体 1\nset JiJinManager.基金详情界面_基金输入框 50\ncall JiJinManager.基金详情_抛售");
    // 50 × 50.02 = 2501, less the truncated fee of 75 (3% is 75.03).
    EXPECT_EQ(Question(), "您确定要以<color=blue>￥2426</color>的价格(已扣除手续费3%)卖出基金*<color=blue>50</color>吗？\r\n(请以实际交易为准)");
    EXPECT_EQ(Run("confirm\npopups"), "卖出完成！资金+2426\n");
    Run("call JiJinManager.控制基金详情界面显示");
    // With no units left the cell is a bare 0 without colour tags, unlike a held fund whose gain
    // rounds to zero.
    EXPECT_EQ(Cells("JiJinManager.基金列表父物体", 1).at(4), "0");
    Run("row JiJinManager.基金列表父物体 1");
    EXPECT_NE(Run("text JiJinManager.基金详情界面_内容显示").find("预估收益(已扣除手续费3%)\\r\\n<color=blue>￥0</color>"),
              std::string::npos);
}

TEST_F(TradingTest, TheFundGainRoundsHalfAwayFromZeroAndIsBlueAtZero)
{
    NewGame();
    struct Case {
        const char* average;
        double value;
        int units;
        const char* cell;
    };
    const Case cases[] = {
        {"50.01", 50.02, 50, "<color=red>1</color>"},     // +0.5
        {"50.02", 50.01, 50, "<color=green>-1</color>"},  // -0.5
        {"50.02", 50.01, 40, "<color=blue>0</color>"},    // -0.4
        {"50.00", 50.00, 10, "<color=blue>0</color>"},
        {"10", 12.5, 3, "<color=red>8</color>"},          // 7.5
    };
    for (const Case& c : cases) {
        fund(1).持仓数 = c.units;
        fund(1).持仓均价 = *Decimal::Parse(c.average);
        fund(1).净值 = c.value;
        Run("call JiJinManager.控制基金界面显示");
        // The colour follows the rounded gain, not the raw one: 40 × -0.01 = -0.4 rounds to 0 and
        // is blue, while 50 × -0.01 = -0.5 rounds to -1 and is green.
        EXPECT_EQ(Cells("JiJinManager.基金列表父物体", 1).at(4), c.cell) << c.average << " " << c.value;
        // Closes the list, so that the next pass opens it anew and builds its rows from the
        // changed record.
        Run("call JiJinManager.控制基金界面显示");
    }
}

TEST_F(TradingTest, NetWorthCountsSharesAndUnitsAtTheirPrices)
{
    NewGame();
    const int64_t base = player().获取公司净资产();
    stock(1).价格 = 33.33;
    stock(1).持仓数 = 150;   // 4999.5 → 4999
    fund(2).净值 = 10.01;
    fund(2).持仓数 = 100;    // 1001
    EXPECT_EQ(player().获取公司净资产(), base + 4999 + 1001);
    // Any double a save may hold stays defined.
    stock(3).价格 = std::numeric_limits<double>::quiet_NaN();
    stock(3).持仓数 = 100;
    fund(3).净值 = 1e300;
    fund(3).持仓数 = 100;
    // 1e300 × 100 is far beyond int64_t, and converting such a double or a NaN to an integer is
    // undefined in C++. The total has to stop at the maximum and must not wrap when the other
    // assets are added.
    EXPECT_EQ(player().获取公司净资产(), std::numeric_limits<int64_t>::max());
}

} // namespace
} // namespace qm::test
