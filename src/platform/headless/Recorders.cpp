/*
 * Keeps the state of simulated advertisements and turns the game's requests into event strings. A
 * banner must be loaded before it shows, and an interstitial uses up its load and closes within
 * the same call. A rewarded advertisement only sets `pending_`; a later Reward, Close or Fail
 * takes that state and runs the callbacks of the network that showed it.
 */
#include "platform/headless/Recorders.h"

#include "BuildConfig.h"

namespace qm::headless {

RecordingAppInfo::RecordingAppInfo() : version(build::kVersion) {}

std::string RecordingAppInfo::ProductName() const { return build::kProductName; }

void RecordingAds::ShowBanner(const std::string&)
{
    if (!bannerLoaded_ || bannerShown_) return;
    bannerShown_ = true;
    events.push_back("banner shown");
}

void RecordingAds::HideBanner(const std::string&)
{
    if (!bannerShown_) return;
    bannerShown_ = false;
    events.push_back("banner hidden");
}

void RecordingAds::RemoveBanner(const std::string&)
{
    if (!bannerLoaded_) return;
    // Clearing both flags means ShowBanner does nothing until LoadBanner runs again.
    bannerLoaded_ = bannerShown_ = false;
    events.push_back("banner removed");
}

void RecordingAds::CloseBanner()
{
    // Only the callback runs here; `bannerShown_` stays set until HideBanner or RemoveBanner is
    // called.
    if (!bannerShown_) return;
    if (auto onClose = Of(Placement::Banner).onClose) onClose();
}

bool RecordingAds::IsReady(Placement kind, const std::string&) const
{
    if (kind == Placement::Interstitial) return interstitialLoaded_;
    if (kind == Placement::Rewarded) return rewardedReady;
    return bannerLoaded_;
}

void RecordingAds::Load(Placement kind, const std::string&)
{
    if (kind == Placement::Interstitial) interstitialLoaded_ = true;
}

void RecordingAds::Show(Placement kind, const std::string&)
{
    if (kind == Placement::Interstitial) {
        if (!interstitialLoaded_) return;   // nothing loaded: nothing shows
        // Cleared before the callback, so an onClose handler that loads the next interstitial
        // keeps its new load.
        interstitialLoaded_ = false;
        events.push_back("interstitial");
        if (auto onClose = Of(Placement::Interstitial).onClose) onClose();
    } else if (kind == Placement::Rewarded) {
        if (!rewardedReady) return;
        events.push_back("rewarded");
        pending_ = Pending::Mediation;
    }
}

void RecordingAds::ShowFallback(const std::string&)
{
    events.push_back("fallback rewarded");
    pending_ = Pending::Fallback;
}

RecordingAds::Pending RecordingAds::TakePending()
{
    const Pending p = pending_;
    pending_ = Pending::None;
    return p;
}

bool RecordingAds::Reward()
{
    // Taken before any callback runs: a handler that shows another rewarded advertisement sets a
    // new pending state, which must not be wiped afterwards.
    const Pending p = TakePending();
    if (p == Pending::None) return false;
    events.push_back("rewarded earned");
    if (p == Pending::Fallback) {
        if (auto done = fallbackDone_) done(fallbackUnit_, true);
        return true;
    }
    // A copy of both handlers, so subscribing again inside onReward does not change which onClose
    // follows. The reward is reported before the close.
    const Events e = Of(Placement::Rewarded);
    if (e.onReward) e.onReward();
    if (e.onClose) e.onClose();
    return true;
}

bool RecordingAds::Close()
{
    const Pending p = TakePending();
    if (p == Pending::None) return false;
    events.push_back("rewarded closed");
    if (p == Pending::Fallback) {
        if (auto done = fallbackDone_) done(fallbackUnit_, false);
    } else if (auto onClose = Of(Placement::Rewarded).onClose) {
        onClose();
    }
    return true;
}

// A failed show is not a close: neither network reports anything the game acts on.
bool RecordingAds::Fail()
{
    if (TakePending() == Pending::None) return false;
    events.push_back("rewarded failed");
    return true;
}

} // namespace qm::headless
