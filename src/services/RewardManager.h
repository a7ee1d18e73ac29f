#pragma once
#include "core/Platform.h"
#include "core/Singleton.h"

#include <functional>
#include <map>

namespace qm {

// The reward dispatcher: a feature requests a reward id, a rewarded advertisement plays,
// and the effect of the stored id runs when the advertisement reports the reward.
class RewardManager : public Singleton<RewardManager> {
public:
    explicit RewardManager(IAds* ads) : ads_(ads) {}

    int 奖励ID = 0;
    int 推送次数 = 0;

    void 初始化数据() { 推送次数 = 24; }
    void SetID(int id);
    void 播放广告();
    void SendReward();

    // Each feature registers the effect of its reward id when it is built.
    void 注册奖励效果(int id, std::function<void()> effect) { 奖励效果_[id] = std::move(effect); }

private:
    IAds* ads_;
    std::map<int, std::function<void()>> 奖励效果_;
};

} // namespace qm
