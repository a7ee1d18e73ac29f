/*
 * Keeps the index funds: a table of starting values, the record fields and lookups by id. Funds
 * are created from the table for a new game, or after a load that left the list empty. The getters
 * and setters go through 查找基金, so they read and change the one shared list, and trades pass
 * through 计算基金持仓均价 to the shared holding rule.
 */
#include "invest/JiJinData.h"

#include "core/Random.h"
#include "core/RecordLookup.h"
#include "invest/InvestRules.h"

namespace qm {

namespace {
struct 初始基金 {
    const char* 名称;
    double 基础净值;
};
// Position gives the id: the first entry becomes fund 1. Inserting a fund in the middle would
// shift the ids of those after it.
constexpr 初始基金 kFunds[] = {
    {"航空指数", 50.31}, {"建筑指数", 50.62}, {"石油指数", 50.66},     {"化学指数", 50.64},
    {"机械指数", 50.20}, {"食品饮料指数", 50.55}, {"家电指数", 50.45}, {"纺织服装指数", 50.65},
    {"有色金属指数", 50.55}, {"地产指数", 50.25}, {"银行指数", 50.72}, {"保险指数", 50.62},
    {"化工指数", 50.42}, {"汽车指数", 50.60}, {"环保指数", 50.20},     {"医药指数", 50.18},
    {"电力指数", 50.75}, {"建材指数", 50.61}, {"钢铁指数", 50.51},     {"电子指数", 50.62},
};
} // namespace

const RecordFields<基金属性>& 基金属性::Fields()
{
    using R = 基金属性;
    static const RecordFields<R> f("基金属性", {{"序号", &R::序号},
                                               {"名称", &R::名称},
                                               {"净值", &R::净值},
                                               {"上次净值", &R::上次净值},
                                               {"跌涨率", &R::跌涨率},
                                               {"持仓均价", &R::持仓均价},
                                               {"冷却天数", &R::冷却天数},
                                               {"总成本", &R::总成本},
                                               {"持仓数", &R::持仓数}});
    return f;
}

void JiJinData::初始化数据()
{
    基金列表.clear();
    int id = 1;
    for (const 初始基金& f : kFunds)
        新增基金(id++, f.名称, f.基础净值 + Random::Instance->Range(1, 5), 0, 0, Decimal(), 0);
}

void JiJinData::补全数据()
{
    // A list with even one fund is left as it is; the table is not merged into it.
    if (基金列表.empty()) 初始化数据();
}

void JiJinData::新增基金(int 序号, const std::string& 名称, double 净值, double 上次净值, double 跌涨率,
                         const Decimal& 持仓均价, int 持仓数)
{
    // Values go in by field order, so a new field in 基金属性 must be matched here. The two fixed
    // values are the cooldown and the total cost.
    基金列表.push_back({序号, 名称, 净值, 上次净值, 跌涨率, 持仓均价, 0, Decimal(), 持仓数});
}

基金属性* JiJinData::查找基金(int 序号) { return 首条记录(基金列表, 序号); }
const 基金属性* JiJinData::查找基金(int 序号) const { return 首条记录(基金列表, 序号); }

std::string JiJinData::获取基金名称(int 序号) const { return 字段或默认(查找基金(序号), &基金属性::名称); }
double JiJinData::获取基金净值(int 序号) const { return 字段或默认(查找基金(序号), &基金属性::净值); }
double JiJinData::获取基金上次净值(int 序号) const { return 字段或默认(查找基金(序号), &基金属性::上次净值); }
double JiJinData::获取基金跌涨率(int 序号) const { return 字段或默认(查找基金(序号), &基金属性::跌涨率); }
Decimal JiJinData::获取基金持仓均价(int 序号) const { return 字段或默认(查找基金(序号), &基金属性::持仓均价); }
Decimal JiJinData::获取基金总成本(int 序号) const { return 字段或默认(查找基金(序号), &基金属性::总成本); }
int JiJinData::获取基金持仓数(int 序号) const { return 字段或默认(查找基金(序号), &基金属性::持仓数); }
int JiJinData::获取基金冷却天数(int 序号) const { return 字段或默认(查找基金(序号), &基金属性::冷却天数); }

void JiJinData::设置基金冷却天数(int 序号, int 数额) { 设置字段(查找基金(序号), &基金属性::冷却天数, 数额); }

void JiJinData::计算基金持仓均价(int 序号, double 交易价格, int 交易数量)
{
    // Buying 100 units at 50 and 100 at 60 gives a basis of 11000 and an average of 55. Selling 50
    // then takes 2750 out and leaves the average at 55.
    if (基金属性* f = 查找基金(序号)) invest::计算持仓(*f, 交易价格, 交易数量, kCooldownDays);
}

} // namespace qm
