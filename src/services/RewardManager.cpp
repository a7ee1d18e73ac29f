/*
 * Carries a reward request across an advertisement: SetID stores what to grant and starts
 * playback, and SendReward grants it later. A request's own effect takes precedence over the one
 * registered for its id.
 */
#include "services/RewardManager.h"

#include "services/RewardedAdsScript.h"
#include "services/vidoeScenes.h"

namespace qm {

void RewardManager::SetID(int id)
{
    奖励ID = id;
    // An effect left from an earlier unpaid request would otherwise run in place of this id's.
    请求效果_ = nullptr;
    播放广告();
}

void RewardManager::SetID(int id, std::function<void()> 效果)
{
    奖励ID = id;
    请求效果_ = std::move(效果);
    播放广告();
}

void RewardManager::播放广告()
{
    if (vidoeScenes::Instance && vidoeScenes::Instance->isReady())
        vidoeScenes::Instance->showVideo();
    else if (RewardedAdsScript::Instance)
        RewardedAdsScript::Instance->ShowAd();
}

void RewardManager::SendReward()
{
    if (请求效果_) {
        // Taken out and cleared before it runs, so an effect that calls SetID itself does not have
        // its new request wiped afterwards.
        auto effect = std::move(请求效果_);
        请求效果_ = nullptr;
        effect();
        return;
    }
    auto it = 奖励效果_.find(奖励ID);
    if (it == 奖励效果_.end()) return;
    auto effect = it->second;
    effect();
}

} // namespace qm
