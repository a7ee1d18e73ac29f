// Writing and reading the save of the busy state, in memory and through the slot file.
//   quillmont_bench --write-busy-save FILE   writes that save into FILE, prints its record
//                                            count and exits
//   quillmont_bench --century [YEARS [SCALE]]  plays YEARS (100) game years of the busy
//                                            state at SCALE (1) through the headless driver
//                                            and prints the time taken, the CPU time of
//                                            the first and the last hundred years (or of
//                                            the first and last year, when fewer) and the
//                                            peak resident memory
//   quillmont_bench --turns SCALE DAY SCREEN COUNT  plays COUNT turns (see PlayTurns), for
//                                            counting instructions under a profiler
#include "BusyGame.h"

#include "game/Game.h"
#include "save/CunDangManager.h"
#include "save/SaveCheck.h"
#include "save/SaveCodec.h"
#include "save/SaveMembers.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string_view>
#include <sys/resource.h>
#include <vector>

namespace qm::bench {
namespace {

void BM_EncodeBusySave(benchmark::State& state)
{
    BusyGame game(static_cast<int>(state.range(0)));
    const SaveRecordView record = 绑定存档成员();
    size_t bytes = 0;
    std::vector<uint8_t> file;   // reused from one save to the next, as the game does
    for (auto _ : state) {
        EncodeSaveRecord(record, file);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["file_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodeBusySave)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_DecodeBusySave(benchmark::State& state)
{
    BusyGame game(static_cast<int>(state.range(0)));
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
BENCHMARK(BM_DecodeBusySave)->Arg(1)->Arg(16)->Unit(benchmark::kMillisecond);

// The game's own path: the slot file written crash-safely, read back, decoded and checked.
void BM_WriteAndReadSlot(benchmark::State& state)
{
    BusyGame game;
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
int WriteBusySave(const char* path)
{
    BusyGame game;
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

// Plays the busy game for `years` game years, one driver command per year.
int Century(int years, int scale)
{
    BusyGame game(scale);
    std::ostringstream out;
    const int span = years >= 200 ? 100 : 1;   // years timed at the start and at the end
    double first = 0, last = 0;
    const auto start = std::chrono::steady_clock::now();
    // The spans in CPU time: on a shared machine the wall clock also counts other programs.
    for (int y = 0; y < years; ++y) {
        const std::clock_t yearStart = std::clock();
        game.driver().Execute("hours 8760", out);
        out.str("");
        const double s = static_cast<double>(std::clock() - yearStart) / CLOCKS_PER_SEC;
        if (y < span) first += s;
        if (y >= years - span) last += s;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << "years=" << years << "\n"
              << "scale=" << scale << "\n"
              << "century_s=" << seconds << "\n"
              << "first_span_years=" << span << "\n"
              << "first_span_cpu_s=" << first << "\n"
              << "last_span_cpu_s=" << last << "\n"
              << "peak_rss_kb=" << usage.ru_maxrss << "\n";
    return 0;
}

} // namespace
} // namespace qm::bench

int main(int argc, char** argv)
{
    if (argc == 3 && std::string_view(argv[1]) == "--write-busy-save") return qm::bench::WriteBusySave(argv[2]);
    if (argc >= 2 && std::string_view(argv[1]) == "--century")
        return qm::bench::Century(argc >= 3 ? std::atoi(argv[2]) : 100, argc >= 4 ? std::atoi(argv[3]) : 1);
    if (argc == 6 && std::string_view(argv[1]) == "--turns")
        return qm::bench::PlayTurns(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
