/*
 * Stores the savings record and the loan list and does the sums on them with saturating
 * arithmetic. Changes to the deposit go through 银行记录, which first creates a missing record, while
 * the const getters answer 0 without creating one. Loan getters and setters look the loan up by
 * its number on each call. No company money moves here; the caller has to book the other side.
 */
#include "bank/BankData.h"

#include "company/PlayerData.h"
#include "core/RecordLookup.h"
#include "core/Saturating.h"

namespace qm {

const RecordFields<银行属性>& 银行属性::Fields()
{
    using R = 银行属性;
    // Pairs each field name with its member pointer. The table is built on the first call and
    // shared afterwards.
    static const RecordFields<R> f("银行属性", {{"存款总额", &R::存款总额}, {"存款利率", &R::存款利率}});
    return f;
}

const RecordFields<贷款属性>& 贷款属性::Fields()
{
    using R = 贷款属性;
    static const RecordFields<R> f("贷款属性", {{"序号", &R::序号},
                                               {"抵押土地序号", &R::抵押土地序号},
                                               {"金额", &R::金额},
                                               {"利率", &R::利率},
                                               {"类型序号", &R::类型序号},
                                               {"剩余天数", &R::剩余天数}});
    return f;
}

void BankData::初始化数据()
{
    银行数据.clear();
    贷款列表.clear();
    银行数据.push_back({0, 标准存款利率});
}

void BankData::补全银行数据()
{
    if (银行数据.empty()) 银行数据.push_back({0, 标准存款利率});
}

银行属性& BankData::银行记录()
{
    // Must come first, because front() on an empty vector is undefined.
    补全银行数据();
    return 银行数据.front();
}

int64_t BankData::获取银行存款() const { return 银行数据.empty() ? 0 : 银行数据.front().存款总额; }
double BankData::获取银行存款利率() const { return 银行数据.empty() ? 0 : 银行数据.front().存款利率; }

void BankData::增加银行存款(int64_t 数额)
{
    银行属性& r = 银行记录();
    r.存款总额 = 饱和相加(r.存款总额, 数额);
}

void BankData::扣除银行存款(int64_t 数额)
{
    银行属性& r = 银行记录();
    r.存款总额 = 饱和相减(r.存款总额, 数额);
}

void BankData::新增贷款(int 抵押土地序号, int64_t 金额, double 利率, int 类型序号, int 剩余天数)
{
    // The values fill the struct by position, so their order must follow the member order of 贷款属性.
    // The loan's own number comes first, taken from PlayerData.
    贷款列表.push_back({PlayerData::Instance->获取贷款序号基数(), 抵押土地序号, 金额, 利率, 类型序号, 剩余天数});
}

void BankData::删除贷款(int 序号) { 删除首条(贷款列表, 序号); }

bool BankData::获取贷款状态(int 土地序号) const
{
    // Matches on the plot, not on the loan's number, and stops at the first hit.
    for (const 贷款属性& r : 贷款列表)
        if (r.抵押土地序号 == 土地序号) return true;
    return false;
}

int64_t BankData::获取贷款总金额() const
{
    // Stays 0 when there are no loans, which the repay-all action relies on to refuse.
    int64_t total = 0;
    for (const 贷款属性& r : 贷款列表) total = 饱和相加(total, r.金额);
    return total;
}

const 贷款属性* BankData::查找贷款(int 序号) const { return 首条记录(贷款列表, 序号); }
贷款属性* BankData::查找贷款(int 序号) { return 首条记录(贷款列表, 序号); }

int BankData::获取贷款抵押土地序号(int 序号) const { return 字段或默认(查找贷款(序号), &贷款属性::抵押土地序号); }
int64_t BankData::获取贷款金额(int 序号) const { return 字段或默认(查找贷款(序号), &贷款属性::金额); }
int BankData::获取贷款剩余天数(int 序号) const { return 字段或默认(查找贷款(序号), &贷款属性::剩余天数); }
int BankData::获取贷款类型序号(int 序号) const { return 字段或默认(查找贷款(序号), &贷款属性::类型序号); }
double BankData::获取贷款利率(int 序号) const { return 字段或默认(查找贷款(序号), &贷款属性::利率); }
void BankData::设置贷款抵押土地序号(int 序号, int 数值) { 设置字段(查找贷款(序号), &贷款属性::抵押土地序号, 数值); }
void BankData::设置贷款金额(int 序号, int64_t 数值) { 设置字段(查找贷款(序号), &贷款属性::金额, 数值); }
void BankData::设置贷款剩余天数(int 序号, int 数值) { 设置字段(查找贷款(序号), &贷款属性::剩余天数, 数值); }
void BankData::设置贷款类型序号(int 序号, int 数值) { 设置字段(查找贷款(序号), &贷款属性::类型序号, 数值); }
void BankData::设置贷款利率(int 序号, double 数值) { 设置字段(查找贷款(序号), &贷款属性::利率, 数值); }

} // namespace qm
