#pragma once
#include "core/Singleton.h"

#include <functional>
#include <map>

namespace qm {

// The reward dispatcher: a feature requests a reward id, a rewarded advertisement plays,
// and the effect of the stored id runs when the advertisement reports the reward.
class RewardManager : public Singleton<RewardManager> {
public:
    int 奖励ID = 0;
    int 推送次数 = 0;   // monthly start-up gift offers left

    void 初始化数据() { 推送次数 = 24; }
    void SetID(int id);
    // A request whose effect carries what its question captured (record ids, names): the
    // effect runs at most once, and only while it is still the latest request.
    void SetID(int id, std::function<void()> 效果);
    // Drops the pending request: its reward, if it still comes, pays nothing.
    void 取消请求效果() { 请求效果_ = nullptr; }
    void 播放广告();
    void SendReward();

    // Effects of ids whose requests capture nothing, registered by the features.
    void 注册奖励效果(int id, std::function<void()> effect) { 奖励效果_[id] = std::move(effect); }

private:
    std::map<int, std::function<void()>> 奖励效果_;
    std::function<void()> 请求效果_;   // the latest request's own effect, until granted
};

} // namespace qm
