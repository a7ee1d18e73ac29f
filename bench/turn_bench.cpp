// The game's turn in the busy state beside its floor: one plain pass over the same records
// doing the same arithmetic with the same random draws and no lookups by id.
#include "BusyGame.h"

#include "bank/BankData.h"
#include "company/PlayerManager.h"
#include "company/PlayerData.h"
#include "core/Decimal.h"
#include "core/Platform.h"
#include "core/Random.h"
#include "core/Saturating.h"
#include "estate/FangChanData.h"
#include "estate/JingYingData.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"
#include "save/CunDangManager.h"
#include "save/FinanceHistory.h"
#include "save/SaveCodec.h"
#include "save/SaveMembers.h"
#include "trade/CaiGouData.h"
#include "trade/CangKuManager.h"
#include "trade/DingDanData.h"
#include "trade/TradeCounts.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <span>
#include <sstream>
#include <string>
#include <vector>

namespace qm::bench {
namespace {

// Money in and out as the company's books take it: the funds and two decimal sums.
void Earn(公司属性& c, int64_t amount)
{
    // Saturating addition holds the funds at the limit of the type instead of wrapping round.
    c.资金 = 饱和相加(c.资金, amount);
    const Decimal d(amount);
    c.月生产收入 += d;
    c.年生产收入 += d;
}

// The mirror of Earn; purchases are booked as production spending for both the month and the year.
void Spend(公司属性& c, int64_t amount)
{
    c.资金 = 饱和相减(c.资金, amount);
    const Decimal d(amount);
    c.月生产支出 += d;
    c.年生产支出 += d;
}

// A file the autosave writes: where, and its bytes.
struct SavedFile {
    std::string path;
    std::vector<uint8_t> bytes;
};

// The records of the busy state resolved once: what the turn finds by id, the floor holds.
class Floor {
public:
    Floor()
    {
        ShengChanData& data = *ShengChanData::Instance;
        for (物品属性& item : data.物品列表) {
            if (static_cast<size_t>(item.序号) >= items_.size()) items_.resize(static_cast<size_t>(item.序号) + 1);
            items_[static_cast<size_t>(item.序号)] = &item;
        }
        for (size_t k = 0; k < data.生产线列表.size(); ++k) {
            Line l{&data.生产线列表[k], {}, 0.0f, {}, items_[static_cast<size_t>(data.生产线列表[k].生产物品)]};
            for (int post = 0; post < kPostsPerLine; ++post) l.staff[post] = &data.人员列表[k * kPostsPerLine + post];
            l.efficiency = Efficiency(l);
            for (const 配方投入& in : ShengChanManager::返回生产配方(l.line->生产物品))
                l.inputs.push_back({items_[static_cast<size_t>(in.物品序号)], in.数量});
            lines_.push_back(std::move(l));
        }
        for (采购属性& p : CaiGouData::Instance->采购列表) purchases_.push_back({&p, items_[static_cast<size_t>(p.采购序号)]});
        for (资源地属性& r : TuDiData::Instance->资源地列表)
            if (r.状态 && r.归属序号 == PlayerData::kPlayerEnterprise)
                sites_.push_back({&r, items_[static_cast<size_t>(TuDiManager::返回资源类型物品序号(r.资源类型))]});
        const int level = PlayerData::Instance->获取公司科技等级();
        yield_ = {PlayerData::返回公司科技资源采集效率下限(level), PlayerData::返回公司科技资源采集效率上限(level)};
        const JingYingData& estate = *JingYingData::Instance;
        for (const 经营属性& v : estate.经营列表)
            venues_.push_back({estate.返回经营收入下限(v.类型, v.等级), estate.返回经营收入上限(v.类型, v.等级)});
        TuDiData& land = *TuDiData::Instance;
        std::vector<土地属性*> plotsById;
        for (土地属性& t : land.土地列表) {
            if (static_cast<size_t>(t.序号) >= plotsById.size()) plotsById.resize(static_cast<size_t>(t.序号) + 1);
            plotsById[static_cast<size_t>(t.序号)] = &t;
            plots_.push_back({&t, &land.城市列表.at(static_cast<size_t>(t.所在地序号 - 1))});
        }
        for (房产属性& p : FangChanData::Instance->房产列表)
            projects_.push_back({&p, &land.城市列表.at(static_cast<size_t>(plotsById[static_cast<size_t>(p.所在地序号)]->所在地序号 - 1))});
        for (贷款属性& loan : BankData::Instance->贷款列表)
            mortgaged_.push_back(plotsById[static_cast<size_t>(loan.抵押土地序号)]);
        plotsById_ = plotsById.size();
    }

    // The daily part of a plain day: the hour, the loans' interest and days (those with none
    // left give up their plot and what stands on it), the projects' building days and the day's flat sales, the order
    // book's days; on day 1 the wages and the save and its finance history written
    // crash-safe, on day 5 every plot repriced.
    void Day(int day, IFiles& files, std::span<const SavedFile> saves)
    {
        Hour();
        公司属性& c = PlayerData::Instance->公司();
        Random& random = *Random::Instance;
        auto& loans = BankData::Instance->贷款列表;
        size_t kept = 0;
        forfeited_.assign(plotsById_, false);
        for (size_t k = 0; k < loans.size(); ++k) {
            贷款属性& loan = loans[k];
            loan.金额 = 饱和相加(loan.金额, 饱和截断(loan.利率 / 365 * static_cast<double>(loan.金额)));
            loan.剩余天数 = 饱和整数(int64_t{loan.剩余天数} - 1);
            if (loan.剩余天数 > 0) {
                loans[kept++] = loan;
                continue;
            }
            土地属性& plot = *mortgaged_[k];
            plot.名称 = TuDiData::闲置名称;
            plot.归属序号 = TuDiData::无归属;
            plot.土地类型 = TuDiData::闲置;
            forfeited_[static_cast<size_t>(plot.序号)] = true;
            forfeits_.push_back("银行通知：【序号" + std::to_string(loan.序号) + "】贷款逾期未还");
        }
        loans.resize(kept);
        if (!forfeits_.empty()) {   // what stands on the forfeited plots (nothing, here) goes too
            size_t found = 0;
            for (const 生产线属性& l : ShengChanData::Instance->生产线列表) found += OnForfeited(l.所在地序号);
            for (const 经营属性& v : JingYingData::Instance->经营列表) found += OnForfeited(v.所在地序号);
            for (const 房产属性& p : FangChanData::Instance->房产列表) found += OnForfeited(p.所在地序号);
            benchmark::DoNotOptimize(found);
        }
        for (auto& [p, city] : projects_) {
            if (!p->竣工状态) {
                p->剩余建造天数 = 饱和整数(int64_t{p->剩余建造天数} - 1);
                if (p->剩余建造天数 <= 0) FangChanData::设置房产竣工(*p);
                continue;
            }
            if (p->剩余数量 < 1 || !p->出售状态 || p->出售价格 < 1) continue;
            const int64_t reference = FangChanData::返回房产市场参考价格(city->人口, city->平均收入, city->繁荣度, p->类型);
            if (p->出售价格 > reference + static_cast<int64_t>(static_cast<float>(reference) * 0.1f)) continue;
            const int sold = std::min(random.Range(4, 9), p->剩余数量);
            p->剩余数量 -= sold;
            Earn(c, int64_t{sold} * p->出售价格);
        }
        for (订单属性& o : DingDanData::Instance->订单列表) o.剩余期限 = 饱和整数(int64_t{o.剩余期限} - 1);
        if (day == 1) {
            int64_t wages = 0;
            for (const Line& l : lines_)
                for (const 人员属性* s : l.staff) wages += s->工资;
            c.资金 = 饱和相减(c.资金, wages);
            c.月人员支出 += Decimal(wages);
            c.年人员支出 += Decimal(wages);
            for (const SavedFile& f : saves) benchmark::DoNotOptimize(files.WriteFileAtomic(f.path, f.bytes));
        }
        if (day == 5)
            for (auto& [t, city] : plots_) {
                const int U = random.Range(50000, 55000);
                const uint32_t sum = static_cast<uint32_t>(U) * static_cast<uint32_t>(t->等级) +
                                     static_cast<uint32_t>(city->繁荣度) * 10000u + static_cast<uint32_t>(city->人口) * 50u +
                                     static_cast<uint32_t>(city->平均收入) * 100u + 100000u;
                t->价格 = static_cast<int32_t>(sum);
            }
        forfeits_.clear();
    }

    // The order matters for stock: purchases and sites add goods first, production then uses them,
    // and sales come last and can sell what was made in the same hour.
    void Hour()
    {
        公司属性& c = PlayerData::Instance->公司();
        Random& random = *Random::Instance;
        for (auto& [p, item] : purchases_) {
            if (!p->采购状态) continue;
            // Drawn before the price check, so a bid that is too low still uses up a random
            // number.
            const int supply = random.Range(60, 120);
            if (p->采购出价 < item->价格) continue;
            const int n = trade::返回本小时数量(supply, p->采购数量, p->已采购数量);
            // All or nothing: when the funds do not cover all n units, none are bought. The
            // product is widened to 64 bits first.
            if (n <= 0 || c.资金 < int64_t{p->采购出价} * n) continue;
            Spend(c, int64_t{p->采购出价} * n);
            p->已采购数量 = 饱和整数(int64_t{p->已采购数量} + n);
            item->数量 = 饱和整数(int64_t{item->数量} + n);
        }
        for (auto& [r, item] : sites_) {   // sites never run out here: the benchmark refills them
            // A site gives no more than it has left, so its remaining amount cannot go below zero.
            const int64_t yield = std::min<int64_t>(random.Range(yield_.first, yield_.second), r->资源量);
            r->资源量 -= yield;
            r->开采量 = 饱和相加(r->开采量, yield);
            item->数量 = 饱和整数(int64_t{item->数量} + yield);
        }
        // The venues are summed first and booked once, which needs one Decimal for the hour
        // instead of one for each venue.
        int64_t income = 0;
        for (const auto& [lo, hi] : venues_) income += random.Range(lo, hi);
        if (!venues_.empty()) {
            c.资金 = 饱和相加(c.资金, income);
            const Decimal d(income);
            c.月经营收入 += d;
            c.年经营收入 += d;
        }
        for (const Line& l : lines_) Produce(l);
        for (物品属性* item : items_) {
            // Empty slots in the id table are null and must be skipped before the field is read.
            if (!item || !item->出售状态) continue;
            const int demand = random.Range(90, 135);
            if (item->出售出价 > CangKuManager::返回出售价格上限(item->价格, item->物品类型)) continue;
            // Limited by the stock as well as by demand, so a sale cannot make the stock negative.
            const int n = std::min(trade::返回本小时数量(demand, item->出售数量, item->已出售数量), item->数量);
            if (n <= 0) continue;
            item->数量 = 饱和整数(int64_t{item->数量} - n);
            item->已出售数量 = 饱和整数(int64_t{item->已出售数量} + n);
            Earn(c, int64_t{item->出售出价} * n);
        }
    }


private:
    struct Input {
        物品属性* item;
        int 数量;
    };
    struct Line {
        const 生产线属性* line;
        const 人员属性* staff[kPostsPerLine];
        float efficiency;
        std::vector<Input> inputs;
        物品属性* product;
    };

    // The line's efficiency from its staff: the turn keeps it while the staff stay, so does the floor.
    static float Efficiency(const Line& l)
    {
        // One plus the five workers' values, capped by the manager's value at post 0; a weak
        // manager therefore limits a strong crew.
        float sum = 0;
        for (int post = 1; post < kPostsPerLine; ++post) sum += ShengChanData::返回生产线员工生产效率(l.staff[post]->等级);
        const float e = 1.0f + sum;
        const float cap = ShengChanData::返回生产线主管生产效率(l.staff[0]->等级);
        return cap < e ? cap : e;
    }

    static void Produce(const Line& l)
    {
        // Also guards the product pointer, which can be null when the line has product id 0.
        if (!l.line->状态 || l.line->生产物品 == 0) return;
        if (l.efficiency < 1.0f) return;
        // The fraction is dropped: an efficiency of 5.9 gives 5 batches.
        int64_t batches = static_cast<int>(l.efficiency);
        // The count is carried from one input to the next, and nothing is taken until every input
        // has been looked at, so a line that cannot run leaves its inputs untouched.
        for (const Input& in : l.inputs) batches = ShengChanManager::可投入批次(batches, in.item->数量, in.数量);
        if (batches <= 0) return;
        for (const Input& in : l.inputs) in.item->数量 = 饱和整数(int64_t{in.item->数量} - batches * in.数量);
        const int64_t made = batches * l.product->批次生产数量;
        // Capping the output before the addition keeps the 64-bit sum small; the result is then
        // clamped to the 32-bit range of the stock.
        l.product->数量 = 饱和整数(int64_t{l.product->数量} + std::min<int64_t>(made, std::numeric_limits<int32_t>::max()));
    }

    std::vector<物品属性*> items_;   // by id
    std::vector<Line> lines_;
    std::vector<std::pair<采购属性*, 物品属性*>> purchases_;
    std::vector<std::pair<资源地属性*, 物品属性*>> sites_;
    std::pair<int, int> yield_;
    std::vector<std::pair<int, int>> venues_;   // each venue's income range
    std::vector<std::pair<土地属性*, const 城市属性*>> plots_;
    std::vector<std::pair<房产属性*, const 城市属性*>> projects_;
    std::vector<土地属性*> mortgaged_;   // by loan position
    std::vector<std::string> forfeits_;
    size_t plotsById_ = 0;
    std::vector<bool> forfeited_;   // by plot id

    bool OnForfeited(int plot) const
    {
        return plot >= 0 && static_cast<size_t>(plot) < forfeited_.size() && forfeited_[static_cast<size_t>(plot)];
    }
};

// Tied to BusyGame::Refill: at up to 1000 an hour, a site topped up to 2,000,000 lasts at least
// 2000 hours.
constexpr int kRefillEvery = 1000;

// Screens the hour may be played with: none, the enterprise screen, a city's plots, the line list.
enum Screen { kNoScreen, kEnterpriseScreen, kCityPlots, kLineList };

void OpenScreen(BusyGame& game, int screen)
{
    std::ostringstream out;
    switch (screen) {
    case kEnterpriseScreen: game.driver().Execute("call GroupManager.控制企业界面显示", out); break;
    case kCityPlots:
        TuDiManager::Instance->预操作城市号 = 1;
        game.driver().Execute("call TuDiManager.控制地皮管理界面显示", out);
        break;
    case kLineList:
        TuDiManager::Instance->预操作土地号 = 1;
        game.driver().Execute("call ShengChanManager.控制生产线界面显示", out);
        break;
    default: break;
    }
}

// The lists a day's turn changes, put back after each turn outside the timing, so every turn
// starts from the same state.
class DayState {
public:
    DayState()
        : orders_(DingDanData::Instance->订单列表), plots_(TuDiData::Instance->土地列表),
          projects_(FangChanData::Instance->房产列表), loans_(BankData::Instance->贷款列表)
    {
    }
    void Restore(BusyGame& game) const
    {
        DingDanData::Instance->订单列表 = orders_;
        TuDiData::Instance->土地列表 = plots_;
        FangChanData::Instance->房产列表 = projects_;
        BankData::Instance->贷款列表 = loans_;
        game.Refill();
    }

private:
    std::vector<订单属性> orders_;
    std::vector<土地属性> plots_;
    std::vector<房产属性> projects_;
    std::vector<贷款属性> loans_;
};

// Every loan's last day: the turn that writes them all off and takes their plots.
void AllLoansDue()
{
    for (贷款属性& loan : BankData::Instance->贷款列表) loan.剩余天数 = 1;
}

// Arguments: the scale, then the screen open.
void BM_HourlyTurn(benchmark::State& state)
{
    BusyGame game(static_cast<int>(state.range(0)));
    OpenScreen(game, static_cast<int>(state.range(1)));
    game.SetClock(15, 5);
    int hours = 0;
    for (auto _ : state) {
        PlayerManager::Instance->完成回合逻辑();
        if (++hours % kRefillEvery == 0) game.Refill();
    }
}
BENCHMARK(BM_HourlyTurn)
    ->ArgsProduct({{1, 16}, {kNoScreen, kEnterpriseScreen, kCityPlots, kLineList}})
    ->Unit(benchmark::kMicrosecond);

void BM_HourlyTurnFloor(benchmark::State& state)
{
    BusyGame game(static_cast<int>(state.range(0)));
    game.SetClock(15, 5);
    Floor floor;
    int hours = 0;
    for (auto _ : state) {
        floor.Hour();
        if (++hours % kRefillEvery == 0) game.Refill();
    }
}
BENCHMARK(BM_HourlyTurnFloor)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

// The turn at 00:00 of a day: the hourly and daily parts, on day 1 with the monthly autosave
// into the slot file. Day 0 stands for the 15th with every loan on its last day.
// Arguments: the scale, then the day.
void BM_DayTurn(benchmark::State& state)
{
    BusyGame game(static_cast<int>(state.range(0)));
    const int day = static_cast<int>(state.range(1));
    if (day == 0) AllLoansDue();
    const DayState start;
    for (auto _ : state) {
        game.SetClock(day == 0 ? 15 : day, 0);
        PlayerManager::Instance->完成回合逻辑();
        state.PauseTiming();
        start.Restore(game);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DayTurn)->ArgsProduct({{1, 16}, {1, 5, 10, 15, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DayTurnFloor(benchmark::State& state)
{
    BusyGame game(static_cast<int>(state.range(0)));
    const int day = static_cast<int>(state.range(1));
    if (day == 0) AllLoansDue();
    const DayState start;
    Floor floor;
    const std::string path = CunDangManager::Instance->存档路径(kSlot);
    const std::string history = FinanceHistory::Encode(FinanceHistory::Instance->Months());
    CunDangManager::Instance->写入存档(kSlot);   // the Config folder exists, as for the game's own write
    // The slot file and the finance history beside it, as the autosave writes them.
    const SavedFile saves[] = {{path, EncodeSaveRecord(绑定存档成员())},
                               {FinanceHistory::PathFor(path), {history.begin(), history.end()}}};
    for (auto _ : state) {
        floor.Day(day == 0 ? 15 : day, game.files(), saves);
        state.PauseTiming();
        start.Restore(game);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DayTurnFloor)->ArgsProduct({{1, 16}, {1, 5, 10, 15, 0}})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int PlayTurns(int scale, int day, int screen, int count)
{
    BusyGame game(scale);
    OpenScreen(game, screen);
    if (day == 0) AllLoansDue();
    const DayState start;
    for (int k = 0; k < count; ++k) {
        game.SetClock(day == 0 ? 15 : day < 0 ? 15 : day, day < 0 ? 5 : 0);
        PlayerManager::Instance->完成回合逻辑();
        start.Restore(game);
    }
    return 0;
}

} // namespace qm::bench
