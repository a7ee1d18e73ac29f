#pragma once
#include "core/Singleton.h"
#include "core/ui/Builder.h"

namespace qm {

class GameContext;
class IAds;

// The interstitial placement: shown after a subsidised founding, at bankruptcy and on the
// return to the start screen.
class ChapingAd : public Singleton<ChapingAd> {
public:
    explicit ChapingAd(GameContext& game);

    void loadInterstitialAd();
    void showInterstitialAd();
    // Shows one now; with nothing loaded nothing shows, and a load starts for the next time.
    void showchaping();

private:
    IAds* ads_;
    ui::Builder ui_;
};

} // namespace qm
