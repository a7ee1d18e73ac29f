// Counts of the company's holdings in other subsystems' lists.
#include "company/PlayerData.h"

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

} // namespace qm
