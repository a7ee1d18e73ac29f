#include "platform/headless/Recorders.h"

#include "BuildConfig.h"

namespace qm::headless {

RecordingAppInfo::RecordingAppInfo() : version(build::kVersion) {}

std::string RecordingAppInfo::ProductName() const { return build::kProductName; }

void RecordingAds::ShowRewarded(RewardedCallbacks callbacks)
{
    events.push_back("rewarded");
    pending_ = std::move(callbacks);
}

void RecordingAds::ShowFallbackRewarded(RewardedCallbacks callbacks)
{
    events.push_back("fallback rewarded");
    pending_ = std::move(callbacks);
}

bool RecordingAds::Reward()
{
    if (!pending_) return false;
    auto cb = std::move(*pending_);
    pending_.reset();
    events.push_back("rewarded earned");
    if (cb.onReward) cb.onReward();
    if (cb.onClose) cb.onClose();
    return true;
}

bool RecordingAds::Close()
{
    if (!pending_) return false;
    auto cb = std::move(*pending_);
    pending_.reset();
    events.push_back("rewarded closed");
    if (cb.onClose) cb.onClose();
    return true;
}

bool RecordingAds::Fail()
{
    if (!pending_) return false;
    auto cb = std::move(*pending_);
    pending_.reset();
    events.push_back("rewarded failed");
    if (cb.onFail) cb.onFail();
    return true;
}

} // namespace qm::headless
