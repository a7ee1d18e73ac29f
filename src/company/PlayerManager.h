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

    // Bankruptcy.
    void 破产检测逻辑();
    void 控制濒临破产界面显示();
    void 破产界面_结束并删档();
    void 破产界面_结束并删档逻辑();

    // Gift codes, the monthly start-up gift offer and the monthly cash gift.
    void 控制礼包兑换界面显示();
    void 游戏礼包_确定激活();
    void 礼包码兑换推送逻辑();   // hourly: the gift-code panel six hours into a new game
    void 游戏礼包推送逻辑();     // hour 0: the offer on the 2nd of each of the first 24 months
    void 控制礼包推送界面显示();
    void 游戏礼包推送_领取();
    void 游戏礼包推送_领取逻辑();
    void 游戏礼包推送_放弃();
    void 游戏礼包推送_放弃逻辑();
    void 游戏主界面_领取广告奖励();
    void 游戏主界面_领取广告奖励逻辑();
    void 每月广告奖励重置逻辑();   // hour 0 of day 1
    void 创业礼包奖励();           // reward 1
    void 每月资金礼包奖励();       // reward 6
    std::string 每月礼包检查() const;   // the refusal text, "" when the gift may be claimed

    ui::Panel* 礼包兑换界面;
    ui::InputField* 礼包兑换界面_礼包码输入框;
    ui::Panel* 礼包推送界面;

    ui::Panel* 管理界面;
    ui::Panel* 濒临破产界面;
    ui::Panel* 破产界面;
    ui::Text* 游戏主界面_企业资金显示;
    ui::Text* 游戏主界面_企业名称显示;
    ui::Text* 游戏主界面_企业等级显示;

private:
    void 构建破产界面();
    void 宣告破产();
    void 构建礼包界面();

    GameContext& game_;
    ui::Builder ui_;
};

} // namespace qm
