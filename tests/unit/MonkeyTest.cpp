// Random play through every visible control: no sequence of clicks, typed text, list rows,
// dialogs, advertisements and frames may crash the game or leave it unable to save and load.
#include "TestGame.h"

#include "land/TuDiData.h"
#include "production/ShengChanData.h"
#include "save/CunDangManager.h"
#include "save/SaveJson.h"
#include "services/MinganciManager.h"

#include <map>
#include <set>

#include <random>
#include <set>

namespace qm::test {
namespace {

class Monkey {
public:
    Monkey(Game& game, headless::Driver& driver, uint32_t seed) : game_(game), driver_(driver), rng_(seed) {}

    void Step()
    {
        switch (Pick(12)) {
        case 0: case 1: case 2: ClickButton(); break;
        case 3: case 4: ClickRow(); break;
        case 5: TypeText(); break;
        case 6: ChooseOption(); break;
        case 7: case 8: AnswerDialog(); break;
        case 9: CloseNotice(); break;
        case 10: AnswerAd(); break;
        default: game_.Frame(static_cast<float>(Pick(30)) / 10.0f);
        }
    }

private:
    size_t Pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    template <class W>
    std::vector<W*> Visible()
    {
        std::vector<W*> out;
        std::function<void(const ui::Panel&)> walk = [&](const ui::Panel& p) {
            for (const auto& child : p.Children()) {
                if (!child->visible) continue;
                if (auto* w = dynamic_cast<W*>(child.get())) out.push_back(w);
                if (auto* sub = dynamic_cast<const ui::Panel*>(child.get())) walk(*sub);
            }
        };
        // Only the topmost panel takes input, as in the window.
        if (ui::Panel* top = game_.screen().Topmost()) walk(*top);
        return out;
    }

    void ClickButton()
    {
        auto buttons = Visible<ui::Button>();
        // Quitting would end the run; everything else is fair game.
        std::erase_if(buttons, [](ui::Button* b) { return b->handler == "GameUIManager.退出游戏"; });
        ui::Panel* top = game_.screen().Topmost();
        if (top && top->closable && Pick(8) == 0) {
            game_.registry().Call(top->closeHandler);
            return;
        }
        if (!buttons.empty()) buttons[Pick(buttons.size())]->Click();
    }

    void ClickRow()
    {
        auto lists = Visible<ui::ListContainer>();
        if (lists.empty()) return;
        ui::ListContainer* list = lists[Pick(lists.size())];
        if (!list->rows.empty()) list->ClickRow(list->rows[Pick(list->rows.size())].id);
    }

    void TypeText()
    {
        static const std::vector<std::string> texts = {
            "", "0", "1", "-1", "7", "12", "100", "5000", "300000", "400000", "1500000", "3000000", "20000000", "2147483647", "2147483648", "-2147483649",
            "99999999999999999999", "1e5", "1.5", " 5", "5 ", "+5", "abc", "１２", "名字", "abc集团", "\xff\xfe",
            std::string(300, 'x'), "0x10", "00012"};
        auto fields = Visible<ui::InputField>();
        if (fields.empty()) return;
        std::string text = texts[Pick(texts.size())];
        if (Pick(20) == 0) text = MinganciManager::Instance->词库()[Pick(MinganciManager::Instance->词库().size())];
        fields[Pick(fields.size())]->Edit(text);
    }

    void ChooseOption()
    {
        auto choices = Visible<ui::Dropdown>();
        if (choices.empty()) return;
        ui::Dropdown* d = choices[Pick(choices.size())];
        d->Choose(static_cast<int>(Pick(d->options.size())));
    }

    void AnswerDialog()
    {
        auto& canvas = game_.screen().Canvas();
        if (canvas.Dialogs().empty()) return;
        const uint64_t id = canvas.Dialogs()[Pick(canvas.Dialogs().size())].id;
        if (Pick(4) == 0)
            canvas.Cancel(id);
        else
            canvas.Confirm(id);
    }

    void CloseNotice()
    {
        auto& canvas = game_.screen().Canvas();
        if (!canvas.Notices().empty()) canvas.CloseNotice(canvas.Notices().back().id);
    }

    void AnswerAd()
    {
        switch (Pick(3)) {
        case 0: driver_.ads().Reward(); break;
        case 1: driver_.ads().Close(); break;
        default: driver_.ads().Fail();
        }
    }

    Game& game_;
    headless::Driver& driver_;
    std::mt19937 rng_;
};

// The bank and estate lists from a dump: one bank record with a deposit of 0 or more; a plot
// carries at most one loan, each loan owes something and has days left; venues stand on the
// company's business plots and projects on its housing plots (so nothing is left on a plot
// the bank took); no count is negative.
void ExpectEstateAndBankInvariants(const OrderedJson& dump)
{
    std::map<int, std::pair<int, int>> plots;   // id -> owner, use type
    for (const auto& t : dump["土地列表"]) plots[t["序号"]] = {t["归属序号"], t["土地类型"]};
    auto standsOnOwn = [&](const OrderedJson& r, int use) {
        auto it = plots.find(r["所在地序号"]);
        return it != plots.end() && it->second == std::pair{16, use};
    };

    ASSERT_EQ(dump["银行数据"].size(), 1u);
    EXPECT_GE(dump["银行数据"][0]["存款总额"].get<int64_t>(), 0);
    std::set<int> mortgaged;
    for (const auto& loan : dump["贷款列表"]) {
        EXPECT_TRUE(mortgaged.insert(loan["抵押土地序号"].get<int>()).second) << loan.dump();
        EXPECT_GT(loan["金额"].get<int64_t>(), 0) << loan.dump();
        EXPECT_GT(loan["剩余天数"].get<int>(), 0) << loan.dump();
        EXPECT_EQ(plots.at(loan["抵押土地序号"]).first, 16) << loan.dump();
    }
    for (const auto& venue : dump["经营列表"]) EXPECT_TRUE(standsOnOwn(venue, 3)) << venue.dump();
    for (const auto& project : dump["房产列表"]) {
        EXPECT_TRUE(standsOnOwn(project, 2)) << project.dump();
        EXPECT_GE(project["剩余数量"].get<int>(), 0) << project.dump();
        EXPECT_LE(project["剩余数量"].get<int>(), project["总数量"].get<int>()) << project.dump();
        EXPECT_GE(project["剩余建造天数"].get<int>(), 0) << project.dump();
        EXPECT_GE(project["出售价格"].get<int>(), 0) << project.dump();
    }
}

class MonkeyTest : public GameTest, public ::testing::WithParamInterface<uint32_t> {};

// What no play may break, read from the dump: the eleven achievements in id order, the gift
// offers left, the monthly gift count.
void ExpectServicesInvariants(const OrderedJson& dump)
{
    const auto& achievements = dump["成就列表"];
    ASSERT_EQ(achievements.size(), 11u);
    for (size_t i = 0; i < achievements.size(); ++i) EXPECT_EQ(achievements[i]["序号"], static_cast<int>(i) + 1);
    EXPECT_GE(dump["推送次数"].get<int>(), 0);
    EXPECT_LE(dump["推送次数"].get<int>(), 24);
    const int monthly = dump["公司数据"][0]["每月广告剩余次数"].get<int>();
    EXPECT_TRUE(monthly == 0 || monthly == 1) << monthly;
}

// Resource sites and auction lots, read from the dump: ids unique, quantities never negative,
// at most 10 lots, owners and bidders that exist.
void ExpectResourceInvariants(const OrderedJson& dump)
{
    std::set<int> enterprises, sites, lots;
    for (const auto& e : dump["企业列表"]) enterprises.insert(e["序号"].get<int>());
    for (const auto& r : dump["资源地列表"]) {
        EXPECT_TRUE(sites.insert(r["序号"].get<int>()).second) << "site id " << r["序号"];
        EXPECT_GE(r["资源量"].get<int64_t>(), 0);
        EXPECT_GE(r["开采量"].get<int64_t>(), 0);
        EXPECT_EQ(r["归属序号"], PlayerData::kPlayerEnterprise);
    }
    EXPECT_LE(dump["资源地竞拍列表"].size(), 10u);
    for (const auto& lot : dump["资源地竞拍列表"]) {
        EXPECT_TRUE(lots.insert(lot["序号"].get<int>()).second) << "lot id " << lot["序号"];
        EXPECT_GE(lot["资源量"].get<int64_t>(), 0);
        EXPECT_GE(lot["当前出价"].get<int64_t>(), 0);
        const int bidder = lot["出价企业序号"].get<int>();
        EXPECT_TRUE(enterprises.count(bidder) && bidder != PlayerData::kPlayerEnterprise) << "bidder " << bidder;
    }
}

TEST_P(MonkeyTest, RandomPlayNeverBreaksTheGame)
{
    NewGame("monkey", 2);
    player().增加公司资金(50000000, 其他收入);   // enough money to reach the expensive screens
    // Level 6 opens housing and business plots (and auctions, from level 5); venues cost up to
    // 3亿, projects need materials; a few lots and a site to play with from the start.
    player().设置公司等级(6);
    player().增加公司资金(2000000000, 其他收入);
    for (int item : {27, 28, 29}) ShengChanData::Instance->增加物品(item, 200000);
    for (int type = 1; type <= 3; ++type) TuDiData::Instance->新增资源地竞拍(type, 2000000, type, 100000 * type, 3 * type);
    TuDiData::Instance->新增资源地(4, 3000, PlayerData::kPlayerEnterprise);
    Monkey monkey(game(), driver(), GetParam());
    for (int step = 0; step < 10000; ++step) {
        monkey.Step();
        if (step % 500 == 499 && PlayerData::Instance->有公司()) {
            const OrderedJson dump = OrderedJson::parse(Run("dump"));
            ExpectServicesInvariants(dump);
            ExpectResourceInvariants(dump);
            ExpectEstateAndBankInvariants(dump);
        }
    }
    if (PlayerData::Instance->有公司()) ExpectEstateAndBankInvariants(OrderedJson::parse(Run("dump")));

    // Whatever state it reached still saves and loads as it was.
    if (PlayerData::Instance->有公司()) {
        const std::string before = Run("dump");
        CunDangManager::Instance->保存手动存档(4);
        CunDangManager::Instance->读取存档(4);
        EXPECT_EQ(Run("dump"), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

} // namespace
} // namespace qm::test
