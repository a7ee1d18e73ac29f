// The rules the records of the bank and its loans keep in every state the game reaches, checked
// on each dump of the random long run (tests/unit/MonkeyTest.cpp).
#include "Invariants.h"

namespace qm::test {
namespace {

// The one bank record: a deposit of 0 or more at the standard rate.
void Check银行数据(const OrderedJson& dump)
{
    const auto& bank = dump.at("银行数据");
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_GE(Int(bank[0], "存款总额"), 0);
    EXPECT_EQ(bank[0].at("存款利率").get<double>(), 0.024);
}

// Loans: at most one on a plot, which is the company's; something owed, days left within the
// term, the term's rate.
void Check贷款列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "贷款列表", "贷款序号基数");
    const auto plots = ById(dump, "土地列表");
    const std::pair<double, int64_t> terms[] = {{0.1, 90}, {0.15, 180}, {0.2, 360}};
    std::set<int64_t> mortgaged;
    for (const auto& loan : dump.at("贷款列表")) {
        SCOPED_TRACE("loan " + std::to_string(Int(loan, "序号")));
        const int64_t plot = Int(loan, "抵押土地序号"), term = Int(loan, "类型序号");
        EXPECT_TRUE(mortgaged.insert(plot).second) << "plot " << plot << " carries two loans";
        EXPECT_TRUE(plots.count(plot) && Int(*plots.at(plot), "归属序号") == kPlayer) << "plot " << plot;
        EXPECT_GT(Int(loan, "金额"), 0);
        if (term < 1 || term > 3) {
            ADD_FAILURE() << "term " << term;
            continue;
        }
        EXPECT_EQ(loan.at("利率").get<double>(), terms[term - 1].first);
        EXPECT_TRUE(Int(loan, "剩余天数") >= 1 && Int(loan, "剩余天数") <= terms[term - 1].second) << Int(loan, "剩余天数");
    }
}

const 列表检查 k银行数据{"银行数据", Check银行数据};
const 列表检查 k贷款列表{"贷款列表", Check贷款列表};

} // namespace
} // namespace qm::test
