#pragma once
#include "core/Singleton.h"

namespace qm {

class GameContext;
class IAds;

// Starts the advertising service with the game's app id and key, then the placements: the
// banner, an interstitial and a rewarded video are loaded and the banner shows at the bottom.
class MainScenes : public Singleton<MainScenes> {
public:
    explicit MainScenes(GameContext& game);
    void 启动广告位();   // once, right after start-up

private:
    IAds* ads_;
};

} // namespace qm
