// The rules the records of the clock keep in every state the game reaches, checked on each dump
// of the random long run (tests/unit/MonkeyTest.cpp).
#include "Invariants.h"

namespace qm::test {
namespace {

void Check日期数据(const OrderedJson& dump)
{
    ASSERT_EQ(dump.at("日期数据").size(), 1u);
    const OrderedJson& d = dump.at("日期数据").at(0);
    EXPECT_GE(Int(d, "年"), 1990);
    ASSERT_TRUE(Int(d, "月") >= 1 && Int(d, "月") <= 12) << Int(d, "月");
    EXPECT_TRUE(Int(d, "日") >= 1 && Int(d, "日") <= DaysOfMonth(Int(d, "年"), Int(d, "月"))) << Int(d, "日");
    EXPECT_TRUE(Int(d, "时") >= 0 && Int(d, "时") <= 23) << Int(d, "时");
}

const 列表检查 k日期数据{"日期数据", Check日期数据};

} // namespace
} // namespace qm::test
