#pragma once
// Audio on SDL_mixer: one channel for the music loop, one for effects, a volume each.
// Without an audio device the game runs silent and still keeps the volumes.
#include "core/Platform.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace qm::sdl {

class SdlAudio : public IAudio {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void PlayEffect(int clip) override;
    void SetMusicVolume(float volume) override;
    void SetEffectVolume(float volume) override;
    float MusicVolume() const override { return music_; }
    float EffectVolume() const override { return effect_; }
    bool Open() const { return open_; }

private:
    static constexpr int kMusicChannel = 0;
    static constexpr int kEffectChannel = 1;

    bool open_ = false;
    float music_ = 1.0f, effect_ = 1.0f;
    Mix_Chunk* musicLoop_ = nullptr;
    Mix_Chunk* clips_[3] = {nullptr, nullptr, nullptr};   // index 0 is never played
};

} // namespace qm::sdl
