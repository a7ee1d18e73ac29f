/*
 * Holds the stock records and their price history, both keyed by stock number, and gives the rest
 * of the game lookups and edits by that number. A new game fills the stocks first and derives the
 * history from them, while a loaded game goes through 补全数据, which fills only what is empty. Trades
 * reach a holding through 计算股市持仓均价, which leaves the arithmetic to invest::计算持仓.
 */
#include "invest/GuShiData.h"

#include "core/Random.h"
#include "core/RecordLookup.h"
#include "invest/InvestRules.h"

namespace qm {

namespace {
struct 初始股市 {
    const char* 名称;
    double 基础价格;
};
constexpr 初始股市 kStocks[] = {
    {"东初集团", 50.65}, {"镇易集团", 46.18}, {"视新集团", 49.19}, {"弗尔集团", 46.75}, {"锦彦集团", 47.38},
    {"棣成集团", 47.85}, {"湖舟集团", 48.75}, {"桂利集团", 44.68}, {"狄茂集团", 43.17}, {"梓林集团", 43.55},
    {"福伦集团", 41.61}, {"东绣集团", 36.82}, {"隆舒集团", 38.75}, {"耀梦集团", 54.82}, {"卡鲁集团", 56.98},
};
} // namespace

const RecordFields<股市属性>& 股市属性::Fields()
{
    using R = 股市属性;
    // Built on the first call and shared by later ones; each text key is tied to the member it
    // stands for.
    static const RecordFields<R> f("股市属性", {{"序号", &R::序号},
                                               {"名称", &R::名称},
                                               {"价格", &R::价格},
                                               {"上次价格", &R::上次价格},
                                               {"跌涨率", &R::跌涨率},
                                               {"持仓均价", &R::持仓均价},
                                               {"持仓数", &R::持仓数},
                                               {"冷却天数", &R::冷却天数},
                                               {"总成本", &R::总成本}});
    return f;
}

const RecordFields<股市历史数据属性>& 股市历史数据属性::Fields()
{
    using R = 股市历史数据属性;
    static const RecordFields<R> f("股市历史数据属性", {{"序号", &R::序号}, {"数值", &R::数值}});
    return f;
}

// Both lists are cleared first, since numbering restarts at 1 and old history would otherwise be
// counted with the new stocks. A base of 50.65 with a draw of 3 starts at 53.65.
void GuShiData::初始化数据()
{
    股市列表.clear();
    股市历史数据.clear();
    int id = 1;
    for (const 初始股市& s : kStocks)
        新增股市(id++, s.名称, s.基础价格 + Random::Instance->Range(1, 5), 0, 0, Decimal(), 0);
    新增初始历史数据();
}

// The previous price goes in before the current one because list order is time order. For a new
// game the previous price is 0.
void GuShiData::新增初始历史数据()
{
    for (const 股市属性& s : 股市列表) {
        新增股市历史数据(s.序号, s.上次价格);
        新增股市历史数据(s.序号, s.价格);
    }
}

// The second test is an else branch because 初始化数据 already writes the history; running both would
// be redundant.
void GuShiData::补全数据()
{
    if (股市列表.empty())
        初始化数据();
    else if (股市历史数据.empty())
        新增初始历史数据();
}

// Cooldown and total cost are not parameters: a new stock starts with both at zero.
void GuShiData::新增股市(int 序号, const std::string& 名称, double 价格, double 上次价格, double 跌涨率,
                         const Decimal& 持仓均价, int 持仓数)
{
    股市列表.push_back({序号, 名称, 价格, 上次价格, 跌涨率, 持仓均价, 持仓数, 0, Decimal()});
}

// The first match is the stock's oldest point, as points are appended in time order.
void GuShiData::移除股市历史数据(int 序号) { 删除首条(股市历史数据, 序号); }

int GuShiData::获取股市历史数据数量(int 序号) const
{
    int n = 0;
    for (const 股市历史数据属性& p : 股市历史数据)
        if (p.序号 == 序号) ++n;
    return n;
}

// The result points into 股市列表, so don't keep it across a call that adds stocks or rebuilds the
// list.
股市属性* GuShiData::查找股市(int 序号) { return 首条记录(股市列表, 序号); }
const 股市属性* GuShiData::查找股市(int 序号) const { return 首条记录(股市列表, 序号); }

std::string GuShiData::获取股市名称(int 序号) const { return 字段或默认(查找股市(序号), &股市属性::名称); }
double GuShiData::获取股市价格(int 序号) const { return 字段或默认(查找股市(序号), &股市属性::价格); }
double GuShiData::获取股市上次价格(int 序号) const { return 字段或默认(查找股市(序号), &股市属性::上次价格); }
double GuShiData::获取股市跌涨率(int 序号) const { return 字段或默认(查找股市(序号), &股市属性::跌涨率); }
Decimal GuShiData::获取股市持仓均价(int 序号) const { return 字段或默认(查找股市(序号), &股市属性::持仓均价); }
int GuShiData::获取股市持仓数(int 序号) const { return 字段或默认(查找股市(序号), &股市属性::持仓数); }
int GuShiData::获取股市冷却天数(int 序号) const { return 字段或默认(查找股市(序号), &股市属性::冷却天数); }
Decimal GuShiData::获取股市总成本(int 序号) const { return 字段或默认(查找股市(序号), &股市属性::总成本); }

// Changes the share count only; trades use 计算股市持仓均价 so that cost follows the count.
void GuShiData::设置股市持仓数(int 序号, int 数额) { 设置字段(查找股市(序号), &股市属性::持仓数, 数额); }

// An unknown stock is ignored. Buying 300 shares passes 300 and selling them passes -300; the
// cooldown length of 7 days goes along with either.
void GuShiData::计算股市持仓均价(int 序号, double 交易价格, int 交易数量)
{
    if (股市属性* s = 查找股市(序号)) invest::计算持仓(*s, 交易价格, 交易数量, kCooldownDays);
}

} // namespace qm
