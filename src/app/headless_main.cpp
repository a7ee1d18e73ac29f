// quillmont-headless [--data-dir DIR] [--seed N] [--echo] [--login] [SCRIPT] | --replay FOLDER
#include "app/CommandLine.h"
#include "platform/headless/Driver.h"
#include "platform/headless/Replay.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: quillmont-headless [--data-dir DIR] [--seed N] [--echo] [--login] [SCRIPT]\n"
    "       quillmont-headless --replay FOLDER\n"
    "Runs the Quillmont game without a window, one command per line from SCRIPT or standard input\n"
    "(the commands are listed in quillmont-headless(6)).\n"
    "  --data-dir DIR    the data folder with the save slots (default: a fresh temporary folder)\n"
    "  --seed N          seed of the random source (an unsigned 64-bit number)\n"
    "  --echo            print each command as '> command' before its output\n"
    "  --login           turn the build's login switch on\n"
    "  --replay FOLDER   play the window's journal in FOLDER from its start save, print the dump\n";

std::string FreshDataDirectory()
{
    // mkdtemp fills in the X's in place and creates the folder; if it cannot, the current
    // directory serves instead.
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmont-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return ".";
    return pattern;
}

} // namespace

// A window journal from its start save; the dump at its end.
int Replay(const std::string& folder)
{
    if (auto error = qm::headless::ReplayJournal(folder, std::cout)) {
        // Pushes out what the replay has printed so far, so that the error follows it when both
        // streams go to one place.
        std::cout.flush();
        std::cerr << "error: " << *error << "\n";
        return 2;
    }
    return 0;
}

int main(int argc, char** argv)
{
    // Replay stands alone: with anything more or less on the line, --replay reaches the loop and
    // is refused there as an unknown option.
    if (argc == 3 && std::string(argv[1]) == "--replay") return Replay(argv[2]);
    std::string dataDir, script;
    bool echo = false, login = false;
    // Without --seed the clock supplies the seed, so runs differ; a given seed replaces it.
    uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--data-dir" && i + 1 < argc) {
            dataDir = argv[++i];
        } else if (a == "--seed" && i + 1 < argc) {
            auto parsed = qm::headless::ParseSeed(argv[++i]);
            if (!parsed) return qm::app::UsageError(kUsage, std::string("--seed takes an unsigned 64-bit number, got: ") + argv[i]);
            seed = *parsed;
        } else if (a == "--echo") {
            echo = true;
        } else if (a == "--login") {
            login = true;
        } else if (auto status = qm::app::StandardOption(a, kUsage)) {
            // Tested after the known options, so what still starts with '-' is a mistake and not
            // taken for a script name.
            return *status;
        } else if (!a.empty() && a[0] == '-') {
            return qm::app::UsageError(kUsage, "unknown option or missing value: " + a);
        } else if (script.empty()) {
            script = a;
        } else {
            return qm::app::UsageError(kUsage, "more than one script given");
        }
    }
    // Done only after parsing, so that --help or a usage error leaves no temporary folder behind.
    if (dataDir.empty()) dataDir = FreshDataDirectory();

    // Declared out here because `in` below may refer to it until the script has run.
    std::ifstream file;
    if (!script.empty()) {
        file.open(script);
        if (!file) {
            std::cerr << "error: cannot open " << script << "\n";
            return 2;
        }
    }
    std::istream& in = script.empty() ? std::cin : file;

    qm::headless::Driver driver(dataDir, seed, login);
    driver.echoCommands = echo;
    // The script's own folder: "runs/a.txt" gives "runs". A bare "a.txt" gives an empty path,
    // which the call below replaces with ".", the same as for standard input.
    const std::string folder = script.empty() ? "." : std::filesystem::path(script).parent_path().string();
    try {
        driver.RunScript(in, folder.empty() ? "." : folder, std::cout);
    } catch (const std::exception& e) {
        // A malformed line, or a game fault a command ran into: the run cannot go on.
        std::cout.flush();
        std::cerr << "error: " << e.what() << "\n";
        return 2;
    }
    return 0;
}
