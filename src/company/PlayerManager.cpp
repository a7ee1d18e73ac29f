/*
 * Builds the header labels, the menu panel and its entries, and fills the labels from the company
 * record. The constructor attaches the labels to a header owned by GameUIManager, so that instance
 * must exist first. Two handlers follow the game clock, one restarting the log at hour 0 and the
 * other restoring the hiring count on day 1.
 */
#include "company/PlayerManager.h"

#include "clock/GameUIManager.h"
#include "clock/TimeData.h"
#include "clock/TimeManager.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "core/ui/PanelToggle.h"

namespace qm {

PlayerManager::PlayerManager(GameContext& game) : game_(game), ui_(game.registry(), game.screen(), "PlayerManager")
{
    ui::Panel* header = GameUIManager::Instance->游戏主界面_头部;
    游戏主界面_企业名称显示 = ui_.Label(header, "游戏主界面_企业名称显示");
    游戏主界面_企业等级显示 = ui_.Label(header, "游戏主界面_企业等级显示");
    游戏主界面_企业资金显示 = ui_.Label(header, "游戏主界面_企业资金显示");

    管理界面 = ui_.Screen("管理界面", "菜单", QM_HANDLER(控制管理界面显示));
    game.screen().设置菜单界面(ui::菜单::主菜单, 管理界面);
    ui_.MenuEntry(ui::菜单::导航, 20, "菜单", "控制管理界面显示", ui::Icon::Bars);
    ui_.MenuEntry(ui::菜单::导航, 30, "每月礼包", "游戏主界面_领取广告奖励", ui::Icon::Gift);
    构建破产界面();
    构建礼包界面();
}

void PlayerManager::游戏日志重置逻辑()
{
    const TimeData& t = *TimeData::Instance;
    if (t.获取时() != 0) return;
    GameUIManager::Instance->设置日志内容("今天是<color=blue>" + std::to_string(t.获取年()) + "</color>年<color=blue>" +
                                          std::to_string(t.获取月()) + "</color>月<color=blue>" +
                                          std::to_string(t.获取日()) + "</color>日");
}

void PlayerManager::高级雇佣次数重置逻辑()
{
    // The hour is not tested, so every call on day 1 sets the count again.
    if (TimeData::Instance->获取日() != 1) return;
    PlayerData& p = *PlayerData::Instance;
    // Read before the reset, since afterwards it would always be false. A count of 1 gives a
    // notice; a count of 3 stays silent.
    const bool wasShort = p.获取高级雇佣次数() <= 2;
    p.设置高级雇佣次数(3);
    if (wasShort) GameUIManager::Instance->新增日志("系统通知：高级雇佣次数重置为<color=blue>3</color>次！");
}

std::string PlayerManager::返回破产状态名称显示(bool 破产状态) const
{
    if (!破产状态) return "";
    return "(濒临破产:<color=blue>" + std::to_string(PlayerData::Instance->获取公司破产剩余期限()) + "</color>天)";
}

void PlayerManager::刷新游戏界面UI显示()
{
    // The date does not depend on a company, so it is refreshed before the check.
    TimeManager::Instance->刷新日期显示();
    const PlayerData& p = *PlayerData::Instance;
    if (!p.有公司()) return;
    游戏主界面_企业资金显示->text = "企业资金:<color=blue>￥" + p.返回资金简写(p.获取公司资金()) + "</color>" +
                                    返回破产状态名称显示(p.获取公司破产状态());
    游戏主界面_企业名称显示->text = p.获取公司名称();
    游戏主界面_企业等级显示->text = "企业等级:<color=blue>" + std::to_string(p.获取公司等级()) + "</color>";
}

void PlayerManager::控制管理界面显示() { 切换界面显示(管理界面, false); }

} // namespace qm
