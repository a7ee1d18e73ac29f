// The monthly world: new plots on the 1st, city figures and plot prices on the 5th, rivals
// taking free plots on the 10th and now and then dropping one.
#include "TestGame.h"

#include "core/Random.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"

namespace qm::test {
namespace {

// Fixture for handlers that act on a given day of the month. A test sets the day and calls the
// handler itself, so no clock runs and no other handler takes values from the random script.
class WorldTest : public GameTest {
protected:
    void SetUp() override
    {
        NewGame();
        Random::Instance->ClearScript();
    }
    TuDiData& land() { return *TuDiData::Instance; }
    TuDiManager& manager() { return *TuDiManager::Instance; }
    void Day(int d) { date().日 = d; }
    std::string Log() { return GameUIManager::Instance->游戏界面_日志内容显示->text; }
    void ClearLog() { GameUIManager::Instance->设置日志内容(""); }
    // The next values the random source hands out: what a handler left of the script.
    std::vector<int> NextDraws(int n)
    {
        std::vector<int> out;
        for (int i = 0; i < n; ++i) out.push_back(Random::Instance->Range(0, 100));
        return out;
    }
    // Expected price in 64 bits. The game adds in 32 bits, which gives the same result for figures
    // as small as those used here.
    int64_t PriceOf(int level, const 城市属性& c, int U)
    {
        return int64_t{U} * level + int64_t{c.繁荣度} * 10000 + int64_t{c.人口} * 50 + int64_t{c.平均收入} * 100 + 100000;
    }
    // Every plot but those named belongs to the company.
    void OnlyFree(std::initializer_list<int> free)
    {
        // Matches plot ids, not list positions, and changes owners alone: names and use types stay
        // as they are.
        for (土地属性& t : land().土地列表)
            t.归属序号 = std::find(free.begin(), free.end(), t.序号) != free.end() ? 0 : 16;
    }
};

TEST_F(WorldTest, OnTheFirstACityWhoseDrawIsZeroGainsAFreePlotPricedFromItsFigures)
{
    land().城市列表.resize(2);
    const size_t before = land().土地列表.size();
    const int nextId = player().公司().土地序号基数;
    ClearLog();
    Day(1);
    // City 1 draws 0 and so gets a plot, which takes the next two values as its level 9 and price
    // factor 50000. City 2 draws 5 and gets none. The list was cut to two cities so that these
    // four values cover the whole call.
    Random::Instance->ScriptInts({0, 9, 50000, 5});
    manager().城市地皮增长逻辑();

    ASSERT_EQ(land().土地列表.size(), before + 1);
    const 土地属性& plot = land().土地列表.back();
    EXPECT_EQ(plot.序号, nextId);
    EXPECT_EQ(plot.名称, "闲置");
    EXPECT_EQ(plot.土地类型, 0);
    EXPECT_EQ(plot.等级, 9);
    EXPECT_EQ(plot.所在地序号, 1);
    EXPECT_EQ(plot.归属序号, 0);
    EXPECT_EQ(plot.价格, PriceOf(9, land().城市列表[0], 50000));
    EXPECT_EQ(Log(), "\r\n城市通知：<color=blue>北武</color>新增一块地皮！");
}

TEST_F(WorldTest, OnOtherDaysOnlyTheDroppingHandlerCanChangeLand)
{
    const std::string before = Run("dump");
    for (int day : {2, 4, 6, 9, 11, 28}) {
        Day(day);
        manager().城市地皮增长逻辑();
        manager().城市数值波动逻辑();
        manager().企业地皮占领逻辑();
    }
    // Back to day 1, so the day itself makes no difference between the two dumps.
    Day(1);
    EXPECT_EQ(Run("dump"), before);
}

struct FluctuationCase {
    const char* name;
    int 人口, 繁荣度, 平均收入;
    std::initializer_list<int> draws;
    int 新人口, 新繁荣度, 新平均收入;
};

TEST_F(WorldTest, CityFiguresMoveByTheirDrawsWithinTheirBounds)
{
    // Draws in order: gain or loss, its size, whether prosperity rises and by how much, whether it
    // drops and by how much, income. In the fourth case 10020 - 30 = 9990, so prosperity gains 1
    // without a draw and reaches 101; the drop draw of 0 then takes 3, giving 98.
    const FluctuationCase cases[] = {
        // b < 8: loss; no rise; no drop; income.
        {"population below 1 is reset", 40, 100, 1000, {0, 45, 0, 1, 10}, 1000, 100, 1010},
        // b ≥ 8: gain; a large city rises by its draw; capped at 500.
        {"prosperity capped at 500", 20000, 499, 1000, {8, 30, 1, 2, 1, 20}, 20030, 500, 1020},
        // drop by 5 below 0.
        {"prosperity floored at 0", 5000, 2, 1000, {10, 100, 0, 0, 5, 15}, 5100, 0, 1015},
        // The size after step 1 decides: below 10000 the rise is 1 and draws nothing.
        {"a city that shrinks below 10000 rises by 1", 10020, 100, 1000, {0, 30, 3, 0, 3, 12}, 9990, 98, 1012},
        {"a city that grows to 10000 rises by its draw", 9970, 100, 1000, {9, 30, 3, 2, 4, 12}, 10000, 102, 1012},
    };
    Day(5);
    // Without plots nothing is repriced, so every draw belongs to the single city.
    land().土地列表.clear();
    land().城市列表.resize(1);
    for (const FluctuationCase& c : cases) {
        SCOPED_TRACE(c.name);
        城市属性& city = land().城市列表[0];
        city.人口 = c.人口;
        city.繁荣度 = c.繁荣度;
        city.平均收入 = c.平均收入;
        Random::Instance->ClearScript();
        Random::Instance->ScriptInts(c.draws);
        // A marker behind the script: a surplus draw would take it, and a missing draw would leave
        // another value in front of it.
        Random::Instance->ScriptInts({77});
        manager().城市数值波动逻辑();
        EXPECT_EQ(city.人口, c.新人口);
        EXPECT_EQ(city.繁荣度, c.新繁荣度);
        EXPECT_EQ(city.平均收入, c.新平均收入);
        EXPECT_EQ(NextDraws(1), std::vector<int>{77}) << "every scripted draw used, none more";
    }
}

TEST_F(WorldTest, OnTheFifthEveryPlotOfEveryOwnerIsRepricedFromItsCitysNewFigures)
{
    land().土地列表[0].归属序号 = 16;
    land().土地列表[1].归属序号 = 3;
    const std::vector<土地属性> before = land().土地列表;
    Day(5);
    manager().城市数值波动逻辑();

    int changed = 0;
    for (const 土地属性& t : land().土地列表) {
        const 城市属性& c = *land().查找城市(t.所在地序号);
        EXPECT_GE(t.价格, PriceOf(t.等级, c, 50000)) << t.序号;
        EXPECT_LE(t.价格, PriceOf(t.等级, c, 55000)) << t.序号;
        changed += t.价格 != before[static_cast<size_t>(&t - land().土地列表.data())].价格;
    }
    // A new draw can happen to give the old price, so more than 200 changes are asked for, not all
    // 210.
    EXPECT_GT(changed, 200);
}

TEST_F(WorldTest, RivalsTakeFreePlotsByTheirIdsAndTheCompanyTakesNone)
{
    const int a = land().土地列表[3].序号, b = land().土地列表[40].序号;
    OnlyFree({a, b});
    // The company's own entry stands first: skipped, it draws nothing.
    auto& list = player().企业列表;
    list = {list[0], list[3], list[1]};   // ids 16, 3, 1
    ClearLog();
    Day(10);
    // Rival 3 draws 0 and buys, then draws index 1 of the free plots a and b, which is b. Rival 1
    // draws 0 too, and its index 0 is a, the one plot left.
    Random::Instance->ScriptInts({0, 1, 0, 0});
    manager().企业地皮占领逻辑();

    const 土地属性& pb = *land().查找土地(b);
    EXPECT_EQ(pb.归属序号, 3);
    EXPECT_EQ(pb.名称, "地皮");
    EXPECT_EQ(pb.土地类型, 1);
    EXPECT_EQ(land().查找土地(a)->归属序号, 1);
    EXPECT_EQ(Log(), "\r\n城市通知：<color=blue>视新集团</color>买下【<color=blue>" + land().获取城市名称(pb.所在地序号) +
                         "</color>】地皮，价值<color=blue>￥" + std::to_string(pb.价格) +
                         "</color>！\r\n城市通知：<color=blue>东初集团</color>买下【<color=blue>" +
                         land().获取城市名称(land().查找土地(a)->所在地序号) + "</color>】地皮，价值<color=blue>￥" +
                         std::to_string(land().查找土地(a)->价格) + "</color>！");
}

TEST_F(WorldTest, WithEveryPlotOwnedRivalsTakeNothingAndDrawNoPlot)
{
    OnlyFree({});
    auto& list = player().企业列表;
    list = {list[3], list[0], list[1]};   // ids 3, 16, 1
    ClearLog();
    Day(10);
    // Each of the two rivals uses one 0 to decide on buying. No plot is free, so no index is drawn
    // and 7 and 8 are left.
    Random::Instance->ScriptInts({0, 0, 7, 8});
    manager().企业地皮占领逻辑();
    EXPECT_EQ(Log(), "");
    EXPECT_EQ(NextDraws(2), (std::vector<int>{7, 8}));
}

TEST_F(WorldTest, ARivalDropsOneOfTheRivalPlotsOnADrawOfZero)
{
    土地属性& x = land().土地列表[5];
    土地属性& y = land().土地列表[70];
    x.归属序号 = 3;
    y.归属序号 = 4;
    y.名称 = "地皮";
    y.土地类型 = 1;
    land().土地列表[9].归属序号 = 16;   // the company's plots are never dropped

    ClearLog();
    Random::Instance->ScriptInts({1});
    manager().AI企业放弃土地逻辑();
    EXPECT_EQ(y.归属序号, 4);
    EXPECT_EQ(Log(), "");

    // 0 means a plot is dropped, and 1 picks the second of the rival plots, y. The company's plot
    // stands between x and y in the list; if it counted, index 1 would be that plot.
    Random::Instance->ScriptInts({0, 1});
    manager().AI企业放弃土地逻辑();
    EXPECT_EQ(y.归属序号, 0);
    EXPECT_EQ(y.名称, "闲置");
    EXPECT_EQ(y.土地类型, 0);
    EXPECT_EQ(x.归属序号, 3);
    EXPECT_EQ(Log(), "\r\n城市通知：<color=blue>弗尔集团</color>抛售了【<color=blue>" + land().获取城市名称(y.所在地序号) +
                         "</color>】的一块地皮！");
}

TEST_F(WorldTest, WithoutRivalPlotsTheDroppingHandlerDrawsNothing)
{
    land().土地列表[9].归属序号 = 16;
    // Not even the draw that decides on dropping happens while the one owned plot is the
    // company's.
    Random::Instance->ScriptInts({37, 42});
    manager().AI企业放弃土地逻辑();
    EXPECT_EQ(NextDraws(2), (std::vector<int>{37, 42}));
}

} // namespace
} // namespace qm::test
