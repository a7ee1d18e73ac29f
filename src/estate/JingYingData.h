#pragma once
#include "core/Record.h"
#include "core/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

struct 经营属性 {
    int32_t 序号 = 0;
    std::string 名称;
    int32_t 等级 = 0;
    int32_t 类型 = 0;        // 1 to 4 (经营类型序号)
    int32_t 所在地序号 = 0;  // plot id
    static const RecordFields<经营属性>& Fields();
};

// Business venues: the list, the kinds' figures and the hourly income bounds, which grow
// by a tenth for the kind the company's monthly support favours.
class JingYingData : public Singleton<JingYingData> {
public:
    enum 经营类型序号 { 商业中心 = 1, 物流中心 = 2, 客运中心 = 3, 豪华酒店 = 4 };

    std::vector<经营属性> 经营列表;

    void 初始化数据() { 经营列表.clear(); }
    void 新增经营(const std::string& 名称, int 类型, int 等级, int 所在地序号);
    void 删除经营(int 序号);

    static std::string 返回经营名称(int 类型);
    static bool 是否经营类型(int 类型) { return 类型 >= 商业中心 && 类型 <= 豪华酒店; }
    // Opening cost and sale price of a kind (0 for any other kind).
    static int64_t 返回经营开设费用(int 类型);
    static int64_t 返回经营出售价格(int 类型);
    // Hourly income bounds, including this month's support; the level does not enter.
    int 返回经营收入下限(int 类型, int 等级) const;
    int 返回经营收入上限(int 类型, int 等级) const;

    std::string 获取经营名称(int 序号) const;
    int 获取经营类型(int 序号) const;
    int 获取经营等级(int 序号) const;
    int 获取经营所在地序号(int 序号) const;
    void 设置经营名称(int 序号, const std::string& 名称);
    int 获取土地经营数量(int 土地序号) const;

    const 经营属性* 查找经营(int 序号) const;

private:
    static int 返回扶持收入(int 类型, int 基础收入);
};

} // namespace qm
