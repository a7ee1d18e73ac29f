// The rules the records of plots, cities, resource sites and auction lots keep in every state
// the game reaches, checked on each dump of the random long run (tests/unit/MonkeyTest.cpp).
#include "Invariants.h"

namespace qm::test {
namespace {

void Check土地列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "土地列表", "土地序号基数");
    const auto cities = ById(dump, "城市列表");
    int owned = 0;
    for (const auto& p : dump.at("土地列表")) {
        const int64_t id = Int(p, "序号"), owner = Int(p, "归属序号"), use = Int(p, "土地类型");
        SCOPED_TRACE("plot " + std::to_string(id));
        EXPECT_TRUE(cities.count(Int(p, "所在地序号"))) << "city " << Int(p, "所在地序号");
        EXPECT_TRUE(owner >= 0 && owner <= kPlayer) << owner;
        EXPECT_TRUE(use >= 0 && use <= 3) << use;
        EXPECT_TRUE(Int(p, "等级") >= 7 && Int(p, "等级") <= 15) << Int(p, "等级");
        EXPECT_GT(Int(p, "价格"), 0);
        if (owner == 0) {
            EXPECT_EQ(use, 0) << "a free plot is idle";
            EXPECT_EQ(Str(p, "名称"), "闲置");
        } else if (owner != kPlayer) {
            EXPECT_EQ(use, 1) << "a rival's plot is a production plot";
        }
        owned += owner == kPlayer;
    }
    // The level only grows, so the cap of the current level holds every plot bought before.
    EXPECT_LE(owned, LandCap(Int(Company(dump), "等级")));
}

void Check城市列表(const OrderedJson& dump)
{
    const auto cities = ById(dump, "城市列表");
    EXPECT_EQ(cities.size(), 21u);
    for (int id = 1; id <= 21; ++id) EXPECT_TRUE(cities.count(id)) << "city " << id;
    for (const auto& c : dump.at("城市列表")) {
        SCOPED_TRACE("city " + std::to_string(Int(c, "序号")));
        EXPECT_FALSE(Str(c, "名称").empty());
        EXPECT_GE(Int(c, "人口"), 0);
        EXPECT_TRUE(Int(c, "繁荣度") >= 0 && Int(c, "繁荣度") <= 500) << Int(c, "繁荣度");
        EXPECT_GE(Int(c, "平均收入"), 0);
        EXPECT_EQ(c.at("税收优惠率").get<double>(), 0.0);
    }
}

// Resource sites: the company's, with quantities never negative.
void Check资源地列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "资源地列表", "资源地序号基数");
    for (const auto& r : dump.at("资源地列表")) {
        SCOPED_TRACE("site " + std::to_string(Int(r, "序号")));
        EXPECT_GE(Int(r, "资源量"), 0);
        EXPECT_GE(Int(r, "开采量"), 0);
        EXPECT_EQ(Int(r, "归属序号"), kPlayer);
    }
}

// Auction lots: at most 10, quantities and bids never negative, bid by a rival that exists.
void Check资源地竞拍列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "资源地竞拍列表", "资源地竞拍序号基数");
    const auto enterprises = ById(dump, "企业列表");
    EXPECT_LE(dump.at("资源地竞拍列表").size(), 10u);
    for (const auto& lot : dump.at("资源地竞拍列表")) {
        SCOPED_TRACE("lot " + std::to_string(Int(lot, "序号")));
        EXPECT_GE(Int(lot, "资源量"), 0);
        EXPECT_GE(Int(lot, "当前出价"), 0);
        const int64_t bidder = Int(lot, "出价企业序号");
        EXPECT_TRUE(enterprises.count(bidder) && bidder != kPlayer) << "bidder " << bidder;
    }
}

const 列表检查 k土地列表{"土地列表", Check土地列表};
const 列表检查 k城市列表{"城市列表", Check城市列表};
const 列表检查 k资源地列表{"资源地列表", Check资源地列表};
const 列表检查 k资源地竞拍列表{"资源地竞拍列表", Check资源地竞拍列表};

} // namespace
} // namespace qm::test
