#pragma once
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>

namespace qm {

class GameContext;
class IAds;
class IAppInfo;

// The fallback network's rewarded ad unit, used when the mediation has no video ready.
class RewardedAdsScript : public Singleton<RewardedAdsScript> {
public:
    explicit RewardedAdsScript(GameContext& game);

    void LoadAd();
    void ShowAd();

private:
    void 播放完成(const std::string& unitId, bool completed);

    IAds* ads_;
    IAppInfo* app_;
    ui::Builder ui_;
};

} // namespace qm
