// Bankruptcy: the daily watch over negative funds, the warning, the bankruptcy screen and
// the end of a bankrupt game.
#include "company/PlayerManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "save/CunDangManager.h"
#include "services/ChapingAd.h"
#include "core/ui/PanelToggle.h"

#include <algorithm>

namespace qm {

namespace {
constexpr int kWatchDays = 30;
} // namespace

void PlayerManager::构建破产界面()
{
    濒临破产界面 = ui_.Screen("濒临破产界面", "濒临破产", QM_HANDLER(控制濒临破产界面显示));
    ui_.Label(濒临破产界面, "", "<color=red>警告：企业资金已为负数！</color>")->heading = true;
    ui_.Label(濒临破产界面, "",
              "企业已进入濒临破产状态，若<color=red>30</color>天后企业资金仍为负数，企业将会破产，游戏结束！\r\n"
              "请尽快筹措资金（出售货物、出售地皮或抵押贷款）。");
    ui_.ButtonTo(濒临破产界面, "我知道了", QM_HANDLER(控制濒临破产界面显示));

    // No close control: a bankrupt game can only be ended.
    破产界面 = ui_.Screen("破产界面", "企业破产");
    破产界面->stopsClock = true;
    ui_.Label(破产界面, "", "<color=red>您的企业已破产！</color>")->heading = true;
    ui_.Label(破产界面, "", "企业资金连续30天为负数，企业已破产，游戏结束。\r\n结束游戏将删除当前存档。");
    ui_.ButtonTo(破产界面, "结束并删档", QM_HANDLER(破产界面_结束并删档));
}

void PlayerManager::破产检测逻辑()
{
    PlayerData& p = *PlayerData::Instance;
    const bool negative = p.获取公司资金() < 0;
    if (!p.获取公司破产状态()) {
        if (!negative) return;
        p.设置公司破产状态(true);
        p.设置公司破产剩余期限(kWatchDays);
        if (!濒临破产界面->Shown()) 控制濒临破产界面显示();
        ChapingAd::Instance->showchaping();
        return;
    }
    if (!negative) {
        p.设置公司破产状态(false);
        p.设置公司破产剩余期限(0);
        return;
    }
    // A loaded count of 0 or less runs out like 1 does.
    const int left = std::max(p.获取公司破产剩余期限(), 1) - 1;
    p.设置公司破产剩余期限(left);
    if (left > 0) return;
    宣告破产();
}

// State, screen, save, advertisement, in this order.
void PlayerManager::宣告破产()
{
    PlayerData::Instance->设置公司破产剩余期限(0);
    PlayerData::Instance->设置公司状态(false);
    // The game is over: nothing else stays open over the bankruptcy screen.
    GameUIManager::Instance->关闭全部界面();
    破产界面->Show();
    CunDangManager::Instance->存入当前档位();
    ChapingAd::Instance->showchaping();
}

void PlayerManager::控制濒临破产界面显示() { 切换界面显示(濒临破产界面); }

void PlayerManager::破产界面_结束并删档()
{
    // Only a bankrupt game on its bankruptcy screen ends here.
    const 玩家操作 操作([this] { return 破产界面->Shown() && !PlayerData::Instance->获取公司状态() ? 可以 : 拒绝(); });
    if (!操作) return;
    操作.询问("您确定要结束并删除存档吗？", [this] { 破产界面_结束并删档逻辑(); });
}

// Only a bankrupt game on its bankruptcy screen ends here: a second question answered after
// the first has ended it does nothing.
void PlayerManager::破产界面_结束并删档逻辑()
{
    GameUIManager& ui = *GameUIManager::Instance;
    ui.关闭全部界面();
    ui.开始界面->Show();
    破产界面->Hide();
    ui.游戏主界面->Hide();
    CunDangManager::Instance->删除存档();
    ui.弹出提示("删档完成！");
}

} // namespace qm
