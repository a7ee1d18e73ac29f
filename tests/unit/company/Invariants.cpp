// The rules the records of the company, the rivals and the annual reports keep in every state
// the game reaches, checked on each dump of the random long run (tests/unit/MonkeyTest.cpp).
#include "Invariants.h"

namespace qm::test {
namespace {

void Check公司数据(const OrderedJson& dump)
{
    ASSERT_EQ(dump.at("公司数据").size(), 1u);
    const OrderedJson& c = Company(dump);
    EXPECT_TRUE(Int(c, "等级") >= 1 && Int(c, "等级") <= 20) << Int(c, "等级");
    EXPECT_TRUE(Int(c, "科技等级") >= 1 && Int(c, "科技等级") <= 5) << Int(c, "科技等级");
    EXPECT_TRUE(Int(c, "经营扶持类型") >= 1 && Int(c, "经营扶持类型") <= 4) << Int(c, "经营扶持类型");
    EXPECT_TRUE(Int(c, "高级雇佣次数") >= 0 && Int(c, "高级雇佣次数") <= 3) << Int(c, "高级雇佣次数");
    EXPECT_TRUE(Int(c, "每月广告剩余次数") == 0 || Int(c, "每月广告剩余次数") == 1) << Int(c, "每月广告剩余次数");
    EXPECT_GE(Int(c, "破产剩余期限"), 0);
    for (const char* counter : {"土地序号基数", "房产序号基数", "生产线序号基数", "人员序号基数", "经营序号基数", "贷款序号基数",
                                "订单序号基数", "资源地序号基数", "资源地竞拍序号基数"})
        EXPECT_GE(Int(c, counter), 1) << counter;

    // Tax due comes with its days left, and goes with them.
    const int64_t due = Int(c, "待缴税额"), days = Int(c, "待缴期限");
    if (due > 0)
        EXPECT_TRUE(days >= 1 && days <= 15) << "tax due " << due << " with " << days << " days";
    else
        EXPECT_TRUE(due == 0 && days == 0) << "tax due " << due << " with " << days << " days";

    // The statistics only grow between resets, and the month is part of the year.
    for (const auto& categories : {kIncome, kExpense})
        for (int k = 0; k < 4; ++k) {
            const std::string c0 = categories[k];
            const Decimal month = Dec(c, ("月" + c0).c_str()), year = Dec(c, ("年" + c0).c_str());
            EXPECT_FALSE(month.IsNegative()) << "月" << c0;
            EXPECT_TRUE(month <= year) << c0 << ": month " << month.ToString() << " above year " << year.ToString();
        }
    // Tax is paid as other expense.
    EXPECT_FALSE(Dec(c, "年纳税额").IsNegative());
    EXPECT_TRUE(Dec(c, "年纳税额") <= Dec(c, "年其他支出"))
        << "tax " << Dec(c, "年纳税额").ToString() << " above other expense " << Dec(c, "年其他支出").ToString();
}

void Check企业列表(const OrderedJson& dump)
{
    const auto enterprises = ById(dump, "企业列表");
    EXPECT_EQ(enterprises.size(), 16u);
    for (int id = 1; id <= 16; ++id) EXPECT_TRUE(enterprises.count(id)) << "enterprise " << id;
    for (const auto& [id, e] : enterprises)
        if (id != kPlayer) EXPECT_TRUE(Int(*e, "等级") >= 10 && Int(*e, "等级") <= 20) << "rival " << id;
    if (enterprises.count(kPlayer)) EXPECT_EQ(Str(*enterprises.at(kPlayer), "名称"), Str(Company(dump), "名称"));
}

void Check企业财报列表(const OrderedJson& dump)
{
    // One report per completed year, oldest first, from the first year of the game on.
    const int64_t year = Int(dump.at("日期数据").at(0), "年");
    const auto& reports = dump.at("企业财报列表");
    EXPECT_EQ(static_cast<int64_t>(reports.size()), year - 1990);
    for (size_t k = 0; k < reports.size(); ++k) {
        const OrderedJson& r = reports[k];
        EXPECT_EQ(Int(r, "年份"), 1990 + static_cast<int64_t>(k)) << "report " << k;
        for (const auto& categories : {kIncome, kExpense})
            for (int c = 0; c < 4; ++c)
                EXPECT_FALSE(Dec(r, ("年" + std::string(categories[c])).c_str()).IsNegative()) << Int(r, "年份");
        EXPECT_TRUE(Dec(r, "年纳税额") <= Dec(r, "年其他支出")) << Int(r, "年份");
    }
}

const 列表检查 k公司数据{"公司数据", Check公司数据};
const 列表检查 k企业列表{"企业列表", Check企业列表};
const 列表检查 k企业财报列表{"企业财报列表", Check企业财报列表};

} // namespace
} // namespace qm::test
