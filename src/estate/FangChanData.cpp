/*
 * Keeps housing projects as a plain list of records and answers questions about them by id. A
 * project is added with no flats and a number of building days; the completion step later fills in
 * its flats from the figures of its kind. Getters and setters for one project share a lookup that
 * returns null for an unknown id, while prices and display names are worked out from the arguments
 * and the kind table.
 */
#include "estate/FangChanData.h"

#include "company/PlayerData.h"
#include "core/RecordLookup.h"

namespace qm {

namespace {
// Row order is kind order, kind 1 first, and columns follow the struct: kind 2 takes 10000000 in
// funds, 30000 cement, 30000 bricks, 15000 steel and 270 days, and yields 162 flats.
const FangChanData::房产规格 kKinds[] = {
    {5000000, 20000, 20000, 10000, 180, 108, 174444},
    {10000000, 30000, 30000, 15000, 270, 162, 209506},
    {20000000, 60000, 60000, 30000, 540, 324, 224413},
};
} // namespace

const RecordFields<房产属性>& 房产属性::Fields()
{
    using R = 房产属性;
    static const RecordFields<R> f("房产属性", {{"序号", &R::序号},
                                               {"名称", &R::名称},
                                               {"类型", &R::类型},
                                               {"所在地序号", &R::所在地序号},
                                               {"总数量", &R::总数量},
                                               {"剩余数量", &R::剩余数量},
                                               {"出售价格", &R::出售价格},
                                               {"剩余建造天数", &R::剩余建造天数},
                                               {"出售状态", &R::出售状态},
                                               {"竣工状态", &R::竣工状态}});
    return f;
}

void FangChanData::新增房产(const std::string& 名称, int 类型, int 所在地序号, int 剩余建造天数)
{
    // Both flat counts keep their default of 0, so the daily sales pass over the project until it
    // is completed.
    房产属性 r;
    r.序号 = PlayerData::Instance->获取房产序号基数();
    r.名称 = 名称;
    r.类型 = 类型;
    r.所在地序号 = 所在地序号;
    r.剩余建造天数 = 剩余建造天数;
    房产列表.push_back(r);
}

void FangChanData::删除房产(int 序号) { 删除首条(房产列表, 序号); }

// The pointer leads into the list's own storage, so it must not be kept across an added or deleted
// project.
房产属性* FangChanData::查找房产(int 序号) { return 首条记录(房产列表, 序号); }
const 房产属性* FangChanData::查找房产(int 序号) const { return 首条记录(房产列表, 序号); }

std::string FangChanData::获取房产名称(int 序号) const { return 字段或默认(查找房产(序号), &房产属性::名称); }
int FangChanData::获取房产类型(int 序号) const { return 字段或默认(查找房产(序号), &房产属性::类型); }
int FangChanData::获取房产所在地序号(int 序号) const { return 字段或默认(查找房产(序号), &房产属性::所在地序号); }
int FangChanData::获取房产总数量(int 序号) const { return 字段或默认(查找房产(序号), &房产属性::总数量); }
int FangChanData::获取房产剩余数量(int 序号) const { return 字段或默认(查找房产(序号), &房产属性::剩余数量); }
int FangChanData::获取房产出售价格(int 序号) const { return 字段或默认(查找房产(序号), &房产属性::出售价格); }
int FangChanData::获取房产剩余建造天数(int 序号) const { return 字段或默认(查找房产(序号), &房产属性::剩余建造天数); }
bool FangChanData::获取房产出售状态(int 序号) const { return 字段或默认(查找房产(序号), &房产属性::出售状态); }
bool FangChanData::获取房产竣工状态(int 序号) const { return 字段或默认(查找房产(序号), &房产属性::竣工状态); }

int FangChanData::获取房产已售数量(int 序号) const
{
    const 房产属性* r = 查找房产(序号);
    // Subtracted in 64 bits so that extreme values cannot overflow: 108 flats with 100 left gives
    // 8 sold.
    return r ? static_cast<int>(int64_t{r->总数量} - r->剩余数量) : 0;
}

void FangChanData::设置房产名称(int 序号, const std::string& 名称) { 设置字段(查找房产(序号), &房产属性::名称, 名称); }
void FangChanData::设置房产出售价格(int 序号, int 价格) { 设置字段(查找房产(序号), &房产属性::出售价格, 价格); }
void FangChanData::设置房产出售状态(int 序号, bool 状态) { 设置字段(查找房产(序号), &房产属性::出售状态, 状态); }

void FangChanData::设置房产竣工(房产属性& 房产)
{
    const 房产规格* kind = 返回房产规格(房产.类型);
    房产.剩余建造天数 = 0;
    房产.出售状态 = false;
    房产.竣工状态 = true;
    // A kind outside 1 to 3 completes with no flats at all. The asking price is left as it was.
    房产.总数量 = kind ? kind->套数 : 0;
    房产.剩余数量 = 房产.总数量;
}

int FangChanData::获取土地房产数量(int 土地序号) const
{
    int n = 0;
    for (const 房产属性& r : 房产列表)
        if (r.所在地序号 == 土地序号) ++n;
    return n;
}

std::string FangChanData::返回房产类型名称(int 类型)
{
    switch (类型) {
    case 1: return "多层住宅";
    case 2: return "中层住宅";
    case 3: return "高层住宅";
    default: return "";
    }
}

std::string FangChanData::返回房产竣工状态名称(bool 竣工状态, int 剩余建造天数)
{
    if (竣工状态) return "已竣工";
    return "未竣工\r\n(剩余:<color=blue>" + std::to_string(剩余建造天数) + "</color>天)";
}

const FangChanData::房产规格* FangChanData::返回房产规格(int 类型)
{
    // The range test comes first because kinds count from 1 and the table from 0.
    return 类型 >= 1 && 类型 <= 3 ? &kKinds[类型 - 1] : nullptr;
}

// The city's figures combine in 32-bit arithmetic (wrapping as the game's integers do), then
// the kind's constant is added in 64 bits.
int64_t FangChanData::返回房产市场参考价格(int 地皮人口, int 地皮人均收入, int 地皮繁荣, int 房产类型)
{
    const uint32_t city = static_cast<uint32_t>(地皮人口) * 5u + static_cast<uint32_t>(地皮人均收入) * 10u +
                          static_cast<uint32_t>(地皮繁荣) * 500u;
    const 房产规格* kind = 返回房产规格(房产类型);
    // For population 10000, income 5000 and prosperity 50 the city part is 50000 + 50000 + 25000 =
    // 125000, and kind 1 brings it to 299444.
    return static_cast<int64_t>(static_cast<int32_t>(city)) + (kind ? kind->参考价格常数 : 0);
}

} // namespace qm
