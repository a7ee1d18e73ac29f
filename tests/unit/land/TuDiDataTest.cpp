/*
 * Checks the cities and plots a new game creates, how a plot's price is built, and the lookups,
 * setters, counts and save round trip over both lists. The fixture's tests start with NewGame,
 * which fills 21 cities with ten plots each, then work on the lists through the TuDiData
 * singleton. Tests that need exact numbers script the random values first; these are handed out in
 * order, so the script must follow the order in which the code draws. New plot ids come from a
 * counter kept in the company's data.
 */
#include "TestGame.h"

#include "land/TuDiData.h"
#include "production/ShengChanData.h"

#include <set>

namespace qm::test {
namespace {

class TuDiDataTest : public GameTest {
protected:
    TuDiData& land() { return *TuDiData::Instance; }
    Random& random() { return *Random::Instance; }
};

TEST_F(TuDiDataTest, ANewGameHas21CitiesAnd210FreeIdlePlotsWithinTheirRanges)
{
    NewGame();
    const char* names[] = {"北武", "安合", "宁阳", "北庄", "甘兰", "海宁", "安夏", "南豫", "东济", "西原", "江滨",
                           "吉春", "南项", "南苏", "东州", "福津", "云明", "庆都", "广南", "南川", "杭阳"};
    ASSERT_EQ(land().城市列表.size(), 21u);
    for (int i = 0; i < 21; ++i) {
        const 城市属性& c = land().城市列表[i];
        EXPECT_EQ(c.序号, i + 1);
        EXPECT_EQ(c.名称, names[i]);
        EXPECT_TRUE(c.人口 >= 1000 && c.人口 <= 5000) << c.人口;
        EXPECT_TRUE(c.繁荣度 >= 30 && c.繁荣度 <= 60) << c.繁荣度;
        EXPECT_TRUE(c.平均收入 >= 800 && c.平均收入 <= 2000) << c.平均收入;
        EXPECT_EQ(c.税收优惠率, 0.0);
    }
    ASSERT_EQ(land().土地列表.size(), 210u);
    std::set<int> levels;
    for (int i = 0; i < 210; ++i) {
        const 土地属性& t = land().土地列表[i];
        EXPECT_EQ(t.序号, i + 1);
        EXPECT_EQ(t.所在地序号, i / 10 + 1);
        EXPECT_EQ(t.名称, "闲置");
        EXPECT_EQ(t.土地类型, 0);
        EXPECT_EQ(t.归属序号, 0);
        EXPECT_TRUE(t.等级 >= 7 && t.等级 <= 15) << t.等级;
        // The limits follow from the extreme draws: 7 × 50000 + 30 × 10000 + 1000 × 50 + 800 × 100
        // + 100000 = 880000, and 15 × 55000 + 60 × 10000 + 5000 × 50 + 2000 × 100 + 100000 =
        // 1975000.
        EXPECT_TRUE(t.价格 >= 880000 && t.价格 <= 1975000) << t.价格;
        levels.insert(t.等级);
    }
    EXPECT_EQ(levels.size(), 9u);   // every level from 7 to 15 occurs among 210 draws
    EXPECT_EQ(player().公司().土地序号基数, 211);
}

TEST_F(TuDiDataTest, CityFiguresThenLevelAndFactorPerPlotAreDrawnInOrder)
{
    NewGame();
    // City k draws population, prosperity, income; the extremes for cities 1 and 2.
    random().ScriptInts({1000, 30, 800});
    random().ScriptInts({5000, 60, 2000});
    // Each remaining city gets its own figures, so values given to the wrong city or in the wrong
    // order would show. All 63 city draws come before the first plot draw.
    for (int k = 3; k <= 21; ++k) random().ScriptInts({1000 + k, 30 + k, 800 + k});
    // Plots of city 1 at the lowest level and factor, then city 2 at the highest.
    for (int k = 0; k < 10; ++k) random().ScriptInts({7, 50000});
    for (int k = 0; k < 10; ++k) random().ScriptInts({15, 55000});
    random().ScriptInts({9, 51234});   // plot 21, first of city 3
    // NewGame left the counter at 211. Set back to 1, it gives the rebuilt plots the ids 1 to 210,
    // which the lookups below rely on.
    player().公司().土地序号基数 = 1;
    land().初始化数据();

    for (int k = 3; k <= 21; ++k) {
        EXPECT_EQ(land().获取城市人口(k), 1000 + k);
        EXPECT_EQ(land().获取城市繁荣度(k), 30 + k);
        EXPECT_EQ(land().获取城市人均收入(k), 800 + k);
    }
    EXPECT_EQ(land().获取土地等级(1), 7);
    EXPECT_EQ(land().获取土地价格(1), 880000);
    EXPECT_EQ(land().获取土地等级(11), 15);
    EXPECT_EQ(land().获取土地价格(11), 1975000);
    EXPECT_EQ(land().获取土地等级(21), 9);
    // 9 × 51234 = 461106, plus 330000, 50150, 80300 and 100000, makes 1021556.
    EXPECT_EQ(land().获取土地价格(21), 9 * 51234 + 33 * 10000 + 1003 * 50 + 803 * 100 + 100000);
    EXPECT_EQ(player().公司().土地序号基数, 211);
}

struct PriceCase {
    int 人口, 繁荣度, 平均收入, 等级, U;
    int64_t 价格;
};

TEST_F(TuDiDataTest, ALaterPlotTakesItsCityFiguresOfThatDayIn32BitArithmetic)
{
    NewGame();
    // The third sum is 2500450000, past the 32-bit limit, so the expected price is 2500450000 -
    // 4294967296 = -1794517296.
    const PriceCase cases[] = {
        {3000, 500, 1500, 10, 52000, 520000 + 5000000 + 150000 + 150000 + 100000},
        {1, 0, 0, 7, 50000, 350000 + 50 + 100000},
        // population × 50 leaves 32 bits: the sum wraps as a 32-bit int would.
        {50000000, 0, 0, 7, 50000, static_cast<int32_t>(uint32_t{2500000000u} + 450000u)},
    };
    for (const PriceCase& c : cases) {
        城市属性& city = *land().查找城市(1);
        city.人口 = c.人口;
        city.繁荣度 = c.繁荣度;
        city.平均收入 = c.平均收入;
        const int64_t before = land().获取土地价格(1);
        const int id = player().公司().土地序号基数;
        // One draw is enough, since the level is passed in rather than drawn.
        random().ScriptInts({c.U});
        land().新增土地("闲置", 0, c.等级, 1, 0);
        const 土地属性& t = land().土地列表.back();
        EXPECT_EQ(t.序号, id);
        EXPECT_EQ(t.价格, c.价格) << c.人口;
        EXPECT_EQ(t.所在地序号, 1);
        EXPECT_EQ(land().获取土地价格(1), before);   // older plots keep their prices
    }
}

TEST_F(TuDiDataTest, AbsentIdsAnswerDefaultsAndSettersChangeNothing)
{
    NewGame();
    // Copies, so the lists can be compared after the setters have run with ids that match nothing.
    const auto plots = land().土地列表;
    const auto cities = land().城市列表;
    for (int id : {0, -1, 22, 211, 99999}) {
        EXPECT_EQ(land().获取城市名称(id), "");
        EXPECT_EQ(land().获取城市人口(id), 0);
        EXPECT_EQ(land().获取城市人均收入(id), 0);
        EXPECT_EQ(land().获取城市繁荣度(id), 0);
        EXPECT_EQ(land().获取城市税收减免(id), 0.0);
        land().设置城市名称(id, "x");
        land().设置城市繁荣度(id, 7);
    }
    // 22 is left out here: it lies beyond the 21 cities but is a real plot id.
    for (int id : {0, -1, 211, 99999}) {
        EXPECT_EQ(land().获取土地名称(id), "");
        EXPECT_EQ(land().获取土地类型序号(id), 0);
        EXPECT_EQ(land().获取土地等级(id), 0);
        EXPECT_EQ(land().获取土地价格(id), 0);
        EXPECT_EQ(land().获取土地所在地序号(id), 0);
        EXPECT_EQ(land().获取土地归属序号(id), 0);
        land().设置土地名称(id, "x");
        land().设置土地类型序号(id, 2);
        land().设置土地归属序号(id, 16);
    }
    ASSERT_EQ(land().土地列表.size(), plots.size());
    for (size_t i = 0; i < plots.size(); ++i) {
        EXPECT_EQ(land().土地列表[i].名称, plots[i].名称);
        EXPECT_EQ(land().土地列表[i].归属序号, plots[i].归属序号);
        EXPECT_EQ(land().土地列表[i].土地类型, plots[i].土地类型);
    }
    for (size_t i = 0; i < cities.size(); ++i) {
        EXPECT_EQ(land().城市列表[i].名称, cities[i].名称);
        EXPECT_EQ(land().城市列表[i].繁荣度, cities[i].繁荣度);
    }
}

TEST_F(TuDiDataTest, LookupsUseTheFirstRecordWithTheId)
{
    NewGame();
    // Plot 5 sits at index 4, ahead of this duplicate, so the rename must reach index 4 and leave
    // the last record alone. City 1 likewise answers with its first record, not the one added
    // here.
    land().土地列表.push_back({5, "重复", 3, 9, 1, 2, 16});
    land().城市列表.push_back({1, "重复", 1, 1, 1, 0.5});
    land().设置土地名称(5, "改");
    EXPECT_EQ(land().土地列表[4].名称, "改");
    EXPECT_EQ(land().土地列表.back().名称, "重复");
    EXPECT_EQ(land().获取城市名称(1), "北武");
    EXPECT_EQ(land().获取城市税收减免(1), 0.0);
}

TEST(TuDiDataNames, UseTypeNames)
{
    const std::pair<int, const char*> cases[] = {{0, "闲置"}, {1, "生产"}, {2, "建筑"}, {3, "经营"}, {4, ""}, {-1, ""}};
    for (const auto& [type, name] : cases) EXPECT_EQ(TuDiData::返回土地类型名称(type), name) << type;
}

TEST_F(TuDiDataTest, PlotsAreCountedByCityAndOwner)
{
    NewGame();
    // Each city has ten consecutive plot ids, so plots 1 and 3 lie in city 1 and plot 12 in city
    // 2. With plot 2 given to rival 4, city 1 keeps 10 - 3 = 7 free plots.
    for (int id : {1, 3, 12}) land().设置土地归属序号(id, 16);
    land().设置土地归属序号(2, 4);
    EXPECT_EQ(land().获取企业所在地土地数量(1, 16), 2);
    EXPECT_EQ(land().获取企业所在地土地数量(2, 16), 1);
    EXPECT_EQ(land().获取企业所在地土地数量(1, 4), 1);
    EXPECT_EQ(land().获取企业所在地土地数量(1, 0), 7);
    EXPECT_EQ(land().获取企业所在地土地数量(22, 16), 0);
    EXPECT_EQ(player().获取公司土地数量(), 3);
}

TEST_F(TuDiDataTest, UsedPlacesCountLinesOnThePlotWhateverItsUseType)
{
    NewGame();
    for (int k = 0; k < 3; ++k) ShengChanData::Instance->新增生产线(5, 1);
    ShengChanData::Instance->新增生产线(6, 1);
    // Kind 1 counts the production lines on the plot. The plot's own use type must not matter, so
    // the count stays 3 for each of them and the other kinds stay 0.
    for (int useType : {1, 0, 3}) {
        land().设置土地类型序号(5, useType);
        EXPECT_EQ(land().获取土地已使用数量(5, 1), 3) << useType;
        for (int kind : {0, 2, 3, 4}) EXPECT_EQ(land().获取土地已使用数量(5, kind), 0) << kind;
    }
    EXPECT_EQ(land().获取土地已使用数量(6, 1), 1);
    EXPECT_EQ(land().获取土地已使用数量(7, 1), 0);
}

TEST_F(TuDiDataTest, ARandomFreePlotIsPickedAmongFreePlotsInListOrder)
{
    NewGame();
    for (auto& t : land().土地列表) t.归属序号 = 16;
    // Freed in another order than they stand in the list: a pick by order of release would give 7
    // for index 1, not 30.
    for (int id : {30, 7, 200}) land().设置土地归属序号(id, 0);
    random().ScriptInts({1});
    EXPECT_EQ(land().获取随机无归属土地序号(), 30);   // free ids in list order: 7, 30, 200
    random().ScriptInts({2});
    EXPECT_EQ(land().获取随机无归属土地序号(), 200);

    for (auto& t : land().土地列表) t.归属序号 = 3;
    random().ScriptInts({0});
    // 0 stands for no free plot, as plot ids start at 1.
    EXPECT_EQ(land().获取随机无归属土地序号(), 0);
    EXPECT_EQ(random().Range(0, 100), 0);   // nothing was drawn
}

TEST_F(TuDiDataTest, PlotsAndCitiesTravelWithTheSave)
{
    NewGame();
    land().设置土地归属序号(4, 16);
    land().设置城市名称(2, "新城");
    const int64_t price = land().获取土地价格(4);
    Run("save 1");
    land().设置土地归属序号(4, 0);
    land().设置城市名称(2, "别处");
    // Loading must replace the whole list, not just update the plots still in it, so this removed
    // plot has to come back.
    land().土地列表.pop_back();
    Run("load 1\nconfirm");
    ASSERT_EQ(land().土地列表.size(), 210u);
    EXPECT_EQ(land().获取土地归属序号(4), 16);
    EXPECT_EQ(land().获取土地价格(4), price);
    EXPECT_EQ(land().获取城市名称(2), "新城");
    const std::string dump = Run("dump");
    EXPECT_LT(dump.find("\"公司数据\""), dump.find("\"土地列表\""));
    EXPECT_LT(dump.find("\"土地列表\""), dump.find("\"城市列表\""));
    EXPECT_LT(dump.find("\"城市列表\""), dump.find("\"企业列表\""));
}

} // namespace
} // namespace qm::test
