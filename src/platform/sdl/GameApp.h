#pragma once
// The game in its window: the platform services of the window build, the game itself, and
// the main loop on SDL frame timing.
#include "game/Game.h"
#include "platform/local/PosixFiles.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlServices.h"
#include "platform/sdl/StandInAds.h"

#include <memory>
#include <string>

namespace qm::sdl {

class GameApp {
public:
    // Null with the reason in `error` (and `noDisplay` set when there is no display).
    static std::unique_ptr<GameApp> Start(WindowOptions options, std::string* error, bool* noDisplay);

    // One frame: input, the game's frame with the real seconds since the previous one,
    // drawing. False once the game has ended.
    bool Step();
    void Run();

    Game& game() { return *game_; }
    FrontEnd& frontEnd() { return *front_; }
    StandInAds& ads() { return ads_; }

private:
    GameApp(std::unique_ptr<FrontEnd> front, const std::string& dataDirectory);
    static std::string DataDirectory();
    double FrameInterval(bool input);   // seconds until the next frame

    // Declared in the order of construction; the game goes first on destruction.
    std::unique_ptr<FrontEnd> front_;
    SdlAudio audio_;
    PosixFiles files_;
    SdlAppInfo app_;
    StandInAds ads_;
    StandInLogin login_;
    std::unique_ptr<Game> game_;
    uint64_t lastCounter_ = 0;
    uint64_t lastInput_ = 0;
};

} // namespace qm::sdl
