// The rules the records of business venues and housing projects keep in every state the game
// reaches, checked on each dump of the random long run (tests/unit/MonkeyTest.cpp).
#include "Invariants.h"

namespace qm::test {
namespace {

// Venues or housing projects stand on the company's plots of their use (so none is left on a
// plot the bank took), no more of them than the plot's level.
void ExpectOnOwnPlots(const OrderedJson& dump, const char* list, int64_t use)
{
    const auto plots = ById(dump, "土地列表");
    std::map<int64_t, int> onPlot;
    for (const auto& r : dump.at(list)) {
        const int64_t plot = Int(r, "所在地序号");
        ++onPlot[plot];
        EXPECT_TRUE(plots.count(plot) && Int(*plots.at(plot), "归属序号") == kPlayer &&
                    Int(*plots.at(plot), "土地类型") == use)
            << list << " " << Int(r, "序号") << " on plot " << plot;
    }
    for (const auto& [plot, count] : onPlot)
        if (plots.count(plot)) EXPECT_LE(count, Int(*plots.at(plot), "等级")) << list << " on plot " << plot;
}

void Check经营列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "经营列表", "经营序号基数");
    ExpectOnOwnPlots(dump, "经营列表", 3);
    for (const auto& v : dump.at("经营列表")) {
        EXPECT_TRUE(Int(v, "类型") >= 1 && Int(v, "类型") <= 4) << "venue " << Int(v, "序号");
        EXPECT_EQ(Int(v, "等级"), 1) << "venue " << Int(v, "序号");
    }
}

// Housing projects: building (nothing to sell, days left within the kind's) or completed (the
// kind's flats, of which 0 or more are left); on sale only with a price.
void Check房产列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "房产列表", "房产序号基数");
    ExpectOnOwnPlots(dump, "房产列表", 2);
    const int64_t flats[] = {108, 162, 324}, days[] = {180, 270, 540};
    for (const auto& p : dump.at("房产列表")) {
        SCOPED_TRACE("project " + std::to_string(Int(p, "序号")));
        const int64_t kind = Int(p, "类型"), total = Int(p, "总数量"), left = Int(p, "剩余数量");
        if (kind < 1 || kind > 3) {
            ADD_FAILURE() << "kind " << kind;
            continue;
        }
        if (Bool(p, "竣工状态")) {
            EXPECT_EQ(total, flats[kind - 1]);
            EXPECT_TRUE(left >= 0 && left <= total) << left;
            EXPECT_EQ(Int(p, "剩余建造天数"), 0);
        } else {
            EXPECT_TRUE(total == 0 && left == 0) << total << "/" << left;
            EXPECT_FALSE(Bool(p, "出售状态"));
            EXPECT_TRUE(Int(p, "剩余建造天数") >= 1 && Int(p, "剩余建造天数") <= days[kind - 1]) << Int(p, "剩余建造天数");
        }
        EXPECT_GE(Int(p, "出售价格"), 0);
        if (Bool(p, "出售状态")) EXPECT_GE(Int(p, "出售价格"), 1);
    }
}

const 列表检查 k经营列表{"经营列表", Check经营列表};
const 列表检查 k房产列表{"房产列表", Check房产列表};

} // namespace
} // namespace qm::test
