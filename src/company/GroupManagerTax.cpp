// The monthly corporate tax: assessment, automatic payment, the deadline, and the tax panel.
#include "company/GroupManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "clock/TimeData.h"
#include "company/GroupText.h"
#include "company/PlayerData.h"
#include "core/RichText.h"
#include "core/Saturating.h"
#include "services/RewardManager.h"
#include "core/ui/PanelToggle.h"

#include <algorithm>

namespace qm {

namespace {
using group::蓝色金额;

// Ten percent of a profit, in single precision, truncated (below 1: no tax).
int64_t 返回企业税额(int64_t 利润)
{
    const float 税额 = static_cast<float>(利润) * 0.1f;
    return static_cast<int64_t>(税额);
}

// The month's operating profit: production and business income less production and staff
// expense, each truncated to whole yuan. Summed exactly, so loaded extremes saturate.
int64_t 返回月经营利润()
{
    const PlayerData& p = *PlayerData::Instance;
    return (p.获取月生产收入().Truncate() + p.获取月经营收入().Truncate() - p.获取月生产支出().Truncate() -
            p.获取月人员支出().Truncate())
        .ToInt64();
}
} // namespace

void GroupManager::缴纳税款(int64_t 数额)
{
    PlayerData& p = *PlayerData::Instance;
    p.扣除公司资金(数额, 其他支出);
    p.设置年纳税额(p.获取年纳税额() + Decimal(数额));
    p.设置公司待缴税额(0);
    p.设置公司待缴期限(0);
}

// ---- Turn handlers ----

void GroupManager::企业税收核发逻辑()
{
    const TimeData& t = *TimeData::Instance;
    if (t.获取日() != 1 || t.获取时() != 0) return;
    const int64_t 税额 = 返回企业税额(返回月经营利润());
    if (税额 < 1) return;
    PlayerData& p = *PlayerData::Instance;
    p.设置公司待缴期限(15);
    p.设置公司待缴税额(税额);
    GameUIManager::Instance->新增日志("税务通知：税额核定完成，共" + 蓝色金额(税额) + "，请及时缴纳！");
}

void GroupManager::企业税收自动缴纳逻辑()
{
    const PlayerData& p = *PlayerData::Instance;
    const int64_t 待缴税额 = p.获取公司待缴税额();
    if (!p.获取公司自动缴纳状态() || 待缴税额 < 1) return;
    if (p.获取公司资金() < 待缴税额)
        return GameUIManager::Instance->新增日志("税务通知：企业资金不足，自动缴纳税款未能成功！");
    缴纳税款(待缴税额);
    GameUIManager::Instance->新增日志("税务通知：自动缴纳税款" + 蓝色金额(待缴税额) + "！");
}

void GroupManager::企业税收检测逻辑()
{
    PlayerData& p = *PlayerData::Instance;
    const int64_t 待缴税额 = p.获取公司待缴税额();
    if (待缴税额 < 1) return;
    // A loaded count of 0 or less runs out like 1 does, without stepping below the int range.
    const int 期限 = std::max(p.获取公司待缴期限(), 1) - 1;
    p.设置公司待缴期限(期限);
    if (期限 >= 1) return;
    // Collected in full, whatever the funds.
    const int64_t 处罚 = 饱和相加(待缴税额, 待缴税额);
    缴纳税款(处罚);
    GameUIManager::Instance->新增日志("税务通知：企业因未能及时缴纳税款，被处以双倍处罚，共" + 蓝色金额(处罚) + "！");
}

// ---- Tax panel ----

void GroupManager::控制企业税务界面显示()
{
    if (切换界面显示(企业税务界面))
        刷新企业税务界面UI显示();
    else
        刷新企业界面UI显示();
}

void GroupManager::刷新企业税务界面UI显示()
{
    const PlayerData& p = *PlayerData::Instance;
    if (!p.有公司()) return;
    企业税务界面_内容显示->text = "待缴税款\r\n" + 蓝色金额(p.获取公司待缴税额()) + "\r\n待缴期限\r\n" +
                                  group::蓝色数字(p.获取公司待缴期限()) + "日\r\n自动缴纳\r\n" +
                                  Blue(PlayerData::返回自动缴纳状态名称(p.获取公司自动缴纳状态()));
}

拒绝原因 GroupManager::缴纳税款检查()
{
    if (PlayerData::Instance->获取公司待缴税额() <= 0) return 拒绝("当前无待缴税款！");
    return 可以;
}

void GroupManager::企业税务界面_缴纳()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    const 玩家操作 操作([=] { return 缴纳税款检查(); });
    if (!操作) return;
    const int64_t 待缴税额 = PlayerData::Instance->获取公司待缴税额();
    操作.询问("您确定要缴纳" + 蓝色金额(待缴税额) + "吗？", [this] { 企业税务界面_缴纳逻辑(); });
}

// The tax due is the rules' figure at the answer: a second question pays nothing twice.
void GroupManager::企业税务界面_缴纳逻辑()
{
    GameUIManager& ui = *GameUIManager::Instance;
    const PlayerData& p = *PlayerData::Instance;
    const int64_t 待缴税额 = p.获取公司待缴税额();
    if (p.获取公司资金() < 待缴税额) return ui.弹出提示("资金不足！");
    缴纳税款(待缴税额);
    刷新企业税务界面UI显示();
    ui.弹出提示("缴纳完成！");
}

void GroupManager::企业税务界面_切换自动缴纳()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    PlayerData& p = *PlayerData::Instance;
    if (!p.获取公司自动缴纳权限()) {
        const 玩家操作 操作([] { return PlayerData::Instance->获取公司自动缴纳权限() ? 拒绝() : 可以; });
        操作.询问("您当前未获取自动缴纳权限，您确定要观看广告获取自动缴纳权限吗？", [this] { 获取自动缴纳权限逻辑(); });
        return;
    }
    const bool 开启 = !p.获取公司自动缴纳状态();
    p.设置公司自动缴纳状态(开启);
    刷新企业税务界面UI显示();
    GameUIManager::Instance->弹出提示(开启 ? "开启自动缴纳完成！" : "关闭自动缴纳完成！");
}

// A second question, or a second advertisement, grants the permission once.
void GroupManager::获取自动缴纳权限逻辑()
{
    RewardManager::Instance->SetID(kAutoPayReward);
}

void GroupManager::自动缴纳奖励效果()
{
    PlayerData& p = *PlayerData::Instance;
    if (p.获取公司自动缴纳权限()) return;
    p.设置公司自动缴纳权限(true);
    p.设置公司自动缴纳状态(true);
    刷新企业税务界面UI显示();
    GameUIManager::Instance->弹出提示("获取自动缴纳权限完成！");
}

} // namespace qm
