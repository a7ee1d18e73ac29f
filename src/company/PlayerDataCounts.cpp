// Counts and worth of the company's holdings in other subsystems' lists.
#include "company/PlayerData.h"

#include "core/Saturating.h"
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

// Lines, land and funds; businesses, housing, deposits, stocks and index funds join the sum
// as their subsystems land.
int64_t PlayerData::获取公司净资产() const
{
    int64_t worth = static_cast<int64_t>(获取公司生产线数量()) * 100000;
    if (TuDiData::Instance)
        for (const auto& t : TuDiData::Instance->土地列表)
            if (t.归属序号 == kPlayerEnterprise) worth = 饱和相加(worth, t.价格);
    return 饱和相加(worth, 获取公司资金());
}

} // namespace qm
