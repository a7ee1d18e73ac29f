#pragma once
#include "core/Record.h"
#include "core/Singleton.h"

#include <cstdint>
#include <vector>

namespace qm {

struct 银行属性 {
    int64_t 存款总额 = 0;
    double 存款利率 = 0.024;
    static const RecordFields<银行属性>& Fields();
};

struct 贷款属性 {
    int32_t 序号 = 0;
    int32_t 抵押土地序号 = 0;
    int64_t 金额 = 0;       // owed: grows by daily interest, shrinks by repayments
    double 利率 = 0;        // yearly
    int32_t 类型序号 = 0;   // term choice 1 to 3
    int32_t 剩余天数 = 0;
    static const RecordFields<贷款属性>& Fields();
};

// The bank: the company's one savings account and the loans secured on its plots.
class BankData : public Singleton<BankData> {
public:
    static constexpr double 标准存款利率 = 0.024;

    std::vector<银行属性> 银行数据;
    std::vector<贷款属性> 贷款列表;

    // Both lists emptied, then the one bank record of a new game.
    void 初始化数据();
    // A loaded game without a bank record gets the one a new game has.
    void 补全银行数据();

    // Deposit (the first bank record; 0 while there is none).
    int64_t 获取银行存款() const;
    double 获取银行存款利率() const;
    void 增加银行存款(int64_t 数额);
    void 扣除银行存款(int64_t 数额);

    // Loans.
    void 新增贷款(int 抵押土地序号, int64_t 金额, double 利率, int 类型序号, int 剩余天数);
    void 删除贷款(int 序号);
    bool 获取贷款状态(int 土地序号) const;   // whether any loan is secured on the plot
    int64_t 获取贷款总金额() const;
    int 获取贷款抵押土地序号(int 序号) const;
    int64_t 获取贷款金额(int 序号) const;
    int 获取贷款剩余天数(int 序号) const;
    int 获取贷款类型序号(int 序号) const;
    double 获取贷款利率(int 序号) const;
    void 设置贷款抵押土地序号(int 序号, int 数值);
    void 设置贷款金额(int 序号, int64_t 数值);
    void 设置贷款剩余天数(int 序号, int 数值);
    void 设置贷款类型序号(int 序号, int 数值);
    void 设置贷款利率(int 序号, double 数值);

    const 贷款属性* 查找贷款(int 序号) const;
    贷款属性* 查找贷款(int 序号);

private:
    银行属性& 银行记录();
};

} // namespace qm
