#pragma once
#include "core/Decimal.h"
#include "core/Record.h"
#include "core/Singleton.h"

#include <string>
#include <vector>

namespace qm {

struct 股市属性 {
    int32_t 序号 = 0;
    std::string 名称;
    double 价格 = 0;
    double 上次价格 = 0;
    double 跌涨率 = 0;
    Decimal 持仓均价;
    int32_t 持仓数 = 0;
    int32_t 冷却天数 = 0;
    Decimal 总成本;
    static const RecordFields<股市属性>& Fields();
};

struct 股市历史数据属性 {
    int32_t 序号 = 0;
    double 数值 = 0;
    static const RecordFields<股市历史数据属性>& Fields();
};

// The 15 listed stocks with the company's holdings, and the daily price history of all of
// them in one list (a stock's points, in list order, run from its oldest price to its newest).
class GuShiData : public Singleton<GuShiData> {
public:
    static constexpr int kCooldownDays = 7;
    static constexpr int kHistoryPoints = 7;

    std::vector<股市属性> 股市列表;
    std::vector<股市历史数据属性> 股市历史数据;

    // The new-game market: every stock at its base price plus 1 to 5, and a history of
    // two points per stock (0, then that price).
    void 初始化数据();
    // After a load: a market the save lacks is created as a new game creates it, and a
    // history the save lacks starts as a new game's does from the loaded prices.
    void 补全数据();

    void 新增股市(int 序号, const std::string& 名称, double 价格, double 上次价格, double 跌涨率,
                  const Decimal& 持仓均价, int 持仓数);
    void 新增股市历史数据(int 序号, double 价格) { 股市历史数据.push_back({序号, 价格}); }
    void 移除股市历史数据(int 序号);
    int 获取股市历史数据数量(int 序号) const;

    std::string 获取股市名称(int 序号) const;
    double 获取股市价格(int 序号) const;
    double 获取股市上次价格(int 序号) const;
    double 获取股市跌涨率(int 序号) const;
    Decimal 获取股市持仓均价(int 序号) const;
    int 获取股市持仓数(int 序号) const;
    int 获取股市冷却天数(int 序号) const;
    Decimal 获取股市总成本(int 序号) const;
    void 设置股市持仓数(int 序号, int 数额);

    // The holding after a trade of `交易数量` shares (negative: a sale) at `交易价格`.
    void 计算股市持仓均价(int 序号, double 交易价格, int 交易数量);

    股市属性* 查找股市(int 序号);
    const 股市属性* 查找股市(int 序号) const;

private:
    void 新增初始历史数据();
};

} // namespace qm
