#include "platform/sdl/GameApp.h"

#include "BuildConfig.h"
#include "clock/GameUIManager.h"
#include "clock/TimeManager.h"

#include <SDL.h>

#include <chrono>

namespace qm::sdl {

namespace {
constexpr double kFrameSeconds = 1.0 / 60;    // the frame cap when the renderer does not wait for vsync
constexpr double kActiveSeconds = 0.5;        // full rate this long after the last input
constexpr double kTickingSeconds = 0.1;       // with the game clock running and nothing else moving
constexpr double kIdleSeconds = 0.5;          // with nothing changing at all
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

std::unique_ptr<GameApp> GameApp::Start(WindowOptions options, std::string* error, bool* noDisplay)
{
    if (options.settingsFile.empty()) options.settingsFile = DataDirectory() + "/window.cfg";
    std::unique_ptr<FrontEnd> front = FrontEnd::Open(options, error, noDisplay);
    if (!front) return nullptr;
    return std::unique_ptr<GameApp>(new GameApp(std::move(front), DataDirectory()));
}

GameApp::GameApp(std::unique_ptr<FrontEnd> front, const std::string& dataDirectory)
    : front_(std::move(front)), files_(dataDirectory), ads_(StandInAds::BuildSettings()), login_(&files_)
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

bool GameApp::Step()
{
    const uint64_t now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const float seconds = static_cast<float>((now - lastCounter_) / frequency);
    lastCounter_ = now;

    SDL_Event e;
    bool input = false;
    while (SDL_PollEvent(&e)) {
        front_->HandleEvent(e);
        input = true;
    }
    ads_.Tick(seconds);
    game_->Frame(seconds);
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
