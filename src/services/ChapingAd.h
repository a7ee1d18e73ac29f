#pragma once
#include "core/Platform.h"
#include "core/Singleton.h"

namespace qm {

// The interstitial advertisement placement.
class ChapingAd : public Singleton<ChapingAd> {
public:
    explicit ChapingAd(IAds* ads) : ads_(ads) {}
    void showchaping()
    {
        if (ads_) ads_->ShowInterstitial();
    }

private:
    IAds* ads_;
};

} // namespace qm
