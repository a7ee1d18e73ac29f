#pragma once
// The game's sounds, made in code: two short effect clips and a quiet music loop,
// as 16-bit mono PCM wrapped in WAV files for SDL_mixer.
#include <cstdint>
#include <vector>

namespace qm::sdl {

inline constexpr int kSampleRate = 44100;

std::vector<int16_t> SynthesiseOpenEffect();    // clip 1: a short rising blip
std::vector<int16_t> SynthesiseCloseEffect();   // clip 2: a short falling blip
std::vector<int16_t> SynthesiseMusicLoop();     // a soft chord pad that loops without a seam

std::vector<uint8_t> WavFile(const std::vector<int16_t>& samples, int sampleRate = kSampleRate);

} // namespace qm::sdl
