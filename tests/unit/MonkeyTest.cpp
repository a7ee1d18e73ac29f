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
// A new list of the save record joins here in the same change that adds it: write
// Check<list>(dump) next to the others with the rules its records keep (ids unique, records it
// names exist, counts never negative, what its screens refuse), call it from CheckInvariants, and
// make sure the monkey can reach the list's screens. Rules that compare two moments of one game go
// into AcrossChecks.
#include "TestGame.h"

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
            if (Pick(8) == 0) SessionMove();   // now and then: each one ends or replaces the game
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

// ---- Reading the dump ----

int64_t Int(const OrderedJson& record, const char* field) { return record.at(field).get<int64_t>(); }
bool Bool(const OrderedJson& record, const char* field) { return record.at(field).get<bool>(); }
const std::string& Str(const OrderedJson& record, const char* field) { return record.at(field).get_ref<const std::string&>(); }
Decimal Dec(const OrderedJson& record, const char* field)
{
    auto d = Decimal::Parse(record.at(field).get<std::string>());
    EXPECT_TRUE(d.has_value()) << field;
    return d.value_or(Decimal());
}
const OrderedJson& Company(const OrderedJson& dump) { return dump.at("公司数据").at(0); }

// The records of a list by id; a repeated id is a failure.
std::map<int64_t, const OrderedJson*> ById(const OrderedJson& dump, const char* list, const char* idField = "序号")
{
    std::map<int64_t, const OrderedJson*> out;
    for (const auto& r : dump.at(list))
        EXPECT_TRUE(out.emplace(Int(r, idField), &r).second) << list << ": id " << Int(r, idField) << " twice";
    return out;
}

// Ids handed out by a counter of the company record: 1 and up, below the counter's next value.
void ExpectIdsFromCounter(const OrderedJson& dump, const char* list, const char* counter)
{
    const int64_t next = Int(Company(dump), counter);
    for (const auto& [id, r] : ById(dump, list)) {
        EXPECT_GE(id, 1) << list;
        EXPECT_LT(id, next) << list << ": id " << id << " not yet handed out by " << counter;
    }
}

// A sale or purchase order: closed means all zero; open means a price and a target not yet reached.
void ExpectOrderFields(const std::string& what, bool open, int64_t price, int64_t target, int64_t done)
{
    if (!open) {
        EXPECT_TRUE(price == 0 && target == 0 && done == 0) << what << ": closed with price " << price
                                                           << ", target " << target << ", done " << done;
        return;
    }
    EXPECT_GT(price, 0) << what;
    EXPECT_GE(target, 0) << what;
    EXPECT_GE(done, 0) << what;
    if (target >= 1) EXPECT_LT(done, target) << what << ": still open after reaching its target";
}

constexpr int kPlayer = 16;
const char* const kIncome[] = {"生产收入", "投资收入", "经营收入", "其他收入"};
const char* const kExpense[] = {"生产支出", "投资支出", "人员支出", "其他支出"};

// Income less expense over the period ("月" or "年") of the company record, or of a report ("年").
Decimal NetOf(const OrderedJson& record, const std::string& period)
{
    Decimal net;
    for (const char* c : kIncome) net += Dec(record, (period + c).c_str());
    for (const char* c : kExpense) net -= Dec(record, (period + c).c_str());
    return net;
}

int DaysOfMonth(int64_t year, int64_t month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

int LandCap(int64_t level)
{
    if (level >= 1 && level <= 17) return 6 * static_cast<int>(level);
    if (level == 18) return 110;
    if (level == 19) return 130;
    return level == 20 ? 99999 : 0;
}

// ---- One function per list of the save record ----

void Check日期数据(const OrderedJson& dump)
{
    ASSERT_EQ(dump.at("日期数据").size(), 1u);
    const OrderedJson& d = dump.at("日期数据").at(0);
    EXPECT_GE(Int(d, "年"), 1990);
    ASSERT_TRUE(Int(d, "月") >= 1 && Int(d, "月") <= 12) << Int(d, "月");
    EXPECT_TRUE(Int(d, "日") >= 1 && Int(d, "日") <= DaysOfMonth(Int(d, "年"), Int(d, "月"))) << Int(d, "日");
    EXPECT_TRUE(Int(d, "时") >= 0 && Int(d, "时") <= 23) << Int(d, "时");
}

void Check公司数据(const OrderedJson& dump)
{
    ASSERT_EQ(dump.at("公司数据").size(), 1u);
    const OrderedJson& c = Company(dump);
    EXPECT_TRUE(Int(c, "等级") >= 1 && Int(c, "等级") <= 20) << Int(c, "等级");
    EXPECT_TRUE(Int(c, "科技等级") >= 1 && Int(c, "科技等级") <= 5) << Int(c, "科技等级");
    EXPECT_TRUE(Int(c, "经营扶持类型") >= 1 && Int(c, "经营扶持类型") <= 4) << Int(c, "经营扶持类型");
    EXPECT_TRUE(Int(c, "高级雇佣次数") >= 0 && Int(c, "高级雇佣次数") <= 3) << Int(c, "高级雇佣次数");
    EXPECT_TRUE(Int(c, "每月广告剩余次数") == 0 || Int(c, "每月广告剩余次数") == 1) << Int(c, "每月广告剩余次数");
    EXPECT_GE(Int(c, "破产剩余期限"), 0);
    for (const char* counter : {"土地序号基数", "房产序号基数", "生产线序号基数", "人员序号基数", "经营序号基数", "贷款序号基数",
                                "订单序号基数", "资源地序号基数", "资源地竞拍序号基数"})
        EXPECT_GE(Int(c, counter), 1) << counter;

    // Tax due comes with its days left, and goes with them.
    const int64_t due = Int(c, "待缴税额"), days = Int(c, "待缴期限");
    if (due > 0)
        EXPECT_TRUE(days >= 1 && days <= 15) << "tax due " << due << " with " << days << " days";
    else
        EXPECT_TRUE(due == 0 && days == 0) << "tax due " << due << " with " << days << " days";

    // The statistics only grow between resets, and the month is part of the year.
    for (const auto& categories : {kIncome, kExpense})
        for (int k = 0; k < 4; ++k) {
            const std::string c0 = categories[k];
            const Decimal month = Dec(c, ("月" + c0).c_str()), year = Dec(c, ("年" + c0).c_str());
            EXPECT_FALSE(month.IsNegative()) << "月" << c0;
            EXPECT_TRUE(month <= year) << c0 << ": month " << month.ToString() << " above year " << year.ToString();
        }
    // Tax is paid as other expense.
    EXPECT_FALSE(Dec(c, "年纳税额").IsNegative());
    EXPECT_TRUE(Dec(c, "年纳税额") <= Dec(c, "年其他支出"))
        << "tax " << Dec(c, "年纳税额").ToString() << " above other expense " << Dec(c, "年其他支出").ToString();
}

// The markets: every listed stock or fund in id order, its price within the band the daily
// rules allow (a step carries a price at most from 25.01 down to 23.01 or from 64.99 up to
// 67.49), holdings within 0 and the cap, cooldowns within a purchase's days, an empty holding
// without basis or average.
void ExpectMarket(const OrderedJson& dump, const char* list, const char* price, size_t size, int64_t cooldown)
{
    const auto& records = dump.at(list);
    ASSERT_EQ(records.size(), size) << list;
    for (size_t i = 0; i < records.size(); ++i) {
        const OrderedJson& r = records[i];
        SCOPED_TRACE(std::string(list) + " " + std::to_string(Int(r, "序号")));
        EXPECT_EQ(Int(r, "序号"), static_cast<int64_t>(i) + 1);
        EXPECT_TRUE(r.at(price).get<double>() >= 23.0 && r.at(price).get<double>() <= 67.5) << r.at(price);
        EXPECT_TRUE(Int(r, "持仓数") >= 0 && Int(r, "持仓数") <= 2000000000) << Int(r, "持仓数");
        EXPECT_TRUE(Int(r, "冷却天数") >= 0 && Int(r, "冷却天数") <= cooldown) << Int(r, "冷却天数");
        EXPECT_FALSE(Dec(r, "持仓均价").IsNegative());
        if (Int(r, "持仓数") == 0) EXPECT_TRUE(Dec(r, "总成本").IsZero() && Dec(r, "持仓均价").IsZero());
    }
}

void Check股市列表(const OrderedJson& dump) { ExpectMarket(dump, "股市列表", "价格", 15, 7); }
void Check基金列表(const OrderedJson& dump) { ExpectMarket(dump, "基金列表", "净值", 20, 5); }

// The price history: points of listed stocks only, at least the two of a new game and at most
// seven a stock.
void Check股市历史数据(const OrderedJson& dump)
{
    const auto stocks = ById(dump, "股市列表");
    std::map<int64_t, int> points;
    for (const auto& p : dump.at("股市历史数据")) ++points[Int(p, "序号")];
    EXPECT_EQ(points.size(), stocks.size());
    for (const auto& [stock, n] : points) {
        EXPECT_TRUE(stocks.count(stock)) << "a point of stock " << stock;
        EXPECT_TRUE(n >= 2 && n <= 7) << n << " points of stock " << stock;
    }
}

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

// The one bank record: a deposit of 0 or more at the standard rate.
void Check银行数据(const OrderedJson& dump)
{
    const auto& bank = dump.at("银行数据");
    ASSERT_EQ(bank.size(), 1u);
    EXPECT_GE(Int(bank[0], "存款总额"), 0);
    EXPECT_EQ(bank[0].at("存款利率").get<double>(), 0.024);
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

void Check企业列表(const OrderedJson& dump)
{
    const auto enterprises = ById(dump, "企业列表");
    EXPECT_EQ(enterprises.size(), 16u);
    for (int id = 1; id <= 16; ++id) EXPECT_TRUE(enterprises.count(id)) << "enterprise " << id;
    for (const auto& [id, e] : enterprises)
        if (id != kPlayer) EXPECT_TRUE(Int(*e, "等级") >= 10 && Int(*e, "等级") <= 20) << "rival " << id;
    if (enterprises.count(kPlayer)) EXPECT_EQ(Str(*enterprises.at(kPlayer), "名称"), Str(Company(dump), "名称"));
}

const char* const kPosts[] = {"管理人员序号", "工作人员1序号", "工作人员2序号", "工作人员3序号", "工作人员4序号", "工作人员5序号"};

void Check生产线列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "生产线列表", "生产线序号基数");
    const auto plots = ById(dump, "土地列表");
    const auto staff = ById(dump, "人员列表");
    const auto items = ById(dump, "物品列表");
    std::map<int64_t, int> linesOnPlot;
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
        if (const int64_t product = Int(line, "生产物品"); product != 0) {
            if (!items.count(product))
                ADD_FAILURE() << "makes item " << product << ", which does not exist";
            else
                EXPECT_EQ(Int(*items.at(product), "物品类型"), type) << "makes item " << product << " of another type";
        }
        for (int post = 0; post < 6; ++post) {
            const int64_t person = Int(line, kPosts[post]);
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
    for (const auto& [plotId, count] : linesOnPlot)
        if (plots.count(plotId)) EXPECT_LE(count, Int(*plots.at(plotId), "等级")) << "lines on plot " << plotId;
}

void Check人员列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "人员列表", "人员序号基数");
    const auto lines = ById(dump, "生产线列表");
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
    EXPECT_EQ(items.size(), 85u);
    for (int id = 1; id <= 85; ++id) EXPECT_TRUE(items.count(id)) << "item " << id;
    const auto controlled = ById(dump, "管制列表", "物品序号");
    for (const auto& [id, it] : items) {
        SCOPED_TRACE("item " + std::to_string(id));
        const OrderedJson& item = *it;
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

void Check采购列表(const OrderedJson& dump)
{
    const auto purchases = ById(dump, "采购列表");
    const auto items = ById(dump, "物品列表");
    const auto controlled = ById(dump, "管制列表", "物品序号");
    EXPECT_EQ(purchases.size(), 11u);
    std::set<int64_t> bought;
    for (const auto& [id, p] : purchases) {
        SCOPED_TRACE("purchase " + std::to_string(id));
        const int64_t item = Int(*p, "采购序号");
        EXPECT_TRUE(id >= 1 && id <= 11);
        EXPECT_TRUE(bought.insert(item).second) << "item " << item << " bought by two records";
        EXPECT_TRUE(items.count(item) && Int(*items.at(item), "物品类型") == 0) << "item " << item << " is no raw resource";
        ExpectOrderFields("purchase", Bool(*p, "采购状态"), Int(*p, "采购出价"), Int(*p, "采购数量"),
                          Int(*p, "已采购数量"));
        if (controlled.count(item)) EXPECT_FALSE(Bool(*p, "采购状态")) << "a controlled good is bought";
    }
}

void Check订单列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "订单列表", "订单序号基数");
    const auto items = ById(dump, "物品列表");
    EXPECT_LE(dump.at("订单列表").size(), 20u);
    for (const auto& o : dump.at("订单列表")) {
        SCOPED_TRACE("order " + std::to_string(Int(o, "序号")));
        EXPECT_TRUE(Int(o, "剩余期限") >= 1 && Int(o, "剩余期限") <= 60) << Int(o, "剩余期限");
        const int64_t itemId = Int(o, "物品序号");
        if (!items.count(itemId)) {
            ADD_FAILURE() << "orders item " << itemId << ", which does not exist";
            continue;
        }
        const OrderedJson& item = *items.at(itemId);
        EXPECT_NE(Int(item, "物品类型"), 0) << "orders a raw resource";
        // Batches of 500 to 1000, at 20 to 40 % above the reference price.
        const int64_t batch = Int(item, "批次生产数量"), quantity = Int(o, "数量");
        EXPECT_TRUE(batch > 0 && quantity % batch == 0 && quantity / batch >= 500 && quantity / batch <= 1000)
            << quantity << " of batch " << batch;
        const int64_t p = Int(item, "价格");
        const int64_t low = p + static_cast<int64_t>(0.2f * static_cast<float>(p));
        const int64_t high = p + static_cast<int64_t>(0.4f * static_cast<float>(p));
        EXPECT_TRUE(Int(o, "单价") >= low && Int(o, "单价") <= high) << Int(o, "单价") << " for price " << p;
    }
}

void Check企业财报列表(const OrderedJson& dump)
{
    // One report per completed year, oldest first, from the first year of the game on.
    const int64_t year = Int(dump.at("日期数据").at(0), "年");
    const auto& reports = dump.at("企业财报列表");
    EXPECT_EQ(static_cast<int64_t>(reports.size()), year - 1990);
    for (size_t k = 0; k < reports.size(); ++k) {
        const OrderedJson& r = reports[k];
        EXPECT_EQ(Int(r, "年份"), 1990 + static_cast<int64_t>(k)) << "report " << k;
        for (const auto& categories : {kIncome, kExpense})
            for (int c = 0; c < 4; ++c)
                EXPECT_FALSE(Dec(r, ("年" + std::string(categories[c])).c_str()).IsNegative()) << Int(r, "年份");
        EXPECT_TRUE(Dec(r, "年纳税额") <= Dec(r, "年其他支出")) << Int(r, "年份");
    }
}

// Loans: at most one on a plot, which is the company's; something owed, days left within the
// term, the term's rate.
void Check贷款列表(const OrderedJson& dump)
{
    ExpectIdsFromCounter(dump, "贷款列表", "贷款序号基数");
    const auto plots = ById(dump, "土地列表");
    const std::pair<double, int64_t> terms[] = {{0.1, 90}, {0.15, 180}, {0.2, 360}};
    std::set<int64_t> mortgaged;
    for (const auto& loan : dump.at("贷款列表")) {
        SCOPED_TRACE("loan " + std::to_string(Int(loan, "序号")));
        const int64_t plot = Int(loan, "抵押土地序号"), term = Int(loan, "类型序号");
        EXPECT_TRUE(mortgaged.insert(plot).second) << "plot " << plot << " carries two loans";
        EXPECT_TRUE(plots.count(plot) && Int(*plots.at(plot), "归属序号") == kPlayer) << "plot " << plot;
        EXPECT_GT(Int(loan, "金额"), 0);
        if (term < 1 || term > 3) {
            ADD_FAILURE() << "term " << term;
            continue;
        }
        EXPECT_EQ(loan.at("利率").get<double>(), terms[term - 1].first);
        EXPECT_TRUE(Int(loan, "剩余天数") >= 1 && Int(loan, "剩余天数") <= terms[term - 1].second) << Int(loan, "剩余天数");
    }
}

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

// The eleven achievements, in id order.
void Check成就列表(const OrderedJson& dump)
{
    const auto& achievements = dump.at("成就列表");
    ASSERT_EQ(achievements.size(), 11u);
    for (size_t i = 0; i < achievements.size(); ++i) EXPECT_EQ(Int(achievements[i], "序号"), static_cast<int64_t>(i) + 1);
}

void Check管制列表(const OrderedJson& dump)
{
    const auto controlled = ById(dump, "管制列表", "物品序号");
    const auto items = ById(dump, "物品列表");
    EXPECT_LE(controlled.size(), 4u);
    for (const auto& [id, c] : controlled)
        EXPECT_TRUE(items.count(id) && Int(*items.at(id), "物品类型") == 0) << "controlled item " << id;
}

// The gift offers left.
void Check推送次数(const OrderedJson& dump)
{
    EXPECT_TRUE(dump.at("推送次数").get<int>() >= 0 && dump.at("推送次数").get<int>() <= 24) << dump.at("推送次数");
}

void CheckInvariants(const OrderedJson& dump)
{
    Check日期数据(dump);
    Check公司数据(dump);
    Check股市列表(dump);
    Check基金列表(dump);
    Check土地列表(dump);
    Check城市列表(dump);
    Check银行数据(dump);
    Check股市历史数据(dump);
    Check企业列表(dump);
    Check生产线列表(dump);
    Check人员列表(dump);
    Check物品列表(dump);
    Check贷款列表(dump);
    Check采购列表(dump);
    Check订单列表(dump);
    Check企业财报列表(dump);
    Check资源地列表(dump);
    Check资源地竞拍列表(dump);
    Check成就列表(dump);
    Check经营列表(dump);
    Check管制列表(dump);
    Check房产列表(dump);
    Check推送次数(dump);
}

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
    if (player().有公司()) SaveAndLoad();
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
