// Counts and worth of the company's holdings in other subsystems' lists.
#include "company/PlayerData.h"

#include "core/Saturating.h"
#include "invest/GuShiData.h"
#include "invest/JiJinData.h"
#include "land/TuDiData.h"
#include "production/ShengChanData.h"

namespace qm {

int PlayerData::获取公司土地数量() const
{
    if (!TuDiData::Instance) return 0;
    int n = 0;
    for (const auto& t : TuDiData::Instance->土地列表)
        if (t.归属序号 == kPlayerEnterprise) ++n;
    return n;
}

int PlayerData::获取公司经营数量() const { return 0; }
int PlayerData::获取公司建筑数量() const { return 0; }
int PlayerData::获取公司生产线数量() const
{
    return ShengChanData::Instance ? static_cast<int>(ShengChanData::Instance->生产线列表.size()) : 0;
}

// Shares held at the current price, each stock's value truncated to whole yuan.
int64_t PlayerData::获取公司股市资产() const
{
    int64_t worth = 0;
    if (GuShiData::Instance)
        for (const auto& s : GuShiData::Instance->股市列表) worth = 饱和相加(worth, 截断为64位整数(s.价格 * s.持仓数));
    return worth;
}

// Units held at the current value, each fund's value truncated to whole yuan.
int64_t PlayerData::获取公司基金资产() const
{
    int64_t worth = 0;
    if (JiJinData::Instance)
        for (const auto& f : JiJinData::Instance->基金列表) worth = 饱和相加(worth, 截断为64位整数(f.净值 * f.持仓数));
    return worth;
}

// Lines, land, funds, stocks and index funds; businesses, housing and deposits join the sum
// as their subsystems land.
int64_t PlayerData::获取公司净资产() const
{
    int64_t worth = static_cast<int64_t>(获取公司生产线数量()) * 100000;
    if (TuDiData::Instance)
        for (const auto& t : TuDiData::Instance->土地列表)
            if (t.归属序号 == kPlayerEnterprise) worth = 饱和相加(worth, t.价格);
    worth = 饱和相加(worth, 获取公司资金());
    worth = 饱和相加(worth, 获取公司股市资产());
    return 饱和相加(worth, 获取公司基金资产());
}

} // namespace qm
