// Saves written by earlier builds keep loading: every value they hold survives the load and a
// save/load round trip, and the lists they lack are filled as a new game fills them.
#include "TestGame.h"

#include "save/CunDangManager.h"
#include "save/SaveJson.h"

#include <cmath>
#include <fstream>
#include <functional>
#include <map>

namespace qm::test {
namespace {

std::filesystem::path FixtureDir() { return std::filesystem::path(QM_TEST_FIXTURES) / "saves"; }

std::string ReadFile(const std::filesystem::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The markets a new game creates: ids from 1 in this order, each at its base price plus a
// whole 1 to 5, nothing held.
struct Listed {
    const char* name;
    double base;
};
const std::vector<Listed> kNewGameStocks = {
    {"东初集团", 50.65}, {"镇易集团", 46.18}, {"视新集团", 49.19}, {"弗尔集团", 46.75}, {"锦彦集团", 47.38},
    {"棣成集团", 47.85}, {"湖舟集团", 48.75}, {"桂利集团", 44.68}, {"狄茂集团", 43.17}, {"梓林集团", 43.55},
    {"福伦集团", 41.61}, {"东绣集团", 36.82}, {"隆舒集团", 38.75}, {"耀梦集团", 54.82}, {"卡鲁集团", 56.98}};
const std::vector<Listed> kNewGameFunds = {
    {"航空指数", 50.31}, {"建筑指数", 50.62}, {"石油指数", 50.66}, {"化学指数", 50.64}, {"机械指数", 50.20},
    {"食品饮料指数", 50.55}, {"家电指数", 50.45}, {"纺织服装指数", 50.65}, {"有色金属指数", 50.55},
    {"地产指数", 50.25}, {"银行指数", 50.72}, {"保险指数", 50.62}, {"化工指数", 50.42}, {"汽车指数", 50.60},
    {"环保指数", 50.20}, {"医药指数", 50.18}, {"电力指数", 50.75}, {"建材指数", 50.61}, {"钢铁指数", 50.51},
    {"电子指数", 50.62}};

void ExpectStartingPrice(double price, const Listed& listed)
{
    const double offset = price - listed.base;
    EXPECT_NEAR(offset, std::round(offset), 1e-9) << listed.name;
    EXPECT_GE(std::round(offset), 1) << listed.name;
    EXPECT_LE(std::round(offset), 5) << listed.name;
}

void ExpectNewGameMarket(const OrderedJson& list, const std::vector<Listed>& listed, const char* price,
                         const char* lastPrice)
{
    ASSERT_EQ(list.size(), listed.size());
    for (size_t i = 0; i < listed.size(); ++i) {
        const OrderedJson& r = list[i];
        EXPECT_EQ(r["序号"], i + 1);
        EXPECT_EQ(r["名称"], listed[i].name);
        ExpectStartingPrice(r[price].get<double>(), listed[i]);
        EXPECT_EQ(r[lastPrice], 0);
        EXPECT_EQ(r["跌涨率"], 0);
        EXPECT_EQ(r["持仓均价"], "0");
        EXPECT_EQ(r["总成本"], "0");
        EXPECT_EQ(r["持仓数"], 0);
        EXPECT_EQ(r["冷却天数"], 0);
    }
}

// Members a fixture may lack, and what a load must leave in them. A member that the save
// record gains joins this table in the same change.
using MemberCheck = std::function<void(const OrderedJson& value)>;
const std::map<std::string, MemberCheck>& MembersNewerThanFixtures()
{
    // Player lists: a save that lacks them holds none.
    static const auto empty = [](const OrderedJson& value) { EXPECT_EQ(value, OrderedJson::array()); };
    static const std::map<std::string, MemberCheck> table = {
        {"股市列表", [](const OrderedJson& v) { ExpectNewGameMarket(v, kNewGameStocks, "价格", "上次价格"); }},
        {"基金列表", [](const OrderedJson& v) { ExpectNewGameMarket(v, kNewGameFunds, "净值", "上次净值"); }},
        // Two points a stock, in stock order: 0, then the starting price.
        {"股市历史数据",
         [](const OrderedJson& v) {
             ASSERT_EQ(v.size(), 2 * kNewGameStocks.size());
             for (size_t i = 0; i < kNewGameStocks.size(); ++i) {
                 EXPECT_EQ(v[2 * i]["序号"], i + 1);
                 EXPECT_EQ(v[2 * i]["数值"], 0);
                 EXPECT_EQ(v[2 * i + 1]["序号"], i + 1);
                 ExpectStartingPrice(v[2 * i + 1]["数值"].get<double>(), kNewGameStocks[i]);
             }
         }},
        // The bank record a new game has: no deposit, the standard rate.
        {"银行数据",
         [](const OrderedJson& value) {
             EXPECT_EQ(value, OrderedJson::parse(R"([{"存款总额":0,"存款利率":0.024}])"));
         }},
        {"贷款列表", empty},
        {"经营列表", empty},
        {"房产列表", empty},
        {"资源地列表", empty},
        {"资源地竞拍列表", empty},
        // The eleven achievements of a new game, none reached.
        {"成就列表",
         [](const OrderedJson& v) {
             ASSERT_EQ(v.size(), 11u);
             for (size_t i = 0; i < v.size(); ++i) {
                 EXPECT_EQ(v[i]["序号"], static_cast<int>(i) + 1);
                 EXPECT_EQ(v[i]["状态"], false);
             }
             EXPECT_EQ(v[0]["名称"], "小有所成");
             EXPECT_EQ(v[10]["奖励"], "￥1000万");
         }},
    };
    return table;
}

class OldSaveFixtureTest : public GameTest {
protected:
    OrderedJson LoadFixture(const std::string& name, int slot)
    {
        const std::string path = CunDangManager::Instance->存档路径(slot);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << ReadFile(FixtureDir() / (name + ".save"));
        EXPECT_EQ(Run("load " + std::to_string(slot) + "\npopups"), "存档读取成功！\n");
        return OrderedJson::parse(Run("dump"));
    }
};

TEST_F(OldSaveFixtureTest, EarlyGameOfTheFirstBuildLoadsWithEveryValue)
{
    const OrderedJson expected = OrderedJson::parse(ReadFile(FixtureDir() / "early_game_v1.json"));
    const OrderedJson loaded = LoadFixture("early_game_v1", 1);

    for (const auto& [member, value] : expected.items()) {
        ASSERT_TRUE(loaded.contains(member)) << member;
        EXPECT_EQ(loaded[member], value) << member;
    }
    for (const auto& [member, value] : loaded.items()) {
        if (expected.contains(member)) continue;
        const auto& table = MembersNewerThanFixtures();
        auto check = table.find(member);
        ASSERT_NE(check, table.end()) << member << " is not in the fixture: say what a load leaves in it";
        check->second(value);
    }

    // The loaded game saves and loads back unchanged, and plays on.
    Run("save 3");
    Run("load 3\nconfirm");
    EXPECT_EQ(OrderedJson::parse(Run("dump")), loaded);
    Run("hours 48");
    EXPECT_EQ(date().月, 4);
    EXPECT_EQ(date().日, 4);
}

} // namespace
} // namespace qm::test
