/*
 * Tests each unreached achievement against the company's funds, land count or loan total, then
 * marks it, pays its reward and logs it. Thresholds and amounts come from a fixed table here,
 * while ChengJiuData holds the texts and the reached flags. The panel's rows are built on opening,
 * cleared on closing and rebuilt after a pass while it is shown.
 */
#include "services/ChengJiuManager.h"

#include "bank/BankData.h"
#include "clock/GameUIManager.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "services/ChengJiuData.h"
#include "core/ui/PanelToggle.h"

namespace qm {

namespace {
struct 成就条件 {
    enum 种类 { 资金, 地皮, 贷款 } 种类;
    int64_t 门槛;
    // The sum really paid; the log and the panel show the record's own reward text, so the two
    // must be kept in step.
    int64_t 奖励金额;
};

// By achievement id 1 to 11.
constexpr 成就条件 kConditions[] = {
    {成就条件::资金, 10'000'000, 1'000'000},         {成就条件::资金, 50'000'000, 1'000'000},
    {成就条件::资金, 100'000'000, 1'000'000},        {成就条件::资金, 1'000'000'000, 10'000'000},
    {成就条件::资金, 10'000'000'000, 100'000'000},   {成就条件::资金, 100'000'000'000, 1'000'000'000},
    {成就条件::地皮, 10, 1'000'000},                 {成就条件::地皮, 30, 3'000'000},
    {成就条件::地皮, 50, 5'000'000},                 {成就条件::地皮, 100, 10'000'000},
    {成就条件::贷款, 100'000'000, 10'000'000},
};

// Ids start at 1 and the table at 0: id 7 reads entry 6, ten plots for 1,000,000. Other ids give
// null, which callers treat as unmet and worth 0.
const 成就条件* 查找条件(int 序号)
{
    if (序号 < 1 || 序号 > static_cast<int>(std::size(kConditions))) return nullptr;
    return &kConditions[序号 - 1];
}
} // namespace

ChengJiuManager::ChengJiuManager(GameContext& game) : game_(game), ui_(game.registry(), game.screen(), "ChengJiuManager")
{
    成就界面 = ui_.Screen("成就界面", "成就", QM_HANDLER(控制成就界面显示));
    ui_.MenuEntry(ui::菜单::管理, 150, "成就", "控制成就界面显示", ui::Icon::Trophy);
    // A row only becomes the selected row; no detail screen opens.
    成就列表父物体 = ui_.List(成就界面, "成就列表父物体", 成就信息条预制体);
}

int64_t ChengJiuManager::返回公司资金() { return PlayerData::Instance->获取公司资金(); }

int ChengJiuManager::返回公司地皮数量() { return PlayerData::Instance->获取公司土地数量(); }

// The bank's outstanding loans; none until the bank opens.
int64_t ChengJiuManager::返回公司贷款总额() { return BankData::Instance->获取贷款总金额(); }

bool ChengJiuManager::返回成就条件判断结果(int 序号) const
{
    const 成就条件* c = 查找条件(序号);
    if (!c) return false;
    switch (c->种类) {
    case 成就条件::资金: return 返回公司资金() >= c->门槛;
    case 成就条件::地皮: return 返回公司地皮数量() >= c->门槛;
    case 成就条件::贷款: return 返回公司贷款总额() >= c->门槛;
    }
    return false;
}

int64_t ChengJiuManager::返回成就奖励金额(int 序号)
{
    const 成就条件* c = 查找条件(序号);
    return c ? c->奖励金额 : 0;
}

void ChengJiuManager::成就完成奖励逻辑(int 序号)
{
    if (const int64_t amount = 返回成就奖励金额(序号); amount > 0) PlayerData::Instance->增加公司资金(amount, 其他收入);
}

// One pass in list order: a reward paid for an earlier achievement counts toward the fund
// conditions of later ones on the same day.
void ChengJiuManager::成就完成判断逻辑()
{
    for (成就属性& r : ChengJiuData::Instance->成就列表) {
        // The flag is tested first, so a reached achievement is not paid again when funds drop and
        // recover.
        if (r.状态 || !返回成就条件判断结果(r.序号)) continue;
        r.状态 = true;
        // With funds of 49,500,000 and ids 1 and 2 unreached in that order, id 1 pays 1,000,000
        // and the resulting 50,500,000 meets id 2.
        成就完成奖励逻辑(r.序号);
        GameUIManager::Instance->新增日志("成就通知：<color=blue>" + r.名称 + "</color>已达成，奖励<color=blue>" + r.奖励 +
                                          "</color>已自动发放。");
    }
    if (成就界面->Shown()) 生成成就列表();
}

void ChengJiuManager::控制成就界面显示()
{
    if (切换界面显示(成就界面))
        生成成就列表();
    else
        销毁成就列表();
}

void ChengJiuManager::生成成就列表()
{
    // Also called while rows are showing, so the old ones must go first or they would appear
    // twice.
    成就列表父物体->Clear();
    for (const 成就属性& r : ChengJiuData::Instance->成就列表)
        成就列表父物体->AddRow(r.序号, {r.名称, r.介绍, r.奖励, r.状态 ? "已达成" : "未达成"});
}

void ChengJiuManager::销毁成就列表() { 成就列表父物体->Clear(); }

} // namespace qm
