#pragma once
#include "core/Platform.h"
#include "core/Singleton.h"

namespace qm {

// User-interface sound effects: 1 = open / go, 2 = close / stop.
class SoundManager : public Singleton<SoundManager> {
public:
    explicit SoundManager(IAudio* audio) : audio_(audio) {}
    void 播放音效(int 序号)
    {
        if (audio_ && 序号 > 0) audio_->PlayEffect(序号);
    }
    IAudio* 音频() const { return audio_; }

private:
    IAudio* audio_;
};

} // namespace qm
