/*
 * Builds a large running company for the benchmarks: commands to a headless driver start a new
 * game, then helpers write straight into the global data lists. Rows refer to one another by
 * computed 1-based ids, so plots, lines, staff, venues, projects and loans depend on one shared
 * numbering and block order. The company is created before the fills, which write to its id
 * counters, and the final Refill sets stock and funds over whatever the fills left.
 */
#include "BusyGame.h"

#include "bank/BankData.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "core/Decimal.h"
#include "estate/FangChanData.h"
#include "estate/JingYingData.h"
#include "game/Game.h"
#include "invest/GuShiData.h"
#include "invest/GuShiManager.h"
#include "invest/JiJinData.h"
#include "invest/JiJinManager.h"
#include "land/TuDiData.h"
#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"
#include "save/CunDangManager.h"
#include "trade/CaiGouData.h"
#include "trade/CangKuManager.h"
#include "trade/DingDanData.h"

#include <algorithm>
#include <sstream>
#include <unistd.h>

namespace qm::bench {
namespace {

// Plot k (0-based): the first n.lines() are the company's production plots, then its business,
// housing and mortgaged idle plots; every fifth of the rest a rival's, the others free.
土地属性 BusyPlot(const BusySize& n, int k)
{
    TuDiData& land = *TuDiData::Instance;
    土地属性 p;
    p.序号 = k + 1;
    p.所在地序号 = k % TuDiData::kCityCount + 1;
    p.等级 = 7 + k % 9;
    p.价格 = land.返回土地价格(p.等级, p.所在地序号);
    // At scale 1 the blocks are plot ids 1-600 for production, 601-700 business, 701-800 housing
    // and 801-900 mortgaged. BusyLine and FillEstateAndBank compute plot ids from the same bounds,
    // so a changed order must change there too.
    if (k < n.lines()) {
        p.名称 = k % 3 == 0 ? land.获取城市名称(p.所在地序号) + "工业园" + std::to_string(k / 3 + 1) + "号" : "我的地皮";
        p.土地类型 = TuDiData::生产;
        p.归属序号 = PlayerData::kPlayerEnterprise;
    } else if (k < n.lines() + n.businessPlots() + n.housingPlots() + n.loans()) {
        p.名称 = "我的地皮";
        p.土地类型 = k < n.lines() + n.businessPlots()                     ? TuDiData::经营
                     : k < n.lines() + n.businessPlots() + n.housingPlots() ? TuDiData::建筑
                                                                            : TuDiData::闲置;
        p.归属序号 = PlayerData::kPlayerEnterprise;
    } else {
        p.名称 = TuDiData::闲置名称;
        // A multiple of 5 leaves 0, 5 or 10 modulo 15, so the owner ids given here are 1, 6 and
        // 11.
        p.归属序号 = k % 5 == 0 ? k % 15 + 1 : TuDiData::无归属;
    }
    return p;
}

void FillPlots(const BusySize& n)
{
    auto& plots = TuDiData::Instance->土地列表;
    plots.clear();
    for (int k = 0; k < n.plots(); ++k) plots.push_back(BusyPlot(n, k));
    // Rows pushed directly carry their own ids, so the counter is moved past them by hand: 2017 at
    // scale 1.
    PlayerData::Instance->公司().土地序号基数 = n.plots() + 1;
}

人员属性 BusyStaff(int line, int post)
{
    const ShengChanManager& hr = *ShengChanManager::Instance;
    人员属性 s;
    s.序号 = (line - 1) * kPostsPerLine + post + 1;
    s.姓名 = hr.返回随机姓氏() + (s.序号 % 2 ? hr.返回随机男名() : hr.返回随机女名());
    s.等级 = 4;
    s.生产线序号 = line;
    s.工位序号 = post;
    s.工位类型 = post == 0 ? 1 : 2;
    s.工资 = ShengChanData::返回人员雇佣薪资(s.等级);
    return s;
}

// Line k (0-based) stands on the company's plot k with every post filled, and runs.
生产线属性 BusyLine(int k)
{
    生产线属性 l;
    l.序号 = k + 1;
    l.类型 = k % 11 + 1;
    l.名称 = ShengChanData::返回生产线名称(l.类型) + (k % 4 == 0 ? std::to_string(k / 4 + 1) + "号线" : "");
    l.所在地序号 = k + 1;
    // The position in this array is the post number, manager first, so one loop can fill six
    // separate fields. For k = 1 they receive ids 7 to 12.
    int32_t* posts[kPostsPerLine] = {&l.管理人员序号, &l.工作人员1序号, &l.工作人员2序号,
                                     &l.工作人员3序号, &l.工作人员4序号, &l.工作人员5序号};
    for (int post = 0; post < kPostsPerLine; ++post) *posts[post] = k * kPostsPerLine + post + 1;
    l.生产物品 = ShengChanData::Instance->获取随机生产物品序号(l.类型);
    l.状态 = true;
    return l;
}

void FillLines(const BusySize& n)
{
    ShengChanData& data = *ShengChanData::Instance;
    data.生产线列表.clear();
    data.人员列表.clear();
    for (int k = 0; k < n.lines(); ++k) {
        data.生产线列表.push_back(BusyLine(k));
        // Staff go in line by line and in post order; the turn benchmark's Floor finds them by
        // position, k * kPostsPerLine + post, not by id.
        for (int post = 0; post < kPostsPerLine; ++post) data.人员列表.push_back(BusyStaff(k + 1, post));
    }
    PlayerData::Instance->公司().生产线序号基数 = n.lines() + 1;
    PlayerData::Instance->公司().人员序号基数 = n.lines() * kPostsPerLine + 1;
}

void OpenTrade()
{
    for (物品属性& item : ShengChanData::Instance->物品列表) {
        item.出售状态 = true;
        // Exactly at the ceiling, the highest price that Floor::Hour still sells at.
        item.出售出价 = CangKuManager::返回出售价格上限(item.价格, item.物品类型);
    }
    for (采购属性& p : CaiGouData::Instance->采购列表) {
        p.采购状态 = true;
        // A bid equal to the item's price is the lowest that Floor::Hour accepts.
        p.采购出价 = ShengChanData::Instance->获取物品价格(p.采购序号);
    }
}

void FillOrders()
{
    DingDanData& orders = *DingDanData::Instance;
    orders.订单列表.clear();
    const auto& items = ShengChanData::Instance->物品列表;
    for (int k = 0; k < kOrders; ++k) {
        // Picks by list position, not id: k from 0 to 18 gives 0, 3, ... 54, all different, so the
        // list needs at least 55 items.
        const 物品属性& item = items[static_cast<size_t>(k * 3 % 74)];
        orders.新增订单(item.序号, item.批次生产数量 * (500 + 20 * k), item.价格 + item.价格 / 4, 5 + k % 25);
    }
}

// Year y of a company that grew steadily.
企业财报属性 BusyReport(int firstYear, int y)
{
    // Grows with the square of the year, from 1000000 to 900000000 in the thirtieth. The products
    // below pass 32 bits, hence int64_t.
    const int64_t scale = int64_t{1000000} * (y + 1) * (y + 1);
    企业财报属性 r;
    r.年份 = firstYear + y;
    r.年生产支出 = Decimal(scale * 31 + 7);
    r.年投资支出 = Decimal(scale * 5);
    r.年人员支出 = Decimal(scale * 12 + 350);
    r.年其他支出 = Decimal(scale / 3);
    r.年生产收入 = Decimal(scale * 52 + 91);
    r.年投资收入 = Decimal(scale * 4 + 12);
    r.年经营收入 = Decimal(int64_t{0});
    r.年其他收入 = Decimal(scale / 7);
    r.年纳税额 = Decimal(scale * 2 + 5);
    return r;
}

void FillReports()
{
    日期属性& date = TimeData::Instance->日期数据.at(0);
    auto& reports = PlayerData::Instance->企业财报列表;
    reports.clear();
    for (int y = 0; y < kYears; ++y) reports.push_back(BusyReport(date.年, y));
    // Moved only after the reports have used the starting year: from year Y they cover Y to Y + 29
    // and the clock then stands at Y + 30.
    date.年 += kYears;
}

// Resource sites won over the years, half of them extracting, and the auction lots all open.
void FillResources(const BusySize& n)
{
    TuDiData& land = *TuDiData::Instance;
    for (int k = 0; k < n.sites(); ++k) {
        land.新增资源地(k % 10 + 1, 2000000 + int64_t{k} * 75000, PlayerData::kPlayerEnterprise);
        land.资源地列表.back().开采量 = int64_t{k} * 91000;
        land.资源地列表.back().状态 = k % 2 == 0;
    }
    for (int k = 0; k < TuDiData::kMaxAuctionLots; ++k)
        land.新增资源地竞拍(k + 1, 2000000 + int64_t{k} * 300000, k + 1, 120000000 + int64_t{k} * 9000000, 30 - k);
}

// Both accounts open; a year of market history (seven points a stock); every stock and fund
// held, bought at several prices (a basis with decimals), every other fund partly sold.
void FillMarkets()
{
    PlayerData::Instance->设置公司股市开户状态(true);
    PlayerData::Instance->设置公司基金开户状态(true);
    for (int day = 0; day < 365; ++day) {
        GuShiManager::Instance->股市跌涨逻辑();
        GuShiManager::Instance->股市价格历史数据更新逻辑();
        JiJinManager::Instance->基金跌涨逻辑();
    }
    for (int id = 1; id <= 15; ++id) {
        // Stock 1 is bought as 1500 at 34.33 and 250 at 41.07, a weighted average of about 35.29.
        GuShiData::Instance->计算股市持仓均价(id, 33.33 + id, 1500 * id);
        GuShiData::Instance->计算股市持仓均价(id, 41.07, 250);
    }
    for (int id = 1; id <= 20; ++id) {
        JiJinData::Instance->计算基金持仓均价(id, 50.01 + id, 700 * id);
        // A negative count is a sale. The smallest even holding is fund 2's 1400, so 300 can
        // always be taken.
        if (id % 2 == 0) JiJinData::Instance->计算基金持仓均价(id, 50.01, -300);
    }
}

// Three venues on each business plot, two projects in every state on each housing plot, a loan
// on each mortgaged idle plot, and a large deposit.
void FillEstateAndBank(const BusySize& n)
{
    auto& venues = JingYingData::Instance->经营列表;
    auto& projects = FangChanData::Instance->房产列表;
    auto& loans = BankData::Instance->贷款列表;
    for (int k = 0; k < n.businessPlots() * 3; ++k)
        venues.push_back({k + 1, k % 2 ? "我的产业" : "星光广场" + std::to_string(k + 1) + "号", 1, k % 4 + 1,
                          n.lines() + k / 3 + 1});
    for (int k = 0; k < n.housingPlots() * 2; ++k) {
        房产属性 p;
        p.序号 = k + 1;
        p.类型 = k % 3 + 1;
        p.名称 = FangChanData::返回房产类型名称(p.类型);
        p.所在地序号 = n.lines() + n.businessPlots() + k / 2 + 1;
        // Remainder 0 is under construction, 1 is finished but paused, 2 and 3 are on sale. Plot
        // 701 thus gets a building and a paused project, plot 702 two on sale.
        if (k % 4 == 0) {
            p.剩余建造天数 = 1 + k % 180;
        } else {
            // Must precede the next line, which divides by 总数量; nothing earlier here assigns it.
            FangChanData::设置房产竣工(p);
            // Stays between 1 and the total, so no finished project starts sold out: a total of 50
            // with k = 53 leaves 47.
            p.剩余数量 = p.总数量 - k % p.总数量;
            p.出售价格 = 200000 + k * 100;
            p.出售状态 = k % 4 != 1;
        }
        projects.push_back(p);
    }
    // The first id of BusyPlot's idle block, 801 at scale 1; each loan takes the next plot.
    const int firstMortgaged = n.lines() + n.businessPlots() + n.housingPlots() + 1;
    for (int k = 0; k < n.loans(); ++k)
        loans.push_back({k + 1, firstMortgaged + k, 300000 + int64_t{k} * 12345, k % 3 == 0 ? 0.1 : k % 3 == 1 ? 0.15 : 0.2,
                         k % 3 + 1, 1 + k * 3});
    BankData::Instance->银行数据.at(0).存款总额 = 5000000000;
    公司属性& c = PlayerData::Instance->公司();
    c.经营序号基数 = n.businessPlots() * 3 + 1;
    c.房产序号基数 = n.housingPlots() * 2 + 1;
    c.贷款序号基数 = n.loans() + 1;
}

} // namespace

// Members initialise in declaration order, and the comma expression creates the folder before the
// driver receives its path. The process id keeps concurrent runs apart, but games within one
// process share the folder.
BusyGame::BusyGame(int scale)
    : size_{scale},
      dir_(std::filesystem::temp_directory_path() / ("qm-busy-bench-" + std::to_string(::getpid()))),
      driver_((std::filesystem::create_directories(dir_), dir_.string()), 1)
{
    std::ostringstream out;
    for (const char* line : {"set GameUIManager.角色创建_企业名称输入框 鸿运", "set GameUIManager.角色创建_企业资金选择框 1",
                             "call GameUIManager.角色创建_完成", "confirm", "close-notice",
                             "call CunDangManager.控制存档界面显示"})
        driver_.Execute(line, out);
    FillPlots(size_);
    FillLines(size_);
    OpenTrade();
    FillOrders();
    FillReports();
    FillResources(size_);
    FillEstateAndBank(size_);
    FillMarkets();
    PlayerData::Instance->设置自动存档状态(2);   // monthly
    // The benchmarks read and write this same slot.
    CunDangManager::Instance->设置档号(kSlot);
    Refill();
}

BusyGame::~BusyGame()
{
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
}

IFiles& BusyGame::files() { return *driver_.game().services().files; }

void BusyGame::Refill()
{
    // Leaves more than 1.1 billion of room below the 32-bit limit for output to accumulate.
    for (物品属性& item : ShengChanData::Instance->物品列表) item.数量 = 1000000000;
    // At most 1000 an hour: a site outlasts the 1000 hours between refills.
    for (资源地属性& r : TuDiData::Instance->资源地列表) r.资源量 = std::max<int64_t>(r.资源量, 2000000);
    // 2^50 is about 1.1e15, far below the 64-bit limit, so income can still be added.
    PlayerData::Instance->公司().资金 = int64_t{1} << 50;
}

// Changes only day and hour; month and year stay, and no turn logic runs. Day benchmarks call it
// before each turn to replay the same moment.
void BusyGame::SetClock(int day, int hour)
{
    日期属性& d = TimeData::Instance->日期数据.at(0);
    d.日 = day;
    d.时 = hour;
}

} // namespace qm::bench
