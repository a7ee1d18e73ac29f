#include "services/RewardManager.h"

#include "services/RewardedAdsScript.h"
#include "services/vidoeScenes.h"

namespace qm {

// The registered effect becomes the request's own: a load, a new game or a return to the
// start screen drops it with every other pending request.
void RewardManager::SetID(int id)
{
    auto it = 奖励效果_.find(id);
    SetID(id, it == 奖励效果_.end() ? std::function<void()>() : it->second);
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
    if (!请求效果_) return;
    auto effect = std::move(请求效果_);
    请求效果_ = nullptr;
    effect();
}

} // namespace qm
