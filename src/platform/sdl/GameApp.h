#pragma once
// The game in its window: the platform services of the window build, the game itself, and
// the main loop on SDL frame timing.
#include "game/Game.h"
#include "platform/local/PosixFiles.h"
#include "platform/sdl/CrashReport.h"
#include "platform/sdl/FrontEnd.h"
#include "platform/sdl/Journal.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlServices.h"
#include "platform/sdl/StandInAds.h"

#include <memory>
#include <optional>
#include <string>

namespace qm::sdl {

struct AppOptions {
    int loadSlot = 0;            // a slot to load at the start (0: the start screen)
    bool journal = true;         // record the journal (journal/ in the data folder)
    std::string dataDirectory;   // empty: the user's data folder
};

class GameApp {
public:
    // Null with the reason in `error` (and `noDisplay` set when there is no display).
    static std::unique_ptr<GameApp> Start(WindowOptions options, std::string* error, bool* noDisplay,
                                          AppOptions app = {});

    // One frame: input, the game's frame with the real seconds since the previous one (or
    // `seconds`), drawing. False once the game has ended; a fault escaping the frame ends it
    // with a crash report.
    bool Step(std::optional<float> seconds = std::nullopt);
    void Run();
    // The report folder when the game ended with a fault.
    const std::string& CrashFolder() const { return crashFolder_; }

    Game& game() { return *game_; }
    FrontEnd& frontEnd() { return *front_; }
    StandInAds& ads() { return ads_; }

private:
    GameApp(std::unique_ptr<FrontEnd> front, const std::string& dataDirectory, const AppOptions& options);
    static std::string DataDirectory();
    double FrameInterval(bool input);   // seconds until the next frame
    bool Frame(std::optional<float> seconds);
    // Real seconds as game seconds in whole steps, the rest carried to the next frame: equal
    // frames make the journal's runs.
    float GameSeconds(double real);

    // Declared in the order of construction; the game goes first on destruction.
    std::unique_ptr<CrashReport> crash_;
    std::unique_ptr<FrontEnd> front_;
    SdlAudio audio_;
    PosixFiles files_;
    SdlAppInfo app_;
    StandInAds ads_;
    StandInLogin login_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Journal> journal_;
    int loadSlot_ = 0;
    std::string crashFolder_;
    double carried_ = 0;
    uint64_t lastCounter_ = 0;
    uint64_t lastInput_ = 0;
};

} // namespace qm::sdl
