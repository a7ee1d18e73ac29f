/*
 * Runs the fallback rewarded unit. The constructor initialises the network, subscribes to results
 * and only then requests the first load, so no result can arrive unheard. A completed play reaches
 * RewardManager::SendReward, and each result for this unit requests another load.
 */
#include "services/RewardedAdsScript.h"

#include "BuildConfig.h"
#include "core/Context.h"
#include "services/RewardManager.h"

namespace qm {

RewardedAdsScript::RewardedAdsScript(GameContext& game)
    : ads_(game.services().ads), app_(game.services().app), ui_(game.registry(), game.screen(), "RewardedAdsScript")
{
    ui_.Handler(QM_HANDLER(LoadAd));
    ui_.Handler(QM_HANDLER(ShowAd));
    if (!ads_) return;
    ads_->InitialiseFallback(build::kAdFallbackGameId, build::kAdFallbackTestMode);
    ads_->SubscribeFallback([this](const std::string& unitId, bool completed) { 播放完成(unitId, completed); });
    LoadAd();
}

void RewardedAdsScript::LoadAd()
{
    if (ads_) ads_->LoadFallback(build::kAdFallbackUnitId);
}

void RewardedAdsScript::ShowAd()
{
    if (ads_) ads_->ShowFallback(build::kAdFallbackUnitId);
}

// A unit watched to the end pays; either way the unit is loaded again for the next time.
void RewardedAdsScript::播放完成(const std::string& unitId, bool completed)
{
    // Results for other units neither pay nor trigger a load.
    if (unitId != build::kAdFallbackUnitId) return;
    if (completed) RewardManager::Instance->SendReward();
    else if (app_) app_->DebugLog("fallback rewarded advertisement skipped");
    LoadAd();
}

} // namespace qm
