// The hourly production turn at its heaviest: 600 fully staffed running lines.
#include "company/PlayerData.h"
#include "platform/headless/Driver.h"
#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace qm {
namespace {

constexpr int kLines = 600;

// Products of the lines, one per type, so the turn runs recipes of every shape.
const int kProducts[] = {物品序号::水稻, 物品序号::肉品, 物品序号::汽车, 物品序号::衣服, 物品序号::钢, 物品序号::面包,
                         物品序号::手表, 物品序号::书籍, 物品序号::冰箱, 物品序号::电脑主机, 物品序号::塑胶};

class ProductionGame {
public:
    explicit ProductionGame(int workerLevel)
        : dir_(std::filesystem::temp_directory_path() / ("qm-production-bench-" + std::to_string(::getpid()))),
          driver_((std::filesystem::create_directories(dir_), dir_.string()), 1)
    {
        std::ostringstream out;
        for (const char* line : {"set GameUIManager.角色创建_企业名称输入框 bench", "set GameUIManager.角色创建_企业资金选择框 1",
                                 "call GameUIManager.角色创建_完成", "confirm"})
            driver_.Execute(line, out);
        ShengChanData& data = *ShengChanData::Instance;
        for (int k = 0; k < kLines; ++k) {
            const int type = k % 11 + 1;
            data.新增生产线(1 + k / 15, type);
            const int line = data.生产线列表.back().序号;
            for (int post = 0; post <= 5; ++post) {
                data.设置生产线岗位人员(line, post, PlayerData::Instance->仅获取人员序号基数());
                data.新增人员("员工", post == 0 ? 4 : workerLevel, line, post, post == 0 ? 1 : 2, 8000);
            }
            data.设置生产线生产物品序号(line, kProducts[type - 1]);
            data.设置生产线状态(line, true);
        }
        Refill();
    }
    ~ProductionGame()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Keeps every input in stock and every output far from the stock ceiling.
    void Refill()
    {
        for (物品属性& item : ShengChanData::Instance->物品列表) item.数量 = 1000000000;
    }

private:
    std::filesystem::path dir_;
    headless::Driver driver_;
};

// Every batch finds its inputs: level-4 workers, 5 batches per line.
void BM_HourlyProduction(benchmark::State& state)
{
    ProductionGame game(4);
    int hours = 0;
    for (auto _ : state) {
        ShengChanManager::Instance->生产线每小时生产逻辑();
        if (++hours % 10000 == 0) game.Refill();
    }
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_HourlyProduction);

// Every manufactured batch is short of its inputs (farm and ranch lines still produce).
void BM_HourlyProductionShortOfInputs(benchmark::State& state)
{
    ProductionGame game(4);
    for (物品属性& item : ShengChanData::Instance->物品列表) item.数量 = 0;
    for (auto _ : state) ShengChanManager::Instance->生产线每小时生产逻辑();
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK(BM_HourlyProductionShortOfInputs);

} // namespace
} // namespace qm
