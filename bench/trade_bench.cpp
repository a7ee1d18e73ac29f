// The hourly trade steps at their heaviest: every item on sale and every purchase order open.
#include "clock/GameUIManager.h"
#include "company/PlayerData.h"
#include "game/Game.h"
#include "platform/headless/Driver.h"
#include "production/ShengChanData.h"
#include "trade/CaiGouData.h"
#include "trade/CaiGouManager.h"
#include "trade/CangKuManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>

namespace qm {
namespace {

class TradeGame {
public:
    // Opens all trade in a newly created company. The directory is made inside the driver's
    // initialiser, before the driver gets the path, so dir_ must stay declared ahead of driver_.
    TradeGame()
        : dir_(std::filesystem::temp_directory_path() / ("qm-trade-bench-" + std::to_string(::getpid()))),
          driver_((std::filesystem::create_directories(dir_), dir_.string()), 1)
    {
        std::ostringstream out;
        for (const char* line : {"set GameUIManager.角色创建_企业名称输入框 bench", "set GameUIManager.角色创建_企业资金选择框 1",
                                 "call GameUIManager.角色创建_完成", "confirm"})
            driver_.Execute(line, out);
        for (物品属性& item : ShengChanData::Instance->物品列表) {
            item.出售状态 = true;
            item.出售出价 = CangKuManager::返回出售价格上限(item.价格, item.物品类型);
        }
        for (采购属性& p : CaiGouData::Instance->采购列表) {
            p.采购状态 = true;
            // The bid equals the item's price, the lowest bid that Floor::Hour in turn_bench.cpp
            // would accept.
            p.采购出价 = ShengChanData::Instance->获取物品价格(p.采购序号);
        }
        Refill();
    }
    ~TradeGame()
    {
        // Errors go into ec and are ignored, so a failed cleanup cannot throw out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    // Keeps every sale selling and every purchase affordable.
    void Refill()
    {
        for (物品属性& item : ShengChanData::Instance->物品列表) item.数量 = 1000000000;
        PlayerData::Instance->公司().资金 = int64_t{1} << 50;
    }

private:
    std::filesystem::path dir_;
    headless::Driver driver_;
};

void BM_HourlySale(benchmark::State& state)
{
    TradeGame game;
    int hours = 0;
    for (auto _ : state) {
        CangKuManager::Instance->物品出售逻辑();
        // The refill is inside the timed loop but so rare that its cost is spread over a million
        // steps. At 135 units an hour, the top demand in turn_bench.cpp, those steps would take
        // 135 million of the billion in stock.
        if (++hours % 1000000 == 0) game.Refill();
    }
}
BENCHMARK(BM_HourlySale);

void BM_HourlyPurchase(benchmark::State& state)
{
    TradeGame game;
    int hours = 0;
    for (auto _ : state) {
        CaiGouManager::Instance->物品采购逻辑();
        // Here the refill restores the funds and also brings stock back down to a billion.
        if (++hours % 1000000 == 0) game.Refill();
    }
}
BENCHMARK(BM_HourlyPurchase);

} // namespace
} // namespace qm
