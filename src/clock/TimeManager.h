#pragma once
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>

namespace qm {

class GameContext;

// Turns real time into game hours: one hour per 1.0 s, or 0.5 s at double speed.
class TimeManager : public Singleton<TimeManager> {
public:
    explicit TimeManager(GameContext& game);

    bool 是否暂停状态 = false;
    bool 是否两倍速状态 = false;
    float 计时器 = 0;

    // The per-frame clock step; completes at most one game hour (true when it did: the caller
    // then runs that hour's turn).
    bool 时间流逝逻辑(float 帧时间);
    bool 是否冻结() const;   // a panel that stops the clock is shown

    void 暂停时间流逝() { 是否暂停状态 = true; }
    void 恢复时间流逝() { 是否暂停状态 = false; }
    void 控制时间流逝状态();
    void 切换时间速度();
    void 获取时间流逝速度权限逻辑();
    static std::string 获取倍速名称内容(bool 是否两倍速) { return 是否两倍速 ? "2.0X" : "1.0X"; }
    void 刷新日期显示();

    ui::Text* 游戏主界面_日期显示;
    ui::Button* 游戏主界面_时间流逝速度显示;
    ui::Button* 游戏主界面_时间流逝状态显示;
    ui::Image* 游戏主界面_时间流逝状态图案显示;
    static constexpr const char* 游戏主界面_时间流逝状态流逝素材 = "流逝素材";
    static constexpr const char* 游戏主界面_时间流逝状态暂停素材 = "暂停素材";

private:
    GameContext& game_;
    ui::Builder ui_;
};

} // namespace qm
