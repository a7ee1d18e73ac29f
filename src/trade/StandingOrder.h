#pragma once
// A standing order of the market, for the warehouse's sales and the purchases alike: it is
// opened with a quantity and a unit price, runs each hour until its target, and is closed with
// every figure back at 0. A traits type names the data singleton's record, its fields, the good
// it trades and the texts; the managers' handlers forward to these in one line.
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/RecordLookup.h"
#include "core/Refusal.h"
#include "production/ShengChanData.h"
#include "trade/CaiGouData.h"
#include "trade/TradeInput.h"

#include <string>

namespace qm::trade {

template <class Traits>
struct 挂单 {
    // The order exists, is not running yet and its good is under no control.
    static 拒绝原因 开始检查(int 序号)
    {
        if (!Traits::存在(序号)) return 拒绝();
        if (Traits::进行中(序号)) return 拒绝(Traits::已在进行);
        if (PlayerData::Instance->获取管制物品状态(Traits::物品(序号))) return 拒绝("此物品正在管制中！");
        return 可以;
    }

    static 拒绝原因 停止检查(int 序号)
    {
        if (!Traits::进行中(序号)) return 拒绝(Traits::未在进行);
        return 可以;
    }

    // The start button: the check, the typed quantity and unit price, the question; `开始逻辑`
    // (序号, 数量, 单价) acts at the answer once the check passed again.
    template <class Act>
    static void 询问开始(int 序号, const std::string& 数量文本, const std::string& 单价文本, Act 开始逻辑)
    {
        const 玩家操作 操作([序号] { return 开始检查(序号); });
        if (!操作) return;
        const auto 输入 = 读取挂单输入(数量文本, 单价文本, Traits::数量提示, Traits::单价提示);
        if (!输入) return;
        操作.询问(Traits::开始问题, [序号, 输入, 开始逻辑] { 开始逻辑(序号, 输入->数量, 输入->单价); });
    }

    template <class Act>
    static void 询问停止(int 序号, Act 停止逻辑)
    {
        const 玩家操作 操作([序号] { return 停止检查(序号); });
        if (!操作) return;
        操作.询问(Traits::停止问题, [序号, 停止逻辑] { 停止逻辑(序号); });
    }

    static void 开始(int 序号, int 数量, int 单价) { Traits::写入(序号, 数量, 单价, true); }
    static void 结束(int 序号) { Traits::写入(序号, 0, 0, false); }
};

// The warehouse's sale of a good (the item record's sale fields).
struct 出售特性 {
    static bool 存在(int 物品序号) { return 首条记录(ShengChanData::Instance->物品列表, 物品序号) != nullptr; }
    static bool 进行中(int 物品序号) { return ShengChanData::Instance->获取出售状态(物品序号); }
    static int 物品(int 物品序号) { return 物品序号; }
    static void 写入(int 物品序号, int 数量, int 单价, bool 状态)
    {
        ShengChanData& d = *ShengChanData::Instance;
        d.设置出售已出售数量(物品序号, 0);
        d.设置出售出价(物品序号, 单价);
        d.设置出售数量(物品序号, 数量);
        d.设置出售状态(物品序号, 状态);
    }
    static constexpr const char* 已在进行 = "已在出售中，请先停止出售！";
    static constexpr const char* 未在进行 = "未进行出售，无需停止！";
    static constexpr const char* 数量提示 = "请输入出售数量！";
    static constexpr const char* 单价提示 = "请输入出售单价！";
    static constexpr const char* 开始问题 = "您确定要开始出售吗？";
    static constexpr const char* 停止问题 = "您确定要停止出售吗？";
};

// A purchase order of a raw good.
struct 采购特性 {
    static bool 存在(int 采购序号) { return CaiGouData::Instance->查找采购(采购序号) != nullptr; }
    static bool 进行中(int 采购序号) { return CaiGouData::Instance->获取采购状态(采购序号); }
    static int 物品(int 采购序号) { return CaiGouData::Instance->获取采购序号(采购序号); }
    static void 写入(int 采购序号, int 数量, int 单价, bool 状态)
    {
        CaiGouData& d = *CaiGouData::Instance;
        d.设置采购已采购数量(采购序号, 0);
        d.设置采购出价(采购序号, 单价);
        d.设置采购数量(采购序号, 数量);
        d.设置采购状态(采购序号, 状态);
    }
    static constexpr const char* 已在进行 = "已在采购中，请先停止采购！";
    static constexpr const char* 未在进行 = "未进行采购，无需停止！";
    static constexpr const char* 数量提示 = "请输入采购数量！";
    static constexpr const char* 单价提示 = "请输入采购单价！";
    static constexpr const char* 开始问题 = "您确定要开始采购吗？";
    static constexpr const char* 停止问题 = "您确定要停止采购吗？";
};

using 出售挂单 = 挂单<出售特性>;
using 采购挂单 = 挂单<采购特性>;

} // namespace qm::trade
