// The sounds made in code: audible effects, a quiet music loop that joins without a click.
#include "platform/sdl/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace qm::sdl {
namespace {

int Peak(const std::vector<int16_t>& s)
{
    int peak = 0;
    for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    return peak;
}

TEST(SynthTest, EffectsAreShortAndAudibleMusicIsQuietAndSeamless)
{
    for (const auto& clip : {SynthesiseOpenEffect(), SynthesiseCloseEffect()}) {
        EXPECT_LT(clip.size(), static_cast<size_t>(kSampleRate / 4));
        EXPECT_GT(Peak(clip), 32767 / 5);
    }
    const std::vector<int16_t> music = SynthesiseMusicLoop();
    EXPECT_GT(music.size(), static_cast<size_t>(kSampleRate * 4));
    EXPECT_GT(Peak(music), 32767 / 50);
    EXPECT_LT(Peak(music), 32767 / 4);
    EXPECT_LT(std::abs(music.front() - music.back()), 64);
}

} // namespace
} // namespace qm::sdl
