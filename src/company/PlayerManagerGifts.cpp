// The player's free gifts: gift codes, the monthly start-up gift offer and the monthly cash
// gift of the main screen.
#include "company/PlayerManager.h"

#include "BuildConfig.h"
#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "services/RewardManager.h"
#include "core/ui/PanelToggle.h"

namespace qm {

namespace {
constexpr int kStartUpGiftReward = 1;
constexpr int kMonthlyGiftReward = 6;
constexpr int64_t kGiftCodeAmount = 300000;
} // namespace

void PlayerManager::构建礼包界面()
{
    礼包兑换界面 = ui_.Screen("礼包兑换界面", "礼包码兑换", QM_HANDLER(控制礼包兑换界面显示));
    ui_.MenuEntry(ui::菜单::主菜单, 40, "礼包码", "控制礼包兑换界面显示", ui::Icon::Tag);
    ui_.Label(礼包兑换界面, "", "输入礼包码领取游戏礼包，每个礼包码每局游戏可兑换一次。");
    礼包兑换界面_礼包码输入框 = ui_.Input(礼包兑换界面, "礼包兑换界面_礼包码输入框", "请输入礼包码");
    ui_.ButtonTo(礼包兑换界面, "兑换", QM_HANDLER(游戏礼包_确定激活));

    // The offer is answered, not dismissed: it has no close control.
    礼包推送界面 = ui_.Screen("礼包推送界面", "创业礼包");
    ui_.Label(礼包推送界面, "", "观看一段广告即可领取创业礼包，获得￥40万至￥70万创业资金！");
    ui::Panel* buttons = ui_.Area(礼包推送界面, "礼包推送界面_按钮区");
    ui_.ButtonTo(buttons, "领取", QM_HANDLER(游戏礼包推送_领取));
    ui_.ButtonTo(buttons, "放弃", QM_HANDLER(游戏礼包推送_放弃));
    ui_.Handler(QM_HANDLER(控制礼包推送界面显示));
    ui_.Handler(QM_HANDLER(游戏主界面_领取广告奖励));
}

void PlayerManager::控制礼包兑换界面显示() { 切换界面显示(礼包兑换界面, false); }

void PlayerManager::控制礼包推送界面显示() { 切换界面显示(礼包推送界面, false); }

// Codes are compared exactly: no trimming, no case folding.
void PlayerManager::游戏礼包_确定激活()
{
    GameUIManager& ui = *GameUIManager::Instance;
    const std::string& code = 礼包兑换界面_礼包码输入框->text;
    if (code.empty()) return ui.弹出提示("请输入礼包码！");
    PlayerData& p = *PlayerData::Instance;
    公司属性& company = p.公司();
    bool* 可用状态[3] = {&company.礼包码1可用状态, &company.礼包码2可用状态, &company.礼包码3可用状态};
    for (int k = 1; k <= 3; ++k) {
        if (code != build::kGiftCodes[k - 1]) continue;
        if (!*可用状态[k - 1]) return ui.弹出提示("礼包码" + std::to_string(k) + "已经激活过了！");
        *可用状态[k - 1] = false;
        p.增加公司资金(kGiftCodeAmount, 其他收入);
        return ui.弹出提示("兑换成功！资金+30万");
    }
    ui.弹出提示("礼包码错误！");
}

void PlayerManager::礼包码兑换推送逻辑()
{
    const TimeData& t = *TimeData::Instance;
    if (t.获取年() == 1990 && t.获取月() == 1 && t.获取日() == 1 && t.获取时() == 6) 礼包兑换界面->Show();
}

void PlayerManager::游戏礼包推送逻辑()
{
    RewardManager& rewards = *RewardManager::Instance;
    if (rewards.推送次数 <= 0 || TimeData::Instance->获取日() != 2) return;
    rewards.推送次数 -= 1;
    控制礼包推送界面显示();
}

void PlayerManager::游戏礼包推送_领取()
{
    const 玩家操作 操作([this] { return 礼包推送界面->Shown() ? 可以 : 拒绝(); });
    if (!操作) return;
    操作.询问("您确定要观看广告领取创业礼包吗？", [this] { 游戏礼包推送_领取逻辑(); });
}

// Only the open offer is claimed or given up: a second answer finds it closed.
void PlayerManager::游戏礼包推送_领取逻辑()
{
    礼包推送界面->Hide();
    RewardManager::Instance->SetID(kStartUpGiftReward, [this] { 创业礼包奖励(); });
}

void PlayerManager::游戏礼包推送_放弃()
{
    const 玩家操作 操作([this] { return 礼包推送界面->Shown() ? 可以 : 拒绝(); });
    if (!操作) return;
    操作.询问("您确定要放弃创业礼包吗？", [this] { 游戏礼包推送_放弃逻辑(); });
}

void PlayerManager::游戏礼包推送_放弃逻辑()
{
    礼包推送界面->Hide();
    GameUIManager::Instance->弹出提示("您放弃了创业礼包！");
}

void PlayerManager::创业礼包奖励()
{
    if (!PlayerData::Instance->有公司()) return;
    const int r = game_.random().Range(400000, 700000);
    PlayerData::Instance->增加公司资金(r, 其他收入);
    GameUIManager::Instance->新增日志("系统通知：您领取了<color=blue>￥" + std::to_string(r) + "</color>！");
    GameUIManager::Instance->弹出提示("您领取了创业礼包！资金+" + std::to_string(r));
}

std::string PlayerManager::每月礼包检查() const
{
    if (!PlayerData::Instance->有公司() || PlayerData::Instance->获取每月广告剩余次数() <= 0)
        return "本月已领取，请下月再来！";
    return "";
}

void PlayerManager::游戏主界面_领取广告奖励()
{
    const 玩家操作 操作([this] {
        const std::string refusal = 每月礼包检查();
        return refusal.empty() ? 可以 : 拒绝(refusal);
    });
    if (!操作) return;
    操作.询问("您确定要观看广告领取每月资金礼包吗？", [this] { 游戏主界面_领取广告奖励逻辑(); });
}

// The count is checked again here and when the advertisement pays: stacked questions grant
// one gift a month.
void PlayerManager::游戏主界面_领取广告奖励逻辑()
{
    RewardManager::Instance->SetID(kMonthlyGiftReward, [this] { 每月资金礼包奖励(); });
}

// The count goes to 0 only here: an abandoned advertisement leaves the gift available.
void PlayerManager::每月资金礼包奖励()
{
    if (const std::string refusal = 每月礼包检查(); !refusal.empty()) return GameUIManager::Instance->弹出提示(refusal);
    PlayerData::Instance->设置每月广告剩余次数(0);
    const int r = game_.random().Range(300000, 400000);
    PlayerData::Instance->增加公司资金(r, 其他收入);
    GameUIManager::Instance->弹出提示("领取完成！资金+" + std::to_string(r));
}

void PlayerManager::每月广告奖励重置逻辑()
{
    if (TimeData::Instance->获取日() == 1) PlayerData::Instance->设置每月广告剩余次数(1);
}

} // namespace qm
