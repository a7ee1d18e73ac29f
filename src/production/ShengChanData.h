#pragma once
#include "core/IdIndex.h"
#include "core/Record.h"
#include "core/RecordLookup.h"
#include "core/Singleton.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qm {

// Item ids, named as the catalogue names them. The members are plain ints.
struct 物品序号 {
    enum : int32_t {
        水稻 = 1,
        小麦 = 2,
        水果 = 3,
        蔬菜 = 4,
        橡胶树 = 5,
        棉花 = 6,
        草药 = 7,
        蛋品 = 8,
        肉品 = 9,
        生乳 = 10,
        皮革 = 11,
        毛料 = 12,
        轮胎 = 13,
        引擎 = 14,
        自行车 = 15,
        汽车 = 16,
        摩托车 = 17,
        车身 = 18,
        衣服 = 19,
        裤子 = 20,
        鞋 = 21,
        地毯 = 22,
        窗帘 = 23,
        皮带 = 24,
        被褥 = 25,
        玻璃 = 26,
        水泥 = 27,
        钢 = 28,
        砖 = 29,
        饮料 = 30,
        牛奶 = 31,
        果酒 = 32,
        啤酒 = 33,
        面包 = 34,
        果干 = 35,
        砂糖 = 36,
        面粉 = 37,
        钻石首饰 = 38,
        金首饰 = 39,
        银首饰 = 40,
        手表 = 41,
        纸张 = 42,
        报刊 = 43,
        杂志 = 44,
        书籍 = 45,
        传单 = 46,
        日历 = 47,
        沙发 = 48,
        桌椅 = 49,
        衣柜 = 50,
        地板 = 51,
        床铺 = 52,
        冰箱 = 53,
        风扇 = 54,
        空调 = 55,
        灯具 = 56,
        洗衣机 = 57,
        马达 = 58,
        手机 = 59,
        电脑主机 = 60,
        电视 = 61,
        相机 = 62,
        游戏机 = 63,
        处理器 = 64,
        主板 = 65,
        键盘 = 66,
        鼠标 = 67,
        耳机 = 68,
        电子元件 = 69,
        化妆品 = 70,
        染料 = 71,
        塑胶 = 72,
        塑钢 = 73,
        橡胶 = 74,
        钻石 = 75,
        金 = 76,
        银 = 77,
        铁 = 78,
        铝 = 79,
        硅 = 80,
        煤炭 = 81,
        石油 = 82,
        化学物 = 83,
        木材 = 84,
        沙土 = 85

    };
};

// Production types; production lines use the same numbers.
struct 生产类型序号 {
    enum : int32_t { 农场 = 1, 牧场, 造车类, 纺织类, 建材类, 食品类, 饰品类, 印刷类, 家居类, 电子类, 化工类 };
};

struct 生产线属性 {
    int32_t 序号 = 0;
    std::string 名称;
    int32_t 类型 = 0;
    int32_t 管理人员序号 = 0;
    int32_t 工作人员1序号 = 0;
    int32_t 工作人员2序号 = 0;
    int32_t 工作人员3序号 = 0;
    int32_t 工作人员4序号 = 0;
    int32_t 工作人员5序号 = 0;
    int32_t 所在地序号 = 0;
    int32_t 生产物品 = 0;
    bool 状态 = false;
    static const RecordFields<生产线属性>& Fields();
};

struct 人员属性 {
    int32_t 序号 = 0;
    std::string 姓名;
    int32_t 等级 = 0;
    int32_t 生产线序号 = 0;
    int32_t 工位序号 = 0;   // 0 = manager post, 1 to 5 = worker posts
    int32_t 工位类型 = 0;   // 1 = manager, 2 = worker
    int32_t 工资 = 0;
    static const RecordFields<人员属性>& Fields();
};

struct 物品属性 {
    int32_t 序号 = 0;
    std::string 名称;
    std::string 介绍;
    int32_t 批次生产数量 = 0;
    int32_t 价格 = 0;
    int32_t 价格下限 = 0;
    int32_t 价格上限 = 0;
    int32_t 物品类型 = 0;
    int32_t 数量 = 0;
    int32_t 出售数量 = 0;
    int32_t 已出售数量 = 0;
    int32_t 出售出价 = 0;
    bool 出售状态 = false;
    static const RecordFields<物品属性>& Fields();
};

// Production data: the production lines, their staff, and the item catalogue with the
// warehouse stock and sale settings of every item.
class ShengChanData : public Singleton<ShengChanData> {
public:
    std::vector<生产线属性> 生产线列表;
    // A person's level never changes after the hire. Code that replaces the staff records
    // other than through 新增人员, 删除人员, 初始化数据 or a load calls 人员已变更().
    std::vector<人员属性> 人员列表;
    std::vector<物品属性> 物品列表;

    void 初始化数据();
    void 初始化物品列表();
    void 新增物品列表(int 序号, const std::string& 名称, const std::string& 介绍, int 批次生产数量, int 价格下限,
                      int 价格上限, int 生产线类型);

    // Items and stock.
    void 增加物品(int 序号, int 数量);
    void 扣除物品(int 序号, int 数量);
    int 获取物品数量(int 序号) const;
    std::string 获取物品名称(int 序号) const;
    int 获取物品批次生产数量(int 序号) const;
    int 获取物品价格(int 序号) const;
    int 获取出售数量(int 序号) const;
    int 获取出售已出售数量(int 序号) const;
    int 获取出售出价(int 序号) const;
    bool 获取出售状态(int 序号) const;
    void 设置出售数量(int 序号, int 数值);
    void 设置出售已出售数量(int 序号, int 数值);
    void 设置出售出价(int 序号, int 数值);
    void 设置出售状态(int 序号, bool 状态);
    static std::string 返回出售状态名称(bool 状态) { return 状态 ? "出售中" : "未出售"; }
    static std::string 返回出售数量名称内容(int 数量) { return 数量 <= 0 ? "-" : std::to_string(数量); }
    int 获取随机生产物品序号(int 生产线类型) const;

    // Production lines.
    bool 存在生产线(int 序号) const { return 查找生产线(序号) != nullptr; }
    void 新增生产线(int 所在地序号, int 类型序号);
    void 新增生产线(const std::string& 名称, int 所在地序号, int 类型序号);
    void 删除生产线(int 序号);
    std::string 获取生产线名称(int 序号) const;
    int 获取生产线类型序号(int 序号) const;
    int 获取生产线管理人员序号(int 序号) const;
    int 获取生产线工作人员1(int 序号) const;
    int 获取生产线工作人员2(int 序号) const;
    int 获取生产线工作人员3(int 序号) const;
    int 获取生产线工作人员4(int 序号) const;
    int 获取生产线工作人员5(int 序号) const;
    int 获取生产线所在地序号(int 序号) const;
    int 获取生产线生产物品序号(int 序号) const;
    bool 获取生产线状态(int 序号) const;
    void 设置生产线管理人员(int 序号, int 人员序号);
    void 设置生产线工作人员1(int 序号, int 人员序号);
    void 设置生产线工作人员2(int 序号, int 人员序号);
    void 设置生产线工作人员3(int 序号, int 人员序号);
    void 设置生产线工作人员4(int 序号, int 人员序号);
    void 设置生产线工作人员5(int 序号, int 人员序号);
    void 设置生产线生产物品序号(int 序号, int 物品序号);
    void 设置生产线所在地序号(int 序号, int 所在地序号);
    void 设置生产线状态(int 序号, bool 状态);
    void 设置生产线名称(int 序号, const std::string& 内容);
    int 获取生产线工作人员数量(int 序号) const;
    int 获取生产线管理人员数量(int 序号) const;
    int 获取已拥有随机生产线类型序号() const;

    // Post k of a line: 0 = manager, 1 to 5 = workers (0 for an absent line or post).
    int 获取生产线岗位人员(int 序号, int 工位序号) const;
    void 设置生产线岗位人员(int 序号, int 工位序号, int 人员序号);

    // Staff.
    void 新增人员(const std::string& 姓名, int 等级, int 生产线序号, int 工位序号, int 工位类型, int 工资);
    void 删除人员(int 序号);
    void 人员已变更() { ++人员版本_; }   // forgets the efficiencies worked out from the staff
    std::string 获取人员姓名(int 序号) const;
    int 获取人员等级(int 序号) const;
    int 获取人员生产线序号(int 序号) const;
    int 获取人员工位序号(int 序号) const;
    int 获取人员工位类型(int 序号) const;
    int 获取人员工资(int 序号) const;
    int64_t 获取全体人员工资总金额() const;

    // Names and tables of the staff levels and line types.
    static std::string 返回生产线名称(int 类型序号);
    static std::string 返回生产线状态名称(bool 状态) { return 状态 ? "生产中" : "停产中"; }
    static std::string 返回人员等级名称(int 等级);
    static float 返回生产线员工生产效率(int 等级);
    static float 返回生产线主管生产效率(int 等级);
    static int 返回人员雇佣薪资(int 等级);

    // Efficiency (single precision).
    float 获取生产线生产效率(int 序号) const;
    float 获取生产线生产效率上限(int 序号) const;
    float 获取生产线实际生产效率(int 序号) const;

    // Item records by id (the first with the id, or null) for a step that adds, removes and
    // moves no item while it holds them.
    using 物品查找 = RecordIndex<物品属性>::Checked<std::vector<物品属性>>;
    物品查找 查找物品记录() { return {物品索引_, 物品列表}; }
private:
    struct 已算效率 {
        int32_t 岗位人员[6] = {};   // manager, then workers 1 to 5
        float 效率 = 0.0f;
        bool 有效 = false;
        bool 岗位相同(const 生产线属性& line) const
        {
            return 岗位人员[0] == line.管理人员序号 && 岗位人员[1] == line.工作人员1序号 &&
                   岗位人员[2] == line.工作人员2序号 && 岗位人员[3] == line.工作人员3序号 &&
                   岗位人员[4] == line.工作人员4序号 && 岗位人员[5] == line.工作人员5序号;
        }
    };
    using 人员查找 = RecordIndex<人员属性>::Checked<const std::vector<人员属性>>;
    using 生产线查找 = RecordIndex<生产线属性>::Checked<const std::vector<生产线属性>>;

public:
    // 获取生产线实际生产效率(line.序号) of the lines, for a step that changes no line or staff
    // record while it holds this. A line's figure is kept from the step before while its posts
    // name the same people and the staff records are unchanged.
    class 生产线效率查找 {
    public:
        // The line at list position 位置.
        float Find(const 生产线属性& line, size_t 位置) const
        {
            const 已算效率& kept = kept_[位置];
            if (kept.有效 && kept.岗位相同(line) && lines_.Find(line.序号) == &line) [[likely]]
                return kept.效率;
            return 重算(line, 位置);
        }

    private:
        friend class ShengChanData;
        explicit 生产线效率查找(const ShengChanData& data);
        float 重算(const 生产线属性& line, size_t 位置) const;
        const ShengChanData& data_;
        生产线查找 lines_;
        人员查找 staff_;
        已算效率* kept_;
    };
    生产线效率查找 查找生产线效率() const { return 生产线效率查找(*this); }

private:
    float 实际生产效率(const 生产线属性& line, const 人员查找& staff) const;
    // Lookups by id go through indexes of the three lists kept up to date as they change
    // (first record with the id, exactly as the walk from the front).
    const 生产线属性* 查找生产线(int 序号) const { return 生产线索引_.Find(生产线列表, 序号); }
    const 人员属性* 查找人员(int 序号) const { return 人员索引_.Find(人员列表, 序号); }
    const 物品属性* 查找物品(int 序号) const { return 物品索引_.Find(物品列表, 序号); }
    生产线属性* 查找生产线(int 序号) { return 生产线索引_.Find(生产线列表, 序号); }
    人员属性* 查找人员(int 序号) { return 人员索引_.Find(人员列表, 序号); }
    物品属性* 查找物品(int 序号) { return 物品索引_.Find(物品列表, 序号); }
    bool 已算效率仍有效() const;
    uint64_t 人员版本_ = 0;
    mutable std::vector<已算效率> 已算效率_;   // by line position
    mutable uint64_t 已算效率人员版本_ = 0;
    mutable const 人员属性* 已算效率人员数据_ = nullptr;
    mutable size_t 已算效率人员数量_ = 0;
    RecordIndex<生产线属性> 生产线索引_;
    RecordIndex<人员属性> 人员索引_;
    RecordIndex<物品属性> 物品索引_;
};

} // namespace qm
