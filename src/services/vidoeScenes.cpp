/*
 * Keeps a rewarded video on hand and shows it on request. Both the reward event and the close
 * event ask for the next load, but only the reward event pays.
 */
#include "services/vidoeScenes.h"

#include "BuildConfig.h"
#include "core/Context.h"
#include "services/RewardManager.h"

namespace qm {

vidoeScenes::vidoeScenes(GameContext& game) : ads_(game.services().ads), ui_(game.registry(), game.screen(), "vidoeScenes")
{
    ui_.Handler(QM_HANDLER(loadVideo));
    ui_.Handler(QM_HANDLER(showVideo));
    ui_.Handler("isReady", [this] { isReady(); });
    if (!ads_) return;
    // A watched video pays; either way the next one is loaded.
    IAds::Events events;
    events.onReward = [this] {
        RewardManager::Instance->SendReward();
        loadVideo();
    };
    events.onClose = [this] { loadVideo(); };
    ads_->Subscribe(IAds::Placement::Rewarded, std::move(events));
}

void vidoeScenes::loadVideo()
{
    if (ads_) ads_->Load(IAds::Placement::Rewarded, build::kAdRewardedId);
}

void vidoeScenes::showVideo()
{
    // isReady also covers a null ads_, so the dereference needs no check of its own here.
    if (isReady()) ads_->Show(IAds::Placement::Rewarded, build::kAdRewardedId);
}

bool vidoeScenes::isReady() const { return ads_ && ads_->IsReady(IAds::Placement::Rewarded, build::kAdRewardedId); }

} // namespace qm
