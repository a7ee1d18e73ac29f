// The slot screens and a load from inside a running game, with the busy save in all four slots.
#include "BusyGame.h"

#include "core/ui/Widgets.h"
#include "game/Game.h"
#include "save/CunDangManager.h"

#include <benchmark/benchmark.h>

namespace qm::bench {
namespace {

void FillSlots()
{
    for (int slot = 1; slot <= CunDangManager::kSlotCount; ++slot) CunDangManager::Instance->写入存档(slot);
}

// Opening the load screen: each slot's label read from its file.
void BM_OpenLoadScreen(benchmark::State& state)
{
    BusyGame game;
    FillSlots();
    CunDangManager& saves = *CunDangManager::Instance;
    for (auto _ : state) {
        saves.控制读档界面显示();
        saves.控制读档界面显示();
        benchmark::DoNotOptimize(saves.读档_存档[0]->text.data());
    }
}
BENCHMARK(BM_OpenLoadScreen)->Unit(benchmark::kMillisecond);

// A slot's button pressed in a running game, and the question answered yes.
void BM_LoadFromRunningGame(benchmark::State& state)
{
    BusyGame game;
    FillSlots();
    auto& canvas = game.driver().game().screen().Canvas();
    for (auto _ : state) {
        CunDangManager::Instance->读取存档(kSlot);
        if (canvas.Dialogs().empty()) {
            state.SkipWithError("no question before the load");
            break;
        }
        canvas.Confirm(canvas.Dialogs().back().id);
    }
}
BENCHMARK(BM_LoadFromRunningGame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qm::bench
