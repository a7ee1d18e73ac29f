#include "platform/sdl/GameApp.h"

#include "BuildConfig.h"

#include <SDL.h>

#include <chrono>

namespace qm::sdl {

namespace {
constexpr double kFrameSeconds = 1.0 / 60;   // pacing when the renderer does not wait for vsync
}

std::string GameApp::DataDirectory()
{
    char* path = SDL_GetPrefPath("Quillmont", "Quillmont");
    if (!path) return ".";
    std::string dir = path;
    SDL_free(path);
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir;
}

std::unique_ptr<GameApp> GameApp::Start(const WindowOptions& options, std::string* error, bool* noDisplay)
{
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

bool GameApp::Step()
{
    const uint64_t now = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const float seconds = static_cast<float>((now - lastCounter_) / frequency);
    lastCounter_ = now;

    SDL_Event e;
    while (SDL_PollEvent(&e)) front_->HandleEvent(e);
    ads_.Tick(seconds);
    game_->Frame(seconds);
    if (!front_->Minimised()) front_->DrawFrame();

    const double spent = (SDL_GetPerformanceCounter() - now) / frequency;
    if ((!front_->Vsync() || front_->Minimised()) && spent < kFrameSeconds)
        SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
    return !app_.QuitRequested() && !front_->CloseRequested();
}

void GameApp::Run()
{
    while (Step()) {
    }
}

} // namespace qm::sdl
