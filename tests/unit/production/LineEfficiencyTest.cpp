/*
 * Checks the figures behind production lines and their staff: efficiency from worker levels, the
 * cap set by the manager, level tables, hiring wages, ids, and lookups by id when the lists hold
 * duplicates or are changed directly. The tests build their lines with the helpers of
 * ProductionTest, which write a person's id into the post and then add the record that gets the
 * same id. An efficiency therefore depends on two lists, the lines and the people, joined by those
 * ids.
 */
#include "ProductionTestSupport.h"

#include <map>

namespace qm::test {
namespace {

class LineEfficiencyTest : public ProductionTest {};

TEST_F(LineEfficiencyTest, EfficiencyCapAndActualEfficiencyOfStaffedLines)
{
    // Efficiency is 1 plus 0.2 for each worker level, the cap is the manager's level plus 1 or 0
    // without a manager, and the actual value is the lower of the two. In the first row five
    // workers of level 4 give 1 + 5 * 0.8 = 5, but a manager of level 1 caps that at 2.
    struct Case {
        int manager;
        std::array<int, 5> workers;
        float efficiency, cap, actual;
    };
    const Case cases[] = {
        {1, {4, 4, 4, 4, 4}, 5.0f, 2.0f, 2.0f},
        {4, {1, 1, 1, 1, 1}, 2.0f, 5.0f, 2.0f},
        {4, {4, 4, 4, 3, 0}, 4.0f, 5.0f, 4.0f},
        {0, {4, 4, 4, 4, 4}, 5.0f, 0.0f, 0.0f},
        {1, {0, 0, 0, 0, 0}, 1.0f, 2.0f, 1.0f},
        {3, {3, 3, 3, 3, 3}, 4.0f, 4.0f, 4.0f},
        {2, {0, 0, 4, 0, 0}, 1.8f, 3.0f, 1.8f},
    };
    for (const Case& c : cases) {
        // Each case adds a line to the same game, so staff of earlier lines must not count for
        // later ones.
        const int line = StaffedLine(生产类型序号::农场, c.manager, c.workers);
        EXPECT_FLOAT_EQ(data().获取生产线生产效率(line), c.efficiency) << "line " << line;
        EXPECT_EQ(data().获取生产线生产效率上限(line), c.cap) << "line " << line;
        EXPECT_FLOAT_EQ(data().获取生产线实际生产效率(line), c.actual) << "line " << line;
    }
}

TEST_F(LineEfficiencyTest, WholeBatchesEqualTheExactRuleForEveryCombinationOfWorkerLevels)
{
    // No manager is needed, as the value read below is the efficiency before the cap.
    const int line = StaffedLine(生产类型序号::农场, 0);
    int staff[5] = {};
    // combo is read as five base-5 digits, the lowest for post 1. 7 means level 2 in post 1 and
    // level 1 in post 2: the sum is 3 and exact is 1.
    for (int combo = 0; combo < 5 * 5 * 5 * 5 * 5; ++combo) {
        int levelSum = 0;
        for (int post = 1, c = combo; post <= 5; ++post, c /= 5) {
            const int level = c % 5;
            levelSum += level;
            data().删除人员(staff[post - 1]);
            staff[post - 1] = level > 0 ? Staff(line, post, level) : 0;
            // Staff writes the post only for a real hire, so an emptied post must be cleared here
            // or it would keep the id of the person just deleted.
            if (level == 0) data().设置生产线岗位人员(line, post, 0);
        }
        const int exact = 1 + levelSum / 5;   // floor(1 + 0.2 * sum) in exact arithmetic
        // The cast cuts off the fraction. With a sum of 5, a float result a hair below 2 would
        // become 1 and lose a whole batch.
        EXPECT_EQ(static_cast<int>(data().获取生产线生产效率(line)), exact) << "combination " << combo;
    }
}

TEST_F(LineEfficiencyTest, AbsentLineHasEfficiencyOneAndNoCap)
{
    // An unknown line gets the base value of 1, but its cap of 0 brings the actual efficiency to
    // 0.
    EXPECT_EQ(data().获取生产线生产效率(99), 1.0f);
    EXPECT_EQ(data().获取生产线生产效率上限(99), 0.0f);
    EXPECT_EQ(data().获取生产线实际生产效率(99), 0.0f);
    EXPECT_EQ(data().获取生产线名称(99), "");
    EXPECT_EQ(data().获取生产线类型序号(99), 0);
    EXPECT_FALSE(data().获取生产线状态(99));
    EXPECT_EQ(data().获取生产线工作人员数量(99), 0);
    EXPECT_EQ(data().获取人员姓名(99), "无");
    EXPECT_EQ(data().获取人员工资(99), 0);
    data().设置生产线状态(99, true);
    data().设置生产线名称(99, "x");
    data().设置生产线工作人员3(99, 5);
    // Setters on an unknown id must not create a line.
    EXPECT_TRUE(data().生产线列表.empty());
}

TEST_F(LineEfficiencyTest, LevelTables)
{
    // Levels 0 and 5 lie just outside the valid 1 to 4 and give an empty name and zero rates.
    const std::tuple<int, const char*, float, float> rows[] = {
        {0, "", 0.0f, 0.0f},     {1, "初级", 0.2f, 2.0f}, {2, "中级", 0.4f, 3.0f},
        {3, "高级", 0.6f, 4.0f}, {4, "资深", 0.8f, 5.0f}, {5, "", 0.0f, 0.0f},
    };
    for (const auto& [level, name, worker, managerRate] : rows) {
        EXPECT_EQ(ShengChanData::返回人员等级名称(level), name);
        EXPECT_EQ(ShengChanData::返回生产线员工生产效率(level), worker) << level;
        EXPECT_EQ(ShengChanData::返回生产线主管生产效率(level), managerRate) << level;
    }
    EXPECT_EQ(ShengChanData::返回生产线名称(1), "农场");
    EXPECT_EQ(ShengChanData::返回生产线名称(10), "电子类");
    EXPECT_EQ(ShengChanData::返回生产线名称(11), "化工类");
    EXPECT_EQ(ShengChanData::返回生产线名称(0), "");
    EXPECT_EQ(ShengChanData::返回生产线名称(12), "");
    EXPECT_EQ(ShengChanData::返回生产线状态名称(true), "生产中");
    EXPECT_EQ(ShengChanData::返回生产线状态名称(false), "停产中");
}

TEST_F(LineEfficiencyTest, WagesDrawnAtHiringStayInTheLevelRange)
{
    const std::tuple<int, int, int> ranges[] = {{1, 2000, 3000}, {2, 4000, 5000}, {3, 6000, 7000}, {4, 8000, 10999}};
    for (const auto& [level, lo, hi] : ranges) {
        // The start values lie outside every range, so the first draw replaces both.
        int min = 1 << 30, max = 0;
        for (int i = 0; i < 4000; ++i) {
            const int w = ShengChanData::返回人员雇佣薪资(level);
            min = std::min(min, w);
            max = std::max(max, w);
        }
        EXPECT_GE(min, lo) << level;
        EXPECT_LE(max, hi) << level;
    }
    // Random draws may miss the top value, so a scripted draw forces it.
    game().random().ScriptInts({20000});
    EXPECT_EQ(ShengChanData::返回人员雇佣薪资(4), 10999);   // the top of the range is reachable
    EXPECT_EQ(ShengChanData::返回人员雇佣薪资(0), 0);
    EXPECT_EQ(ShengChanData::返回人员雇佣薪资(5), 0);
}

TEST_F(LineEfficiencyTest, NewLinesTakeIdsFromTheCounterAndTheTypeName)
{
    data().新增生产线(7, 生产类型序号::电子类);
    data().新增生产线("一号线", 7, 生产类型序号::农场);
    // A reference, so it also shows the lines removed and added further down.
    const auto& lines = data().生产线列表;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].序号, 1);
    EXPECT_EQ(lines[0].名称, "电子类");
    EXPECT_EQ(lines[1].序号, 2);
    EXPECT_EQ(lines[1].名称, "一号线");
    EXPECT_EQ(lines[1].所在地序号, 7);
    EXPECT_EQ(lines[1].生产物品, 0);
    EXPECT_FALSE(lines[1].状态);
    EXPECT_EQ(player().获取公司生产线数量(), 2);
    // One line is left after this, so an id taken from the list size would be 2 again, while the
    // counter gives 3.
    data().删除生产线(1);
    data().新增生产线(7, 生产类型序号::农场);
    EXPECT_EQ(lines.back().序号, 3);   // ids are never reused
}

TEST_F(LineEfficiencyTest, HiringWritesThePostWithTheIdTheRecordGets)
{
    const int line = AddLine(生产类型序号::农场);
    const int id = Staff(line, 3, 2, 4500);
    // This reference may dangle once another person is added, so it is not used after the next
    // Staff call.
    const 人员属性& p = data().人员列表.back();
    EXPECT_EQ(p.序号, id);
    EXPECT_EQ(data().获取生产线工作人员3(line), id);
    EXPECT_EQ(p.工位序号, 3);
    EXPECT_EQ(p.工位类型, 2);
    EXPECT_EQ(p.生产线序号, line);
    EXPECT_EQ(data().获取生产线工作人员数量(line), 1);
    EXPECT_EQ(data().获取生产线管理人员数量(line), 0);
    Staff(line, 0, 1, 2000);
    EXPECT_EQ(data().获取生产线管理人员数量(line), 1);
    EXPECT_EQ(data().获取全体人员工资总金额(), 6500);
}

TEST_F(LineEfficiencyTest, RandomOwnedTypeCountsEveryLine)
{
    for (int i = 0; i < 3; ++i) AddLine(生产类型序号::农场);
    AddLine(生产类型序号::电子类);
    std::map<int, int> seen;
    for (int i = 0; i < 4000; ++i) ++seen[data().获取已拥有随机生产线类型序号()];
    ASSERT_EQ(seen.size(), 2u);
    // With 4000 draws the standard deviation is about 0.007, so 0.03 leaves more than four of them
    // on either side.
    EXPECT_NEAR(seen[1] / 4000.0, 0.75, 0.03);
    EXPECT_NEAR(seen[10] / 4000.0, 0.25, 0.03);
}

TEST_F(LineEfficiencyTest, LookupsTakeTheFirstRecordWithTheIdAndFollowEveryChange)
{
    // Two lines and two staff records sharing ids, as a damaged save might hold them.
    const int line = StaffedLine(生产类型序号::农场, 4, {4, 4, 0, 0, 0});
    EXPECT_FLOAT_EQ(data().获取生产线实际生产效率(line), 2.6f);   // the lookups are indexed now
    // The twin lacks worker 1, so it would give 1 + 0.8 = 1.8 instead of 2.6 if it were found
    // first.
    生产线属性 twin = data().生产线列表.front();
    twin.工作人员1序号 = 0;
    data().生产线列表.push_back(twin);
    // Index 0 is the manager and 1 the worker in post 1. Taking the level 1 copy would give 1 +
    // 0.2 + 0.8 = 2.0.
    人员属性 shadow = data().人员列表[1];
    shadow.等级 = 1;
    data().人员列表.push_back(shadow);
    data().新增物品列表(物品序号::钢, "钢", "无", 1, 1, 1, 5);   // a second 钢 at the end

    EXPECT_FLOAT_EQ(data().获取生产线实际生产效率(line), 2.6f);
    data().增加物品(物品序号::钢, 5);
    // Index 27 is the original 钢, with id 28.
    EXPECT_EQ(data().物品列表[27].数量, 5);
    EXPECT_EQ(data().物品列表.back().数量, 0);

    // Once the first line is gone, its twin is the first with the id.
    data().删除生产线(line);
    // The people stay in the list when their line is deleted, so the twin still finds its manager
    // and worker 2.
    EXPECT_FLOAT_EQ(data().获取生产线实际生产效率(line), 1.8f);
    // Records moved in place are found where they are now.
    const int manager = data().人员列表[0].序号, worker = data().人员列表[2].序号;
    std::swap(data().人员列表[0], data().人员列表[2]);
    EXPECT_EQ(data().获取人员工位类型(manager), 1);
    EXPECT_EQ(data().获取人员工位类型(worker), 2);
    // A list replaced whole, as a load does.
    data().物品列表 = std::vector<物品属性>(data().物品列表.begin() + 30, data().物品列表.end());
    // The first 30 entries, with the 钢 that held 5, are gone. The one added above, with 0, is now
    // the first.
    EXPECT_EQ(data().获取物品数量(物品序号::钢), 0);
    EXPECT_EQ(data().获取物品名称(物品序号::沙土), "沙土");
}

} // namespace
} // namespace qm::test
