// The stand-in advertisements: a rewarded one pays only when watched to the end, and its
// screen takes all input while it shows.
#include "WindowHarness.h"

#include "clock/GameUIManager.h"
#include "platform/sdl/StandInAds.h"

namespace qm::test {
namespace {

// The case table fills these by position: {1, 1, 0, 0} means one reward, one close and no fallback
// event.
struct Outcome {
    int rewards = 0, closes = 0, fallbackCompleted = 0, fallbackSkipped = 0;
};

sdl::StandInAds::Settings Settings(bool fill = true, bool fallbackFill = true)
{
    // The tests below rest on both times: an interstitial can be closed after 3 seconds, and a
    // rewarded advertisement pays after 5.
    return {fill, fallbackFill, 3.0f, 5.0f};
}

// A stand-in with the game's placements loaded and every event counted.
void Prepare(sdl::StandInAds& ads, Outcome& o)
{
    // The callbacks hold a reference to `o`, so the counters must be alive whenever an event can
    // fire.
    IAds::Events rewarded;
    rewarded.onReward = [&o] { ++o.rewards; };
    rewarded.onClose = [&o] { ++o.closes; };
    ads.Subscribe(IAds::Placement::Rewarded, rewarded);
    ads.SubscribeFallback([&o](const std::string& unit, bool completed) {
        EXPECT_EQ(unit, "unit");
        // The conditional yields the counter itself, not a copy, so a single increment serves both
        // outcomes.
        ++(completed ? o.fallbackCompleted : o.fallbackSkipped);
    });
    ads.Load(IAds::Placement::Rewarded, "rewarded");
    ads.Load(IAds::Placement::Interstitial, "interstitial");
    ads.LoadFallback("unit");
}

TEST(StandInAdsTest, RewardedPaysOnlyWhenWatchedToTheEnd)
{
    // `fill` decides whether a rewarded advertisement loads, `fallbackFill` does the same for the
    // fallback, and `fallback` picks which of the two the case shows.
    const struct {
        const char* what;
        bool fill, fallbackFill, fallback;
        float watched;
        Outcome expected;
    } cases[] = {
        {"watched to the end", true, true, false, 5.0f, {1, 1, 0, 0}},
        {"closed early", true, true, false, 4.5f, {0, 1, 0, 0}},
        {"closed at once", true, true, false, 0.0f, {0, 1, 0, 0}},
        {"fallback watched", false, true, true, 6.0f, {0, 0, 1, 0}},
        {"fallback closed early", false, true, true, 2.0f, {0, 0, 0, 1}},
        {"nothing to show", false, true, false, 5.0f, {0, 0, 0, 0}},
        {"fallback empty", true, false, true, 5.0f, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sdl::StandInAds ads(Settings(c.fill, c.fallbackFill));
        Outcome o;
        Prepare(ads, o);
        EXPECT_EQ(ads.IsReady(IAds::Placement::Rewarded, "rewarded"), c.fill);
        if (c.fallback)
            ads.ShowFallback("unit");
        else
            ads.Show(IAds::Placement::Rewarded, "rewarded");
        // Watches in half-second steps: 4.5 gives nine ticks, 5.0 gives ten and 0.0 none. Halves
        // are exact in binary, so the comparison has no rounding error.
        for (float t = 0; t + 0.5f <= c.watched; t += 0.5f) ads.Tick(0.5f);
        // Called even when nothing could be shown; the last two cases expect that to raise no
        // event.
        ads.Close();
        EXPECT_EQ(o.rewards, c.expected.rewards);
        EXPECT_EQ(o.closes, c.expected.closes);
        EXPECT_EQ(o.fallbackCompleted, c.expected.fallbackCompleted);
        EXPECT_EQ(o.fallbackSkipped, c.expected.fallbackSkipped);
        EXPECT_FALSE(ads.Current());
    }
}

TEST(StandInAdsTest, InterstitialClosesAfterItsCountdownAndNeedsALoad)
{
    sdl::StandInAds ads(Settings());
    Outcome o;
    Prepare(ads, o);
    ads.Show(IAds::Placement::Interstitial, "interstitial");
    // At 2.5 of 3 seconds the close is refused and the advertisement stays. The next half second
    // completes the countdown, and the same call then works.
    ads.Tick(2.5f);
    ads.Close();
    EXPECT_TRUE(ads.Current());
    ads.Tick(0.5f);
    ads.Close();
    EXPECT_FALSE(ads.Current());
    // Shown once, it is gone until the next load.
    EXPECT_FALSE(ads.IsReady(IAds::Placement::Interstitial, "interstitial"));
    ads.Show(IAds::Placement::Interstitial, "interstitial");
    EXPECT_FALSE(ads.Current());
}

class AdScreenTest : public WindowTest {
protected:
    AdScreenTest() : ads_(Settings()) { front().Attach(game(), &ads_); }
    sdl::StandInAds ads_;
};

TEST_F(AdScreenTest, AdvertisementScreenTakesAllInput)
{
    Frames(2);
    // The button's position is taken before the advertisement covers it, so the later click lands
    // where the button was.
    ImVec2 about;
    for (const auto& child : GameUIManager::Instance->开始界面_按钮区->Children())
        if (auto* b = dynamic_cast<ui::Button*>(child.get()); b && b->caption == "关于游戏") about = RectOf(b).Centre();
    Outcome o;
    Prepare(ads_, o);
    ads_.Show(IAds::Placement::Rewarded, "rewarded");
    Frames(2);
    Shot("rewarded_ad");
    Click(about);
    // Had the click reached the button, a second panel would be in the draw order.
    EXPECT_TRUE(game().screen().DrawOrder().size() == 1) << "a click went through the advertisement";
    Click(Drawn().adClose.Centre());
    EXPECT_EQ(o.closes, 1);
    // Frames advances by 0 seconds unless told otherwise, so this close counts as an early one and
    // pays nothing.
    EXPECT_EQ(o.rewards, 0);
}

TEST_F(AdScreenTest, BannerTakesTheBottomAndClosesForGood)
{
    Frames(2);
    // The start screen's lower edge without a banner; it must rise while the banner shows and
    // return to exactly this value afterwards.
    const float screenBottom = RectOf(GameUIManager::Instance->开始界面).max.y;
    IAds::Events banner;
    banner.onClose = [this] { ads_.RemoveBanner("banner"); };   // as the banner controller does
    ads_.Subscribe(IAds::Placement::Banner, banner);
    ads_.LoadBanner("banner", 540, 130);
    ads_.ShowBannerAtBottom("banner");
    Frames(3);
    Shot("banner");
    EXPECT_LT(RectOf(GameUIManager::Instance->开始界面).max.y, screenBottom);
    // Under a question the banner takes no click either.
    Run("call GameUIManager.退出游戏");
    Frames(2);
    // With the exit question open the click must have no effect. After "cancel" the same click
    // removes the banner through onClose.
    Click(Drawn().bannerClose.Centre());
    EXPECT_TRUE(ads_.BannerShown());
    Run("cancel");
    Frames(2);
    Click(Drawn().bannerClose.Centre());
    EXPECT_FALSE(ads_.BannerShown());
    EXPECT_EQ(RectOf(GameUIManager::Instance->开始界面).max.y, screenBottom);
    ads_.ShowBanner("banner");   // removed, not hidden: nothing shows it again
    EXPECT_FALSE(ads_.BannerShown());
}

} // namespace
} // namespace qm::test
