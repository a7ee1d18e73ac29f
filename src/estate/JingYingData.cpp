/*
 * Holds the company's business venues as a list of records and supplies the figures of the four
 * kinds. Costs, sale prices and income bounds come in two tiers, one for 商业中心 and 物流中心 and one for
 * 客运中心 and 豪华酒店. The income bounds also read the supported kind from PlayerData, so they can
 * change from month to month.
 */
#include "estate/JingYingData.h"

#include "company/PlayerData.h"
#include "core/RecordLookup.h"

namespace qm {

const RecordFields<经营属性>& 经营属性::Fields()
{
    using R = 经营属性;
    static const RecordFields<R> f("经营属性", {{"序号", &R::序号},
                                               {"名称", &R::名称},
                                               {"等级", &R::等级},
                                               {"类型", &R::类型},
                                               {"所在地序号", &R::所在地序号}});
    return f;
}

void JingYingData::新增经营(const std::string& 名称, int 类型, int 等级, int 所在地序号)
{
    // The values follow the struct's field order, where level precedes kind, the reverse of this
    // method's parameters. Both are integers, so a swap would compile unnoticed.
    经营列表.push_back({PlayerData::Instance->获取经营序号基数(), 名称, 等级, 类型, 所在地序号});
}

void JingYingData::删除经营(int 序号) { 删除首条(经营列表, 序号); }

std::string JingYingData::返回经营名称(int 类型)
{
    switch (类型) {
    case 商业中心: return "商业中心";
    case 物流中心: return "物流中心";
    case 客运中心: return "客运中心";
    case 豪华酒店: return "豪华酒店";
    default: return "";
    }
}

int64_t JingYingData::返回经营开设费用(int 类型)
{
    // Opening costs 300000000 or 100000000; the sale prices below return three tenths of that.
    if (类型 == 商业中心 || 类型 == 物流中心) return 300000000;
    if (类型 == 客运中心 || 类型 == 豪华酒店) return 100000000;
    return 0;
}

int64_t JingYingData::返回经营出售价格(int 类型)
{
    if (类型 == 商业中心 || 类型 == 物流中心) return 90000000;
    if (类型 == 客运中心 || 类型 == 豪华酒店) return 30000000;
    return 0;
}

// The supported kind earns its bound plus a tenth of it, taken in single precision.
int JingYingData::返回扶持收入(int 类型, int 基础收入)
{
    if (!PlayerData::Instance->有公司() || 类型 != PlayerData::Instance->获取经营扶持类型()) return 基础收入;
    // With support, the lower bound 6870 becomes 6870 + 687 = 7557 and the upper bound 11420
    // becomes 12562.
    return 基础收入 + static_cast<int>(static_cast<float>(基础收入) * 0.1f);
}

int JingYingData::返回经营收入下限(int 类型, int 等级) const
{
    (void)等级;
    // The unsupported figure goes in, and the month's support is added in one place for both
    // bounds.
    if (类型 == 商业中心 || 类型 == 物流中心) return 返回扶持收入(类型, 6870);
    if (类型 == 客运中心 || 类型 == 豪华酒店) return 返回扶持收入(类型, 3800);
    return 0;
}

int JingYingData::返回经营收入上限(int 类型, int 等级) const
{
    (void)等级;
    if (类型 == 商业中心 || 类型 == 物流中心) return 返回扶持收入(类型, 11420);
    if (类型 == 客运中心 || 类型 == 豪华酒店) return 返回扶持收入(类型, 5710);
    return 0;
}

const 经营属性* JingYingData::查找经营(int 序号) const { return 首条记录(经营列表, 序号); }

std::string JingYingData::获取经营名称(int 序号) const { return 字段或默认(查找经营(序号), &经营属性::名称); }
int JingYingData::获取经营类型(int 序号) const { return 字段或默认(查找经营(序号), &经营属性::类型); }
int JingYingData::获取经营等级(int 序号) const { return 字段或默认(查找经营(序号), &经营属性::等级); }
int JingYingData::获取经营所在地序号(int 序号) const { return 字段或默认(查找经营(序号), &经营属性::所在地序号); }
// Looks the record up afresh because 查找经营 only gives a read-only pointer.
void JingYingData::设置经营名称(int 序号, const std::string& 名称) { 设置字段(首条记录(经营列表, 序号), &经营属性::名称, 名称); }

int JingYingData::获取土地经营数量(int 土地序号) const
{
    int n = 0;
    // Plots are matched by id alone, whatever the venue's kind or level.
    for (const 经营属性& r : 经营列表)
        if (r.所在地序号 == 土地序号) ++n;
    return n;
}

} // namespace qm
