// The company level with its upgrade, the company rename (paid or after an advertisement)
// and the enterprise ranking.
#include "company/GroupManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/GroupText.h"
#include "company/PlayerData.h"
#include "core/RichText.h"
#include "services/MinganciManager.h"
#include "services/RewardManager.h"
#include "core/ui/PanelToggle.h"

#include <algorithm>

namespace qm {

namespace {
constexpr int kMaxLevel = 20;
constexpr int64_t kRenameCost = 3000000;

} // namespace

void GroupManager::构建企业等级界面()
{
    企业等级界面 = ui_.Screen("企业等级界面", "企业等级", QM_HANDLER(控制企业等级界面显示));
    企业等级界面_内容显示 = ui_.Label(企业等级界面, "企业等级界面_内容显示");
    ui_.ButtonTo(企业等级界面, "升级", QM_HANDLER(企业等级界面_升级));

    企业更名界面 = ui_.Screen("企业更名界面", "企业更名", QM_HANDLER(控制企业更名界面显示));
    企业更名界面_名称输入框 = ui_.Input(企业更名界面, "企业更名界面_名称输入框", "请输入企业名称");
    ui::Panel* buttons = ui_.Area(企业更名界面, "企业更名界面_按钮区");
    ui_.ButtonTo(buttons, "更名(￥300万)", QM_HANDLER(企业更名界面_更名));
    ui_.ButtonTo(buttons, "免费更名(观看广告)", QM_HANDLER(企业更名界面_免费更名));

    企业排行界面 = ui_.Screen("企业排行界面", "企业排行", QM_HANDLER(控制企业排行界面显示));
    企业排行列表父物体 = ui_.List(企业排行界面, "企业排行列表父物体", 企业排行信息条预制体);
}

// ---- Level ----

void GroupManager::控制企业等级界面显示()
{
    if (!企业等级界面->Shown()) {
        刷新企业等级界面UI显示();
        切换界面显示(企业等级界面);
    } else {
        切换界面显示(企业等级界面);
        刷新企业界面UI显示();
    }
}

void GroupManager::刷新企业等级界面UI显示()
{
    const PlayerData& p = *PlayerData::Instance;
    if (!p.有公司()) return;
    企业等级界面_内容显示->text = "企业等级\r\n" + group::蓝色数字(p.获取公司等级()) + "\r\n企业等级地皮上限\r\n" +
                                  group::蓝色数字(p.获取公司土地数量()) + "/" +
                                  group::蓝色数字(PlayerData::获取公司地皮上限(p.获取公司等级()));
}

// The question takes one step from the level it was asked at: a second question left open
// over the same step finds it taken and charges nothing.
拒绝原因 GroupManager::企业升级检查(int 等级)
{
    if (PlayerData::Instance->获取公司等级() != 等级) return 拒绝();
    if (等级 >= kMaxLevel) return 拒绝("企业等级已达到最高！");
    return 可以;
}

void GroupManager::企业等级界面_升级()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    const int level = PlayerData::Instance->获取公司等级();
    const 玩家操作 操作([=] { return 企业升级检查(level); });
    if (!操作) return;
    操作.询问("您确定要花费" + group::蓝色金额(PlayerData::获取企业升级费用(level)) + "提升企业等级吗？",
              [this, level] { 企业等级界面_升级逻辑(level); });
}

void GroupManager::企业等级界面_升级逻辑(int 等级)
{
    PlayerData& p = *PlayerData::Instance;
    const int64_t price = PlayerData::获取企业升级费用(等级);
    if (p.获取公司资金() < price) return 提示("资金不足！");

    p.扣除公司资金(price, 其他支出);
    p.设置公司等级(等级 + 1);
    提示("企业升级完成！");
    GameUIManager::Instance->新增日志("企业通知：企业等级已提升至" + group::蓝色数字(等级 + 1) + "级！");
    刷新企业等级界面UI显示();
}

// ---- Rename ----

void GroupManager::控制企业更名界面显示()
{
    if (切换界面显示(企业更名界面)) return;
    刷新企业界面UI显示();
}

拒绝原因 GroupManager::企业名称检查(const std::string& 名称)
{
    if (名称.empty()) return 拒绝("请输入企业名称！");
    if (MinganciManager::Instance->是否为敏感词(名称)) return 拒绝("包含敏感词！");
    return 可以;
}

void GroupManager::企业更名(const std::string& 名称)
{
    PlayerData& p = *PlayerData::Instance;
    const std::string full = 名称 + "集团";
    GameUIManager::Instance->新增日志("企业通知：" + Blue(p.获取公司名称()) + "更名为" + Blue(full) + "！");
    p.设置企业名称(PlayerData::kPlayerEnterprise, full);
    p.设置公司名称(full);
    提示("更名完成！");
    // A reward that arrives after the panel was closed does not open it again.
    if (企业更名界面->Shown()) 控制企业更名界面显示();
}

void GroupManager::企业更名界面_更名()
{
    const std::string name = 企业更名界面_名称输入框->text;
    const 玩家操作 操作([=] { return 企业名称检查(name); });
    if (!操作) return;
    操作.询问("您确定要花费<color=blue>￥300万</color>更名为" + Blue(name + "集团") + "吗？",
              [this, name] { 企业更名界面_更名逻辑(name); });
}

// The name the question showed, whatever the field holds now.
void GroupManager::企业更名界面_更名逻辑(const std::string& 名称)
{
    PlayerData& p = *PlayerData::Instance;
    if (p.获取公司资金() < kRenameCost) return 提示("资金不足！");
    p.扣除公司资金(kRenameCost, 其他支出);
    企业更名(名称);
}

void GroupManager::企业更名界面_免费更名()
{
    const std::string name = 企业更名界面_名称输入框->text;
    const 玩家操作 操作([=] { return 企业名称检查(name); });
    if (!操作) return;
    操作.询问("您确定要观看广告免费更名为" + Blue(name + "集团") + "吗？",
              [this, name] { 企业更名界面_免费更名逻辑(name); });
}

void GroupManager::企业更名界面_免费更名逻辑(const std::string& 名称)
{
    RewardManager::Instance->SetID(kFreeRenameReward, [this, 名称] { 免费更名奖励效果(名称); });
}

// Reward 3: the name the confirmed question asked for, free of charge.
void GroupManager::免费更名奖励效果(const std::string& 名称)
{
    if (!PlayerData::Instance->有公司() || 企业名称检查(名称)) return;
    企业更名(名称);
}

// ---- Ranking ----

void GroupManager::控制企业排行界面显示()
{
    if (!企业排行界面->Shown()) {
        生成企业排行列表();
        切换界面显示(企业排行界面);
    } else {
        切换界面显示(企业排行界面);
        企业排行列表父物体->Clear();
        刷新企业界面UI显示();
    }
}

// The enterprises by level, highest first; equal levels keep the list order. The company's
// own entry ranks at the company's level.
void GroupManager::生成企业排行列表()
{
    const PlayerData& p = *PlayerData::Instance;
    struct 排行 {
        const 企业属性* 企业;
        int 等级;
    };
    std::vector<排行> ranked;
    for (const 企业属性& e : p.企业列表)
        ranked.push_back({&e, e.序号 == PlayerData::kPlayerEnterprise && p.有公司() ? p.获取公司等级() : e.等级});
    std::stable_sort(ranked.begin(), ranked.end(), [](const 排行& a, const 排行& b) { return a.等级 > b.等级; });
    企业排行列表父物体->Clear();
    int rank = 0;
    for (const 排行& r : ranked)
        企业排行列表父物体->AddRow(r.企业->序号, {std::to_string(++rank), r.企业->名称, std::to_string(r.等级)});
}

} // namespace qm
