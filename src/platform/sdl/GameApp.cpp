#include "platform/sdl/GameApp.h"

#include "BuildConfig.h"
#include "clock/GameUIManager.h"
#include "clock/TimeManager.h"
#include "core/ActionLog.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace qm::sdl {

namespace {
constexpr double kFrameSeconds = 1.0 / 60;    // the frame cap when the renderer does not wait for vsync
constexpr double kActiveSeconds = 0.5;        // full rate this long after the last input
constexpr double kTickingSeconds = 0.1;       // with the game clock running and nothing else moving
constexpr double kIdleSeconds = 0.5;          // with nothing changing at all
constexpr double kGameStepsPerSecond = 240;   // game time advances in 1/240 s steps
constexpr double kLongestFrame = 60;          // after a suspend: the clock moves an hour a frame anyway

// Test only: QUILLMONT_TEST_FAULT=Manager.handler makes that handler throw, so that the tests
// can see the crash report of a fault in a handler.
void ArmTestFault(Registry& registry)
{
    const char* name = std::getenv("QUILLMONT_TEST_FAULT");
    const Registry::Handler* handler = name ? registry.FindHandler(name) : nullptr;
    if (!handler) return;
    const std::string fault = std::string("test fault in ") + name;
    if (handler->takesArg)
        registry.AddHandlerWithArg(name, [fault](int) { throw std::runtime_error(fault); });
    else
        registry.AddHandler(name, [fault] { throw std::runtime_error(fault); });
}
} // namespace

std::string GameApp::DataDirectory()
{
    char* path = SDL_GetPrefPath("Quillmont", "Quillmont");
    if (!path) return ".";
    std::string dir = path;
    SDL_free(path);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::unique_ptr<GameApp> GameApp::Start(WindowOptions options, std::string* error, bool* noDisplay, AppOptions app)
{
    if (app.dataDirectory.empty()) app.dataDirectory = DataDirectory();
    if (options.settingsFile.empty()) options.settingsFile = app.dataDirectory + "/window.cfg";
    if (options.placementsFile.empty()) options.placementsFile = app.dataDirectory + "/cards.cfg";
    std::unique_ptr<FrontEnd> front = FrontEnd::Open(options, error, noDisplay);
    if (!front) return nullptr;
    return std::unique_ptr<GameApp>(new GameApp(std::move(front), app.dataDirectory, app));
}

GameApp::GameApp(std::unique_ptr<FrontEnd> front, const std::string& dataDirectory, const AppOptions& options)
    : crash_(std::make_unique<CrashReport>(dataDirectory)), front_(std::move(front)), files_(dataDirectory),
      ads_(StandInAds::BuildSettings()), login_(&files_), loadSlot_(options.loadSlot)
{
    PlatformServices services;
    services.audio = &audio_;
    services.files = &files_;
    services.app = &app_;
    services.ads = &ads_;
    services.login = &login_;
    services.loginRequired = build::kLoginRequired;
    const auto seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    game_ = std::make_unique<Game>(services, seed);
    front_->Attach(*game_, &ads_);
    ArmTestFault(game_->registry());
    if (options.journal) journal_ = std::make_unique<Journal>(dataDirectory + "/journal", *game_, seed);
    crash_->Attach(game_.get(), journal_.get(), front_->SdlRenderer());
    const std::string previous = crash_->TakePreviousCrash();
    if (!previous.empty()) {
        SDL_Log("the last session crashed; its report: %s", previous.c_str());
        const std::string text = "上次运行意外结束。错误报告保存在：\n" + previous;
        if (PlayerSeesWindow()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, build::kProductName, text.c_str(), front_->Window());
    }
    lastCounter_ = SDL_GetPerformanceCounter();
}

double GameApp::FrameInterval(bool input)
{
    // Full rate while the player acts or something moves; a few frames a second while only
    // the clock in the header changes; fewer still while nothing changes.
    const uint64_t now = SDL_GetPerformanceCounter();
    if (input) lastInput_ = now;
    const double sinceInput = (now - lastInput_) / static_cast<double>(SDL_GetPerformanceFrequency());
    if (sinceInput < kActiveSeconds || front_->Busy()) return kFrameSeconds;
    const bool clockRunning = GameUIManager::Instance->游戏主界面->Shown() && !TimeManager::Instance->是否暂停状态 &&
                              !TimeManager::Instance->是否冻结();
    return clockRunning ? kTickingSeconds : kIdleSeconds;
}

float GameApp::GameSeconds(double real)
{
    const double total = carried_ + std::min(real, kLongestFrame);
    const double steps = std::floor(total * kGameStepsPerSecond);
    carried_ = total - steps / kGameStepsPerSecond;
    return static_cast<float>(steps / kGameStepsPerSecond);
}

bool GameApp::Step(std::optional<float> seconds)
{
    if (!crashFolder_.empty()) return false;
    try {
        return Frame(seconds);
    } catch (const std::exception& e) {
        crashFolder_ = crash_->Report(e.what());
    } catch (...) {
        crashFolder_ = crash_->Report("an exception of unknown type");
    }
    if (crashFolder_.empty()) crashFolder_ = "(none)";
    return false;
}

bool GameApp::Frame(std::optional<float> fixedSeconds)
{
    const uint64_t now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const float seconds = fixedSeconds ? *fixedSeconds : GameSeconds((now - lastCounter_) / frequency);
    lastCounter_ = now;
    if (loadSlot_ > 0) {
        // Started with a slot to load: the player's first action.
        game_->registry().Call("CunDangManager.读取存档", std::exchange(loadSlot_, 0));
    }

    // Every event waiting, also those queued behind the marker SDL_WaitEventTimeout leaves
    // (SDL_PollEvent stops at it, holding them back a frame).
    SDL_Event e;
    bool input = false;
    SDL_PumpEvents();
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        front_->HandleEvent(e);
        input = true;
    }
    if (journal_) journal_->Frame(seconds);
    {
        ActionLog::Quiet own;   // what the game and the advertisements do by themselves
        ads_.Tick(seconds);
        game_->Frame(seconds);
    }
    const bool minimised = front_->Minimised();
    if (!minimised) front_->DrawFrame();

    // Sleep until the next frame is due or an event arrives.
    const double interval = minimised ? kIdleSeconds : FrameInterval(input);
    const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
    const bool paced = !front_->Vsync() || !front_->Presented() || minimised || interval > kFrameSeconds;
    if (paced && spent < interval) SDL_WaitEventTimeout(nullptr, static_cast<int>((interval - spent) * 1000));
    return !app_.QuitRequested() && !front_->CloseRequested();
}

void GameApp::Run()
{
    while (Step()) {
    }
}

} // namespace qm::sdl
