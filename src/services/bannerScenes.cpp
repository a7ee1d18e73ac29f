/*
 * Forwards banner requests to the ad service under a single banner id; each of the five operations
 * does nothing when the service pointer is null. The constructor registers them as handlers and
 * ties the banner's close event to removal.
 */
#include "services/bannerScenes.h"

#include "BuildConfig.h"
#include "core/Context.h"

namespace qm {

bannerScenes::bannerScenes(GameContext& game)
    : ads_(game.services().ads), ui_(game.registry(), game.screen(), "bannerScenes")
{
    ui_.Handler(QM_HANDLER(loadBannerAd));
    ui_.Handler(QM_HANDLER(showBannerAd));
    ui_.Handler(QM_HANDLER(hideBannerAd));
    ui_.Handler(QM_HANDLER(reshowBannerAd));
    ui_.Handler(QM_HANDLER(removeBannerAd));
    // The handlers are registered before this exit, so they exist even without an ad service and
    // then simply have no effect.
    if (!ads_) return;
    // The banner's close button removes it; its other events are ignored.
    IAds::Events events;
    events.onClose = [this] { removeBannerAd(); };
    ads_->Subscribe(IAds::Placement::Banner, std::move(events));
}

void bannerScenes::loadBannerAd()
{
    if (ads_) ads_->LoadBanner(build::kAdBannerId, kBannerWidth, kBannerHeight);
}

void bannerScenes::showBannerAd()
{
    if (ads_) ads_->ShowBannerAtBottom(build::kAdBannerId);
}

void bannerScenes::hideBannerAd()
{
    if (ads_) ads_->HideBanner(build::kAdBannerId);
}

void bannerScenes::reshowBannerAd()
{
    if (ads_) ads_->ShowBanner(build::kAdBannerId);
}

void bannerScenes::removeBannerAd()
{
    if (ads_) ads_->RemoveBanner(build::kAdBannerId);
}

} // namespace qm
