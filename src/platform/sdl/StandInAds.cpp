/*
 * Plays the advertising services as a small state machine: a load sets a flag, a show spends it
 * and fills current_, Tick runs the countdown and Close empties current_ and reports to the
 * subscriber. current_ holds one full-screen advertisement at a time, shared by the mediation and
 * fallback networks. The banner has flags of its own and may be up alongside it.
 */
#include "platform/sdl/StandInAds.h"

#include "core/ActionLog.h"

#include <memory>

namespace qm::sdl {

StandInAds::Settings StandInAds::BuildSettings()
{
    Settings s;
    s.fill = QM_STANDIN_AD_FILL;
    s.fallbackFill = QM_STANDIN_AD_FALLBACK_FILL;
    s.interstitialSeconds = QM_STANDIN_INTERSTITIAL_SECONDS;
    s.rewardedSeconds = QM_STANDIN_REWARDED_SECONDS;
    return s;
}

bool StandInAds::IsReady(Placement kind, const std::string&) const
{
    switch (kind) {
    case Placement::Banner: return bannerLoaded_;
    case Placement::Interstitial: return interstitialLoaded_;
    case Placement::Rewarded: return rewardedLoaded_;
    }
    return false;
}

void StandInAds::Load(Placement kind, const std::string&)
{
    if (kind == Placement::Interstitial) interstitialLoaded_ = settings_.fill;
    if (kind == Placement::Rewarded) rewardedLoaded_ = settings_.fill;
}

// With nothing loaded, or another advertisement up, nothing is shown.
void StandInAds::Show(Placement kind, const std::string&)
{
    if (current_) return;
    if (kind == Placement::Interstitial && interstitialLoaded_) {
        // A load is good for one showing; the next needs another Load.
        interstitialLoaded_ = false;
        current_ = Showing{Kind::Interstitial, settings_.interstitialSeconds};
    } else if (kind == Placement::Rewarded && rewardedLoaded_) {
        rewardedLoaded_ = false;
        current_ = Showing{Kind::Rewarded, settings_.rewardedSeconds};
    }
}

void StandInAds::LoadFallback(const std::string& unitId)
{
    fallbackUnit_ = unitId;
    fallbackLoaded_ = settings_.fallbackFill;
}

void StandInAds::ShowFallback(const std::string& unitId)
{
    // Only the unit loaded last can be shown, as LoadFallback overwrites the remembered id.
    if (current_ || !fallbackLoaded_ || unitId != fallbackUnit_) return;
    fallbackLoaded_ = false;
    current_ = Showing{Kind::Rewarded, settings_.rewardedSeconds, false, true};
}

void StandInAds::Tick(float seconds)
{
    // Nothing runs once the countdown is at zero, so the end is reported once. With 5 seconds and
    // ticks of 3, remaining goes 5, 2, -1, is set to 0 and reported; the next tick returns here.
    if (!current_ || current_->remaining <= 0) return;
    current_->remaining -= seconds;
    if (current_->remaining > 0) return;
    current_->remaining = 0;
    if (current_->kind == Kind::Interstitial) {
        if (auto onVideoEnd = Of(Placement::Interstitial).onVideoEnd) onVideoEnd();
        return;
    }
    // Set before the callback, so a Close made from inside onReward already counts as earned.
    current_->rewardEarned = true;
    // The fallback network reports once its advertisement is closed.
    if (!current_->fallback)
        if (auto onReward = Of(Placement::Rewarded).onReward) onReward();
}

bool StandInAds::CanClose() const
{
    return current_ && (current_->kind == Kind::Rewarded || current_->remaining <= 0);
}

void StandInAds::Close()
{
    if (!CanClose()) return;
    // Copied and cleared before any callback, because Show and ShowFallback refuse while current_
    // is set; a callback can thus start the next advertisement.
    const Showing closed = *current_;
    current_.reset();
    // The journal answers a rewarded advertisement at its close, as the driver's `ad` does;
    // an interstitial's close is no answer the driver gives.
    std::unique_ptr<ActionLog::Scope> answer;
    // Held by pointers at function level so that whichever one is made stays alive through the
    // callbacks below.
    std::unique_ptr<ActionLog::Quiet> quiet;
    if (closed.kind == Kind::Rewarded)
        answer = std::make_unique<ActionLog::Scope>([&] { return std::string(closed.rewardEarned ? "ad reward" : "ad close"); });
    else
        quiet = std::make_unique<ActionLog::Quiet>();
    if (closed.fallback) {
        if (auto done = fallbackDone_) done(fallbackUnit_, closed.rewardEarned);
    } else if (auto onClose = Of(closed.kind == Kind::Interstitial ? Placement::Interstitial : Placement::Rewarded).onClose) {
        onClose();
    }
}

void StandInAds::CloseBanner()
{
    // The flag is tested but left alone here; HideBanner and RemoveBanner are what clear it.
    if (!bannerShown_) return;
    ActionLog::Quiet quiet;   // the driver has no banner close
    if (auto onClose = Of(Placement::Banner).onClose) onClose();
}

} // namespace qm::sdl
