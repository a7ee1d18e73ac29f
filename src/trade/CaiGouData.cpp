/*
 * Holds the purchase orders in a vector and reads or writes their fields by record id. The list is
 * rebuilt from a fixed table, and the getters and setters reach a record through 查找采购, which may
 * return null. Two ids must be kept apart: 序号 names the order, 采购序号 the item it buys.
 */
#include "trade/CaiGouData.h"

#include "core/RecordLookup.h"

namespace qm {

const RecordFields<采购属性>& 采购属性::Fields()
{
    using R = 采购属性;
    static const RecordFields<R> f("采购属性", {{"序号", &R::序号},
                                               {"采购序号", &R::采购序号},
                                               {"采购数量", &R::采购数量},
                                               {"已采购数量", &R::已采购数量},
                                               {"采购出价", &R::采购出价},
                                               {"采购状态", &R::采购状态}});
    return f;
}

namespace {
// Record id and the raw resource it buys, in list order.
const int kPurchases[11][2] = {{1, 81}, {2, 82}, {3, 84}, {4, 85}, {5, 75},  {6, 83},
                               {7, 76}, {8, 77}, {9, 79}, {10, 78}, {11, 80}};
} // namespace

void CaiGouData::初始化数据()
{
    // Clearing first lets a repeated call end with the same eleven records instead of duplicates.
    采购列表.clear();
    for (const auto& p : kPurchases) 新增采购(p[0], p[1]);
}

void CaiGouData::新增采购(int 序号, int 采购序号)
{
    // The fields not set here keep their defaults: no target, nothing bought, bid 0, not buying.
    采购属性 r;
    r.序号 = 序号;
    r.采购序号 = 采购序号;
    采购列表.push_back(r);
}

const 采购属性* CaiGouData::查找采购(int 序号) const { return 首条记录(采购列表, 序号); }
采购属性* CaiGouData::查找采购(int 序号) { return 首条记录(采购列表, 序号); }

int CaiGouData::获取采购序号(int 序号) const { return 字段或默认(查找采购(序号), &采购属性::采购序号); }

int CaiGouData::获取采购数量(int 序号) const { return 字段或默认(查找采购(序号), &采购属性::采购数量); }

int CaiGouData::获取采购已采购数量(int 序号) const { return 字段或默认(查找采购(序号), &采购属性::已采购数量); }

int CaiGouData::获取采购出价(int 序号) const { return 字段或默认(查找采购(序号), &采购属性::采购出价); }

bool CaiGouData::获取采购状态(int 序号) const
{
    const 采购属性* r = 查找采购(序号);
    return r && r->采购状态;
}

// Reverse of 获取采购序号, by a scan of the list: item 84 gives record 3. The 0 for an unlisted item
// matches no id in the table.
int CaiGouData::获取采购排序序号(int 采购序号) const
{
    for (const auto& r : 采购列表)
        if (r.采购序号 == 采购序号) return r.序号;
    return 0;
}

void CaiGouData::设置采购数量(int 序号, int 数值) { 设置字段(查找采购(序号), &采购属性::采购数量, 数值); }

void CaiGouData::设置采购已采购数量(int 序号, int 数值) { 设置字段(查找采购(序号), &采购属性::已采购数量, 数值); }

void CaiGouData::设置采购出价(int 序号, int 数值) { 设置字段(查找采购(序号), &采购属性::采购出价, 数值); }

void CaiGouData::设置采购状态(int 序号, bool 状态) { 设置字段(查找采购(序号), &采购属性::采购状态, 状态); }

} // namespace qm
