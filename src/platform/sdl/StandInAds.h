#pragma once
// A local stand-in for the advertising services: a banner strip and full-screen
// "advertisement" screens with a countdown, drawn by the window.
#include "core/Platform.h"

#include <optional>

namespace qm::sdl {

class StandInAds : public IAds {
public:
    struct Settings {
        bool fill = true;           // the mediation service has advertisements
        bool fallbackFill = true;   // the fallback network has rewarded advertisements
        float interstitialSeconds = 3;
        float rewardedSeconds = 5;
    };
    enum class Kind { Interstitial, Rewarded };
    struct Showing {
        Kind kind;
        float remaining;            // seconds of the countdown left
        bool rewardEarned = false;
        RewardedCallbacks callbacks;
    };

    static Settings BuildSettings();   // the build's fill switches and countdowns
    explicit StandInAds(Settings settings) : settings_(settings) {}

    void Initialise() override { initialised_ = true; }
    bool IsRewardedReady() const override { return settings_.fill; }
    void ShowRewarded(RewardedCallbacks callbacks) override { StartRewarded(settings_.fill, std::move(callbacks)); }
    void ShowFallbackRewarded(RewardedCallbacks callbacks) override
    {
        StartRewarded(settings_.fallbackFill, std::move(callbacks));
    }
    bool IsInterstitialReady() const override { return settings_.fill; }
    void ShowInterstitial() override;
    void ShowBanner() override { bannerShown_ = true; }
    void RemoveBanner() override { bannerShown_ = false; }

    // Runs the countdown; a rewarded advertisement watched to the end pays at once.
    void Tick(float seconds);
    // The player's close. An interstitial closes once its countdown has run out; a rewarded
    // one closes at any time, and closing it early pays nothing.
    void Close();
    bool CanClose() const;

    const std::optional<Showing>& Current() const { return current_; }
    bool BannerShown() const { return bannerShown_; }
    bool Initialised() const { return initialised_; }

private:
    void StartRewarded(bool filled, RewardedCallbacks callbacks);

    Settings settings_;
    std::optional<Showing> current_;
    bool bannerShown_ = false;
    bool initialised_ = false;
};

} // namespace qm::sdl
