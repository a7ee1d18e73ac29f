#pragma once
// The rules stocks and index funds share: the daily price move, the trade arithmetic, the
// holding bookkeeping at average cost and the texts of prices, rates and averages.
#include "core/Decimal.h"
#include "core/Random.h"
#include "core/Saturating.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

namespace qm::invest {

constexpr int kMinimumLot = 100;
constexpr int64_t kHoldingCap = 2000000000;
constexpr int64_t kAccountFee = 1000000;

// Math.Round(v, 2) of a price or rate.
double 返回两位小数(double 数值);

struct 价格变动 {
    double 上次价格;
    double 价格;
    double 跌涨率;
};
// One daily move of price p: a step from -2.0 to 2.5, drawn even when a reset replaces it;
// at or below 25 the price resets into 25 to 28, at or above 65 into 55 to 60.
价格变动 返回每日变动(double p, Random& random);

// Whether shares or units may change hands at this price: a price a damaged save left at 0,
// below 0 or at no number trades nothing until the next daily move repairs it.
inline bool 可交易价格(double 价格) { return 价格 > 0 && std::isfinite(价格); }

// p × q in double precision, truncated to whole yuan.
int64_t 返回成交金额(double 价格, int 数量);

struct 卖出金额 {
    int64_t 总额;
    int64_t 手续费;   // 3 % of the truncated gross, truncated
    int64_t 净额;
};
卖出金额 返回卖出金额(double 价格, int 数量);

// Whether a holding of `持仓数` may take `数量` more without passing the cap (in 64 bits).
inline bool 未超持仓上限(int 持仓数, int 数量)
{
    return static_cast<int64_t>(持仓数) + 数量 <= kHoldingCap;
}

// The holding after a trade of `交易数量` (positive: bought, negative: sold) at `交易价格`.
// A purchase adds the exact product to the basis and restarts the cooldown; a sale takes
// the average cost of what it sells out of the basis.
template <class R>
void 计算持仓(R& r, double 交易价格, int 交易数量, int 冷却天数)
{
    const Decimal value = Decimal::FromDouble(交易价格 * 交易数量);
    if (交易数量 >= 1) {
        r.总成本 = r.总成本 + value;
        r.冷却天数 = 冷却天数;
    } else {
        r.总成本 = r.总成本 - r.持仓均价 * Decimal(-static_cast<int64_t>(交易数量));
    }
    r.持仓数 = 饱和整数(static_cast<int64_t>(r.持仓数) + 交易数量);
    if (r.持仓数 < 1) {
        r.持仓均价 = Decimal();
        r.总成本 = Decimal();
    } else {
        r.持仓均价 = r.总成本 / Decimal(r.持仓数);
    }
}

// A typed quantity: an empty field counts as 0; text that is no whole number in the 32-bit
// range gives nothing (the buttons then do nothing).
std::optional<int> 读取输入数量(const std::string& 文本);

// "<color=red>rate%</color>" when the price is not below the last one, else green.
std::string 返回跌涨率显示(double 价格, double 上次价格, double 跌涨率);
// The average cost to 2 decimals (half to even) when above 0, else "0".
std::string 返回均价显示(const Decimal& 均价);
// A price or rate as the game writes a double (shortest form: 51, 50.6).
std::string 返回数值显示(double 数值);

} // namespace qm::invest
