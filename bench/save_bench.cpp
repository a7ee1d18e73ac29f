// Writing and reading the save of a late-game state: 2000 plots, 600 staffed production
// lines with their 3600 staff, 300 business venues, 200 housing projects, 100 loans, a
// deposit, 30 annual reports, 40 resource sites and a full auction list.
//   quillmont_bench --write-late-game-save FILE   writes that save into FILE, prints its
//                                                 record count and exits
#include "bank/BankData.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "estate/FangChanData.h"
#include "estate/JingYingData.h"
#include "game/Game.h"
#include "land/TuDiData.h"
#include "platform/headless/Driver.h"
#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"
#include "save/CunDangManager.h"
#include "save/SaveCheck.h"
#include "save/SaveCodec.h"
#include "save/SaveMembers.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <vector>

namespace qm {
namespace {

constexpr int kPlots = 2000;
constexpr int kLines = 600;
constexpr int kPostsPerLine = 6;   // the manager and five workers
constexpr int kBusinessPlots = 100;   // three venues each
constexpr int kHousingPlots = 100;    // two projects each
constexpr int kLoans = 100;           // on the first production plots
constexpr int kYears = 30;
constexpr int kSites = 40;
constexpr int kSlot = 1;

// Plot k (0-based) of the late game: the first kLines are the company's production plots,
// every fifth of the rest a rival's, the others free.
土地属性 LatePlot(int k)
{
    TuDiData& land = *TuDiData::Instance;
    土地属性 p;
    p.序号 = k + 1;
    p.所在地序号 = k % TuDiData::kCityCount + 1;
    p.等级 = 7 + k % 9;
    p.价格 = land.返回土地价格(p.等级, p.所在地序号);
    if (k < kLines) {
        p.名称 = k % 3 == 0 ? land.获取城市名称(p.所在地序号) + "工业园" + std::to_string(k / 3 + 1) + "号" : "我的地皮";
        p.土地类型 = TuDiData::生产;
        p.归属序号 = PlayerData::kPlayerEnterprise;
    } else if (k < kLines + kBusinessPlots + kHousingPlots) {
        p.名称 = "我的地皮";
        p.土地类型 = k < kLines + kBusinessPlots ? TuDiData::经营 : TuDiData::建筑;
        p.归属序号 = PlayerData::kPlayerEnterprise;
    } else {
        p.名称 = TuDiData::闲置名称;
        p.归属序号 = k % 5 == 0 ? k % 15 + 1 : TuDiData::无归属;
    }
    return p;
}

void FillPlots()
{
    auto& plots = TuDiData::Instance->土地列表;
    plots.clear();
    for (int k = 0; k < kPlots; ++k) plots.push_back(LatePlot(k));
    PlayerData::Instance->公司().土地序号基数 = kPlots + 1;
}

人员属性 LateStaff(int line, int post)
{
    const ShengChanManager& hr = *ShengChanManager::Instance;
    人员属性 s;
    s.序号 = (line - 1) * kPostsPerLine + post + 1;
    s.姓名 = hr.返回随机姓氏() + (s.序号 % 2 ? hr.返回随机男名() : hr.返回随机女名());
    s.等级 = post == 0 ? 4 : 1 + (line + post) % 4;
    s.生产线序号 = line;
    s.工位序号 = post;
    s.工位类型 = post == 0 ? 1 : 2;
    s.工资 = ShengChanData::返回人员雇佣薪资(s.等级);
    return s;
}

// Line k (0-based) stands on the company's plot k with every post filled.
生产线属性 LateLine(int k)
{
    生产线属性 l;
    l.序号 = k + 1;
    l.类型 = k % 11 + 1;
    l.名称 = ShengChanData::返回生产线名称(l.类型) + (k % 4 == 0 ? std::to_string(k / 4 + 1) + "号线" : "");
    l.所在地序号 = k + 1;
    int32_t* posts[kPostsPerLine] = {&l.管理人员序号, &l.工作人员1序号, &l.工作人员2序号,
                                     &l.工作人员3序号, &l.工作人员4序号, &l.工作人员5序号};
    for (int post = 0; post < kPostsPerLine; ++post) *posts[post] = k * kPostsPerLine + post + 1;
    l.生产物品 = ShengChanData::Instance->获取随机生产物品序号(l.类型);
    l.状态 = k % 10 != 0;
    return l;
}

void FillLines()
{
    ShengChanData& data = *ShengChanData::Instance;
    data.生产线列表.clear();
    data.人员列表.clear();
    for (int k = 0; k < kLines; ++k) {
        data.生产线列表.push_back(LateLine(k));
        for (int post = 0; post < kPostsPerLine; ++post) data.人员列表.push_back(LateStaff(k + 1, post));
    }
    PlayerData::Instance->公司().生产线序号基数 = kLines + 1;
    PlayerData::Instance->公司().人员序号基数 = kLines * kPostsPerLine + 1;
}

// Venues on the business plots, projects in every state on the housing plots (after the
// production plots), loans on the first production plots, and a large deposit.
void FillEstateAndBank()
{
    auto& venues = JingYingData::Instance->经营列表;
    auto& projects = FangChanData::Instance->房产列表;
    auto& loans = BankData::Instance->贷款列表;
    venues.clear();
    projects.clear();
    loans.clear();
    for (int k = 0; k < kBusinessPlots * 3; ++k)
        venues.push_back({k + 1, k % 2 ? "我的产业" : "星光广场" + std::to_string(k + 1) + "号", 1, k % 4 + 1,
                          kLines + k / 3 + 1});
    for (int k = 0; k < kHousingPlots * 2; ++k) {
        房产属性 p;
        p.序号 = k + 1;
        p.类型 = k % 3 + 1;
        p.名称 = FangChanData::返回房产类型名称(p.类型);
        p.所在地序号 = kLines + kBusinessPlots + k / 2 + 1;
        if (k % 4 == 0) {
            p.剩余建造天数 = 1 + k % 180;
        } else {
            FangChanData::设置房产竣工(p);
            p.剩余数量 = p.总数量 - k % p.总数量;
            p.出售价格 = 200000 + k * 100;
            p.出售状态 = k % 4 != 1;
        }
        projects.push_back(p);
    }
    for (int k = 0; k < kLoans; ++k)
        loans.push_back({k + 1, k + 1, 300000 + int64_t{k} * 12345, k % 3 == 0 ? 0.1 : k % 3 == 1 ? 0.15 : 0.2, k % 3 + 1,
                         1 + k * 3});
    BankData::Instance->银行数据.at(0).存款总额 = 5000000000;
    公司属性& c = PlayerData::Instance->公司();
    c.经营序号基数 = kBusinessPlots * 3 + 1;
    c.房产序号基数 = kHousingPlots * 2 + 1;
    c.贷款序号基数 = kLoans + 1;
}

// Year y of a company that grew steadily.
企业财报属性 LateReport(int firstYear, int y)
{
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
    for (int y = 0; y < kYears; ++y) reports.push_back(LateReport(date.年, y));
    date.年 += kYears;
}

// Sites won over the years, half of them extracting, and the ten lots open at most.
void FillResources()
{
    TuDiData& land = *TuDiData::Instance;
    for (int k = 0; k < kSites; ++k) {
        land.新增资源地(k % 10 + 1, 2000000 + int64_t{k} * 75000, PlayerData::kPlayerEnterprise);
        land.资源地列表.back().开采量 = int64_t{k} * 91000;
        land.资源地列表.back().状态 = k % 2 == 0;
    }
    for (int k = 0; k < TuDiData::kMaxAuctionLots; ++k)
        land.新增资源地竞拍(k + 1, 2000000 + int64_t{k} * 300000, k + 1, 120000000 + int64_t{k} * 9000000, 30 - k);
}

// A headless game started through the creation screen, then grown to the late game.
class LateGame {
public:
    LateGame()
        : dir_(std::filesystem::temp_directory_path() / ("qm-save-bench-" + std::to_string(::getpid()))),
          driver_((std::filesystem::create_directories(dir_), dir_.string()), 1)
    {
        std::ostringstream out;
        for (const char* line : {"set GameUIManager.角色创建_企业名称输入框 鸿运", "set GameUIManager.角色创建_企业资金选择框 1",
                                 "call GameUIManager.角色创建_完成", "confirm"})
            driver_.Execute(line, out);
        FillPlots();
        FillLines();
        FillEstateAndBank();
        FillReports();
        FillResources();
    }
    ~LateGame()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    IFiles& files() { return *driver_.game().services().files; }

private:
    std::filesystem::path dir_;
    headless::Driver driver_;
};

void BM_EncodeLateGameSave(benchmark::State& state)
{
    LateGame game;
    const SaveRecordView record = 绑定存档成员();
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<uint8_t> file = EncodeSaveRecord(record);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeLateGameSave)->Unit(benchmark::kMillisecond);

void BM_DecodeLateGameSave(benchmark::State& state)
{
    LateGame game;
    const SaveRecordView record = 绑定存档成员();
    const std::vector<uint8_t> file = EncodeSaveRecord(record);
    for (auto _ : state) {
        SaveRecordView into = record.NewEmpty();
        const DecodeResult r = DecodeSaveRecord(file.data(), file.size(), into);
        if (!r.ok) {
            state.SkipWithError(r.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(into.lists.data());
    }
    state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_DecodeLateGameSave)->Unit(benchmark::kMillisecond);

// The game's own path: the slot file written crash-safely, read back, decoded and checked.
void BM_WriteAndReadSlot(benchmark::State& state)
{
    LateGame game;
    CunDangManager& saves = *CunDangManager::Instance;
    size_t bytes = 0;
    for (auto _ : state) {
        if (!saves.写入存档(kSlot)) {
            state.SkipWithError("the slot file could not be written");
            break;
        }
        const auto file = game.files().ReadFile(saves.存档路径(kSlot), CunDangManager::kMaxSaveBytes);
        SaveRecordView loaded = saves.创建存档().NewEmpty();
        if (!file || 读取存档记录(*file, loaded)) {
            state.SkipWithError("the slot file could not be read back");
            break;
        }
        bytes = file->size();
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteAndReadSlot)->Unit(benchmark::kMillisecond)->UseRealTime();

// Writes the late-game save into `path` and prints its record count.
int WriteLateGameSave(const char* path)
{
    LateGame game;
    const SaveRecordView record = 绑定存档成员();
    const std::vector<uint8_t> file = EncodeSaveRecord(record);
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    out.close();
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return 1;
    }
    size_t records = 0;
    for (const SaveListMember& m : record.lists) records += m.list->Size();
    std::cout << "records=" << records << "\n";
    return 0;
}

} // namespace
} // namespace qm

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--write-late-game-save") return qm::WriteLateGameSave(argv[2]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
