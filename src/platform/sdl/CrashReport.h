#pragma once
// The window never dies silently: an exception at the frame boundary, std::terminate or a
// fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL) writes a report folder
// crash/<date-time>/ in the data folder: crash.log (the fault, a backtrace, the build and
// platform, the open screens, the journal's last lines), crash.save (the running game as a
// slot file; never a slot), the journal with its start save, and a screenshot of the last
// frame. A message box then says where it is. After a signal it is best effort, under a
// watchdog alarm so that it cannot hang.
#include <string>

struct SDL_Renderer;

namespace qm {
class Game;
}

namespace qm::sdl {

class Journal;

// False for SDL's drivers without a screen (the tests' offscreen driver): no message box then.
bool PlayerSeesWindow();

class CrashReport {
public:
    static constexpr int kKept = 5;   // report folders kept, the newest
    static constexpr const char* kLastCrashFile = "last-crash";

    explicit CrashReport(const std::string& dataDirectory);
    ~CrashReport();
    CrashReport(const CrashReport&) = delete;
    CrashReport& operator=(const CrashReport&) = delete;

    // What the report reads from; any may be null.
    void Attach(Game* game, Journal* journal, SDL_Renderer* renderer);
    // Writes the report of `fault` (an exception's text) and tells the player; the folder.
    std::string Report(const std::string& fault);
    // The report folder of the previous session's crash, told once (empty: it did not crash).
    std::string TakePreviousCrash();

private:
    static void OnSignal(int signal);
    static void OnTerminate();
    std::string crashDirectory_;
};

} // namespace qm::sdl
