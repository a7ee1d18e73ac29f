/*
 * Opens the sound device in the constructor, turns three synthesised sounds into mixer chunks and
 * starts the music looping on its own channel. Everything afterwards depends on open_: while it is
 * false no mixer call is made, and the setters just store the clamped volume for the getters. The
 * destructor takes the steps back in reverse order, from halting the channels to releasing the
 * subsystem.
 */
#include "platform/sdl/SdlAudio.h"

#include "platform/sdl/Synth.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <cmath>

namespace qm::sdl {

namespace {

// Gives back null when the stream or the decoding fails, so callers check before use. The chunk
// belongs to the caller, here the SdlAudio members that its destructor frees.
Mix_Chunk* LoadChunk(const std::vector<int16_t>& samples)
{
    const std::vector<uint8_t> wav = WavFile(samples);
    // The stream only borrows the bytes of wav, which must outlive the load; the 1 in the next
    // call lets the mixer close the stream itself.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    return rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;   // converted to the device's format
}

int MixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// ALSA reports a missing device line after line on stderr, through its own error handler,
// while SDL probes for one; the game says it once in its log instead.
void QuietAlsa(const char*, int, const char*, int, const char*, ...) {}

bool OpenDevice()
{
    snd_lib_error_set_handler(QuietAlsa);
    const bool open = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
    if (!open) {
        // The error is read before the subsystem shuts down, since that could replace the message.
        SDL_Log("no sound device (%s): the game runs silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // A null handler puts ALSA's default one back, after the last SDL call that may probe devices.
    snd_lib_error_set_handler(nullptr);
    return open;
}

} // namespace

SdlAudio::SdlAudio()
{
    if (!OpenDevice()) return;
    open_ = true;
    Mix_AllocateChannels(2);
    clips_[1] = LoadChunk(SynthesiseOpenEffect());
    clips_[2] = LoadChunk(SynthesiseCloseEffect());
    musicLoop_ = LoadChunk(SynthesiseMusicLoop());
    Mix_Volume(kMusicChannel, MixerVolume(music_));
    Mix_Volume(kEffectChannel, MixerVolume(effect_));
    if (musicLoop_) Mix_PlayChannel(kMusicChannel, musicLoop_, -1);
}

SdlAudio::~SdlAudio()
{
    if (!open_) return;
    // Playback stops before the chunks are freed, so the mixer never reads released samples.
    Mix_HaltChannel(-1);
    for (Mix_Chunk* c : clips_)
        if (c) Mix_FreeChunk(c);
    if (musicLoop_) Mix_FreeChunk(musicLoop_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::PlayEffect(int clip)
{
    if (!open_ || clip < 1 || clip > 2 || !clips_[clip]) return;
    Mix_PlayChannel(kEffectChannel, clips_[clip], 0);   // replaces the effect playing
}

void SdlAudio::SetMusicVolume(float volume)
{
    music_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_Volume(kMusicChannel, MixerVolume(music_));
}

void SdlAudio::SetEffectVolume(float volume)
{
    effect_ = std::clamp(volume, 0.0f, 1.0f);
    if (open_) Mix_Volume(kEffectChannel, MixerVolume(effect_));
}

} // namespace qm::sdl
