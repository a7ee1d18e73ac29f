#pragma once
// Recording platform services for the headless game and the tests: they do nothing
// visible and remember what the game asked of them.
#include "core/Platform.h"

#include <string>
#include <vector>

namespace qm::headless {

class RecordingAudio : public IAudio {
public:
    void PlayEffect(int clip) override { effects.push_back(clip); }
    void SetMusicVolume(float v) override { music_ = v; }
    void SetEffectVolume(float v) override { effect_ = v; }
    float MusicVolume() const override { return music_; }
    float EffectVolume() const override { return effect_; }
    std::vector<int> TakeEffects()
    {
        std::vector<int> out;
        out.swap(effects);
        return out;
    }
    std::vector<int> effects;

private:
    float music_ = 1.0f, effect_ = 1.0f;
};

class RecordingAppInfo : public IAppInfo {
public:
    std::string ProductName() const override;
    std::string Version() const override { return version; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { quitRequested = true; }
    void DebugLog(const std::string& line) override { debugLines.push_back(line); }

    std::string version;
    std::vector<std::string> openedUrls;
    std::vector<std::string> debugLines;
    bool quitRequested = false;
    RecordingAppInfo();
};

// Never answers by itself: a rewarded request stays pending until Reward/Close/Fail.
class RecordingAds : public IAds {
public:
    void Initialise() override { events.push_back("initialised"); }
    bool IsRewardedReady() const override { return rewardedReady; }
    void ShowRewarded(RewardedCallbacks callbacks) override;
    void ShowFallbackRewarded(RewardedCallbacks callbacks) override;
    bool IsInterstitialReady() const override { return true; }
    void ShowInterstitial() override { events.push_back("interstitial"); }
    void ShowBanner() override { events.push_back("banner shown"); }
    void RemoveBanner() override { events.push_back("banner removed"); }

    bool HasPending() const { return pending_.has_value(); }
    // Answers the pending rewarded advertisement; false when none is pending.
    bool Reward();
    bool Close();
    bool Fail();
    std::vector<std::string> TakeEvents()
    {
        std::vector<std::string> out;
        out.swap(events);
        return out;
    }

    bool rewardedReady = true;
    std::vector<std::string> events;

private:
    std::optional<RewardedCallbacks> pending_;
};

class RecordingLogin : public ILogin {
public:
    void Login(std::function<void(bool, const std::string&)> done) override
    {
        account_ = "player";
        if (done) done(true, "");
    }
    void Logout() override { account_.clear(); }
    std::string CurrentAccount() const override { return account_; }
    void CheckCompliance(std::function<void(int, const std::string&)> done) override
    {
        if (done) done(0, "");
    }

private:
    std::string account_;
};

} // namespace qm::headless
