#pragma once
// The headless command driver: one command per line, results printed one line each.
#include "platform/headless/Recorders.h"
#include "platform/local/StandInLogin.h"

#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace qm {
class Game;
class IFiles;
}

namespace qm::headless {

struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Escapes CR, LF, tab and backslash so that every result is one line.
std::string EscapeLine(const std::string& text);
// A random seed: decimal digits of an unsigned 64-bit number.
std::optional<uint64_t> ParseSeed(const std::string& text);

class Driver {
public:
    // `loginRequired` turns the login switch on (it is on anyway when the build requires it).
    Driver(const std::string& dataDir, uint64_t seed, bool loginRequired = false);
    ~Driver();

    // Runs one line; throws DriverError for an unknown command or name or a bad argument.
    void Execute(const std::string& line, std::ostream& out);
    // Runs every line of a script; `include NAME` runs NAME (relative to the script's folder)
    // in its place. With `echoCommands`, each command is printed as "> command" (">> command" inside
    // an include) before its output.
    void RunScript(std::istream& in, const std::string& folder, std::ostream& out);
    bool echoCommands = false;
    bool QuitRequested() const { return app_.quitRequested; }

    Game& game() { return *game_; }
    RecordingAudio& audio() { return audio_; }
    RecordingAds& ads() { return ads_; }
    RecordingAppInfo& app() { return app_; }
    StandInLogin& login() { return *login_; }

private:
    void Hours(int count, std::ostream& out);
    void Clock(const std::string& state);
    void Set(const std::string& name, const std::string& value);
    void Call(const std::string& name, const std::string& arg);
    void Row(const std::string& name, const std::string& id);
    void Text(const std::string& name, std::ostream& out);
    void Shown(const std::string& name, std::ostream& out);
    void Rows(const std::string& name, std::ostream& out);
    void PrintImage(const std::string& name, std::ostream& out);
    void Layout(std::ostream& out);
    void Bindings(std::ostream& out);
    void Dump(const std::string& members, std::ostream& out);
    void AnswerAd(const std::string& how);
    void AnswerLogin(const std::string& how);
    void AnswerCompliance(const std::string& code);
    void Include(const std::string& name, const std::string& folder, std::ostream& out);
    int includeDepth_ = 0;

    RecordingAudio audio_;
    RecordingAds ads_;
    RecordingAppInfo app_;
    std::unique_ptr<IFiles> files_;
    std::unique_ptr<StandInLogin> login_;
    std::unique_ptr<Game> game_;
};

} // namespace qm::headless
