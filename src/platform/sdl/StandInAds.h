#pragma once
// A local stand-in for the advertising services: a banner strip with a close button and
// full-screen "advertisement" screens with a countdown, drawn by the window. It offers the
// operations of the mediation network and of the fallback network.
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
        bool fallback = false;      // served by the fallback network
    };

    static Settings BuildSettings();   // the build's fill switches and countdowns
    explicit StandInAds(Settings settings) : settings_(settings) {}

    void Initialise(const std::string&, const std::string&) override { initialised_ = true; }
    void Subscribe(Placement kind, Events events) override { events_[static_cast<int>(kind)] = std::move(events); }
    void LoadBanner(const std::string&, int, int) override { bannerLoaded_ = settings_.fill; }
    void ShowBannerAtBottom(const std::string& id) override { ShowBanner(id); }
    void ShowBanner(const std::string&) override { bannerShown_ = bannerLoaded_; }
    void HideBanner(const std::string&) override { bannerShown_ = false; }
    void RemoveBanner(const std::string&) override { bannerLoaded_ = bannerShown_ = false; }
    bool IsReady(Placement kind, const std::string&) const override;
    void Load(Placement kind, const std::string&) override;
    void Show(Placement kind, const std::string&) override;

    void InitialiseFallback(const std::string&, bool) override {}
    void SubscribeFallback(std::function<void(const std::string&, bool)> onShowComplete) override
    {
        fallbackDone_ = std::move(onShowComplete);
    }
    void LoadFallback(const std::string& unitId) override;
    void ShowFallback(const std::string& unitId) override;

    // Runs the countdown; a rewarded advertisement watched to the end pays at once.
    void Tick(float seconds);
    // The player's close. An interstitial closes once its countdown has run out; a rewarded
    // one closes at any time, and closing it early pays nothing.
    void Close();
    bool CanClose() const;
    // The player presses the banner's close button.
    void CloseBanner();

    const std::optional<Showing>& Current() const { return current_; }
    bool BannerShown() const { return bannerShown_; }
    bool Initialised() const { return initialised_; }

private:
    Events Of(Placement kind) const { return events_[static_cast<int>(kind)]; }

    Settings settings_;
    Events events_[3];
    std::function<void(const std::string&, bool)> fallbackDone_;
    std::string fallbackUnit_;
    std::optional<Showing> current_;
    bool bannerLoaded_ = false, bannerShown_ = false;
    bool interstitialLoaded_ = false, rewardedLoaded_ = false, fallbackLoaded_ = false;
    bool initialised_ = false;
};

} // namespace qm::sdl
