#pragma once
#include "core/Decimal.h"
#include "core/Record.h"
#include "core/Singleton.h"

#include <string>
#include <vector>

namespace qm {

struct 基金属性 {
    int32_t 序号 = 0;
    std::string 名称;
    double 净值 = 0;
    double 上次净值 = 0;
    double 跌涨率 = 0;
    Decimal 持仓均价;
    int32_t 冷却天数 = 0;
    Decimal 总成本;
    int32_t 持仓数 = 0;
    static const RecordFields<基金属性>& Fields();
};

// The 20 index funds with the company's holdings. Funds keep no price history.
class JiJinData : public Singleton<JiJinData> {
public:
    static constexpr int kCooldownDays = 5;

    std::vector<基金属性> 基金列表;

    // The new-game funds: every fund at its base value plus 1 to 5.
    void 初始化数据();
    // After a load: funds the save lacks are created as a new game creates them.
    void 补全数据();

    void 新增基金(int 序号, const std::string& 名称, double 净值, double 上次净值, double 跌涨率,
                  const Decimal& 持仓均价, int 持仓数);

    std::string 获取基金名称(int 序号) const;
    double 获取基金净值(int 序号) const;
    double 获取基金上次净值(int 序号) const;
    double 获取基金跌涨率(int 序号) const;
    Decimal 获取基金持仓均价(int 序号) const;
    Decimal 获取基金总成本(int 序号) const;
    int 获取基金持仓数(int 序号) const;
    int 获取基金冷却天数(int 序号) const;
    void 设置基金冷却天数(int 序号, int 数额);

    // The holding after a trade of `交易数量` units (negative: a sale) at `交易价格`.
    void 计算基金持仓均价(int 序号, double 交易价格, int 交易数量);

    基金属性* 查找基金(int 序号);
    const 基金属性* 查找基金(int 序号) const;
};

} // namespace qm
