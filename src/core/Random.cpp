/*
 * Serves queued scripted values before drawing from the seeded engine, with separate queues for
 * integers and floats.
 */
#include "core/Random.h"

#include <algorithm>

namespace qm {

Random::Random(uint64_t seed) : engine_(seed) { Instance = this; }

Random::~Random()
{
    // A newer generator may have taken over Instance; leave that one registered.
    if (Instance == this) Instance = nullptr;
}

void Random::Seed(uint64_t seed)
{
    engine_.seed(seed);
    ClearScript();
}

int Random::NextScriptedInt(int lo, int hi)
{
    // The caller has checked that the queue is not empty and put lo and hi in order, as clamp
    // requires.
    int v = scriptedInts_.front();
    scriptedInts_.pop_front();
    return std::clamp(v, lo, hi);
}

float Random::RangeF(float lo, float hi)
{
    if (hi < lo) std::swap(lo, hi);
    if (!scriptedFloats_.empty()) {
        float v = scriptedFloats_.front();
        scriptedFloats_.pop_front();
        return std::clamp(v, lo, hi);
    }
    // Closed interval: draw on a 2^24 grid that includes both ends.
    const uint32_t steps = 1u << 24;
    uint32_t k = std::uniform_int_distribution<uint32_t>(0, steps)(engine_);
    // Floats hold every integer up to 2^24 exactly, so k = 2^23 gives 0.5 and k = steps gives 1.
    float t = static_cast<float>(k) / static_cast<float>(steps);
    // Rounding in the sum could land just outside the range.
    return std::clamp(lo + (hi - lo) * t, lo, hi);
}

} // namespace qm
