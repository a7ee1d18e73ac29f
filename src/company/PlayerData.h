#pragma once
#include "core/Refusal.h"
#include "core/Decimal.h"
#include "core/Record.h"
#include "core/Singleton.h"

#include <string>
#include <vector>

namespace qm {

// Statistic categories of the money ledger.
enum 统计序号 {
    生产支出 = 1,
    人员支出 = 2,
    投资支出 = 3,
    其他支出 = 4,
    生产收入 = 5,
    投资收入 = 6,
    经营收入 = 7,
    其他收入 = 8,
};

struct 公司属性 {
    std::string 名称;
    int32_t 等级 = 1;
    int64_t 资金 = 2000000;
    bool 股市开户状态 = false;
    bool 基金开户状态 = false;
    std::string 存档版本号;
    int32_t 土地序号基数 = 1;
    int32_t 房产序号基数 = 1;
    int32_t 生产线序号基数 = 1;
    int32_t 人员序号基数 = 1;
    int32_t 经营序号基数 = 1;
    int32_t 贷款序号基数 = 1;
    int32_t 订单序号基数 = 1;
    int32_t 资源地序号基数 = 1;
    int32_t 资源地竞拍序号基数 = 1;
    bool 礼包码1可用状态 = true;
    bool 礼包码2可用状态 = true;
    bool 礼包码3可用状态 = true;
    bool 状态 = true;
    int32_t 资金简写状态 = 1;
    int32_t 自动存档状态 = 2;
    int32_t 高级雇佣次数 = 3;
    bool 时间流逝速度权限 = false;
    int32_t 经营扶持类型 = 1;
    int32_t 科技等级 = 1;
    int32_t 每月广告剩余次数 = 1;
    Decimal 月生产支出, 月投资支出, 月人员支出, 月其他支出;
    Decimal 年生产支出, 年投资支出, 年人员支出, 年其他支出;
    Decimal 月生产收入, 月投资收入, 月经营收入, 月其他收入;
    Decimal 年生产收入, 年投资收入, 年经营收入, 年其他收入;
    Decimal 年纳税额;
    bool 破产状态 = false;
    int32_t 破产剩余期限 = 0;
    int64_t 待缴税额 = 0;
    int32_t 待缴期限 = 0;
    bool 自动缴纳权限 = false;
    bool 自动缴纳状态 = false;
    static const RecordFields<公司属性>& Fields();
};

struct 企业属性 {
    int32_t 序号 = 0;
    std::string 名称;
    int32_t 等级 = 0;
    bool 状态 = false;
    static const RecordFields<企业属性>& Fields();
};

struct 企业财报属性 {
    int32_t 年份 = 0;
    Decimal 年生产支出, 年投资支出, 年人员支出, 年其他支出;
    Decimal 年生产收入, 年投资收入, 年经营收入, 年其他收入;
    Decimal 年纳税额;
    static const RecordFields<企业财报属性>& Fields();
};

struct 管制属性 {
    int32_t 物品序号 = 0;
    static const RecordFields<管制属性>& Fields();
};

// The company record, the enterprise list, the annual reports and the controlled goods;
// the money ledger through which every movement of money passes.
class PlayerData : public Singleton<PlayerData> {
public:
    static constexpr int kPlayerEnterprise = 16;

    std::vector<公司属性> 公司数据;
    std::vector<企业属性> 企业列表;
    std::vector<企业财报属性> 企业财报列表;
    std::vector<管制属性> 管制列表;

    // `企业名称` is the typed name; the company is called name + "集团".
    void 初始化数据(const std::string& 企业名称, const std::string& 版本号);
    bool 有公司() const { return !公司数据.empty(); }
    公司属性& 公司() { return 公司数据.at(0); }
    const 公司属性& 公司() const { return 公司数据.at(0); }

    // Money ledger.
    void 增加公司资金(int64_t 数额, int 类型序号);
    void 扣除公司资金(int64_t 数额, int 类型序号);
    int64_t 获取公司资金() const { return 公司().资金; }

    // Statistics.
    Decimal 获取月支出() const;
    Decimal 获取年支出() const;
    Decimal 获取月收入() const;
    Decimal 获取年收入() const;
#define QM_STAT(F)                                   \
    Decimal 获取##F() const { return 公司().F; }    \
    void 设置##F(const Decimal& v) { 公司().F = v; }
    QM_STAT(月生产支出) QM_STAT(月投资支出) QM_STAT(月人员支出) QM_STAT(月其他支出)
    QM_STAT(年生产支出) QM_STAT(年投资支出) QM_STAT(年人员支出) QM_STAT(年其他支出)
    QM_STAT(月生产收入) QM_STAT(月投资收入) QM_STAT(月经营收入) QM_STAT(月其他收入)
    QM_STAT(年生产收入) QM_STAT(年投资收入) QM_STAT(年经营收入) QM_STAT(年其他收入)
    QM_STAT(年纳税额)
#undef QM_STAT

    // Annual reports: a field of the first report of `年份` (0 when none has that year).
#define QM_REPORT(F) \
    Decimal 获取企业财报##F(int 年份) const { return 企业财报字段(年份, &企业财报属性::F); }
    QM_REPORT(年生产支出) QM_REPORT(年投资支出) QM_REPORT(年人员支出) QM_REPORT(年其他支出)
    QM_REPORT(年生产收入) QM_REPORT(年投资收入) QM_REPORT(年经营收入) QM_REPORT(年其他收入)
    QM_REPORT(年纳税额)
#undef QM_REPORT
    Decimal 获取企业财报总收入(int 年份) const;
    Decimal 获取企业财报总支出(int 年份) const;   // tax not included

    // Id counters: the current value, then one more.
    int 获取土地序号基数() { return 取出序号(公司().土地序号基数); }
    int 获取房产序号基数() { return 取出序号(公司().房产序号基数); }
    int 获取生产线序号基数() { return 取出序号(公司().生产线序号基数); }
    int 获取人员序号基数() { return 取出序号(公司().人员序号基数); }
    int 获取经营序号基数() { return 取出序号(公司().经营序号基数); }
    int 获取贷款序号基数() { return 取出序号(公司().贷款序号基数); }
    int 获取订单序号基数() { return 取出序号(公司().订单序号基数); }
    int 获取资源地序号基数() { return 取出序号(公司().资源地序号基数); }
    int 获取资源地竞拍序号基数() { return 取出序号(公司().资源地竞拍序号基数); }
    int 仅获取人员序号基数() const { return 公司().人员序号基数; }

    // In the running company's form; the static one in the form `资金简写状态` names (1:
    // abbreviated), for a company other than the running one.
    std::string 返回资金简写(int64_t 数值) const { return 返回资金简写(数值, 公司().资金简写状态); }
    static std::string 返回资金简写(int64_t 数值, int 资金简写状态);

    // Company fields.
#define QM_FIELD(T, Get, Set, F)            \
    T Get() const { return 公司().F; }      \
    void Set(T v) { 公司().F = v; }
    QM_FIELD(std::string, 获取公司名称, 设置公司名称, 名称)
    QM_FIELD(int, 获取公司等级, 设置公司等级, 等级)
    QM_FIELD(int, 获取公司科技等级, 设置公司科技等级, 科技等级)
    QM_FIELD(bool, 获取公司状态, 设置公司状态, 状态)
    QM_FIELD(bool, 获取公司破产状态, 设置公司破产状态, 破产状态)
    QM_FIELD(int, 获取公司破产剩余期限, 设置公司破产剩余期限, 破产剩余期限)
    QM_FIELD(bool, 获取公司股市开户状态, 设置公司股市开户状态, 股市开户状态)
    QM_FIELD(bool, 获取公司基金开户状态, 设置公司基金开户状态, 基金开户状态)
    QM_FIELD(bool, 获取礼包码1可用状态, 设置礼包码1可用状态, 礼包码1可用状态)
    QM_FIELD(bool, 获取礼包码2可用状态, 设置礼包码2可用状态, 礼包码2可用状态)
    QM_FIELD(bool, 获取礼包码3可用状态, 设置礼包码3可用状态, 礼包码3可用状态)
    QM_FIELD(int, 获取高级雇佣次数, 设置高级雇佣次数, 高级雇佣次数)
    QM_FIELD(int, 获取自动存档状态, 设置自动存档状态, 自动存档状态)
    QM_FIELD(int, 获取资金简写状态, 设置资金简写状态, 资金简写状态)
    QM_FIELD(bool, 获取时间流逝速度权限, 设置时间流逝速度权限, 时间流逝速度权限)
    QM_FIELD(int, 获取经营扶持类型, 设置经营扶持类型, 经营扶持类型)
    QM_FIELD(int, 获取每月广告剩余次数, 设置每月广告剩余次数, 每月广告剩余次数)
    QM_FIELD(int64_t, 获取公司待缴税额, 设置公司待缴税额, 待缴税额)
    QM_FIELD(int, 获取公司待缴期限, 设置公司待缴期限, 待缴期限)
    QM_FIELD(bool, 获取公司自动缴纳状态, 设置公司自动缴纳状态, 自动缴纳状态)
    QM_FIELD(bool, 获取公司自动缴纳权限, 设置公司自动缴纳权限, 自动缴纳权限)
#undef QM_FIELD
    std::string 获取存档版本号() const { return 公司().存档版本号; }
    static std::string 返回自动缴纳状态名称(bool 状态) { return 状态 ? "已开启" : "未开启"; }

    // Enterprises.
    void 新增企业(int 序号, const std::string& 名称, int 等级);
    std::string 获取企业名称(int 序号) const;
    void 设置企业名称(int 序号, const std::string& 名称);
    void 设置企业等级(int 序号, int 数值);

    // Tables.
    static int 获取公司地皮上限(int 等级);
    // In 64 bits: a loaded level far outside 1..20 must not overflow.
    static int64_t 获取企业升级费用(int 等级) { return int64_t{等级} * 500000 + 500000; }
    static int 返回公司科技资源采集效率下限(int 等级);
    static int 返回公司科技资源采集效率上限(int 等级);

    // Counts over other subsystems' lists (0 while a subsystem is absent).
    int 获取公司土地数量() const;
    int 获取公司经营数量() const;
    int 获取公司建筑数量() const;
    int 获取公司生产线数量() const;

    // The company's plots: their count and 返回土地净资产, from one walk of the plot list.
    struct 公司土地统计 {
        int 数量 = 0;
        int64_t 净资产 = 0;
    };
    公司土地统计 返回公司土地统计() const;

    // Net worth: the sum of the terms below, each saturated at the 64-bit limits. Loans are
    // not subtracted. The second form takes the plots' term already summed.
    int64_t 获取公司净资产() const;
    int64_t 获取公司净资产(int64_t 土地净资产) const;
    int64_t 返回生产线净资产() const;   // 100000 per production line
    int64_t 返回土地净资产() const;     // the prices of the company's plots
    int64_t 返回经营净资产() const;     // business venues by type
    int64_t 返回房产净资产() const;     // unsold flats at the market price
    int64_t 返回资金净资产() const;     // the funds, negative or not
    int64_t 返回存款净资产() const;     // bank deposits
    int64_t 返回股票净资产() const;     // shares held at their prices
    int64_t 返回基金净资产() const;     // fund units held at their net values

    // Controlled goods.
    void 新增管制(int 序号) { 管制列表.push_back({序号}); }
    bool 获取管制物品状态(int 序号) const;
    // A raw resource not yet controlled, drawn uniformly in catalogue order (0 when none is left).
    int 随机获取未管制物品序号() const;

private:
    企业属性* 查找企业(int 序号);
    Decimal 企业财报字段(int 年份, Decimal 企业财报属性::*字段) const;
    static int 取出序号(int32_t& 基数);   // the counter's value, then one more
};

// "资金不足！" unless the company's funds cover the amount.
inline 拒绝原因 资金检查(int64_t 金额)
{
    return PlayerData::Instance->获取公司资金() < 金额 ? 拒绝("资金不足！") : 可以;
}

} // namespace qm
