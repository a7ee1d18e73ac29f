// Window figures, printed (not checked): time to the first drawn frame, CPU time of a frame
// with a 200-row list open, a frame at 1920 x 1080 with the longest real list open (a city's
// plots after 1000 years, 1200 rows) while the clock runs, resident memory. Runs the real
// window build on SDL's offscreen driver with SDL's software renderer, with --gl on the
// offscreen driver with the accelerated renderer (Mesa's software OpenGL without a GPU), or on
// the display with --display.
#include "clock/GameUIManager.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "core/ui/Builder.h"
#include "platform/sdl/GameApp.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The double period keeps fractions of a millisecond; a cast to whole milliseconds would round a
// 0.4 ms frame to 0.
double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Milliseconds since the kernel started this process (10 ms resolution).
double SinceProcessStartMs()
{
    std::ifstream statFile("/proc/self/stat"), uptimeFile("/proc/uptime");
    std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    double uptime = 0;
    uptimeFile >> uptime;
    // The process name, second in the line, stands in parentheses and may hold spaces or ')', so
    // the split starts after the last ')'. Skipping two characters lands on field 3.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // Leaves field 22 in `field`, the start time in clock ticks since boot.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    // Uptime and start time both count from boot, so the difference is the age of the process:
    // uptime 5000.25 s and 500000 ticks at 100 a second give 0.25 s, returned as 250.
    return (uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK))) * 1000;
}

// Value of the line that begins with `key`, which callers pass with its colon. std::stol skips the
// blanks before the number and stops at the unit after it. Gives -1 when no line matches, which
// main's division by 1024 turns into 0.
long StatusKb(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

void StartGame(qm::Game& game)
{
    auto& ui = *qm::GameUIManager::Instance;
    ui.角色创建_企业名称输入框->Edit("星辰");
    ui.角色创建_企业资金选择框->Choose(1);
    game.registry().Call("GameUIManager.角色创建_完成");
    auto& canvas = game.screen().Canvas();
    // Completing the creation has to leave a dialog open, since back() needs an element; the
    // newest one is confirmed before the notices are cleared.
    canvas.Confirm(canvas.Dialogs().back().id);
    while (!canvas.Notices().empty()) canvas.CloseNotice(canvas.Notices().back().id);
    game.registry().Call("CunDangManager.控制存档界面显示");
}

// Rows differ in every column so that the texts are not all alike: id 8 gives 玉米8, 296, a blue
// ￥104, 城市9 and a red 停售. The builder's name becomes the prefix under which main later finds this
// panel to hide it.
void OpenListOf200(qm::Game& game)
{
    qm::ui::Builder build(game.registry(), game.screen(), "WindowBench");
    qm::ui::Panel* panel = build.Screen("列表界面", "仓库", "关闭");
    qm::ui::ListContainer* list = build.List(panel, "列表", {"物品", "数量", "价格", "产地", "状态"});
    const char* goods[] = {"小麦", "玉米", "钢材", "木材", "布匹", "水泥", "玻璃"};
    for (int id = 1; id <= 200; ++id)
        list->AddRow(id, {goods[id % 7] + std::to_string(id), std::to_string(id * 37), "<color=blue>￥" + std::to_string(id * 13) + "</color>",
                          "城市" + std::to_string(id % 21 + 1), id % 2 ? "<color=green>在售</color>" : "<color=red>停售</color>"});
    panel->Show();
}

// A city holding as many plots as the busiest city after 1000 game years, its plot list open.
void OpenLongestPlotList(qm::Game& game)
{
    constexpr int kCity = 1, kRows = 1200;
    qm::TuDiData& land = *qm::TuDiData::Instance;
    // Every third plot, 400 of the 1200, goes to the player's enterprise; the others are spread
    // over ids between 2 and 15.
    for (int i = 0; i < kRows; ++i)
        land.新增土地("闲置", i % 4, 1 + i % 5, kCity, i % 3 == 0 ? qm::PlayerData::kPlayerEnterprise : 1 + i % 15);
    // The call below carries no city, so the number is put into the manager first.
    qm::TuDiManager::Instance->预操作城市号 = kCity;
    game.registry().Call("TuDiManager.控制地皮管理界面显示");
}

// CPU time of the process or of this thread, in ms.
double CpuMs(clockid_t which)
{
    // The process clock adds up all threads and can run faster than wall time; the thread clock
    // counts the calling thread alone.
    timespec t{};
    clock_gettime(which, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct Summary {
    double median, p95;
};

// Sorts its own copy, so the caller's samples keep their order. Needs at least one sample. 600
// samples give indexes 300 and 570, the upper of the two middle values and the 95th percentile.
Summary Summarise(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[v.size() * 95 / 100]};
}

// CPU time of the window's frame but its rasterising (input, the game, the journal when it
// records, building the UI) with the list open and a player action every sixth frame, journal on and off.
void PrintJournalCost(const qm::sdl::WindowOptions& options, bool display)
{
    std::string folder = (std::filesystem::temp_directory_path() / "quillmont-bench-XXXXXX").string();
    // mkdtemp writes the final name over the X's in place, hence the writable data().
    if (!mkdtemp(folder.data())) return;
    for (bool journal : {true, false}) {
        qm::sdl::AppOptions settings;
        settings.journal = journal;
        settings.dataDirectory = folder;
        if (!display) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");   // SDL_Quit forgot it
        std::string error;
        auto app = qm::sdl::GameApp::Start(options, &error, nullptr, settings);
        if (!app) return (void)std::fprintf(stderr, "cannot start: %s\n", error.c_str());
        StartGame(app->game());
        OpenListOf200(app->game());
        // An empty handler: the call costs its dispatch and what the journal does with it, but no
        // game work.
        app->game().registry().AddHandler("WindowBench.操作", [] {});
        // Lets the work of opening the list settle before sampling starts.
        for (int i = 0; i < 60; ++i) app->Step(1.0f / 60);
        std::vector<double> frame;
        for (int i = 0; i < 300; ++i) {
            const double t0 = CpuMs(CLOCK_THREAD_CPUTIME_ID);
            // Lies inside the timed span. With 50 action frames in 300, the median tells of a
            // plain frame, while the p95 can show the dearer ones.
            if (i % 6 == 0) app->game().registry().Call("WindowBench.操作");
            app->Step(1.0f / 60);
            // Step also rasterises, so that share is taken off: 3.0 ms for the step with 2.4 ms of
            // drawing records 0.6 ms.
            frame.push_back(CpuMs(CLOCK_THREAD_CPUTIME_ID) - t0 - app->frontEnd().LastFrameTimes().drawMs);
        }
        const Summary f = Summarise(frame);
        std::printf("frame %s the journal (input, game, journal, UI; not rasterising), CPU: %.3f ms median, %.3f ms p95\n",
                    journal ? "with   " : "without", f.median, f.p95);
    }
    std::error_code ec;
    // With `ec` a file that cannot be read does not throw, so the folder is still removed below.
    std::printf("  journal of those frames: %ju bytes\n",
                static_cast<uintmax_t>(std::filesystem::file_size(folder + "/journal/journal.txt", ec)));
    std::filesystem::remove_all(folder, ec);
}

} // namespace

int main(int argc, char** argv)
{
    // Taken before anything else, so that the start of SDL and the game counts towards the first
    // frame.
    const Clock::time_point start = Clock::now();
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool display = mode == "--display", gl = mode == "--gl";
    // SDL reads the hint when its video part starts, so it has to be set before GameApp::Start.
    if (!display) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    qm::sdl::WindowOptions options;
    options.softwareRenderer = !display && !gl;
    // With vsync, presenting would wait for the display and the wall times would measure that
    // wait.
    options.vsync = false;
    options.scaleForDpi = false;
    std::string error;
    auto app = qm::sdl::GameApp::Start(options, &error, nullptr);
    if (!app) {
        std::fprintf(stderr, "cannot start: %s\n", error.c_str());
        return 1;
    }
    app->Step();
    const double firstFrame = Ms(Clock::now() - start);
    // Read right after the first step; unlike the figure above it includes loading the program and
    // whatever ran before main().
    const double firstFrameFromExec = SinceProcessStartMs();

    StartGame(app->game());
    OpenListOf200(app->game());
    for (int i = 0; i < 60; ++i) app->Step();
    // Runs 600 frames, the game and the drawing timed apart, which is why it calls Frame and
    // DrawFrame itself instead of Step. Each frame advances the game by a fixed 1/60 s however
    // long it takes, so a run covers ten seconds of game input time on a fast or slow machine.
    auto measure = [&](const char* what) {
        std::vector<double> game, build, draw, wall, process, drawnWall, drawnProcess;
        for (int i = 0; i < 600; ++i) {
            const Clock::time_point t0 = Clock::now();
            app->game().Frame(1.0f / 60);
            game.push_back(Ms(Clock::now() - t0));
            const double cpu0 = CpuMs(CLOCK_PROCESS_CPUTIME_ID);
            const Clock::time_point t1 = Clock::now();
            app->frontEnd().DrawFrame();
            wall.push_back(Ms(Clock::now() - t1));
            process.push_back(CpuMs(CLOCK_PROCESS_CPUTIME_ID) - cpu0);
            // Frames that presented nothing are cheap and would pull the figures down, so those
            // that did are also kept apart.
            if (app->frontEnd().Presented()) {
                drawnWall.push_back(wall.back());
                drawnProcess.push_back(process.back());
            }
            build.push_back(app->frontEnd().LastFrameTimes().buildMs);
            draw.push_back(app->frontEnd().LastFrameTimes().drawMs);
        }
        const Summary g = Summarise(game), b = Summarise(build), d = Summarise(draw);
        const Summary w = Summarise(wall), p = Summarise(process);
        // Read after the loop: date, rows and size describe the last measured frame and show that
        // the intended list was on screen.
        const auto& date = qm::TimeData::Instance->当前日期();
        std::printf("[%d/%d/%d %d:00, %d rows drawn, %d x %d] ", date.年, date.月, date.日, date.时,
                    app->frontEnd().Renderer().Drawn().rowsDrawn,
                    static_cast<int>(ImGui::GetIO().DisplaySize.x), static_cast<int>(ImGui::GetIO().DisplaySize.y));
        // The totals add the two medians and the two p95 values; they are not percentiles of each
        // frame's own sum.
        std::printf("%s, CPU: game %.3f ms + UI %.3f ms = %.3f ms median, %.3f ms p95\n", what, g.median, b.median,
                    g.median + b.median, g.p95 + b.p95);
        std::printf("  rasterising and presenting (%s renderer): %.3f ms median, this thread's CPU\n",
                    display ? "display" : gl ? "accelerated on the offscreen driver" : "SDL software", d.median);
        std::printf("  drawing a frame: %.3f ms median, %.3f ms p95 wall; %.3f ms median, %.3f ms p95 CPU of every thread\n",
                    w.median, w.p95, p.median, p.p95);
        // Summarise cannot take an empty list, and a still screen may present nothing in the whole
        // run.
        if (!drawnWall.empty()) {
            const Summary dw = Summarise(drawnWall), dp = Summarise(drawnProcess);
            std::printf("  %zu of 600 frames showed something new and were drawn: %.3f ms median, %.3f ms p95 wall; "
                        "%.3f ms median CPU of every thread\n",
                        drawnWall.size(), dw.median, dw.p95, dp.median);
        }
    };
    std::printf("first frame drawn: %.1f ms after main(), %.0f ms after exec (target < 300 ms)\n", firstFrame,
                firstFrameFromExec);
    measure("frame with a 200-row list open at 540 x 960 (target < 2 ms)");

    SDL_SetWindowSize(app->frontEnd().Window(), 1920, 1080);
    // Otherwise the 200-row list would stay shown and its cost would enter the second measurement.
    app->game().registry().Find<qm::ui::Panel>("WindowBench.列表界面")->Hide();
    OpenLongestPlotList(app->game());
    for (int i = 0; i < 60; ++i) app->Step();
    measure("frame at 1920 x 1080 with a city's 1200 plots listed, clock running (targets: UI < 1 ms, whole < 10 ms)");
    // Read while the app and the long list are still alive; after the reset the current figure
    // would no longer describe the running game.
    std::printf("resident memory: %ld MB now, %ld MB peak (target < 150 MB)\n", StatusKb("VmRSS:") / 1024,
                StatusKb("VmHWM:") / 1024);
    // Ends this app first, so that the ones started for the journal figures never run beside it.
    app.reset();
    PrintJournalCost(options, display);
    return 0;
}
