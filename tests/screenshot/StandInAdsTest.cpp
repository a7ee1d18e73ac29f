// The stand-in advertisements: a rewarded one pays only when watched to the end, and its
// screen takes all input while it shows.
#include "WindowHarness.h"

#include "clock/GameUIManager.h"
#include "platform/sdl/StandInAds.h"

namespace qm::test {
namespace {

struct Outcome {
    int rewards = 0, closes = 0, fails = 0;
};

IAds::RewardedCallbacks Recording(Outcome& o)
{
    return {[&o] { ++o.rewards; }, [&o] { ++o.closes; }, [&o] { ++o.fails; }};
}

sdl::StandInAds::Settings Settings(bool fill = true, bool fallbackFill = true)
{
    return {fill, fallbackFill, 3.0f, 5.0f};
}

TEST(StandInAdsTest, RewardedPaysOnlyWhenWatchedToTheEnd)
{
    const struct {
        const char* what;
        bool fill, fallbackFill, fallback;
        float watched;
        Outcome expected;
    } cases[] = {
        {"watched to the end", true, true, false, 5.0f, {1, 1, 0}},
        {"closed early", true, true, false, 4.5f, {0, 1, 0}},
        {"closed at once", true, true, false, 0.0f, {0, 1, 0}},
        {"fallback watched", false, true, true, 6.0f, {1, 1, 0}},
        {"nothing to show", false, true, false, 5.0f, {0, 0, 1}},
        {"fallback empty", true, false, true, 5.0f, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        sdl::StandInAds ads(Settings(c.fill, c.fallbackFill));
        Outcome o;
        if (c.fallback)
            ads.ShowFallbackRewarded(Recording(o));
        else
            ads.ShowRewarded(Recording(o));
        for (float t = 0; t + 0.5f <= c.watched; t += 0.5f) ads.Tick(0.5f);
        ads.Close();
        EXPECT_EQ(o.rewards, c.expected.rewards);
        EXPECT_EQ(o.closes, c.expected.closes);
        EXPECT_EQ(o.fails, c.expected.fails);
        EXPECT_FALSE(ads.Current());
    }
}

TEST(StandInAdsTest, InterstitialClosesAfterItsCountdown)
{
    sdl::StandInAds ads(Settings());
    ads.ShowInterstitial();
    ads.Tick(2.5f);
    ads.Close();
    EXPECT_TRUE(ads.Current());
    ads.Tick(0.5f);
    ads.Close();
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
    ImVec2 about;
    for (const auto& child : GameUIManager::Instance->开始界面_按钮区->Children())
        if (auto* b = dynamic_cast<ui::Button*>(child.get()); b && b->caption == "关于游戏") about = RectOf(b).Centre();
    Outcome o;
    ads_.ShowRewarded(Recording(o));
    Frames(2);
    Shot("rewarded_ad");
    Click(about);
    EXPECT_TRUE(game().screen().DrawOrder().size() == 1) << "a click went through the advertisement";
    Click(Drawn().adClose.Centre());
    EXPECT_EQ(o.closes, 1);
    EXPECT_EQ(o.rewards, 0);
}

TEST_F(AdScreenTest, BannerTakesTheBottomAndClosesForGood)
{
    Frames(2);
    const float screenBottom = RectOf(GameUIManager::Instance->开始界面).max.y;
    ads_.ShowBanner();
    Frames(3);
    Shot("banner");
    EXPECT_LT(RectOf(GameUIManager::Instance->开始界面).max.y, screenBottom);
    Click(Drawn().bannerClose.Centre());
    EXPECT_FALSE(ads_.BannerShown());
    EXPECT_EQ(RectOf(GameUIManager::Instance->开始界面).max.y, screenBottom);
}

} // namespace
} // namespace qm::test
