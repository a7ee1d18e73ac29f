#include "invest/InvestRules.h"

#include "core/NumberText.h"
#include "core/RichText.h"
#include "trade/TradeInput.h"

#include <cmath>

namespace qm::invest {

double 返回两位小数(double 数值) { return RoundHalfEven2(数值); }

价格变动 返回每日变动(double p, Random& random)
{
    const double step = 返回两位小数(static_cast<double>(random.RangeF(-2.0f, 2.5f)));
    double candidate = 返回两位小数(p + step);
    // The tests look at the price before the move. A price that is no number (a damaged
    // save) resets like a low one instead of staying no number for ever.
    if (!(p > 25.0))
        candidate = 返回两位小数(static_cast<double>(random.RangeF(25.0f, 28.0f)));
    else if (p >= 65.0)
        candidate = 返回两位小数(static_cast<double>(random.RangeF(55.0f, 60.0f)));
    const bool measurable = p != 0 && std::isfinite(p);
    return {p, candidate, measurable ? 返回两位小数((candidate - p) / p * 100) : 0.0};
}

int64_t 返回成交金额(double 价格, int 数量) { return 饱和截断(价格 * 数量); }

卖出金额 返回卖出金额(double 价格, int 数量)
{
    const int64_t gross = 返回成交金额(价格, 数量);
    const int64_t fee = 饱和截断(static_cast<double>(gross) * 0.03);
    return {gross, fee, 饱和相减(gross, fee)};
}

std::optional<int> 读取输入数量(const std::string& 文本)
{
    if (文本.empty()) return 0;
    return trade::解析整数(文本);
}

std::string 返回数值显示(double 数值) { return ShortestDouble(数值); }

std::string 返回跌涨率显示(double 价格, double 上次价格, double 跌涨率)
{
    const std::string text = 返回数值显示(跌涨率) + "%";
    return 价格 >= 上次价格 ? Red(text) : Green(text);
}

std::string 返回均价显示(const Decimal& 均价)
{
    return 均价 > Decimal() ? 均价.Round(2).ToString() : "0";
}

} // namespace qm::invest
