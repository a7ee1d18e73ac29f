/*
 * Computes the sounds sample by sample and packs them as WAV bytes. Blip makes both effects from
 * one frequency sweep, and the music adds sine waves bar by bar; both shape the volume with an
 * envelope and end in ToSample. WavFile then writes a header and the samples in little-endian
 * order through the Put helpers.
 */
#include "platform/sdl/Synth.h"

#include <algorithm>
#include <cmath>

namespace qm::sdl {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Clamping first keeps a loud sum from wrapping round to the opposite sign; -1 maps to -32767, so
// the range is symmetric.
int16_t ToSample(double v) { return static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)); }

// A sine sweeping from `from` to `to` Hz with a quick attack and an exponential decay.
std::vector<int16_t> Blip(double from, double to, double seconds, double amplitude)
{
    const int n = static_cast<int>(seconds * kSampleRate);
    std::vector<int16_t> out(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / n;
        const double freq = from + (to - from) * t;
        // The phase is accumulated because the frequency changes: sin(2 * pi * freq * t) with a
        // moving freq would sweep too far.
        phase += 2 * kPi * freq / kSampleRate;
        // The attack rises over 0.004 s, about 176 samples, so the clip starts from zero without a
        // click; the factor (1 - t) below brings the end down to silence.
        const double attack = std::min(1.0, i / (0.004 * kSampleRate));
        const double envelope = attack * std::exp(-4.0 * t) * (1.0 - t);
        out[i] = ToSample(amplitude * envelope * std::sin(phase));
    }
    return out;
}

// Writes the low 16 bits, low byte first; higher bits are dropped.
void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

void PutTag(std::vector<uint8_t>& out, const char* tag)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

} // namespace

std::vector<int16_t> SynthesiseOpenEffect() { return Blip(620, 990, 0.11, 0.45); }
std::vector<int16_t> SynthesiseCloseEffect() { return Blip(880, 470, 0.11, 0.45); }

std::vector<int16_t> SynthesiseMusicLoop()
{
    // C, A minor, F, G: each chord swells in and out over its bar, so bar ends are silent
    // and the loop joins without a click.
    static const double chords[4][3] = {
        {261.63, 329.63, 392.00}, {220.00, 261.63, 329.63}, {174.61, 220.00, 261.63}, {196.00, 246.94, 293.66}};
    constexpr double bar = 2.0;
    const int perBar = static_cast<int>(bar * kSampleRate);
    std::vector<int16_t> out(static_cast<size_t>(perBar) * 4);
    for (int c = 0; c < 4; ++c) {
        for (int i = 0; i < perBar; ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double envelope = std::pow(std::sin(kPi * i / perBar), 2);
            double v = 0;
            // Each note is a sine plus its octave at a quarter of the strength. Three notes reach
            // at most 3.75, and times 0.05 that is below 0.19, so ToSample never clips here.
            for (double f : chords[c]) v += std::sin(2 * kPi * f * t) + 0.25 * std::sin(4 * kPi * f * t);
            out[static_cast<size_t>(c) * perBar + i] = ToSample(0.05 * envelope * v);
        }
    }
    return out;
}

std::vector<uint8_t> WavFile(const std::vector<int16_t>& samples, int sampleRate)
{
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the 8 bytes of its own tag and size field: 44 header bytes minus 8
    // is 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);   // PCM
    Put16(out, 1);   // mono
    Put32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second: 44100 samples of 2 bytes give 88200. The next two fields are the bytes per
    // sample frame and the bits per sample.
    Put32(out, static_cast<uint32_t>(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (int16_t s : samples) Put16(out, static_cast<uint16_t>(s));
    return out;
}

} // namespace qm::sdl
