#include "platform/sdl/StandInAds.h"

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

void StandInAds::ShowInterstitial()
{
    // With nothing loaded, or another advertisement up, nothing is shown.
    if (!settings_.fill || current_) return;
    current_ = Showing{Kind::Interstitial, settings_.interstitialSeconds, false, {}};
}

void StandInAds::StartRewarded(bool filled, RewardedCallbacks callbacks)
{
    if (!filled || current_) {
        if (callbacks.onFail) callbacks.onFail();
        return;
    }
    current_ = Showing{Kind::Rewarded, settings_.rewardedSeconds, false, std::move(callbacks)};
}

void StandInAds::Tick(float seconds)
{
    if (!current_ || current_->remaining <= 0) return;
    current_->remaining -= seconds;
    if (current_->remaining > 0) return;
    current_->remaining = 0;
    if (current_->kind == Kind::Rewarded && !current_->rewardEarned) {
        current_->rewardEarned = true;
        auto onReward = current_->callbacks.onReward;
        if (onReward) onReward();
    }
}

bool StandInAds::CanClose() const
{
    return current_ && (current_->kind == Kind::Rewarded || current_->remaining <= 0);
}

void StandInAds::Close()
{
    if (!CanClose()) return;
    auto onClose = std::move(current_->callbacks.onClose);
    current_.reset();
    if (onClose) onClose();
}

} // namespace qm::sdl
