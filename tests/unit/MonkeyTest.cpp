// Random play through every visible control, with the clock running for game years: no sequence
// of clicks, typed text, list rows, dialogs, advertisements and frames may crash the game, break a
// rule of the saved state, or leave it unable to save and load.
//
// Every game month the run reads the dump and checks every list of the save record
// (CheckInvariants) and, against the previous check, what only moves one way (the clock, the id
// counters, the money ledger: AcrossChecks). About every game year it saves and loads and must get
// the same dump back. QM_LONG_RUN_YEARS sets the game years per seed (default 1, for the normal
// test run); scripts/long_run.sh runs the long version under the sanitizers.
//
// The run starts as a returning player's session does: on the start screen, with a data folder
// holding saves of every kind. Now and then it moves between sessions through the visible buttons
// only (the load screen and a slot's button, back to the start screen, a new game over the
// loaded one, saving into another slot, the menu's save).
//
// A new list of the save record brings its check in the same change that adds it: a
// Check<list>(dump) in its subsystem's tests/unit/<subsystem>/Invariants.cpp, registered with
// 列表检查, with the rules its records keep (ids unique, records it names exist, counts never
// negative, what its screens refuse) (CheckInvariants fails for a list without one); and the
// monkey must reach the list's screens. Rules that compare two moments of one game go into
// AcrossChecks.
#include "TestGame.h"

#include "Invariants.h"

#include "clock/TimeManager.h"
#include "core/Decimal.h"
#include "land/TuDiData.h"
#include "production/ShengChanData.h"
#include "save/CunDangManager.h"
#include "save/SaveJson.h"
#include "services/MinganciManager.h"
#include "trade/DingDanData.h"

#include <gtest/gtest-spi.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <utility>

namespace qm::test {
namespace {

class Monkey {
public:
    Monkey(Game& game, headless::Driver& driver, uint32_t seed) : game_(game), driver_(driver), rng_(seed) {}

    void Step()
    {
        switch (Pick(14)) {
        case 13:
            if (Pick(40) == 0) SessionMove();   // now and then: each one ends or replaces the game
            break;
        case 0: case 1: case 2: ClickButton(); break;
        case 3: case 4: ClickRow(); break;
        case 5: TypeText(); break;
        case 6: ChooseOption(); break;
        case 7: case 8: AnswerDialog(); break;
        case 9: CloseNotice(); break;
        case 10: AnswerAd(); break;
        case 11: Frame(static_cast<float>(Pick(30)) / 10.0f); break;
        default:
            // Mostly a few hours between actions, now and then a long stretch (up to the month's end).
            if (Pick(3) == 0) LetTimeRun(Pick(4) == 0 ? 720 : 1 + static_cast<int>(Pick(12)));
        }
        NoticeGameChange();
    }

    // Founds a company through the start screen's buttons, from wherever the game is.
    bool FoundCompany()
    {
        if (!GoToStartScreen() || !Press("GameUIManager.控制角色创建界面显示")) return false;
        auto* name = game_.registry().Find<ui::InputField>("GameUIManager.角色创建_企业名称输入框");
        auto* fund = game_.registry().Find<ui::Dropdown>("GameUIManager.角色创建_企业资金选择框");
        name->Edit("monkey");
        fund->Choose(2);
        if (!Press("GameUIManager.角色创建_完成") || !ConfirmNewest()) return false;
        ++moves_["new game"];
        stillRuns_ = 0;
        return PlayerData::Instance->有公司() && GameUIManager::Instance->游戏主界面->Shown();
    }

    // The session moves made so far, by kind.
    const std::map<std::string, int>& SessionMoves() const { return moves_; }

    // Game hours the clock has run so far.
    long HoursRun() const { return hoursRun_; }
    // Whether a step since the last call replaced the running game (a load or a new game).
    bool TakeGameChange() { return std::exchange(gameChanged_, false); }
    // Whether a step since the last call founded a new company.
    bool TakeNewGame() { return std::exchange(newGame_, false); }
    // Whether the clock has stood still through many attempts to let it run.
    bool Stuck() const { return stillRuns_ >= 50; }
    int Loads() const { return loads_; }

private:
    size_t Pick(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(rng_); }

    // ---- Between sessions, as a returning player moves: every step a visible button ----

    void SessionMove()
    {
        GameUIManager& ui = *GameUIManager::Instance;
        const bool playing = ui.游戏主界面->Shown();
        switch (Pick(5)) {
        case 0:   // the load screen, from the start screen or the menu, and a slot through its button
            if (!playing && !Press("CunDangManager.控制读档界面显示")) return;
            if (playing && !(OpenMenu() && Press("CunDangManager.控制读档界面显示"))) return;
            if (Press("CunDangManager.读取存档", 1 + static_cast<int>(Pick(4)))) {
                ConfirmNewest();
                ++moves_["load"];
            }
            return;
        case 1:   // back to the start screen
            if (playing && GoToStartScreen()) ++moves_["return to the start screen"];
            return;
        case 2:   // a new game over the one loaded or played
            if (Pick(3) == 0) FoundCompany();
            return;
        case 3:   // into another slot than the current one
            if (playing && OpenMenu() && Press("CunDangManager.控制存档界面显示")) {
                const int current = CunDangManager::Instance->操作档号;
                int slot = 1 + static_cast<int>(Pick(4));
                if (slot == current) slot = slot % 4 + 1;
                if (Press("CunDangManager.保存手动存档", slot)) ++moves_["save into another slot"];
            }
            return;
        default:   // the menu's save: into the current slot, or the save screen to pick one
            if (playing && OpenMenu() && Press("CunDangManager.游戏中存档")) ++moves_["menu save"];
        }
    }

    // Presses the visible button of the topmost panel that calls `handler` (with `arg`).
    bool Press(const std::string& handler, std::optional<int> arg = std::nullopt)
    {
        for (ui::Button* b : Visible<ui::Button>())
            if (b->handler == handler && (!arg || (b->hasArg && b->arg == *arg))) {
                b->Click();
                return true;
            }
        ui::Panel* top = game_.screen().Topmost();
        if (top && top->closable && top->closeHandler == handler) {
            game_.registry().Call(handler);
            return true;
        }
        return false;
    }

    bool ConfirmNewest()
    {
        auto& canvas = game_.screen().Canvas();
        if (canvas.Dialogs().empty()) return false;
        canvas.Confirm(canvas.Dialogs().back().id);
        return true;
    }

    // Closes what covers the main game screen, then opens the menu.
    bool OpenMenu()
    {
        for (int i = 0; i < 12 && game_.screen().Topmost() != GameUIManager::Instance->游戏主界面; ++i)
            if (!CloseTopmost()) return false;
        return Press("PlayerManager.控制管理界面显示");
    }

    bool CloseTopmost()
    {
        auto& canvas = game_.screen().Canvas();
        while (!canvas.Notices().empty()) canvas.CloseNotice(canvas.Notices().back().id);
        ui::Panel* top = game_.screen().Topmost();
        return top && top->closable && Press(top->closeHandler);
    }

    // Through the settings' return, or the end of a bankrupt game.
    bool GoToStartScreen()
    {
        GameUIManager& ui = *GameUIManager::Instance;
        game_.screen().Canvas().ClearDialogs();   // each is answered no
        if (!ui.游戏主界面->Shown()) {
            for (int i = 0; i < 4 && game_.screen().Topmost() != ui.开始界面; ++i)
                if (!CloseTopmost()) break;
            return game_.screen().Topmost() == ui.开始界面;
        }
        if (Press("PlayerManager.破产界面_结束并删档"))
            ConfirmNewest();
        else if (OpenMenu() && Press("SheZhiManager.控制设置界面显示") && Press("SheZhiManager.设置界面_我要SL"))
            ConfirmNewest();
        return !ui.游戏主界面->Shown() && game_.screen().Topmost() == ui.开始界面;
    }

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

    // One frame; true when it completed a game hour.
    bool Frame(float seconds)
    {
        if (!PlayerData::Instance->有公司()) {
            game_.Frame(seconds);
            return false;
        }
        const 日期属性 before = TimeData::Instance->当前日期();
        game_.Frame(seconds);
        const 日期属性& after = TimeData::Instance->当前日期();
        if (!PlayerData::Instance->有公司() || (before.时 == after.时 && before.日 == after.日)) return false;
        ++hoursRun_;
        return true;
    }

    // Lets the clock run for up to `hours` game hours, ending early at the first hour of a month
    // so that every month gets its check. Where the clock stands still the monkey gets back to
    // the game as a player would: it resumes the clock, cancels a question or closes a screen.
    void LetTimeRun(int hours)
    {
        int hoursDone = 0;
        for (int attempts = 0; hoursDone < hours && attempts < 12;) {
            const float hour = TimeManager::Instance->是否两倍速状态 ? 0.5f : 1.0f;
            if (!Frame(hour)) {
                ++attempts;
                if (!PlayerData::Instance->有公司() || !GetBackToTheGame()) break;
                continue;
            }
            ++hoursDone;
            const 日期属性& d = TimeData::Instance->当前日期();
            if (d.日 == 1 && d.时 == 0) break;
        }
        stillRuns_ = hoursDone > 0 ? 0 : stillRuns_ + 1;
    }

    bool GetBackToTheGame()
    {
        if (TimeManager::Instance->是否暂停状态 && Press("TimeManager.控制时间流逝状态")) return true;
        auto& canvas = game_.screen().Canvas();
        if (!canvas.Dialogs().empty()) {
            canvas.Cancel(canvas.Dialogs().back().id);
            return true;
        }
        ui::Panel* top = game_.screen().Topmost();
        if (!top || !top->closable) return false;
        game_.registry().Call(top->closeHandler);
        return true;
    }

    // A load says so in a pop-up; a new game opens its start notice.
    void NoticeGameChange()
    {
        auto& canvas = game_.screen().Canvas();
        for (const std::string& popup : canvas.TakeNewPopups())
            if (popup == "存档读取成功！") {
                gameChanged_ = true;
                ++loads_;
            }
        for (const auto& notice : canvas.Notices())
            if (notice.title == "开局必看" && notice.id > lastStartNotice_) {
                lastStartNotice_ = notice.id;
                gameChanged_ = true;
                newGame_ = true;
            }
    }

    Game& game_;
    headless::Driver& driver_;
    std::mt19937 rng_;
    long hoursRun_ = 0;
    int stillRuns_ = 0;
    int loads_ = 0;
    bool gameChanged_ = false;
    bool newGame_ = false;
    uint64_t lastStartNotice_ = 0;
    std::map<std::string, int> moves_;
};

// What only moves one way between two checks of the same game: the clock, the id counters, the
// fixed catalogue, and the funds, which change only through the ledger: their change equals the
// change of income less expense, read from the month totals within a month, from the year totals
// within a year, and through the annual reports of the years between.
class AcrossChecks {
public:
    // The game was replaced (loaded or new): the next check starts afresh.
    void Forget() { last_.reset(); }

    void Check(const OrderedJson& dump)
    {
        if (last_) {
            const OrderedJson& was = *last_;
            const auto date = DateOf(dump), wasDate = DateOf(was);
            ASSERT_GE(date, wasDate) << "the clock went back";
            CheckCounters(was, dump);
            CheckCatalogue(was, dump);
            CheckLedger(was, dump);
        }
        last_ = dump;
    }

private:
    static std::array<int64_t, 4> DateOf(const OrderedJson& dump)
    {
        const OrderedJson& d = dump.at("日期数据").at(0);
        return {Int(d, "年"), Int(d, "月"), Int(d, "日"), Int(d, "时")};
    }

    static void CheckCounters(const OrderedJson& was, const OrderedJson& now)
    {
        for (const auto& [field, value] : Company(now).items())
            if (field.ends_with("序号基数")) EXPECT_GE(value.get<int64_t>(), Int(Company(was), field.c_str())) << field;
    }

    // Only the stock and the sale fields of an item change during a game.
    static void CheckCatalogue(const OrderedJson& was, const OrderedJson& now)
    {
        const auto& before = was.at("物品列表");
        const auto& after = now.at("物品列表");
        ASSERT_EQ(before.size(), after.size());
        for (size_t k = 0; k < after.size(); ++k)
            for (const char* field : {"序号", "名称", "介绍", "批次生产数量", "价格", "价格下限", "价格上限", "物品类型"})
                EXPECT_EQ(after[k].at(field), before[k].at(field)) << "item " << Int(after[k], "序号") << " " << field;
    }

    static void CheckLedger(const OrderedJson& was, const OrderedJson& now)
    {
        const OrderedJson& c = Company(now);
        const OrderedJson& p = Company(was);
        const auto date = DateOf(now), wasDate = DateOf(was);
        Decimal booked;
        if (date[0] == wasDate[0] && date[1] == wasDate[1]) {
            booked = NetOf(c, "月") - NetOf(p, "月");
        } else if (date[0] == wasDate[0]) {
            booked = NetOf(c, "年") - NetOf(p, "年");
        } else {
            // The rest of the first year, every year between, and this year so far.
            booked = NetOf(c, "年") - NetOf(p, "年");
            for (const auto& r : now.at("企业财报列表"))
                if (Int(r, "年份") >= wasDate[0] && Int(r, "年份") < date[0]) booked += NetOf(r, "年");
        }
        const Decimal moved = Decimal(Int(c, "资金")) - Decimal(Int(p, "资金"));
        EXPECT_TRUE(moved == booked) << "funds moved by " << moved.ToString() << " but the statistics booked "
                                     << booked.ToString();
    }

    std::optional<OrderedJson> last_;
};

int LongRunYears()
{
    const char* text = std::getenv("QM_LONG_RUN_YEARS");
    const int years = text ? std::atoi(text) : 0;
    return years > 0 ? years : 1;
}

class MonkeyTest : public GameTest, public ::testing::WithParamInterface<uint32_t> {
protected:
    // The data folder of a returning player, holding saves of every kind: the hidden slot 0 and
    // the four slots from a sound save, a save of the older build, a damaged file, an empty file
    // and a missing slot (which slot holds which turns with the seed). The game starts again
    // on it, at the start screen.
    void FillDataFolder(uint32_t seed)
    {
        NewGame("returning", 1);
        Run("hours 50");
        CunDangManager::Instance->保存手动存档(1);
        const std::filesystem::path config = dataDir() / "Config";
        auto read = [](const std::filesystem::path& path) {
            std::ifstream in(path, std::ios::binary);
            return std::string(std::istreambuf_iterator<char>(in), {});
        };
        const std::string sound = read(config / "save_1");
        const std::vector<std::optional<std::string>> kinds = {
            sound, read(std::filesystem::path(QM_TEST_FIXTURES) / "saves/early_game_v1.save"),
            sound.substr(0, sound.size() * 2 / 3), std::string(), std::nullopt};
        std::ofstream(config / "save_0", std::ios::binary) << sound;
        for (int slot = 1; slot <= 4; ++slot) {
            const auto& kind = kinds[(static_cast<size_t>(slot) - 1 + seed) % kinds.size()];
            const std::filesystem::path file = config / ("save_" + std::to_string(slot));
            if (kind)
                std::ofstream(file, std::ios::binary) << *kind;
            else
                std::filesystem::remove(file);
        }
        Restart();
    }

    // A new company, given what the expensive screens need.
    void Boost()
    {
        player().增加公司资金(50000000, 其他收入);   // enough money to reach the expensive screens
        // Level 6 opens housing and business plots (auctions open from 5); venues cost up to 3亿,
        // projects need materials; a few lots and a site to play with from the start.
        player().设置公司等级(6);
        player().增加公司资金(2000000000, 其他收入);
        for (int item : {27, 28, 29}) ShengChanData::Instance->增加物品(item, 200000);
        for (int type = 1; type <= 3; ++type) TuDiData::Instance->新增资源地竞拍(type, 2000000, type, 100000 * type, 3 * type);
        TuDiData::Instance->新增资源地(4, 3000, PlayerData::kPlayerEnterprise);
    }

    OrderedJson Dump() { return OrderedJson::parse(Run("dump")); }

    // Whatever state the game reached saves and loads as it was.
    void SaveAndLoad()
    {
        const std::string before = Run("dump");
        CunDangManager::Instance->保存手动存档(4);
        CunDangManager::Instance->读取存档(4);
        auto& canvas = game().screen().Canvas();
        if (!canvas.Dialogs().empty()) canvas.Confirm(canvas.Dialogs().back().id);
        EXPECT_EQ(Run("dump"), before);
        canvas.TakeNewPopups();   // the monkey did not load this one
    }

    // With QM_LONG_RUN_SAVE_DIR set, the state a seed's run ends in is kept there as a slot
    // file (how tests/regression/long_run_20_years.save was made, with QM_LONG_RUN_YEARS=20).
    void KeepFinalState()
    {
        const char* dir = std::getenv("QM_LONG_RUN_SAVE_DIR");
        if (!dir) return;
        CunDangManager::Instance->保存手动存档(4);
        IFiles& files = *game().services().files;
        const auto bytes = files.ReadFile(files.DataDirectory() + "/Config/save_4", size_t{1} << 30);
        ASSERT_TRUE(bytes.has_value());
        std::ofstream(std::string(dir) + "/long_run_seed_" + std::to_string(GetParam()) + ".save", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
    }
};

TEST_P(MonkeyTest, RandomPlayKeepsEveryRule)
{
    const long hours = LongRunYears() * 24L * 365;
    FillDataFolder(GetParam());
    Monkey monkey(game(), driver(), GetParam());   // on the start screen, with saves to load
    AcrossChecks across;
    int checks = 0, roundTrips = 0, restarts = 0;
    size_t mostLines = 0, mostStaff = 0, mostOrders = 0;
    int64_t checkedMonth = -1, savedYear = date().年;

    while (monkey.HoursRun() < hours) {
        monkey.Step();
        if (monkey.Stuck()) {
            ASSERT_TRUE(monkey.FoundCompany()) << "no visible way to a new game";
            ++restarts;
        }
        if (monkey.TakeGameChange()) across.Forget();
        if (monkey.TakeNewGame()) Boost();
        if (!player().有公司()) continue;   // the first start screen
        const int64_t month = date().年 * 12 + date().月;
        if (month == checkedMonth) continue;
        checkedMonth = month;

        const OrderedJson dump = Dump();
        SCOPED_TRACE(std::to_string(date().年) + "/" + std::to_string(date().月) + "/" + std::to_string(date().日) +
                     " " + std::to_string(date().时) + ":00");
        CheckInvariants(dump);
        across.Check(dump);
        ++checks;
        mostLines = std::max(mostLines, dump.at("生产线列表").size());
        mostStaff = std::max(mostStaff, dump.at("人员列表").size());
        mostOrders = std::max(mostOrders, dump.at("订单列表").size());
        if (HasFailure()) return;
        if (date().年 != savedYear) {
            savedYear = date().年;
            SaveAndLoad();
            ++roundTrips;
            if (HasFailure()) return;
        }
    }
    if (player().有公司()) {
        SaveAndLoad();
        KeepFinalState();
    }
    std::string moves;
    for (const auto& [move, count] : monkey.SessionMoves()) moves += ", " + std::to_string(count) + " " + move;
    std::cout << "seed " << GetParam() << ": " << monkey.HoursRun() / (24 * 365) << " game years, " << checks
              << " checks, " << roundTrips + 1 << " save/load round trips, " << monkey.Loads() << " loads by play, "
              << restarts << " restarts; at most " << mostLines << " lines, " << mostStaff << " staff, " << mostOrders
              << " orders; session moves:" << moves.substr(1) << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

// The checks themselves: a sound game passes them, and each broken rule is reported.
class InvariantChecksTest : public GameTest {
protected:
    InvariantChecksTest()
    {
        NewGame();
        土地属性& plot = TuDiData::Instance->土地列表.front();
        plot.归属序号 = kPlayer;
        plot.土地类型 = 1;
        ShengChanData& d = *ShengChanData::Instance;
        d.新增生产线(plot.序号, 生产类型序号::农场);
        const int line = d.生产线列表.back().序号;
        for (int post : {0, 1}) {
            d.设置生产线岗位人员(line, post, player().仅获取人员序号基数());
            d.新增人员("测试", 1, line, post, post == 0 ? 1 : 2, 2500);
        }
        d.设置生产线生产物品序号(line, 物品序号::水稻);
        d.增加物品(物品序号::水稻, 50);
        d.设置出售状态(物品序号::水稻, true);
        d.设置出售出价(物品序号::水稻, 12);
        d.设置出售数量(物品序号::水稻, 100);
        DingDanData::Instance->新增订单(物品序号::小麦, 5000, 13, 60);
        player().新增管制(81);
        dump_ = OrderedJson::parse(Run("dump"));
    }

    // How many failures the checks report.
    template <class F>
    size_t Failures(F&& check)
    {
        ::testing::TestPartResultArray results;
        {
            ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            check();
        }
        return static_cast<size_t>(results.size());
    }

    OrderedJson dump_;
};

TEST_F(InvariantChecksTest, EachBrokenRuleOfAListIsReported)
{
    EXPECT_EQ(Failures([&] { CheckInvariants(dump_); }), 0u);

    const std::vector<std::pair<const char*, std::function<void(OrderedJson&)>>> cases = {
        {"the 13th month", [](OrderedJson& d) { d["日期数据"][0]["月"] = 13; }},
        {"30 February", [](OrderedJson& d) { d["日期数据"][0]["月"] = 2; d["日期数据"][0]["日"] = 30; }},
        {"a line id not yet handed out", [](OrderedJson& d) { d["公司数据"][0]["生产线序号基数"] = 1; }},
        {"a month above its year", [](OrderedJson& d) { d["公司数据"][0]["月其他收入"] = "1"; }},
        {"tax due without days", [](OrderedJson& d) { d["公司数据"][0]["待缴税额"] = 5; }},
        {"a plot id twice", [](OrderedJson& d) { d["土地列表"][1]["序号"] = d["土地列表"][0]["序号"]; }},
        {"a plot in no city", [](OrderedJson& d) { d["土地列表"][3]["所在地序号"] = 22; }},
        {"a free plot in use", [](OrderedJson& d) { d["土地列表"][3]["土地类型"] = 2; }},
        {"more plots than the level allows",
         [](OrderedJson& d) {
             for (int k = 1; k <= 6; ++k) d["土地列表"][k]["归属序号"] = kPlayer;
         }},
        {"a city missing", [](OrderedJson& d) { d["城市列表"].erase(4); }},
        {"an enterprise missing", [](OrderedJson& d) { d["企业列表"].erase(3); }},
        {"a line on a rival's plot", [](OrderedJson& d) { d["土地列表"][0]["归属序号"] = 3; }},
        {"a line making another type's good", [](OrderedJson& d) { d["生产线列表"][0]["生产物品"] = 8; }},
        {"a post naming nobody", [](OrderedJson& d) { d["生产线列表"][0]["工作人员3序号"] = 2; }},
        {"one person in two posts", [](OrderedJson& d) { d["生产线列表"][0]["工作人员2序号"] = 1; }},
        {"a person whose post is empty", [](OrderedJson& d) { d["生产线列表"][0]["工作人员1序号"] = 0; }},
        {"a wage outside its level", [](OrderedJson& d) { d["人员列表"][0]["工资"] = 9000; }},
        {"negative stock", [](OrderedJson& d) { d["物品列表"][1]["数量"] = -1; }},
        {"a sale past its target", [](OrderedJson& d) { d["物品列表"][0]["已出售数量"] = 100; }},
        {"a controlled good on sale",
         [](OrderedJson& d) {
             d["物品列表"][74]["出售状态"] = true;
             d["物品列表"][74]["出售出价"] = 70;
         }},
        {"a closed purchase with a bid", [](OrderedJson& d) { d["采购列表"][2]["采购出价"] = 90; }},
        {"an order below the price rule", [](OrderedJson& d) { d["订单列表"][0]["单价"] = 11; }},
        {"a report for a year not yet over",
         [](OrderedJson& d) {
             OrderedJson report = {{"年份", 1990}};
             for (const auto& [field, value] : d["公司数据"][0].items())
                 if (field.starts_with("年")) report[field] = value;
             d["企业财报列表"].push_back(report);
         }},
        {"a controlled good that is no raw resource", [](OrderedJson& d) { d["管制列表"].push_back({{"物品序号", 16}}); }},
        {"a deposit below zero", [](OrderedJson& d) { d["银行数据"][0]["存款总额"] = -1; }},
        {"a plot with two loans",
         [](OrderedJson& d) {
             d["公司数据"][0]["贷款序号基数"] = 3;
             for (int id : {1, 2})
                 d["贷款列表"].push_back({{"序号", id}, {"抵押土地序号", d["土地列表"][0]["序号"]}, {"金额", 300000},
                                          {"利率", 0.1}, {"类型序号", 1}, {"剩余天数", 90}});
         }},
        {"a venue left on a plot the bank took",
         [](OrderedJson& d) {
             d["公司数据"][0]["经营序号基数"] = 2;
             d["经营列表"].push_back({{"序号", 1}, {"名称", "店"}, {"等级", 1}, {"类型", 3}, {"所在地序号", d["土地列表"][1]["序号"]}});
         }},
        {"a project with more flats left than built",
         [](OrderedJson& d) {
             d["土地列表"][0]["土地类型"] = 2;
             d["生产线列表"] = OrderedJson::array();
             d["人员列表"] = OrderedJson::array();
             d["公司数据"][0]["房产序号基数"] = 2;
             d["房产列表"].push_back({{"序号", 1}, {"名称", "楼"}, {"类型", 1}, {"所在地序号", d["土地列表"][0]["序号"]},
                                      {"总数量", 108}, {"剩余数量", 109}, {"出售价格", 1}, {"剩余建造天数", 0},
                                      {"出售状态", true}, {"竣工状态", true}});
         }},
        {"a stock missing", [](OrderedJson& d) { d["股市列表"].erase(14); }},
        {"a stock price beyond the band", [](OrderedJson& d) { d["股市列表"][2]["价格"] = 67.51; }},
        {"a fund below the band", [](OrderedJson& d) { d["基金列表"][3]["净值"] = 22.99; }},
        {"a negative holding", [](OrderedJson& d) { d["股市列表"][0]["持仓数"] = -100; }},
        {"a fund cooldown of six days", [](OrderedJson& d) { d["基金列表"][0]["冷却天数"] = 6; }},
        {"a basis without shares", [](OrderedJson& d) { d["股市列表"][1]["总成本"] = "5065"; }},
        {"eight points of one stock",
         [](OrderedJson& d) {
             for (int k = 0; k < 6; ++k) d["股市历史数据"].push_back({{"序号", 4}, {"数值", 40.0}});
         }},
        {"a point of no stock", [](OrderedJson& d) { d["股市历史数据"][0]["序号"] = 16; }},
    };
    for (const auto& [name, breakIt] : cases) {
        OrderedJson broken = dump_;
        breakIt(broken);
        EXPECT_GT(Failures([&] { CheckInvariants(broken); }), 0u) << name;
    }
}

TEST_F(InvariantChecksTest, FundsThatMoveOutsideTheLedgerAreReported)
{
    OrderedJson later = dump_;
    later["公司数据"][0]["资金"] = Int(Company(dump_), "资金") + 500;
    AcrossChecks across;
    EXPECT_EQ(Failures([&] { across.Check(dump_); across.Check(later); }), 1u);

    for (const char* field : {"月其他收入", "年其他收入"}) later["公司数据"][0][field] = "500";
    across.Forget();
    EXPECT_EQ(Failures([&] { across.Check(dump_); across.Check(later); }), 0u);

    OrderedJson fewerIds = dump_;
    fewerIds["公司数据"][0]["人员序号基数"] = 2;
    across.Forget();
    EXPECT_EQ(Failures([&] { across.Check(dump_); across.Check(fewerIds); }), 1u);
}

} // namespace
} // namespace qm::test
