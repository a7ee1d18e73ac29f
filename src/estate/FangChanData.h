#pragma once
#include "core/Record.h"
#include "core/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

struct 房产属性 {
    int32_t 序号 = 0;
    std::string 名称;
    int32_t 类型 = 0;          // building kind 1 to 3
    int32_t 所在地序号 = 0;    // plot id
    int32_t 总数量 = 0;        // flats; 0 until completion
    int32_t 剩余数量 = 0;      // flats not yet sold
    int32_t 出售价格 = 0;      // asking price per flat
    int32_t 剩余建造天数 = 0;
    bool 出售状态 = false;
    bool 竣工状态 = false;
    static const RecordFields<房产属性>& Fields();
};

// Housing projects: the list, the building kinds' costs and sizes, and the market reference
// price per flat.
class FangChanData : public Singleton<FangChanData> {
public:
    struct 房产规格 {
        int64_t 资金;
        int 水泥, 砖, 钢;
        int 建造天数;
        int 套数;
        int 参考价格常数;
    };
    static constexpr int 水泥序号 = 27;
    static constexpr int 钢序号 = 28;
    static constexpr int 砖序号 = 29;

    std::vector<房产属性> 房产列表;

    void 初始化数据() { 房产列表.clear(); }
    void 新增房产(const std::string& 名称, int 类型, int 所在地序号, int 剩余建造天数);
    void 删除房产(int 序号);

    std::string 获取房产名称(int 序号) const;
    int 获取房产类型(int 序号) const;
    int 获取房产所在地序号(int 序号) const;
    int 获取房产总数量(int 序号) const;
    int 获取房产已售数量(int 序号) const;
    int 获取房产剩余数量(int 序号) const;
    int 获取房产出售价格(int 序号) const;
    int 获取房产剩余建造天数(int 序号) const;
    bool 获取房产出售状态(int 序号) const;
    bool 获取房产竣工状态(int 序号) const;
    void 设置房产名称(int 序号, const std::string& 名称);
    void 设置房产出售价格(int 序号, int 价格);
    void 设置房产出售状态(int 序号, bool 状态);
    // Completion: no days left, off sale, the kind's flats all unsold.
    static void 设置房产竣工(房产属性& 房产);
    int 获取土地房产数量(int 土地序号) const;

    static std::string 返回房产类型名称(int 类型);
    static std::string 返回房产出售状态名称(bool 状态) { return 状态 ? "出售中" : "未出售"; }
    static std::string 返回房产竣工状态名称(bool 竣工状态, int 剩余建造天数);
    // The figures of kind 1 to 3; null for any other kind.
    static const 房产规格* 返回房产规格(int 类型);
    static int64_t 返回房产市场参考价格(int 地皮人口, int 地皮人均收入, int 地皮繁荣, int 房产类型);

    房产属性* 查找房产(int 序号);
    const 房产属性* 查找房产(int 序号) const;
};

} // namespace qm
