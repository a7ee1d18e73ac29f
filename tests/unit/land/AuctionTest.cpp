// Resource-site auctions: lots opening and closing, joining a lot, offers against the rival
// bidders, abandoning, and the questions answered after the lot has changed.
#include "TestGame.h"

#include "core/Random.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"

#include <limits>

namespace qm::test {
namespace {

// Fixture for the auction tests. The random queue is emptied before each test, so a test scripts
// the draws its outcome depends on. Popups() empties its list when read, which is why an
// expectation sees just the messages raised since the last read.
class AuctionTest : public GameTest {
protected:
    void SetUp() override
    {
        NewGame();
        Random::Instance->ClearScript();
        // Level 5 is the lowest level at which the auction panel opens; at level 4 it is refused.
        player().设置公司等级(5);
        // A fixed gold price makes the figures below exact: 3000000 units at 300 are worth
        // 900000000, a fifth of that is 180000000, and the minimum offer 5% above it is 189000000.
        for (物品属性& item : ShengChanData::Instance->物品列表)
            if (item.序号 == 76) item.价格 = 300;   // gold
    }
    TuDiData& land() { return *TuDiData::Instance; }
    TuDiManager& manager() { return *TuDiManager::Instance; }
    const auto& dialogs() { return game().screen().Canvas().Dialogs(); }
    std::string Log() { return GameUIManager::Instance->游戏界面_日志内容显示->text; }
    void ClearLog() { GameUIManager::Instance->设置日志内容(""); }
    // Writes the balance directly, so the monthly figures checked later hold what the purchase
    // itself booked.
    void SetFunds(int64_t v) { player().公司().资金 = v; }
    // A gold lot of 3000000 held by rival 2 at 180000000.
    int GoldLot(int days = 30)
    {
        // The new lot is appended, so back() is the one just added and its number can be returned.
        land().新增资源地竞拍(1, 3000000, 2, 180000000, days);
        return land().资源地竞拍列表.back().序号;
    }
    // The auction panel open and lot `id` joined; then `rounds` rival rounds left.
    void Join(int id, int rounds)
    {
        Run("call TuDiManager.控制资源地竞拍界面显示\nrow TuDiManager.资源地竞拍列表父物体 " + std::to_string(id));
        Random::Instance->ScriptInts({3});
        Run("confirm");
        Popups();
        // Set after the confirm, because joining sets its own round count, which would otherwise
        // decide whether a rival answers an offer.
        manager().临时变量_AI出价回合数 = rounds;
    }
    // Types the amount and presses the bid button. An accepted amount only opens a question;
    // funds, rivals and the standing bid are dealt with when the test runs "confirm".
    void Offer(const std::string& amount) { Run("set TuDiManager.资源地竞拍详情界面_数额输入框 " + amount + "\ncall TuDiManager.资源地竞拍详情界面_出价"); }
};

TEST_F(AuctionTest, ANewGoldLotOpensAtAFifthOfItsValueWithARivalBidder)
{
    ClearLog();
    // Drawn in this order: 0 lets a lot open, 1 is the resource type, 3000000 the amount and 7 the
    // bidding company.
    Random::Instance->ScriptInts({0, 1, 3000000, 7});
    manager().资源地发放逻辑();
    ASSERT_EQ(land().资源地竞拍列表.size(), 1u);
    const 资源地竞拍属性& lot = land().资源地竞拍列表[0];
    EXPECT_EQ(lot.资源类型, 1);
    EXPECT_EQ(lot.资源量, 3000000);
    EXPECT_EQ(lot.出价企业序号, 7);
    EXPECT_EQ(lot.当前出价, 180000000);
    EXPECT_EQ(lot.剩余期限, 30);
    EXPECT_EQ(land().获取资源地竞拍最低出价(lot.序号), 189000000);
    EXPECT_EQ(Log(), "\r\n资源地通知：有新的(<color=blue>金</color>)资源地开放竞拍！");

    // A first draw of 1 instead of 0 opens no lot, so the list keeps its single entry.
    Random::Instance->ScriptInts({1});
    manager().资源地发放逻辑();
    EXPECT_EQ(land().资源地竞拍列表.size(), 1u);
}

TEST_F(AuctionTest, TenOpenLotsTakeNoNewOneAndDrawNothing)
{
    for (int i = 0; i < 10; ++i) GoldLot();
    // The queue doubles as a probe: with ten lots open the two values must still be there
    // afterwards, in order. Any draw made by the call would shift what the reads below return.
    Random::Instance->ScriptInts({0, 55});
    manager().资源地发放逻辑();
    EXPECT_EQ(land().资源地竞拍列表.size(), 10u);
    EXPECT_EQ(Random::Instance->Range(0, 100), 0);
    EXPECT_EQ(Random::Instance->Range(0, 100), 55);
}

TEST_F(AuctionTest, LotsCloseToTheirRivalWhenTheirDaysRunOutAndTheWalkSkipsNone)
{
    // Two lots expiring side by side catch a walk that removes an entry and then steps over its
    // neighbour.
    const int a = GoldLot(1), b = GoldLot(1), c = GoldLot(5);
    ClearLog();
    // The closing price is the standing bid times the drawn factor: 180000000 × 2.0 = 360000000,
    // shown as 3.6亿, and × 2.4 = 432000000, shown as 4.3亿.
    Random::Instance->ScriptFloats({2.0f, 2.4f});
    manager().资源地到期检测逻辑();
    EXPECT_EQ(land().查找资源地竞拍(a), nullptr);
    EXPECT_EQ(land().查找资源地竞拍(b), nullptr);
    ASSERT_NE(land().查找资源地竞拍(c), nullptr);
    EXPECT_EQ(land().查找资源地竞拍(c)->剩余期限, 4);
    const std::string line = "资源地通知：<color=blue>镇易集团</color>以<color=blue>￥";
    EXPECT_EQ(Log(), "\r\n" + line + "3.6亿</color>的价格成功拍下一块(<color=blue>金</color>)资源地！\r\n" + line +
                         "4.3亿</color>的价格成功拍下一块(<color=blue>金</color>)资源地！");
    // A lot won by a rival is dropped, not added to the list of sites.
    EXPECT_TRUE(land().资源地列表.empty());
}

TEST_F(AuctionTest, ThePanelOpensFromLevelFiveAndStopsTheClock)
{
    player().设置公司等级(4);
    Run("call TuDiManager.控制资源地竞拍界面显示");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资源地竞拍需企业等级达到5级！"});
    EXPECT_EQ(Run("shown TuDiManager.资源地竞拍界面"), "0\n");

    player().设置公司等级(5);
    GoldLot();
    // The call is a toggle; it opens the panel here because the refused call above left it hidden.
    Run("call TuDiManager.控制资源地竞拍界面显示");
    EXPECT_EQ(Run("rows TuDiManager.资源地竞拍列表父物体"),
              "1\t1\t金\t3000000\t￥<color=blue>180000000</color>\t<color=blue>30</color>天\n");
    // The whole game state is dumped before and after five seconds of frame time; an equal dump
    // shows that nothing advances while the panel is open.
    const std::string before = Run("dump");
    game().Frame(5.0f);
    EXPECT_EQ(Run("dump"), before);
}

TEST_F(AuctionTest, JoiningShowsTheLotAndSetsTheRivalCeilingAtItsFullValue)
{
    const int lot = GoldLot();
    SetFunds(200000000);
    Join(lot, 3);
    EXPECT_EQ(Run("shown TuDiManager.资源地竞拍详情界面"), "1\n");
    // The ceiling is amount times price, 3000000 × 300, and does not depend on the standing bid of
    // 180000000.
    EXPECT_EQ(manager().临时变量_AI出价上限, 900000000);
    EXPECT_EQ(manager().临时变量_AI出价回合数, 3);
    EXPECT_EQ(Run("text TuDiManager.资源地竞拍详情界面_内容显示"),
              "序号:<color=blue>1</color>\\r\\n资源类型:<color=blue>金</color>\\r\\n资源量:<color=blue>3000000</color>"
              "\\r\\n当前出价企业:<color=blue>镇易集团</color>\\r\\n当前最高出价:<color=blue>￥180000000</color>"
              "\\r\\n我的企业资金:<color=blue>￥200000000</color>\\r\\n竞拍最低出价:<color=blue>189000000</color>\n");
}

TEST_F(AuctionTest, OffersBelowTheMinimumOrNoWholeNumberAreRefused)
{
    const int lot = GoldLot();
    Join(lot, 3);
    // Covers an empty field, one below the minimum, letters, an exponent, a negative, a number too
    // large for 64 bits, and the exact minimum spoilt by a leading space. Each gets the same
    // message and opens no question.
    for (const char* text : {"", "188999999", "abc", "1.5e9", "-5", "99999999999999999999", " 189000000"}) {
        SCOPED_TRACE(text);
        Offer(text);
        EXPECT_EQ(Popups(), std::vector<std::string>{"不可低于最低出价！"});
        EXPECT_TRUE(dialogs().empty());
    }
}

TEST_F(AuctionTest, ARivalTopsAnOfferBelowTheCeilingWhileRoundsLast)
{
    const int lot = GoldLot();
    SetFunds(1000000000);
    Join(lot, 1);
    Offer("200000000");
    EXPECT_EQ(dialogs().back().question, "您确定要出价<color=blue>￥200000000</color>吗？");
    // Company 9 and factor 1.1 settle who tops the offer and by how much. The offer of 200000000
    // is below the ceiling of 900000000 and one round is left, so the rival answers.
    Random::Instance->ScriptInts({9});
    Random::Instance->ScriptFloats({1.1f});
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"其他企业竞争出价！"});
    EXPECT_EQ(land().获取资源地竞拍出价企业(lot), 9);
    // The expected value repeats the single-precision multiplication and truncation, since double
    // arithmetic could give a different last digit.
    EXPECT_EQ(land().获取资源地竞拍出价(lot), static_cast<int64_t>(200000000.0f * 1.1f));
    EXPECT_EQ(manager().临时变量_AI出价回合数, 0);
    EXPECT_EQ(player().获取公司资金(), 1000000000);
    EXPECT_EQ(Run("text TuDiManager.资源地竞拍详情界面_数额输入框"), "\n");

    // No rounds left: any offer not below the minimum wins.
    const int64_t minimum = land().获取资源地竞拍最低出价(lot);
    Offer(std::to_string(minimum));
    ClearLog();
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"竞拍成功！"});
    EXPECT_EQ(player().获取公司资金(), 1000000000 - minimum);
    EXPECT_EQ(player().获取月生产支出(), Decimal(minimum));
    EXPECT_EQ(land().查找资源地竞拍(lot), nullptr);
    ASSERT_EQ(land().资源地列表.size(), 1u);
    EXPECT_EQ(land().资源地列表[0].资源类型, 1);
    EXPECT_EQ(land().资源地列表[0].资源量, 3000000);
    // 16 is the player's own company number.
    EXPECT_EQ(land().资源地列表[0].归属序号, 16);
    EXPECT_FALSE(land().资源地列表[0].状态);
    EXPECT_EQ(Run("shown TuDiManager.资源地竞拍详情界面"), "0\n");
    EXPECT_EQ(Log(), "\r\n资源地通知：<color=blue>abc集团</color>以<color=blue>￥" + player().返回资金简写(minimum) +
                         "</color>的价格成功拍下一块(<color=blue>金</color>)资源地！");
}

TEST_F(AuctionTest, AnOfferAtTheCeilingWinsWhateverTheRoundsAndFundsEqualToItSuffice)
{
    const int lot = GoldLot();
    // Funds, offer and ceiling are all 900000000, so both comparisons are tested at equality: the
    // offer wins with four rounds still left, and the balance ends at 0.
    SetFunds(900000000);
    Join(lot, 4);
    Offer("900000000");
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"竞拍成功！"});
    EXPECT_EQ(player().获取公司资金(), 0);
}

TEST_F(AuctionTest, AnOfferAboveTheFundsIsRefusedAtTheAnswerAndTheFieldEmptied)
{
    const int lot = GoldLot();
    SetFunds(300000000);
    Join(lot, 3);
    Offer("250000000");
    // Drops the balance to one below the offer while the question is open, so the refusal must
    // come from a check made at the answer.
    SetFunds(249999999);
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"资金不足！"});
    EXPECT_EQ(Run("text TuDiManager.资源地竞拍详情界面_数额输入框"), "\n");
    EXPECT_EQ(land().获取资源地竞拍出价(lot), 180000000);
}

TEST_F(AuctionTest, TwoStackedWinningOffersChargeOnceAndAddOneSite)
{
    const int lot = GoldLot();
    SetFunds(2000000000);
    Join(lot, 0);
    // Both questions are open before either is answered. The first answer wins and removes the
    // lot; the second must find it gone and neither charge again nor report a second win.
    Offer("190000000");
    Offer("190000000");
    ASSERT_EQ(dialogs().size(), 2u);
    Run("confirm\nconfirm");
    EXPECT_EQ(player().获取公司资金(), 2000000000 - 190000000);
    EXPECT_EQ(land().资源地列表.size(), 1u);
    EXPECT_EQ(Popups(), std::vector<std::string>{"竞拍成功！"});
}

TEST_F(AuctionTest, AStaleLowOfferCannotWinBelowTheStandingBid)
{
    const int lot = GoldLot();
    SetFunds(2000000000);
    Join(lot, 1);
    Offer("190000000");
    Offer("190000000");
    // 190000000 × 1.3 is about 247000000, which lifts the minimum to roughly 259000000, so the
    // second question's 190000000 has become too low.
    Random::Instance->ScriptFloats({1.3f});
    Run("confirm");   // topped: the standing bid is now about 247000000
    Run("confirm");   // the second, with no rounds left, would win below it
    EXPECT_EQ(Popups(), (std::vector<std::string>{"其他企业竞争出价！", "不可低于最低出价！"}));
    EXPECT_TRUE(land().资源地列表.empty());
    EXPECT_EQ(player().获取公司资金(), 2000000000);
}

TEST_F(AuctionTest, HugeBidsSaturateInsteadOfWrapping)
{
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    // 5% on top of a bid just under the 64-bit maximum would overflow; the minimum offer stops at
    // the maximum instead.
    land().新增资源地竞拍(1, kMax / 2, 2, kMax - 5, 1);
    EXPECT_EQ(land().获取资源地竞拍最低出价(land().资源地竞拍列表.back().序号), kMax);

    land().新增资源地竞拍(1, kMax / 2, 2, 8000000000000000000, 1);
    const int lot = land().资源地竞拍列表.back().序号;
    SetFunds(kMax);
    Join(lot, 3);
    EXPECT_EQ(manager().临时变量_AI出价上限, kMax);
    // Valid because the minimum is 8.4e18, and still under the saturated ceiling, so the rival
    // answers. 8.5e18 × 1.3 is about 1.1e19, past the limit of about 9.2e18, and the new bid is
    // held there.
    Offer("8500000000000000000");
    Random::Instance->ScriptFloats({1.3f});
    Run("confirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"其他企业竞争出价！"});
    EXPECT_EQ(land().获取资源地竞拍出价(lot), kMax);
    Run("call TuDiManager.关闭资源地竞拍详情界面\ncall TuDiManager.控制资源地竞拍界面显示");
    // Both lots had one day left, so this walk closes them, including the ones whose bids stand at
    // or near the maximum.
    manager().资源地到期检测逻辑();
    EXPECT_TRUE(land().资源地竞拍列表.empty());
}

TEST_F(AuctionTest, AbandoningHandsTheLotToARivalAndAGoneLotDoesNothing)
{
    const int lot = GoldLot();
    Join(lot, 3);
    // Pressing abandon twice leaves two questions; the second is answered further down, once the
    // lot is gone.
    Run("call TuDiManager.资源地竞拍详情界面_放弃\ncall TuDiManager.资源地竞拍详情界面_放弃");
    EXPECT_EQ(dialogs().front().question, "您确定要放弃此次竞拍吗？您将无法再次参与此竞拍！");
    ClearLog();
    // Scripts the draws that pick the new holder. The factor of 2.0 turns the bid of 180000000
    // into the logged 3.6亿, and the logged name differs from that of rival 2, who held the bid.
    Random::Instance->ScriptInts({0, 11});
    Random::Instance->ScriptFloats({2.0f});
    Run("confirm");
    EXPECT_EQ(Log(), "\r\n资源地通知：<color=blue>福伦集团</color>以<color=blue>￥3.6亿</color>的价格成功拍下一块("
                     "<color=blue>金</color>)资源地！");
    EXPECT_EQ(Popups(), std::vector<std::string>{"您放弃了此次竞拍！"});
    EXPECT_EQ(land().查找资源地竞拍(lot), nullptr);
    EXPECT_EQ(Run("shown TuDiManager.资源地竞拍详情界面"), "0\n");

    ClearLog();
    Run("confirm");
    EXPECT_EQ(Log(), "");
    EXPECT_TRUE(Popups().empty());
}

TEST_F(AuctionTest, ClosingTheAuctionPanelClosesTheLotDetailAndTheClockRunsAgain)
{
    const int lot = GoldLot();
    Join(lot, 3);
    // The same toggle that opened the panel now closes it, and must take the lot detail with it,
    // as a detail left showing would outlive its list.
    Run("call TuDiManager.控制资源地竞拍界面显示");
    EXPECT_EQ(Run("shown TuDiManager.资源地竞拍界面\nshown TuDiManager.资源地竞拍详情界面"), "0\n0\n");
    const int hour = date().时;
    Run("hours 1");
    EXPECT_EQ(date().时, hour + 1);
}

} // namespace
} // namespace qm::test
