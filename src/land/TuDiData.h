#pragma once
#include "core/IdIndex.h"
#include "core/Record.h"
#include "core/Singleton.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm {

struct 城市属性 {
    int32_t 序号 = 0;
    std::string 名称;
    int32_t 人口 = 0;
    int32_t 繁荣度 = 0;
    int32_t 平均收入 = 0;
    double 税收优惠率 = 0;
    static const RecordFields<城市属性>& Fields();
};

struct 土地属性 {
    int32_t 序号 = 0;
    std::string 名称;
    int32_t 土地类型 = 0;
    int32_t 等级 = 0;
    int64_t 价格 = 0;
    int32_t 所在地序号 = 0;   // city id
    int32_t 归属序号 = 0;     // 0 free, 1..15 a rival, 16 the company
    static const RecordFields<土地属性>& Fields();
};

struct 资源地属性 {
    int32_t 序号 = 0;
    int32_t 资源类型 = 0;   // 1..10
    int64_t 资源量 = 0;     // still in the ground
    int64_t 开采量 = 0;     // extracted so far
    int32_t 归属序号 = 0;
    bool 状态 = false;      // extracting
    static const RecordFields<资源地属性>& Fields();
};

struct 资源地竞拍属性 {
    int32_t 序号 = 0;
    int32_t 资源类型 = 0;
    int64_t 资源量 = 0;
    int32_t 出价企业序号 = 0;   // the rival holding the highest bid
    int64_t 当前出价 = 0;
    int32_t 剩余期限 = 0;       // days until the lot closes
    static const RecordFields<资源地竞拍属性>& Fields();
};

// Cities and land plots, their creation for a new game, the plot price rule and the
// accessors every other subsystem uses. Lookups take the first record with the id;
// absent ids answer 0 or "" and setters on them do nothing.
class TuDiData : public Singleton<TuDiData> {
public:
    // Use types of a plot (土地类型).
    enum 土地类型序号 {
        闲置 = 0,
        生产 = 1,
        建筑 = 2,
        经营 = 3,
    };
    static constexpr int kCityCount = 21;
    static constexpr int kPlotsPerCity = 10;
    static constexpr int 无归属 = 0;
    static constexpr const char* 闲置名称 = "闲置";

    static constexpr int kMaxAuctionLots = 10;

    std::vector<土地属性> 土地列表;
    std::vector<城市属性> 城市列表;
    std::vector<资源地属性> 资源地列表;
    std::vector<资源地竞拍属性> 资源地竞拍列表;

    void 初始化数据();
    void 新增城市(int 序号, const std::string& 名称, int 人口, int 繁荣度, int 平均收入, int 税收优惠率);
    void 新增土地(const std::string& 名称, int 土地类型, int 等级, int 所在地序号, int 归属序号);
    // A plot of the given level in city `所在地序号` with the city's current figures; draws
    // the random factor.
    int64_t 返回土地价格(int 等级, int 所在地序号);
    // The same with the city found (null: no city, its figures 0).
    static int64_t 返回土地价格(int 等级, const 城市属性* 城市);

    // Cities.
    std::string 获取城市名称(int 序号) const;
    void 设置城市名称(int 序号, const std::string& 名称);
    int 获取城市人口(int 序号) const;
    int 获取城市人均收入(int 序号) const;
    int 获取城市繁荣度(int 序号) const;
    void 设置城市繁荣度(int 序号, int 数值);
    double 获取城市税收减免(int 序号) const;

    // Plots.
    std::string 获取土地名称(int 序号) const;
    void 设置土地名称(int 序号, const std::string& 名称);
    int 获取土地类型序号(int 序号) const;
    void 设置土地类型序号(int 序号, int 类型);
    int 获取土地等级(int 序号) const;
    int64_t 获取土地价格(int 序号) const;
    int 获取土地所在地序号(int 序号) const;
    int 获取土地归属序号(int 序号) const;
    void 设置土地归属序号(int 序号, int 归属);
    static std::string 返回土地类型名称(int 序号);

    // Counting and picking.
    int 获取企业所在地土地数量(int 所在地序号, int 归属序号) const;
    // Facilities of kind `类型序号` (1 lines, 2 housing projects, 3 business venues) standing
    // on plot `序号`, whatever the plot's own use type.
    int 获取土地已使用数量(int 序号, int 类型序号) const;
    int 获取随机无归属土地序号();

    // Resource sites.
    void 新增资源地(int 资源类型, int64_t 资源量, int 归属序号);
    int 获取资源地资源类型(int 序号) const;
    int 获取资源地归属序号(int 序号) const;
    int64_t 获取资源地资源量(int 序号) const;
    int64_t 获取资源地开采量(int 序号) const;
    bool 获取资源地状态(int 序号) const;
    void 设置资源地状态(int 序号, bool 状态);
    void 删除资源地(int 序号);
    static std::string 返回资源地类型名称(int 资源类型);
    static std::string 返回资源地状态名称(bool 状态) { return 状态 ? "采集中" : "未采集"; }

    // Auction lots.
    void 新增资源地竞拍(int 资源类型, int64_t 资源量, int 出价企业, int64_t 当前出价, int 剩余期限);
    int 获取资源地竞拍资源类型(int 序号) const;
    int64_t 获取资源地竞拍资源量(int 序号) const;
    int 获取资源地竞拍出价企业(int 序号) const;
    int64_t 获取资源地竞拍出价(int 序号) const;
    // The highest bid plus 5 % of it (double precision, truncated).
    int64_t 获取资源地竞拍最低出价(int 序号) const;
    void 设置资源地竞拍出价企业(int 序号, int 企业);
    void 设置资源地竞拍出价(int 序号, int64_t 出价);
    void 删除资源地竞拍(int 序号);

    // The city of the plots a walk over other records meets, for a walk that changes no plot
    // or city: records standing on one plot one after the other find it once.
    class 土地城市查找 {
    public:
        explicit 土地城市查找(const TuDiData& land) : land_(land) {}
        const 城市属性* Find(int 土地序号)
        {
            if (!found_ || 土地序号 != plot_) {
                plot_ = 土地序号;
                city_ = land_.查找城市(land_.获取土地所在地序号(土地序号));
                found_ = true;
            }
            return city_;
        }

    private:
        const TuDiData& land_;
        bool found_ = false;
        int plot_ = 0;
        const 城市属性* city_ = nullptr;
    };

    城市属性* 查找城市(int 序号);
    const 城市属性* 查找城市(int 序号) const;
    土地属性* 查找土地(int 序号);
    const 土地属性* 查找土地(int 序号) const;
    资源地属性* 查找资源地(int 序号);
    const 资源地属性* 查找资源地(int 序号) const;
    资源地竞拍属性* 查找资源地竞拍(int 序号);
    const 资源地竞拍属性* 查找资源地竞拍(int 序号) const;

private:
    // Lookups of cities and plots by id go through indexes kept up to date as the lists
    // change (first record with the id, exactly as the walk from the front).
    RecordIndex<城市属性> 城市索引_;
    RecordIndex<土地属性> 土地索引_;
};

} // namespace qm
