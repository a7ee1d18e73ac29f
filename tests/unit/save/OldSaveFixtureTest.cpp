// Saves written by earlier builds keep loading: every value they hold survives the load and a
// save/load round trip, and the lists they lack are filled as a new game fills them.
#include "TestGame.h"

#include "save/CunDangManager.h"
#include "save/SaveJson.h"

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

// Members a fixture may lack, and what a load must leave in them. A member that the save
// record gains joins this table in the same change.
using MemberCheck = std::function<void(const OrderedJson& value)>;
const std::map<std::string, MemberCheck>& MembersNewerThanFixtures()
{
    // Player lists: a save that lacks them holds none.
    static const auto empty = [](const OrderedJson& value) { EXPECT_EQ(value, OrderedJson::array()); };
    static const std::map<std::string, MemberCheck> table = {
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
