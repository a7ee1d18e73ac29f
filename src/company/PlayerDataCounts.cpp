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

int64_t PlayerData::获取公司净资产() const
{
    int64_t worth = 0;
    for (int64_t term : {返回生产线净资产(), 返回土地净资产(), 返回经营净资产(), 返回房产净资产(), 返回资金净资产(),
                         返回存款净资产(), 返回股票净资产(), 返回基金净资产()})
        worth = 饱和相加(worth, term);
    return worth;
}

int64_t PlayerData::返回生产线净资产() const { return 饱和相乘(获取公司生产线数量(), 100000); }

int64_t PlayerData::返回土地净资产() const
{
    int64_t worth = 0;
    if (TuDiData::Instance)
        for (const auto& t : TuDiData::Instance->土地列表)
            if (t.归属序号 == kPlayerEnterprise) worth = 饱和相加(worth, t.价格);
    return worth;
}

// Terms of the subsystems that are not built yet: each is 0 until its list exists.
int64_t PlayerData::返回经营净资产() const { return 0; }
int64_t PlayerData::返回房产净资产() const { return 0; }

int64_t PlayerData::返回资金净资产() const { return 获取公司资金(); }

int64_t PlayerData::返回存款净资产() const { return 0; }
int64_t PlayerData::返回股票净资产() const { return 0; }
int64_t PlayerData::返回基金净资产() const { return 0; }

} // namespace qm
