#pragma once
#include "core/Singleton.h"
#include "core/ui/Builder.h"

#include <string>

namespace qm {

class GameContext;

// The turn pipeline, the main screen header, the full reset of a new game and the
// main screen's menu.
class PlayerManager : public Singleton<PlayerManager> {
public:
    explicit PlayerManager(GameContext& game);

    void 初始化全部数据(const std::string& 企业名称);
    void 开局市场变动();   // the first move of the markets when a company is founded
    void 完成回合逻辑();
    void 游戏日志重置逻辑();
    void 月支出转换逻辑();   // day 1: month totals cleared; in January the year's report
    void 资源管制判断逻辑();
    void 高级雇佣次数重置逻辑();   // day 1: three premium hires for the month
    void 刷新游戏界面UI显示();
    std::string 返回破产状态名称显示(bool 破产状态) const;
    void 控制管理界面显示();

    ui::Panel* 管理界面;
    ui::Text* 游戏主界面_企业资金显示;
    ui::Text* 游戏主界面_企业名称显示;
    ui::Text* 游戏主界面_企业等级显示;

private:
    GameContext& game_;
    ui::Builder ui_;
};

} // namespace qm
