#pragma once
#include "core/Record.h"
#include "core/Singleton.h"

#include <string>
#include <vector>

namespace qm {

struct 采购属性 {
    int32_t 序号 = 0;
    int32_t 采购序号 = 0;     // item bought
    int32_t 采购数量 = 0;     // target; 0 or less = none
    int32_t 已采购数量 = 0;
    int32_t 采购出价 = 0;
    bool 采购状态 = false;
    static const RecordFields<采购属性>& Fields();
};

// The standing purchase orders, one per raw resource.
class CaiGouData : public Singleton<CaiGouData> {
public:
    std::vector<采购属性> 采购列表;

    void 初始化数据();
    void 新增采购(int 序号, int 采购序号);

    int 获取采购序号(int 序号) const;
    int 获取采购数量(int 序号) const;
    int 获取采购已采购数量(int 序号) const;
    int 获取采购出价(int 序号) const;
    bool 获取采购状态(int 序号) const;
    // The record that buys the item (0 when none).
    int 获取采购排序序号(int 采购序号) const;

    void 设置采购数量(int 序号, int 数值);
    void 设置采购已采购数量(int 序号, int 数值);
    void 设置采购出价(int 序号, int 数值);
    void 设置采购状态(int 序号, bool 状态);

    static std::string 返回采购状态名称(bool 状态) { return 状态 ? "采购中" : "未采购"; }
    static std::string 返回采购数量名称内容(int 数量) { return 数量 <= 0 ? "-" : std::to_string(数量); }

    const 采购属性* 查找采购(int 序号) const;
    采购属性* 查找采购(int 序号);
};

} // namespace qm
