#pragma once
#include "core/Singleton.h"
#include "core/ui/Builder.h"

namespace qm {

class GameContext;
class IAds;

// The banner at the bottom of the screen. Its close button removes it for the run.
class bannerScenes : public Singleton<bannerScenes> {
public:
    static constexpr int kBannerWidth = 540;    // the portrait screen's width in pixels
    static constexpr int kBannerHeight = 130;

    explicit bannerScenes(GameContext& game);

    void loadBannerAd();
    void showBannerAd();   // at the bottom
    void hideBannerAd();
    void reshowBannerAd();
    void removeBannerAd();

private:
    IAds* ads_;
    ui::Builder ui_;
};

} // namespace qm
