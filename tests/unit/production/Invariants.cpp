// The rules the records of lines, staff and items keep in every state the game reaches, checked
// on each dump of the random long run (tests/unit/MonkeyTest.cpp).
#include "Invariants.h"

namespace qm::test {
namespace {

// Indexed by post number: 0 is the manager, 1 to 5 are the workers. Both staff checks use this
// table, so its order must match the post numbers stored with the staff.
const char* const kPosts[] = {"管理人员序号", "工作人员1序号", "工作人员2序号", "工作人员3序号", "工作人员4序号", "工作人员5序号"};

// Walks the lines once against lookups of plots, staff and items. A missing reference is reported
// before anything is read through it, so one bad record does not stop the rest of the walk.
void Check生产线列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "生产线列表", "生产线序号基数");
    const auto plots = ById(dump, "土地列表");
    const auto staff = ById(dump, "人员列表");
    const auto items = ById(dump, "物品列表");
    std::map<int64_t, int> linesOnPlot;
    // Kept across all lines, so a person is caught in two posts of one line as well as in posts of
    // two different lines.
    std::set<int64_t> staffInPosts;
    for (const auto& line : dump.at("生产线列表")) {
        const int64_t id = Int(line, "序号"), type = Int(line, "类型"), plotId = Int(line, "所在地序号");
        SCOPED_TRACE("line " + std::to_string(id));
        EXPECT_TRUE(type >= 1 && type <= 11) << type;
        ++linesOnPlot[plotId];
        if (!plots.count(plotId)) {
            ADD_FAILURE() << "stands on plot " << plotId << ", which does not exist";
        } else {
            EXPECT_EQ(Int(*plots.at(plotId), "归属序号"), kPlayer) << "plot " << plotId << " is not the company's";
            EXPECT_EQ(Int(*plots.at(plotId), "土地类型"), 1) << "plot " << plotId << " is no production plot";
        }
        // 0 means no product has been chosen, which is allowed. Otherwise item and line must have
        // the same type: a line of type 9 may make only items of type 9.
        if (const int64_t product = Int(line, "生产物品"); product != 0) {
            if (!items.count(product))
                ADD_FAILURE() << "makes item " << product << ", which does not exist";
            else
                EXPECT_EQ(Int(*items.at(product), "物品类型"), type) << "makes item " << product << " of another type";
        }
        for (int post = 0; post < 6; ++post) {
            const int64_t person = Int(line, kPosts[post]);
            // 0 marks an empty post.
            if (person == 0) continue;
            EXPECT_TRUE(staffInPosts.insert(person).second) << "staff " << person << " holds two posts";
            if (!staff.count(person)) {
                ADD_FAILURE() << kPosts[post] << " names staff " << person << ", who does not exist";
                continue;
            }
            const OrderedJson& s = *staff.at(person);
            EXPECT_TRUE(Int(s, "生产线序号") == id && Int(s, "工位序号") == post)
                << "staff " << person << " in " << kPosts[post] << " says line " << Int(s, "生产线序号") << " post "
                << Int(s, "工位序号");
        }
    }
    // The level of a plot is the number of lines it can hold, so level 2 allows two. Plots that do
    // not exist were reported above and are skipped.
    for (const auto& [plotId, count] : linesOnPlot)
        if (plots.count(plotId)) EXPECT_LE(count, Int(*plots.at(plotId), "等级")) << "lines on plot " << plotId;
}

// Follows the link from the staff side. This finds a person who claims a post that the line leaves
// empty, which the walk over the lines cannot notice.
void Check人员列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "人员列表", "人员序号基数");
    const auto lines = ById(dump, "生产线列表");
    // Bounds are inclusive and indexed by level - 1: level 1 earns 2000 to 3000, level 4 earns
    // 8000 to 10999. The level is tested first so that the index stays inside the arrays.
    static const int wageFloor[] = {2000, 4000, 6000, 8000}, wageCeiling[] = {3000, 5000, 7000, 10999};
    for (const auto& s : dump.at("人员列表")) {
        const int64_t id = Int(s, "序号"), level = Int(s, "等级"), post = Int(s, "工位序号");
        SCOPED_TRACE("staff " + std::to_string(id));
        EXPECT_FALSE(Str(s, "姓名").empty());
        if (level >= 1 && level <= 4)
            EXPECT_TRUE(Int(s, "工资") >= wageFloor[level - 1] && Int(s, "工资") <= wageCeiling[level - 1])
                << "wage " << Int(s, "工资") << " at level " << level;
        else
            ADD_FAILURE() << "level " << level;
        if (post < 0 || post > 5) {
            ADD_FAILURE() << "post " << post;
            // The post is used below as an index into the table of six names, so a bad one must
            // end the checks for this person here.
            continue;
        }
        EXPECT_EQ(Int(s, "工位类型"), post == 0 ? 1 : 2) << "post " << post;
        const int64_t lineId = Int(s, "生产线序号");
        if (!lines.count(lineId))
            ADD_FAILURE() << "works on line " << lineId << ", which does not exist";
        else
            EXPECT_EQ(Int(*lines.at(lineId), kPosts[post]), id) << "line " << lineId << " does not hold its post";
    }
}

void Check物品列表(const OrderedJson& dump)
{
    const auto items = ById(dump, "物品列表");
    // The size and the loop together prove that the ids are exactly 1 to 85; either alone would
    // let a gap or an extra id through.
    EXPECT_EQ(items.size(), 85u);
    for (int id = 1; id <= 85; ++id) EXPECT_TRUE(items.count(id)) << "item " << id;
    const auto controlled = ById(dump, "管制列表", "物品序号");
    for (const auto& [id, it] : items) {
        SCOPED_TRACE("item " + std::to_string(id));
        const OrderedJson& item = *it;
        // Items from 75 up are raw materials. Comparing two truth values tests both directions:
        // raw items have type 0 and batch 0, and items 1 to 74 must have neither.
        const bool raw = id >= 75;
        EXPECT_EQ(Int(item, "物品类型") == 0, raw);
        EXPECT_EQ(Int(item, "批次生产数量") == 0, raw);
        EXPECT_EQ(Int(item, "价格"), Int(item, "价格下限")) << "the reference price is the lower bound";
        EXPECT_GE(Int(item, "数量"), 0) << "stock";
        ExpectOrderFields("sale", Bool(item, "出售状态"), Int(item, "出售出价"), Int(item, "出售数量"),
                          Int(item, "已出售数量"));
        if (controlled.count(id)) EXPECT_FALSE(Bool(item, "出售状态")) << "a controlled good is on sale";
    }
}

const 列表检查 k生产线列表{"生产线列表", Check生产线列表};
const 列表检查 k人员列表{"人员列表", Check人员列表};
const 列表检查 k物品列表{"物品列表", Check物品列表};

} // namespace
} // namespace qm::test
