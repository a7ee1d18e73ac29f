#pragma once
#include "core/Record.h"
#include "core/Singleton.h"

#include <vector>

namespace qm {

struct 订单属性 {
    int32_t 序号 = 0;
    int32_t 物品序号 = 0;
    int32_t 数量 = 0;
    int32_t 单价 = 0;
    int32_t 剩余期限 = 0;   // days
    static const RecordFields<订单属性>& Fields();
};

// The book of customer orders.
class DingDanData : public Singleton<DingDanData> {
public:
    std::vector<订单属性> 订单列表;

    void 初始化数据() { 订单列表.clear(); }
    // Appends an order with a new id from the company's order counter.
    void 新增订单(int 物品序号, int 数量, int 单价, int 剩余期限);

    int 获取订单物品序号(int 序号) const;
    int 获取订单数量(int 序号) const;
    int 获取订单单价(int 序号) const;
    int 获取订单剩余期限(int 序号) const;
    int 获取订单金额(int 序号) const;
    void 删除订单(int 序号);

    const 订单属性* 查找订单(int 序号) const;
};

} // namespace qm
