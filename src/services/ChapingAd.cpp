/*
 * Keeps an interstitial cycling through the advertising service: a show request plays it, and its
 * close or video-end event asks for the next load. The commands are registered as handlers before
 * the null test, so they exist without a service too, where they do nothing.
 */
#include "services/ChapingAd.h"

#include "BuildConfig.h"
#include "core/Context.h"

namespace qm {

ChapingAd::ChapingAd(GameContext& game) : ads_(game.services().ads), ui_(game.registry(), game.screen(), "ChapingAd")
{
    ui_.Handler(QM_HANDLER(loadInterstitialAd));
    ui_.Handler(QM_HANDLER(showInterstitialAd));
    ui_.Handler(QM_HANDLER(showchaping));
    if (!ads_) return;
    // The next one is loaded once one closes or its video ends.
    IAds::Events events;
    // Both callbacks capture this object, so it has to outlive the subscription.
    events.onClose = [this] { loadInterstitialAd(); };
    events.onVideoEnd = [this] { loadInterstitialAd(); };
    ads_->Subscribe(IAds::Placement::Interstitial, std::move(events));
}

void ChapingAd::loadInterstitialAd()
{
    if (ads_) ads_->Load(IAds::Placement::Interstitial, build::kAdInterstitialId);
}

void ChapingAd::showInterstitialAd()
{
    if (ads_) ads_->Show(IAds::Placement::Interstitial, build::kAdInterstitialId);
}

void ChapingAd::showchaping()
{
    if (!ads_) return;
    if (!ads_->IsReady(IAds::Placement::Interstitial, build::kAdInterstitialId)) loadInterstitialAd();
    showInterstitialAd();
}

} // namespace qm
