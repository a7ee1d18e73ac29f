/*
 * Fills the city and plot lists for a new game, prices plots, and reads or writes one field of a
 * record by id. The accessors first find the record through 查找城市 or 查找土地, then pass the pointer,
 * which may be null, with a pointer to member to 字段或默认 or 设置字段. Records are appended to the public
 * lists, and the matching index is told straight after. Cities must be in place before plots are
 * added, because a plot's price is worked out from its city's figures.
 */
#include "land/TuDiData.h"

#include "core/RecordLookup.h"

#include "company/PlayerData.h"
#include "core/Random.h"

#include <utility>

namespace qm {

// The table pairs text names with member pointers. It is a function-local static, built on the
// first call and shared by later ones.
const RecordFields<城市属性>& 城市属性::Fields()
{
    using R = 城市属性;
    static const RecordFields<R> f("城市属性", {{"序号", &R::序号},
                                               {"名称", &R::名称},
                                               {"人口", &R::人口},
                                               {"繁荣度", &R::繁荣度},
                                               {"平均收入", &R::平均收入},
                                               {"税收优惠率", &R::税收优惠率}});
    return f;
}

const RecordFields<土地属性>& 土地属性::Fields()
{
    using R = 土地属性;
    static const RecordFields<R> f("土地属性", {{"序号", &R::序号},
                                               {"名称", &R::名称},
                                               {"土地类型", &R::土地类型},
                                               {"等级", &R::等级},
                                               {"价格", &R::价格},
                                               {"所在地序号", &R::所在地序号},
                                               {"归属序号", &R::归属序号}});
    return f;
}

namespace {
// City id n takes entry n - 1. The number of names must match kCityCount: a shorter list would
// leave null pointers at the end, and building a std::string from one is undefined.
const char* const kCityNames[TuDiData::kCityCount] = {
    "北武", "安合", "宁阳", "北庄", "甘兰", "海宁", "安夏", "南豫", "东济", "西原", "江滨",
    "吉春", "南项", "南苏", "东州", "福津", "云明", "庆都", "广南", "南川", "杭阳",
};
} // namespace

void TuDiData::初始化数据()
{
    // City ids start from 1 again and lookups take the first record with an id, so cities left
    // from an earlier game would hide the new ones.
    土地列表.clear();
    城市列表.clear();
    资源地列表.clear();
    资源地竞拍列表.clear();

    for (int id = 1; id <= kCityCount; ++id) {
        // Named locals fix the order of the three draws. Written as arguments of one call they
        // could be evaluated in a different order, and the same random sequence would give
        // different cities.
        const int 人口 = Random::Instance->Range(1000, 5000);
        const int 繁荣度 = Random::Instance->Range(30, 60);
        const int 平均收入 = Random::Instance->Range(800, 2000);
        新增城市(id, kCityNames[id - 1], 人口, 繁荣度, 平均收入, 0);
    }
    // Index loop: 新增土地 reads the city list, which does not change here.
    for (size_t i = 0; i < 城市列表.size(); ++i)
        for (int k = 0; k < kPlotsPerCity; ++k)
            新增土地(闲置名称, 闲置, Random::Instance->Range(7, 15), 城市列表[i].序号, 无归属);
}

void TuDiData::新增城市(int 序号, const std::string& 名称, int 人口, int 繁荣度, int 平均收入, int 税收优惠率)
{
    // The cast is required: inside braces an int variable does not convert implicitly to the
    // double field.
    城市列表.push_back({序号, 名称, 人口, 繁荣度, 平均收入, static_cast<double>(税收优惠率)});
    城市索引_.已追加(城市列表);
}

void TuDiData::新增土地(const std::string& 名称, int 土地类型, int 等级, int 所在地序号, int 归属序号)
{
    // The id is taken before the price is drawn. The price is stored in the record, so a later
    // 设置城市繁荣度 does not change it by itself.
    const int 序号 = PlayerData::Instance->获取土地序号基数();
    const int64_t 价格 = 返回土地价格(等级, 所在地序号);
    土地列表.push_back({序号, 名称, 土地类型, 等级, 价格, 所在地序号, 归属序号});
    土地索引_.已追加(土地列表);
}

int64_t TuDiData::返回土地价格(int 等级, int 所在地序号) { return 返回土地价格(等级, 查找城市(所在地序号)); }

int64_t TuDiData::返回土地价格(int 等级, const 城市属性* 城市)
{
    // With a draw of 52000, level 10, prosperity 50, population 3000 and income 1000 the sum is
    // 520000 + 500000 + 150000 + 100000 + 100000 = 1370000. Without a city the same draw and level
    // give 620000.
    const int U = Random::Instance->Range(50000, 55000);
    // 32-bit arithmetic, wrapping as the stored figures would in the original width.
    const uint32_t sum = static_cast<uint32_t>(U) * static_cast<uint32_t>(等级) +
                         static_cast<uint32_t>(字段或默认(城市, &城市属性::繁荣度)) * 10000u +
                         static_cast<uint32_t>(字段或默认(城市, &城市属性::人口)) * 50u +
                         static_cast<uint32_t>(字段或默认(城市, &城市属性::平均收入)) * 100u + 100000u;
    // Reading the sum as signed makes totals from 2^31 up negative before they widen to 64 bits:
    // 2500100000 becomes -1794867296.
    return static_cast<int32_t>(sum);
}

// std::as_const selects the const overload; without it this function would call itself endlessly.
// Casting const away is valid because the object is not const here.
城市属性* TuDiData::查找城市(int 序号) { return const_cast<城市属性*>(std::as_const(*this).查找城市(序号)); }
const 城市属性* TuDiData::查找城市(int 序号) const
{
    // Both branches answer with the first record of that id. The pointer refers into the vector,
    // so adding or removing cities can invalidate it.
    return 参照遍历 ? 首条记录(城市列表, 序号) : 城市索引_.Find(城市列表, 序号);
}

土地属性* TuDiData::查找土地(int 序号) { return const_cast<土地属性*>(std::as_const(*this).查找土地(序号)); }
const 土地属性* TuDiData::查找土地(int 序号) const
{
    return 参照遍历 ? 首条记录(土地列表, 序号) : 土地索引_.Find(土地列表, 序号);
}

std::string TuDiData::获取城市名称(int 序号) const { return 字段或默认(查找城市(序号), &城市属性::名称); }

void TuDiData::设置城市名称(int 序号, const std::string& 名称) { 设置字段(查找城市(序号), &城市属性::名称, 名称); }

int TuDiData::获取城市人口(int 序号) const { return 字段或默认(查找城市(序号), &城市属性::人口); }

int TuDiData::获取城市人均收入(int 序号) const { return 字段或默认(查找城市(序号), &城市属性::平均收入); }

int TuDiData::获取城市繁荣度(int 序号) const { return 字段或默认(查找城市(序号), &城市属性::繁荣度); }

void TuDiData::设置城市繁荣度(int 序号, int 数值) { 设置字段(查找城市(序号), &城市属性::繁荣度, 数值); }

double TuDiData::获取城市税收减免(int 序号) const { return 字段或默认(查找城市(序号), &城市属性::税收优惠率); }

std::string TuDiData::获取土地名称(int 序号) const { return 字段或默认(查找土地(序号), &土地属性::名称); }

void TuDiData::设置土地名称(int 序号, const std::string& 名称) { 设置字段(查找土地(序号), &土地属性::名称, 名称); }

int TuDiData::获取土地类型序号(int 序号) const { return 字段或默认(查找土地(序号), &土地属性::土地类型); }

void TuDiData::设置土地类型序号(int 序号, int 类型) { 设置字段(查找土地(序号), &土地属性::土地类型, 类型); }

int TuDiData::获取土地等级(int 序号) const { return 字段或默认(查找土地(序号), &土地属性::等级); }

int64_t TuDiData::获取土地价格(int 序号) const { return 字段或默认(查找土地(序号), &土地属性::价格); }

int TuDiData::获取土地所在地序号(int 序号) const { return 字段或默认(查找土地(序号), &土地属性::所在地序号); }

int TuDiData::获取土地归属序号(int 序号) const { return 字段或默认(查找土地(序号), &土地属性::归属序号); }

void TuDiData::设置土地归属序号(int 序号, int 归属) { 设置字段(查找土地(序号), &土地属性::归属序号, 归属); }

// A number outside the four use types gives an empty string.
std::string TuDiData::返回土地类型名称(int 序号)
{
    switch (序号) {
    case 闲置: return "闲置";
    case 生产: return "生产";
    case 建筑: return "建筑";
    case 经营: return "经营";
    default: return "";
    }
}

// Walks the whole plot list. Passing 无归属 as the owner counts the city's free plots.
int TuDiData::获取企业所在地土地数量(int 所在地序号, int 归属序号) const
{
    int n = 0;
    for (const auto& t : 土地列表)
        if (t.所在地序号 == 所在地序号 && t.归属序号 == 归属序号) ++n;
    return n;
}

int TuDiData::获取随机无归属土地序号()
{
    std::vector<int> free;
    for (const auto& t : 土地列表)
        if (t.归属序号 == 无归属) free.push_back(t.序号);
    // Leaving here keeps the upper bound below from becoming -1, and no random number is drawn.
    // The 0 means that no plot is free.
    if (free.empty()) return 0;
    return free[static_cast<size_t>(Random::Instance->Range(0, static_cast<int>(free.size()) - 1))];
}

} // namespace qm
