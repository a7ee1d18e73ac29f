#include "services/RewardManager.h"

namespace qm {

void RewardManager::SetID(int id)
{
    奖励ID = id;
    播放广告();
}

void RewardManager::播放广告()
{
    if (!ads_) return;
    IAds::RewardedCallbacks callbacks;
    callbacks.onReward = [this] { SendReward(); };
    if (ads_->IsRewardedReady())
        ads_->ShowRewarded(std::move(callbacks));
    else
        ads_->ShowFallbackRewarded(std::move(callbacks));
}

void RewardManager::SendReward()
{
    auto it = 奖励效果_.find(奖励ID);
    if (it == 奖励效果_.end()) return;
    auto effect = it->second;
    effect();
}

} // namespace qm
