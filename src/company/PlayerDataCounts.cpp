// Counts and worth of the company's holdings in other subsystems' lists.
#include "company/PlayerData.h"

#include "bank/BankData.h"
#include "core/RecordLookup.h"
#include "core/Saturating.h"
#include "estate/FangChanData.h"
#include "estate/JingYingData.h"
#include "invest/GuShiData.h"
#include "invest/JiJinData.h"
#include "land/TuDiData.h"
#include "production/ShengChanData.h"

namespace qm {

PlayerData::公司土地统计 PlayerData::返回公司土地统计() const
{
    公司土地统计 plots;
    if (TuDiData::Instance)
        for (const auto& t : TuDiData::Instance->土地列表)
            if (t.归属序号 == kPlayerEnterprise) {
                ++plots.数量;
                plots.净资产 = 饱和相加(plots.净资产, t.价格);
            }
    return plots;
}

int PlayerData::获取公司土地数量() const { return 返回公司土地统计().数量; }

int PlayerData::获取公司经营数量() const
{
    return JingYingData::Instance ? static_cast<int>(JingYingData::Instance->经营列表.size()) : 0;
}
int PlayerData::获取公司建筑数量() const
{
    return FangChanData::Instance ? static_cast<int>(FangChanData::Instance->房产列表.size()) : 0;
}
int PlayerData::获取公司生产线数量() const
{
    return ShengChanData::Instance ? static_cast<int>(ShengChanData::Instance->生产线列表.size()) : 0;
}

// Loans are not subtracted: the enterprise screen shows them apart as debt.
int64_t PlayerData::获取公司净资产() const { return 获取公司净资产(返回土地净资产()); }

int64_t PlayerData::获取公司净资产(int64_t 土地净资产) const
{
    int64_t worth = 0;
    for (int64_t term : {返回生产线净资产(), 土地净资产, 返回经营净资产(), 返回房产净资产(), 返回资金净资产(),
                         返回存款净资产(), 返回股票净资产(), 返回基金净资产()})
        worth = 饱和相加(worth, term);
    return worth;
}

int64_t PlayerData::返回生产线净资产() const { return 饱和相乘(获取公司生产线数量(), 100000); }

int64_t PlayerData::返回土地净资产() const { return 返回公司土地统计().净资产; }

// Each venue at its sale price; its level does not matter.
int64_t PlayerData::返回经营净资产() const
{
    int64_t worth = 0;
    if (JingYingData::Instance)
        for (const 经营属性& venue : JingYingData::Instance->经营列表)
            worth = 饱和相加(worth, JingYingData::返回经营出售价格(venue.类型));
    return worth;
}

// Unsold flats at the reference price of their plot's city.
int64_t PlayerData::返回房产净资产() const
{
    if (!FangChanData::Instance || !TuDiData::Instance) return 0;
    TuDiData::土地城市查找 cities(*TuDiData::Instance);
    int64_t worth = 0;
    for (const 房产属性& project : FangChanData::Instance->房产列表) {
        if (project.剩余数量 <= 0) continue;
        const 城市属性* city = cities.Find(project.所在地序号);
        const int64_t price = FangChanData::返回房产市场参考价格(字段或默认(city, &城市属性::人口), 字段或默认(city, &城市属性::平均收入),
                                                                 字段或默认(city, &城市属性::繁荣度), project.类型);
        worth = 饱和相加(worth, 饱和相乘(project.剩余数量, price));
    }
    return worth;
}

int64_t PlayerData::返回资金净资产() const { return 获取公司资金(); }

int64_t PlayerData::返回存款净资产() const { return BankData::Instance ? BankData::Instance->获取银行存款() : 0; }

// Each stock's shares and each fund's units at the current price, truncated to whole yuan.
int64_t PlayerData::返回股票净资产() const
{
    int64_t worth = 0;
    if (GuShiData::Instance)
        for (const auto& s : GuShiData::Instance->股市列表) worth = 饱和相加(worth, 饱和截断(s.价格 * s.持仓数));
    return worth;
}

int64_t PlayerData::返回基金净资产() const
{
    int64_t worth = 0;
    if (JiJinData::Instance)
        for (const auto& f : JiJinData::Instance->基金列表) worth = 饱和相加(worth, 饱和截断(f.净值 * f.持仓数));
    return worth;
}

} // namespace qm
