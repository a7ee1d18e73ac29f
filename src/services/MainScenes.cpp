/*
 * Initialises the advertising service at construction and starts the placements in a separate
 * later step, since 启动广告位 needs the Instance of bannerScenes, ChapingAd and vidoeScenes to be set
 * already.
 */
#include "services/MainScenes.h"

#include "BuildConfig.h"
#include "core/Context.h"
#include "services/ChapingAd.h"
#include "services/bannerScenes.h"
#include "services/vidoeScenes.h"

namespace qm {

MainScenes::MainScenes(GameContext& game) : ads_(game.services().ads)
{
    if (ads_) ads_->Initialise(build::kAdAppId, build::kAdAppKey);
}

void MainScenes::启动广告位()
{
    if (!ads_) return;
    bannerScenes::Instance->loadBannerAd();
    ChapingAd::Instance->loadInterstitialAd();
    vidoeScenes::Instance->loadVideo();
    bannerScenes::Instance->showBannerAd();
}

} // namespace qm
