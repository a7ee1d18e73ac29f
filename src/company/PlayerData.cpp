/*
 * Holds the company's state and posts its income and spending to the balance together with the
 * matching month and year totals. 初始化数据 empties the lists and then creates the company record and
 * the sixteen enterprises. The ledger and the totals reach that record through 公司(), which throws
 * while the list is empty, so a record must exist before they are called. Enterprises and
 * controlled goods are found by number, with no index kept beside the lists.
 */
#include "company/PlayerData.h"

#include "core/NumberText.h"
#include "core/RecordLookup.h"
#include "core/Saturating.h"
#include "core/Random.h"
#include "production/ShengChanData.h"

namespace qm {

const RecordFields<公司属性>& 公司属性::Fields()
{
    using R = 公司属性;
    // Built once, on the first call, and shared by reference afterwards. A member missing from the
    // table is unknown to code that works through it.
    static const RecordFields<R> f(
        "公司属性",
        {{"名称", &R::名称},
         {"等级", &R::等级},
         {"资金", &R::资金},
         {"股市开户状态", &R::股市开户状态},
         {"基金开户状态", &R::基金开户状态},
         {"存档版本号", &R::存档版本号},
         {"土地序号基数", &R::土地序号基数},
         {"房产序号基数", &R::房产序号基数},
         {"生产线序号基数", &R::生产线序号基数},
         {"人员序号基数", &R::人员序号基数},
         {"经营序号基数", &R::经营序号基数},
         {"贷款序号基数", &R::贷款序号基数},
         {"订单序号基数", &R::订单序号基数},
         {"资源地序号基数", &R::资源地序号基数},
         {"资源地竞拍序号基数", &R::资源地竞拍序号基数},
         {"礼包码1可用状态", &R::礼包码1可用状态},
         {"礼包码2可用状态", &R::礼包码2可用状态},
         {"礼包码3可用状态", &R::礼包码3可用状态},
         {"状态", &R::状态},
         {"资金简写状态", &R::资金简写状态},
         {"自动存档状态", &R::自动存档状态},
         {"高级雇佣次数", &R::高级雇佣次数},
         {"时间流逝速度权限", &R::时间流逝速度权限},
         {"经营扶持类型", &R::经营扶持类型},
         {"科技等级", &R::科技等级},
         {"每月广告剩余次数", &R::每月广告剩余次数},
         {"月生产支出", &R::月生产支出},
         {"月投资支出", &R::月投资支出},
         {"月人员支出", &R::月人员支出},
         {"月其他支出", &R::月其他支出},
         {"年生产支出", &R::年生产支出},
         {"年投资支出", &R::年投资支出},
         {"年人员支出", &R::年人员支出},
         {"年其他支出", &R::年其他支出},
         {"月生产收入", &R::月生产收入},
         {"月投资收入", &R::月投资收入},
         {"月经营收入", &R::月经营收入},
         {"月其他收入", &R::月其他收入},
         {"年生产收入", &R::年生产收入},
         {"年投资收入", &R::年投资收入},
         {"年经营收入", &R::年经营收入},
         {"年其他收入", &R::年其他收入},
         {"年纳税额", &R::年纳税额},
         {"破产状态", &R::破产状态},
         {"破产剩余期限", &R::破产剩余期限},
         {"待缴税额", &R::待缴税额},
         {"待缴期限", &R::待缴期限},
         {"自动缴纳权限", &R::自动缴纳权限},
         {"自动缴纳状态", &R::自动缴纳状态}});
    return f;
}

const RecordFields<企业属性>& 企业属性::Fields()
{
    using R = 企业属性;
    static const RecordFields<R> f("企业属性",
                                   {{"序号", &R::序号}, {"名称", &R::名称}, {"等级", &R::等级}, {"状态", &R::状态}});
    return f;
}

const RecordFields<企业财报属性>& 企业财报属性::Fields()
{
    using R = 企业财报属性;
    static const RecordFields<R> f("企业财报属性", {{"年份", &R::年份},
                                                   {"年生产支出", &R::年生产支出},
                                                   {"年投资支出", &R::年投资支出},
                                                   {"年人员支出", &R::年人员支出},
                                                   {"年其他支出", &R::年其他支出},
                                                   {"年生产收入", &R::年生产收入},
                                                   {"年投资收入", &R::年投资收入},
                                                   {"年经营收入", &R::年经营收入},
                                                   {"年其他收入", &R::年其他收入},
                                                   {"年纳税额", &R::年纳税额}});
    return f;
}

const RecordFields<管制属性>& 管制属性::Fields()
{
    static const RecordFields<管制属性> f("管制属性", {{"物品序号", &管制属性::物品序号}});
    return f;
}

namespace {
// Position gives the number: rival k takes entry k - 1, so the array length and the loop in 初始化数据
// must change together.
const char* const kRivalNames[15] = {"东初集团", "镇易集团", "视新集团", "弗尔集团", "锦彦集团",
                                     "棣成集团", "湖舟集团", "桂利集团", "狄茂集团", "梓林集团",
                                     "福伦集团", "东绣集团", "隆舒集团", "耀梦集团", "卡鲁集团"};
}

void PlayerData::初始化数据(const std::string& 企业名称, const std::string& 版本号)
{
    公司数据.clear();
    企业列表.clear();
    企业财报列表.clear();
    管制列表.clear();

    // Fields not set here keep their member defaults, such as level 1 and funds of 2000000.
    公司属性 c;
    c.名称 = 企业名称 + "集团";
    c.存档版本号 = 版本号;
    c.经营扶持类型 = Random::Instance->Range(1, 4);
    公司数据.push_back(c);

    // The player's number, 16, follows the rivals' 1 to 15. The name is stored here and in the
    // company record, so a rename has to update both.
    新增企业(kPlayerEnterprise, c.名称, 1);
    for (int k = 1; k <= 15; ++k) 新增企业(k, kRivalNames[k - 1], Random::Instance->Range(10, 20));
}

void PlayerData::增加公司资金(int64_t 数额, int 类型序号)
{
    公司属性& c = 公司();
    // The balance stops at the 64-bit limit instead of wrapping, while the totals below still
    // receive the full amount.
    c.资金 = 饱和相加(c.资金, 数额);
    Decimal d(数额);
    switch (类型序号) {
    case 生产收入: c.月生产收入 += d; c.年生产收入 += d; break;
    case 投资收入: c.月投资收入 += d; c.年投资收入 += d; break;
    case 经营收入: c.月经营收入 += d; c.年经营收入 += d; break;
    case 其他收入: c.月其他收入 += d; c.年其他收入 += d; break;
    // A category that is not income changes the funds but no total: 500 posted as 投资支出 raises only
    // the balance.
    default: break;
    }
}

void PlayerData::扣除公司资金(int64_t 数额, int 类型序号)
{
    公司属性& c = 公司();
    // Funds are not checked here, so the balance can go negative. The doubled late-tax charge
    // relies on this, and callers that must refuse check beforehand.
    c.资金 = 饱和相减(c.资金, 数额);
    Decimal d(数额);
    switch (类型序号) {
    case 生产支出: c.月生产支出 += d; c.年生产支出 += d; break;
    case 人员支出: c.月人员支出 += d; c.年人员支出 += d; break;
    case 投资支出: c.月投资支出 += d; c.年投资支出 += d; break;
    case 其他支出: c.月其他支出 += d; c.年其他支出 += d; break;
    default: break;
    }
}

Decimal PlayerData::获取月支出() const
{
    const auto& c = 公司();
    return c.月生产支出 + c.月投资支出 + c.月人员支出 + c.月其他支出;
}

Decimal PlayerData::获取年支出() const
{
    const auto& c = 公司();
    // 年纳税额 is left out because 缴纳税款 already posts the tax as 其他支出; adding it would count the tax
    // twice.
    return c.年生产支出 + c.年投资支出 + c.年人员支出 + c.年其他支出;
}

Decimal PlayerData::获取月收入() const
{
    const auto& c = 公司();
    return c.月生产收入 + c.月投资收入 + c.月经营收入 + c.月其他收入;
}

Decimal PlayerData::获取年收入() const
{
    const auto& c = 公司();
    return c.年生产收入 + c.年投资收入 + c.年经营收入 + c.年其他收入;
}

std::string PlayerData::返回资金简写(int64_t 数值, int 资金简写状态)
{
    // Negative amounts also take this path, so -50000 is shown in full.
    if (资金简写状态 != 1 || 数值 < 10000) return std::to_string(数值);
    // 123456 passes 12.3456 to the formatter, followed by 万. Single precision can shift a value
    // over a boundary: 99999999 becomes 100000000 and is shown in 亿.
    const float v = static_cast<float>(数值);
    if (v < 100000000.0f) return FormatN1(v / 10000.0f) + "万";
    if (v < 1e12f) return FormatN1(v / 100000000.0f) + "亿";
    return FormatN1(v / 1e12f) + "万亿";
}

// A counter wraps rather than saturates: a save starting it at the int limit still gets
// distinct ids for the next 2^32 records.
int PlayerData::取出序号(int32_t& 基数)
{
    const int32_t current = 基数;
    // The addition is unsigned because signed overflow is undefined. A counter at 5 hands out 5
    // and stores 6; one at 2147483647 goes on to -2147483648.
    基数 = static_cast<int32_t>(static_cast<uint32_t>(基数) + 1u);
    return current;
}

// Nothing checks whether the number is already in use, so callers must pass a new one.
void PlayerData::新增企业(int 序号, const std::string& 名称, int 等级) { 企业列表.push_back({序号, 名称, 等级, true}); }

// The pointer leads into 企业列表 and must not be kept across an addition or a clear, which can
// invalidate it.
企业属性* PlayerData::查找企业(int 序号) { return 首条记录(企业列表, 序号); }

std::string PlayerData::获取企业名称(int 序号) const { return 字段或默认(首条记录(企业列表, 序号), &企业属性::名称, "无"); }

void PlayerData::设置企业名称(int 序号, const std::string& 名称) { 设置字段(查找企业(序号), &企业属性::名称, 名称); }

void PlayerData::设置企业等级(int 序号, int 数值) { 设置字段(查找企业(序号), &企业属性::等级, 数值); }

int PlayerData::获取公司地皮上限(int 等级)
{
    // Six plots per level up to 102 at level 17; the higher levels leave the formula, and levels
    // outside 1 to 20 get 0.
    if (等级 >= 1 && 等级 <= 17) return 6 * 等级;
    switch (等级) {
    case 18: return 110;
    case 19: return 130;
    case 20: return 99999;
    default: return 0;
    }
}

int PlayerData::返回公司科技资源采集效率下限(int 等级)
{
    // Each level's upper limit is the next level's lower one: level 3 spans 400 to 600. Levels
    // outside 1 to 5 give 0 for both.
    static const int low[5] = {100, 200, 400, 600, 800};
    return (等级 >= 1 && 等级 <= 5) ? low[等级 - 1] : 0;
}

int PlayerData::返回公司科技资源采集效率上限(int 等级)
{
    static const int high[5] = {200, 400, 600, 800, 1000};
    return (等级 >= 1 && 等级 <= 5) ? high[等级 - 1] : 0;
}

bool PlayerData::获取管制物品状态(int 序号) const
{
    for (const auto& g : 管制列表)
        if (g.物品序号 == 序号) return true;
    return false;
}

int PlayerData::随机获取未管制物品序号() const
{
    std::vector<int> 未管制;
    for (const 物品属性& 物品 : ShengChanData::Instance->物品列表)
        if (物品.物品类型 == 0 && !获取管制物品状态(物品.序号)) 未管制.push_back(物品.序号);
    // This must precede the draw, which would otherwise ask for a range of 0 to -1 and index an
    // empty list.
    if (未管制.empty()) return 0;
    return 未管制[Random::Instance->Range(0, static_cast<int>(未管制.size()) - 1)];
}

} // namespace qm
