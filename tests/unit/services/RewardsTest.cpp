#include "TestGame.h"

#include "company/PlayerManager.h"
#include "services/RewardManager.h"

namespace qm::test {
namespace {

class RewardsTest : public GameTest {
protected:
    RewardsTest() { NewGame(); }
    int64_t Funds() { return player().获取公司资金(); }
    bool PushShown() { return PlayerManager::Instance->礼包推送界面->Shown(); }
    // The 2nd of the month at hour 0 is the next turn.
    void BeforeTheSecond(int month = 1) { date() = {1990, month, 1, 23}; }
};

TEST_F(RewardsTest, GiftCodesAreComparedExactlyAndPayOncePerGame)
{
    Run("call PlayerManager.控制礼包兑换界面显示");
    const struct {
        const char* typed;
        const char* popup;
        int64_t paid;
    } cases[] = {
        {"", "请输入礼包码！", 0},
        {"kelpfox", "兑换成功！资金+30万", 300000},
        {"kelpfox", "礼包码1已经激活过了！", 0},
        {"KELPFOX", "礼包码错误！", 0},
        {"kelpfox ", "礼包码错误！", 0},
        {" qbzr318", "礼包码错误！", 0},
        {"hnvm5713", "兑换成功！资金+30万", 300000},
        {"hnvm5713", "礼包码3已经激活过了！", 0},
        {"qbzr318", "兑换成功！资金+30万", 300000},
        {"qbzr318", "礼包码2已经激活过了！", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const int64_t before = Funds();
        Run(std::string("set PlayerManager.礼包兑换界面_礼包码输入框 ") + c.typed + "\ncall PlayerManager.游戏礼包_确定激活");
        EXPECT_EQ(Popups(), std::vector<std::string>{c.popup});
        EXPECT_EQ(Funds() - before, c.paid);
    }
    EXPECT_EQ(Run("shown PlayerManager.礼包兑换界面"), "1\n");   // the panel stays open
    EXPECT_EQ(player().获取月其他收入(), Decimal(900000));
    EXPECT_EQ(Run("sounds"), "\n");
}

TEST_F(RewardsTest, TheGiftCodePanelOpensByItselfSixHoursIntoANewGameOnly)
{
    Run("hours 5");
    EXPECT_EQ(Run("shown PlayerManager.礼包兑换界面"), "0\n");
    Run("hours 1");
    EXPECT_EQ(Run("shown PlayerManager.礼包兑换界面"), "1\n");
    Run("call PlayerManager.控制礼包兑换界面显示\nhours 1\nsave 1");
    Run("hours 30");
    EXPECT_EQ(Run("shown PlayerManager.礼包兑换界面"), "0\n");

    // A game loaded at 1990-01-01 07:00 never sees it.
    Run("load 1\nconfirm\nhours 30");
    EXPECT_EQ(Run("shown PlayerManager.礼包兑换界面"), "0\n");
}

TEST_F(RewardsTest, TheStartUpGiftIsOfferedOnTheSecondAndPaysWhenWatched)
{
    BeforeTheSecond();
    Run("hours 1");
    EXPECT_TRUE(PushShown());
    EXPECT_EQ(RewardManager::Instance->推送次数, 23);
    EXPECT_EQ(Run("sounds"), "\n");

    const int64_t before = Funds();
    Run("call PlayerManager.游戏礼包推送_领取");
    EXPECT_EQ(Run("dialogs"), "您确定要观看广告领取创业礼包吗？\n");
    Run("confirm");
    EXPECT_FALSE(PushShown());
    EXPECT_EQ(Run("ads"), "rewarded\n");
    Run("ad reward");
    const int64_t r = Funds() - before;
    EXPECT_GE(r, 400000);
    EXPECT_LE(r, 700000);
    EXPECT_EQ(Popups(), std::vector<std::string>{"您领取了创业礼包！资金+" + std::to_string(r)});
    EXPECT_NE(GameUIManager::Instance->游戏界面_日志内容显示->text.find("系统通知：您领取了<color=blue>￥" +
                                                                      std::to_string(r) + "</color>！"),
              std::string::npos);
}

// Two claims, or a claim and a give-up, answered one after the other (the newest question
// first): only the first answer acts.
TEST_F(RewardsTest, StackedAnswersToOneOfferActOnce)
{
    const struct {
        const char* what;
        const char* asked;      // asked first, answered second
        const char* answered;   // asked second, answered first
        const char* ads;
        int paid;
    } cases[] = {
        {"two claims", "领取", "领取", "rewarded\nrewarded earned\n", 1},
        {"a give-up answered before a claim", "领取", "放弃", "", 0},
        {"a claim answered before a give-up", "放弃", "领取", "rewarded\nrewarded earned\n", 1},
    };
    int month = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BeforeTheSecond(month++);
        Run("hours 1");
        ASSERT_TRUE(PushShown());
        Run(std::string("call PlayerManager.游戏礼包推送_") + c.asked + "\ncall PlayerManager.游戏礼包推送_" + c.answered +
            "\nconfirm\nconfirm");
        const int64_t before = Funds();
        if (driver().ads().HasPending()) Run("ad reward");
        EXPECT_EQ(Run("ads"), c.ads);
        EXPECT_EQ(Funds() > before ? 1 : 0, c.paid);
        EXPECT_FALSE(driver().ads().HasPending());
        EXPECT_FALSE(PushShown());
        Popups();
    }
}

TEST_F(RewardsTest, GivingUpOrAbandoningTheAdvertisementPaysNothing)
{
    BeforeTheSecond();
    Run("hours 1\ncall PlayerManager.游戏礼包推送_放弃\nconfirm");
    EXPECT_EQ(Popups(), std::vector<std::string>{"您放弃了创业礼包！"});
    EXPECT_FALSE(PushShown());

    BeforeTheSecond(2);
    const int64_t before = Funds();
    Run("hours 1\ncall PlayerManager.游戏礼包推送_领取\nconfirm\nad close");
    EXPECT_EQ(Funds(), before);
    EXPECT_FALSE(PushShown());   // the offer was taken up: it does not come back this month
}

TEST_F(RewardsTest, OffersComeOnTheSecondOfTheFirstTwentyFourMonthsOnly)
{
    // Left open, the next month's offer closes the panel (and uses up an offer).
    BeforeTheSecond();
    Run("hours 1");
    BeforeTheSecond(2);
    Run("hours 1");
    EXPECT_FALSE(PushShown());
    EXPECT_EQ(RewardManager::Instance->推送次数, 22);

    RewardManager::Instance->推送次数 = 0;
    BeforeTheSecond(3);
    Run("hours 1");
    EXPECT_FALSE(PushShown());
    EXPECT_EQ(RewardManager::Instance->推送次数, 0);

    // The count travels with the save.
    RewardManager::Instance->推送次数 = 5;
    Run("save 1");
    RewardManager::Instance->推送次数 = 9;
    Run("load 1\nconfirm");
    EXPECT_EQ(RewardManager::Instance->推送次数, 5);
}

TEST_F(RewardsTest, TheMonthlyGiftIsGrantedOnceAMonthWhenTheAdvertisementPays)
{
    Run("call PlayerManager.游戏主界面_领取广告奖励");
    EXPECT_EQ(Run("dialogs"), "您确定要观看广告领取每月资金礼包吗？\n");
    Run("confirm\nad close");   // abandoned: still available
    EXPECT_EQ(player().获取每月广告剩余次数(), 1);

    const int64_t before = Funds();
    Run("call PlayerManager.游戏主界面_领取广告奖励\nconfirm\nad ready 0\nads");
    Run("ad reward");
    const int64_t r = Funds() - before;
    EXPECT_GE(r, 300000);
    EXPECT_LE(r, 400000);
    EXPECT_EQ(player().获取每月广告剩余次数(), 0);
    EXPECT_EQ(Popups(), std::vector<std::string>{"领取完成！资金+" + std::to_string(r)});

    Run("call PlayerManager.游戏主界面_领取广告奖励");
    EXPECT_EQ(Popups(), std::vector<std::string>{"本月已领取，请下月再来！"});
    EXPECT_EQ(Run("dialogs"), "");

    // Day 1 of the next month makes it available again; other days leave it.
    date() = {1990, 1, 30, 23};
    Run("hours 1");
    EXPECT_EQ(player().获取每月广告剩余次数(), 0);
    date() = {1990, 1, 31, 23};
    Run("hours 1");
    EXPECT_EQ(player().获取每月广告剩余次数(), 1);
}

// Stacked questions, and a question answered after the gift was granted, grant one gift.
TEST_F(RewardsTest, StackedMonthlyQuestionsGrantOneGift)
{
    Run("call PlayerManager.游戏主界面_领取广告奖励\ncall PlayerManager.游戏主界面_领取广告奖励\nconfirm");
    const int64_t before = Funds();
    Run("ad reward\nconfirm");
    EXPECT_EQ(Popups().back(), "本月已领取，请下月再来！");
    EXPECT_FALSE(driver().ads().HasPending());
    EXPECT_EQ(Run("ads"), "rewarded\nrewarded earned\n");

    // Two questions confirmed before any advertisement pays: the second request replaces the
    // first, and the count is checked again when the reward arrives.
    player().设置每月广告剩余次数(1);
    Run("call PlayerManager.游戏主界面_领取广告奖励\ncall PlayerManager.游戏主界面_领取广告奖励\nconfirm\nconfirm");
    const int64_t mid = Funds();
    Run("ad reward");
    EXPECT_GT(Funds(), mid);
    RewardManager::Instance->SendReward();   // a late second report pays nothing more
    EXPECT_EQ(player().获取每月广告剩余次数(), 0);
    const int64_t after = Funds();
    RewardManager::Instance->SendReward();
    EXPECT_EQ(Funds(), after);
    EXPECT_GT(mid, before);
}

// A gift asked for in one game is not paid into the game that replaces it.
TEST_F(RewardsTest, ALoadOrANewGameDropsTheGiftItsAdvertisementWasFor)
{
    Run("save 1\ncall PlayerManager.游戏主界面_领取广告奖励\nconfirm\nload 1\nconfirm");
    const int64_t before = Funds();
    Run("ad reward");
    EXPECT_EQ(Funds(), before);
    EXPECT_EQ(player().获取每月广告剩余次数(), 1);
}

TEST_F(RewardsTest, RequestsGoToTheFallbackNetworkWhenTheMediationHasNoVideo)
{
    int granted = 0;
    RewardManager::Instance->注册奖励效果(77, [&] { ++granted; });
    const struct {
        bool ready;
        const char* answer;
        const char* events;
        int granted;
    } cases[] = {
        {true, "fail", "rewarded\nrewarded failed\n", 0},
        {true, "close", "rewarded\nrewarded closed\n", 0},
        {true, "reward", "rewarded\nrewarded earned\n", 1},
        {false, "close", "fallback rewarded\nrewarded closed\n", 1},
        {false, "fail", "fallback rewarded\nrewarded failed\n", 1},
        {false, "reward", "fallback rewarded\nrewarded earned\n", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.events);
        Run(std::string("ad ready ") + (c.ready ? "1" : "0"));
        RewardManager::Instance->SetID(77);
        Run(std::string("ad ") + c.answer);
        EXPECT_EQ(Run("ads"), c.events);
        EXPECT_EQ(granted, c.granted);
    }
    EXPECT_EQ(RewardManager::Instance->奖励ID, 77);   // kept after the grant
    RewardManager::Instance->SetID(99);               // no effect for this id
    Run("ad reward");
    EXPECT_EQ(granted, 2);
}

} // namespace
} // namespace qm::test
