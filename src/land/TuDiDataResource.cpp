// Resource sites and their auction lots.
#include "land/TuDiData.h"

#include "company/PlayerData.h"
#include "core/RecordLookup.h"
#include "core/Saturating.h"

namespace qm {

const RecordFields<资源地属性>& 资源地属性::Fields()
{
    using R = 资源地属性;
    // Built on the first call and shared afterwards. Each name is tied to a member, so a new field
    // of the struct needs its own entry here to be part of the description.
    static const RecordFields<R> f("资源地属性", {{"序号", &R::序号},
                                                 {"资源类型", &R::资源类型},
                                                 {"资源量", &R::资源量},
                                                 {"开采量", &R::开采量},
                                                 {"归属序号", &R::归属序号},
                                                 {"状态", &R::状态}});
    return f;
}

const RecordFields<资源地竞拍属性>& 资源地竞拍属性::Fields()
{
    using R = 资源地竞拍属性;
    static const RecordFields<R> f("资源地竞拍属性", {{"序号", &R::序号},
                                                     {"资源类型", &R::资源类型},
                                                     {"资源量", &R::资源量},
                                                     {"出价企业序号", &R::出价企业序号},
                                                     {"当前出价", &R::当前出价},
                                                     {"剩余期限", &R::剩余期限}});
    return f;
}

// The four lookups return pointers into their vectors, which adding or deleting a record can
// invalidate.
资源地属性* TuDiData::查找资源地(int 序号) { return 首条记录(资源地列表, 序号); }
const 资源地属性* TuDiData::查找资源地(int 序号) const { return 首条记录(资源地列表, 序号); }
资源地竞拍属性* TuDiData::查找资源地竞拍(int 序号) { return 首条记录(资源地竞拍列表, 序号); }
const 资源地竞拍属性* TuDiData::查找资源地竞拍(int 序号) const { return 首条记录(资源地竞拍列表, 序号); }

// ---- Resource sites ----

void TuDiData::新增资源地(int 资源类型, int64_t 资源量, int 归属序号)
{
    const int 序号 = PlayerData::Instance->获取资源地序号基数();
    // A new site starts with nothing extracted and not extracting. The values follow the field
    // order of 资源地属性.
    资源地列表.push_back({序号, 资源类型, 资源量, 0, 归属序号, false});
}

int TuDiData::获取资源地资源类型(int 序号) const { return 字段或默认(查找资源地(序号), &资源地属性::资源类型); }

int TuDiData::获取资源地归属序号(int 序号) const { return 字段或默认(查找资源地(序号), &资源地属性::归属序号); }

int64_t TuDiData::获取资源地资源量(int 序号) const { return 字段或默认(查找资源地(序号), &资源地属性::资源量); }

int64_t TuDiData::获取资源地开采量(int 序号) const { return 字段或默认(查找资源地(序号), &资源地属性::开采量); }

bool TuDiData::获取资源地状态(int 序号) const
{
    // A missing site reads as not extracting, so false alone does not prove that the site exists.
    const 资源地属性* r = 查找资源地(序号);
    return r && r->状态;
}

void TuDiData::设置资源地状态(int 序号, bool 状态) { 设置字段(查找资源地(序号), &资源地属性::状态, 状态); }

void TuDiData::删除资源地(int 序号) { 删除首条(资源地列表, 序号); }

std::string TuDiData::返回资源地类型名称(int 资源类型)
{
    static const char* const names[10] = {"金", "银", "铝", "铁", "硅", "木材", "煤炭", "沙土", "钻石", "化学物"};
    // Types run from 1 while the array starts at 0: 1 gives 金 and 10 gives 化学物. The range test
    // keeps other values, including 0, from reading outside the array; they give an empty text.
    return 资源类型 >= 1 && 资源类型 <= 10 ? names[资源类型 - 1] : "";
}

// ---- Auction lots ----

void TuDiData::新增资源地竞拍(int 资源类型, int64_t 资源量, int 出价企业, int64_t 当前出价, int 剩余期限)
{
    const int 序号 = PlayerData::Instance->获取资源地竞拍序号基数();
    资源地竞拍列表.push_back({序号, 资源类型, 资源量, 出价企业, 当前出价, 剩余期限});
}

int TuDiData::获取资源地竞拍资源类型(int 序号) const { return 字段或默认(查找资源地竞拍(序号), &资源地竞拍属性::资源类型); }

int64_t TuDiData::获取资源地竞拍资源量(int 序号) const { return 字段或默认(查找资源地竞拍(序号), &资源地竞拍属性::资源量); }

int TuDiData::获取资源地竞拍出价企业(int 序号) const { return 字段或默认(查找资源地竞拍(序号), &资源地竞拍属性::出价企业序号); }

int64_t TuDiData::获取资源地竞拍出价(int 序号) const { return 字段或默认(查找资源地竞拍(序号), &资源地竞拍属性::当前出价); }

int64_t TuDiData::获取资源地竞拍最低出价(int 序号) const
{
    const 资源地竞拍属性* r = 查找资源地竞拍(序号);
    // A missing lot answers 0, which is no valid minimum, so callers should know the lot exists.
    if (!r) return 0;
    // A bid of 1010 gives 1010 + 50 = 1060, as 50.5 is truncated. Below 20 the 5 % truncates to 0,
    // so a bid of 19 gives 19. The saturating sum keeps a huge bid from overflowing.
    return 饱和相加(r->当前出价, 饱和截断(static_cast<double>(r->当前出价) * 0.05));
}

void TuDiData::设置资源地竞拍出价企业(int 序号, int 企业) { 设置字段(查找资源地竞拍(序号), &资源地竞拍属性::出价企业序号, 企业); }

// Bid and bidder are set separately. A new highest bid needs both calls, or the amount would stand
// under the previous bidder's id.
void TuDiData::设置资源地竞拍出价(int 序号, int64_t 出价) { 设置字段(查找资源地竞拍(序号), &资源地竞拍属性::当前出价, 出价); }

void TuDiData::删除资源地竞拍(int 序号) { 删除首条(资源地竞拍列表, 序号); }

} // namespace qm
