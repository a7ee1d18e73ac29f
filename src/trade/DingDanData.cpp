/*
 * Stores customer orders in a vector and looks them up by order id. New orders take their id from
 * PlayerData, and the getters go through 查找订单, so an absent order yields a default value rather
 * than an error.
 */
#include "trade/DingDanData.h"

#include "company/PlayerData.h"
#include "core/RecordLookup.h"


namespace qm {

const RecordFields<订单属性>& 订单属性::Fields()
{
    using R = 订单属性;
    static const RecordFields<R> f("订单属性", {{"序号", &R::序号},
                                               {"物品序号", &R::物品序号},
                                               {"数量", &R::数量},
                                               {"单价", &R::单价},
                                               {"剩余期限", &R::剩余期限}});
    return f;
}

void DingDanData::新增订单(int 物品序号, int 数量, int 单价, int 剩余期限)
{
    // The values are positional and must follow the field order of 订单属性.
    订单列表.push_back({PlayerData::Instance->获取订单序号基数(), 物品序号, 数量, 单价, 剩余期限});
}

const 订单属性* DingDanData::查找订单(int 序号) const { return 首条记录(订单列表, 序号); }

int DingDanData::获取订单物品序号(int 序号) const { return 字段或默认(查找订单(序号), &订单属性::物品序号); }

int DingDanData::获取订单数量(int 序号) const { return 字段或默认(查找订单(序号), &订单属性::数量); }

int DingDanData::获取订单单价(int 序号) const { return 字段或默认(查找订单(序号), &订单属性::单价); }

int DingDanData::获取订单剩余期限(int 序号) const { return 字段或默认(查找订单(序号), &订单属性::剩余期限); }

// The amount is quantity times unit price, or 0 when no such order exists.
int DingDanData::获取订单金额(int 序号) const
{
    const 订单属性* r = 查找订单(序号);
    return r ? static_cast<int>(static_cast<int64_t>(r->数量) * r->单价) : 0;
}

void DingDanData::删除订单(int 序号)
{
    删除首条(订单列表, 序号);
}

} // namespace qm
