#include "TestGame.h"

#include "BuildConfig.h"
#include "services/SheZhiManager.h"

#include <fstream>

namespace qm::test {
namespace {

class AdsTest : public GameTest {};

TEST_F(AdsTest, TheBannerShowsAtStartUpAndItsCloseRemovesItForTheRun)
{
    // A second driver is started to see the start-up event, which the fixture's own driver no
    // longer reports: its `ads` below lists only the removal.
    headless::Driver fresh(game().services().files->DataDirectory(), 1);
    std::ostringstream out;
    fresh.Execute("ads", out);
    EXPECT_EQ(out.str(), "banner shown\n");

    EXPECT_TRUE(driver().ads().BannerShown());
    driver().ads().CloseBanner();   // the banner's close button
    EXPECT_EQ(Run("ads"), "banner removed\n");
    // After the close button, neither command brings the banner back or records an event, unlike
    // after removeBannerAd in the next test.
    Run("call bannerScenes.reshowBannerAd\ncall bannerScenes.showBannerAd");
    EXPECT_FALSE(driver().ads().BannerShown());
    EXPECT_EQ(Run("ads"), "");
}

TEST_F(AdsTest, BannerControlsActOnTheLoadedBanner)
{
    // Hide, reshow and remove give the first three events. Loading records nothing by itself, and
    // the show after it gives the fourth.
    Run("call bannerScenes.hideBannerAd\ncall bannerScenes.reshowBannerAd\ncall bannerScenes.removeBannerAd");
    Run("call bannerScenes.loadBannerAd\ncall bannerScenes.showBannerAd");
    EXPECT_EQ(Run("ads"), "banner hidden\nbanner shown\nbanner removed\nbanner shown\n");
}

// With nothing loaded, a trigger starts a load (the stand-in loads at once) and the next
// interstitial is loaded when one closes.
TEST_F(AdsTest, InterstitialsLoadTheNextOneAndAskForOneWhenNoneIsLoaded)
{
    NewGame("abc", 2);
    EXPECT_EQ(Run("ads"), "interstitial\n");
    EXPECT_TRUE(driver().ads().IsReady(IAds::Placement::Interstitial, build::kAdInterstitialId));

    driver().ads().Subscribe(IAds::Placement::Interstitial, {});   // no reload after this one
    Run("call ChapingAd.showInterstitialAd");
    EXPECT_FALSE(driver().ads().IsReady(IAds::Placement::Interstitial, build::kAdInterstitialId));
    // The call before used up the loaded advertisement. This one finds none and only starts a
    // load, so the log still has one entry; showchaping then shows what was loaded.
    Run("call ChapingAd.showInterstitialAd");
    EXPECT_EQ(Run("ads"), "interstitial\n");   // nothing loaded: nothing shown
    Run("call ChapingAd.showchaping");
    EXPECT_EQ(Run("ads"), "interstitial\n");
}

class SettingsTest : public GameTest {
protected:
    SettingsTest() { NewGame(); }
    // A toggle: the first call opens the panel and the next one closes it, so tests call it in
    // pairs.
    std::string Open() { return Run("call SheZhiManager.控制设置界面显示"); }
    int AutoSave() { return player().获取自动存档状态(); }
    int Abbreviation() { return player().获取资金简写状态(); }
};

TEST_F(SettingsTest, DropDownsShowTheCompanyAndTakeEffectAtOnce)
{
    Open();
    EXPECT_EQ(Run("text SheZhiManager.自动存档选择框\ntext SheZhiManager.资金简写选择框"), "2\n1\n");
    Run("set SheZhiManager.资金简写选择框 0\nset SheZhiManager.自动存档选择框 1\nframe 0");
    EXPECT_EQ(Abbreviation(), 0);   // while the panel is still open
    EXPECT_EQ(AutoSave(), 1);
    EXPECT_EQ(Run("text PlayerManager.游戏主界面_企业资金显示"), "企业资金:<color=blue>￥2000000</color>\n");
    // Changed back before the panel closes: back it is.
    Run("set SheZhiManager.资金简写选择框 1");
    EXPECT_EQ(Abbreviation(), 1);
    Open();
    EXPECT_EQ(Abbreviation(), 1);
    EXPECT_EQ(AutoSave(), 1);
    EXPECT_EQ(Run("sounds"), "1 2\n");
}

// A value the drop-downs have no option for stays as the save holds it unless changed.
TEST_F(SettingsTest, AValueTheDropDownCannotShowIsKeptUnlessThePlayerPicksAnother)
{
    // Neither 7 nor -3 has an option, so both boxes show 0. Closing untouched must not write that
    // 0 over the stored values.
    player().设置自动存档状态(7);
    player().设置资金简写状态(-3);
    Open();
    EXPECT_EQ(Run("text SheZhiManager.自动存档选择框\ntext SheZhiManager.资金简写选择框"), "0\n0\n");
    Open();
    EXPECT_EQ(AutoSave(), 7);
    EXPECT_EQ(Abbreviation(), -3);
    Open();
    Run("set SheZhiManager.自动存档选择框 2\nset SheZhiManager.资金简写选择框 1");
    Open();
    EXPECT_EQ(AutoSave(), 2);
    EXPECT_EQ(Abbreviation(), 1);
}

TEST_F(SettingsTest, VolumesApplyAtOnceAndAreRememberedBetweenRuns)
{
    // Set before opening, so the slider is seen to take the channel's current volume rather than a
    // default.
    driver().audio().SetMusicVolume(0.25f);
    Open();
    EXPECT_EQ(Run("text SheZhiManager.设置界面_音乐音量滑动条\ntext SheZhiManager.设置界面_音效音量滑动条"), "0.25\n1\n");
    Run("set SheZhiManager.设置界面_音乐音量滑动条 0.5\nset SheZhiManager.设置界面_音效音量滑动条 0.75");
    EXPECT_FLOAT_EQ(driver().audio().MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(driver().audio().EffectVolume(), 0.75f);
    Open();

    const std::string dir = game().services().files->DataDirectory();
    // A new driver has its own audio channels, which start at 1, so 0.5 and 0.75 can only come
    // from what the earlier run stored in the folder.
    headless::Driver next(dir, 1);
    EXPECT_FLOAT_EQ(next.audio().MusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(next.audio().EffectVolume(), 0.75f);
    // An unreadable file keeps the channels' own volumes.
    std::ofstream(dir + SheZhiManager::音量文件名) << "music nan\neffect 7\n";
    // The temporary stream closes at the end of its statement, so the file is complete before this
    // driver reads it. Neither `nan` nor 7 is applied, and both channels stay at 1.
    headless::Driver broken(dir, 1);
    EXPECT_FLOAT_EQ(broken.audio().MusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(broken.audio().EffectVolume(), 1.0f);
}

TEST_F(SettingsTest, ReturningToTheStartScreenShowsAnInterstitialAndLeavesTheClockPaused)
{
    Open();
    Run("call SheZhiManager.设置界面_我要SL\ncall SheZhiManager.设置界面_我要SL");
    // The new game was never saved: the question warns of it.
    const std::string question = "<color=red>当前游戏有未保存的进度。</color>您确定要进行S/L返回吗？这将观看一段过场广告！\n";
    EXPECT_EQ(Run("dialogs"), question + question);
    Run("confirm");
    EXPECT_EQ(Run("dialogs"), "");   // the other question of the left game is gone
    EXPECT_EQ(Run("ads"), "interstitial\n");
    EXPECT_EQ(Run("shown GameUIManager.开始界面\nshown GameUIManager.游戏主界面\nshown SheZhiManager.设置界面"),
              "1\n0\n0\n");
    EXPECT_EQ(Popups(), std::vector<std::string>{"返回完成！"});
    EXPECT_TRUE(TimeManager::Instance->是否暂停状态);
    EXPECT_THROW(Run("hours 1"), headless::DriverError);

    NewGame("xyz");
    EXPECT_FALSE(TimeManager::Instance->是否暂停状态);
    Run("hours 1");
}

} // namespace
} // namespace qm::test
