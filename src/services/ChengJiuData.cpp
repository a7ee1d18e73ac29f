/*
 * Holds the achievement rows in memory and finds them by id through 首条记录. The reward kept here is
 * text for display; the amount actually paid sits in the condition table of ChengJiuManager.cpp,
 * matched by the same id. A changed threshold or reward therefore has to be edited in both places.
 */
#include "services/ChengJiuData.h"

#include "core/RecordLookup.h"

namespace qm {

const RecordFields<成就属性>& 成就属性::Fields()
{
    using R = 成就属性;
    static const RecordFields<R> f("成就属性", {{"序号", &R::序号},
                                               {"名称", &R::名称},
                                               {"介绍", &R::介绍},
                                               {"奖励", &R::奖励},
                                               {"状态", &R::状态}});
    return f;
}

void ChengJiuData::初始化数据()
{
    // Clearing first keeps a second call from doubling the rows, and it also drops the reached
    // flags.
    成就列表.clear();
    新增成就(1, "小有所成", "资金达到1000万", "￥100万");
    新增成就(2, "招财进宝", "资金达到5000万", "￥100万");
    新增成就(3, "财运亨通", "资金达到1亿", "￥100万");
    新增成就(4, "富甲一方", "资金达到10亿", "￥1000万");
    新增成就(5, "挥金如土", "资金达到100亿", "￥1亿");
    新增成就(6, "富甲天下", "资金达到1000亿", "￥10亿");
    新增成就(7, "小型企业", "拥有10块地皮", "￥100万");
    新增成就(8, "中型企业", "拥有30块地皮", "￥300万");
    新增成就(9, "大型企业", "拥有50块地皮", "￥500万");
    新增成就(10, "巨型企业", "拥有100块地皮", "￥1000万");
    新增成就(11, "动力十足", "贷款达到1亿", "￥1000万");
}

void ChengJiuData::新增成就(int 序号, const std::string& 名称, const std::string& 介绍, const std::string& 奖励)
{
    成就列表.push_back({序号, 名称, 介绍, 奖励, false});
}

// An id with no row reads as not reached.
bool ChengJiuData::获取成就状态(int 序号) const
{
    const 成就属性* r = 首条记录(成就列表, 序号);
    return r && r->状态;
}

void ChengJiuData::设置成就状态(int 序号, bool 状态)
{
    // An unknown id is ignored; no row is created for it.
    if (成就属性* r = 首条记录(成就列表, 序号)) r->状态 = 状态;
}

std::string ChengJiuData::获取成就名称(int 序号) const { return 字段或默认(首条记录(成就列表, 序号), &成就属性::名称); }

std::string ChengJiuData::获取成就奖励(int 序号) const { return 字段或默认(首条记录(成就列表, 序号), &成就属性::奖励); }

} // namespace qm
