// The rules the records of achievements and the gift offers keep in every state the game
// reaches, checked on each dump of the random long run (tests/unit/MonkeyTest.cpp).
#include "Invariants.h"

namespace qm::test {
namespace {

// The eleven achievements, in id order.
void Check成就列表(const OrderedJson& dump)
{
    const auto& achievements = dump.at("成就列表");
    ASSERT_EQ(achievements.size(), 11u);
    for (size_t i = 0; i < achievements.size(); ++i) EXPECT_EQ(Int(achievements[i], "序号"), static_cast<int64_t>(i) + 1);
}

// The gift offers left.
void Check推送次数(const OrderedJson& dump)
{
    EXPECT_TRUE(dump.at("推送次数").get<int>() >= 0 && dump.at("推送次数").get<int>() <= 24) << dump.at("推送次数");
}

const 列表检查 k成就列表{"成就列表", Check成就列表};
const 列表检查 k推送次数{"推送次数", Check推送次数};

} // namespace
} // namespace qm::test
