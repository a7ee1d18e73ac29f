#pragma once
#include "core/Singleton.h"
#include "core/ui/Builder.h"

namespace qm {

class GameContext;
class IAds;

// The mediation network's rewarded video: a watched one pays through the reward dispatcher.
class vidoeScenes : public Singleton<vidoeScenes> {
public:
    explicit vidoeScenes(GameContext& game);

    void loadVideo();
    void showVideo();   // only when one is ready
    bool isReady() const;

private:
    IAds* ads_;
    ui::Builder ui_;
};

} // namespace qm
