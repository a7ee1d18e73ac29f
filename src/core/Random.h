#pragma once
// The game's one source of random numbers. Both ends of every range are inclusive.
// Tests may script the values it returns to reach exact cases.
#include <cstdint>
#include <deque>
#include <random>
#include <utility>

namespace qm {

class Random {
public:
    static inline Random* Instance = nullptr;
    explicit Random(uint64_t seed = std::random_device{}());
    ~Random();

    void Seed(uint64_t seed);
    // Uniform integer in [lo, hi]. Inline: the turn draws hundreds an hour.
    int Range(int lo, int hi)
    {
        if (hi < lo) std::swap(lo, hi);
        if (!scriptedInts_.empty()) [[unlikely]] return NextScriptedInt(lo, hi);
        return std::uniform_int_distribution<int>(lo, hi)(engine_);
    }
    float RangeF(float lo, float hi);    // uniform float in [lo, hi]

    // Scripted values are returned first, in order (clamped to the asked range).
    void ScriptInts(std::initializer_list<int> values) { scriptedInts_.insert(scriptedInts_.end(), values); }
    void ScriptFloats(std::initializer_list<float> values)
    {
        scriptedFloats_.insert(scriptedFloats_.end(), values);
    }
    void ClearScript()
    {
        scriptedInts_.clear();
        scriptedFloats_.clear();
    }

private:
    int NextScriptedInt(int lo, int hi);   // the first scripted value, clamped to [lo, hi]
    std::mt19937_64 engine_;
    std::deque<int> scriptedInts_;
    std::deque<float> scriptedFloats_;
};

} // namespace qm
