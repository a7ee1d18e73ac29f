// Facilities standing on a plot, counted over other subsystems' lists.
#include "land/TuDiData.h"

#include "estate/FangChanData.h"
#include "estate/JingYingData.h"
#include "production/ShengChanData.h"

namespace qm {

namespace {
// Each count walks the whole list of its kind and matches the facility's 所在地序号
// (a plot id) against the plot.
int 获取生产线数量(int 土地序号)
{
    int n = 0;
    for (const 生产线属性& l : ShengChanData::Instance->生产线列表)
        if (l.所在地序号 == 土地序号) ++n;
    return n;
}

int 获取房产数量(int 土地序号) { return FangChanData::Instance->获取土地房产数量(土地序号); }

int 获取经营数量(int 土地序号) { return JingYingData::Instance->获取土地经营数量(土地序号); }
} // namespace

int TuDiData::获取土地已使用数量(int 序号, int 类型序号) const
{
    switch (类型序号) {
    case 生产: return 获取生产线数量(序号);
    case 建筑: return 获取房产数量(序号);
    case 经营: return 获取经营数量(序号);
    default: return 0;
    }
}

} // namespace qm
