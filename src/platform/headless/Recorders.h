#pragma once
// Recording platform services for the headless game and the tests: they do nothing
// visible and remember what the game asked of them.
#include "core/Platform.h"

#include <optional>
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

// The advertising stand-in of the headless game. It never answers a rewarded advertisement
// by itself: one stays pending until Reward/Close/Fail. An interstitial shows and closes at
// once. Events are recorded as the driver's `ads` prints them.
class RecordingAds : public IAds {
public:
    void Initialise(const std::string&, const std::string&) override {}
    void Subscribe(Placement kind, Events events) override { events_[static_cast<int>(kind)] = std::move(events); }
    void LoadBanner(const std::string&, int, int) override { bannerLoaded_ = true; }
    void ShowBannerAtBottom(const std::string& id) override { ShowBanner(id); }
    void ShowBanner(const std::string&) override;
    void HideBanner(const std::string&) override;
    void RemoveBanner(const std::string&) override;
    bool IsReady(Placement kind, const std::string&) const override;
    void Load(Placement kind, const std::string&) override;
    void Show(Placement kind, const std::string&) override;

    void InitialiseFallback(const std::string&, bool) override {}
    void SubscribeFallback(std::function<void(const std::string&, bool)> onShowComplete) override
    {
        fallbackDone_ = std::move(onShowComplete);
    }
    void LoadFallback(const std::string& unitId) override { fallbackUnit_ = unitId; }
    void ShowFallback(const std::string& unitId) override;

    bool HasPending() const { return pending_ != Pending::None; }
    bool BannerShown() const { return bannerShown_; }
    // The player presses the banner's close button.
    void CloseBanner();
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

    bool rewardedReady = true;   // whether the mediation network has a rewarded video
    std::vector<std::string> events;

private:
    enum class Pending { None, Mediation, Fallback };
    Events Of(Placement kind) const { return events_[static_cast<int>(kind)]; }
    Pending TakePending();

    Events events_[3];
    std::function<void(const std::string&, bool)> fallbackDone_;
    std::string fallbackUnit_;
    bool bannerLoaded_ = false, bannerShown_ = false, interstitialLoaded_ = false;
    Pending pending_ = Pending::None;
};

} // namespace qm::headless
