/*
 * Replays a recorded journal in a temporary data folder and prints the resulting state. The
 * journal is read twice: ReadStart first scans its head for the seed and start slot, which are
 * needed to build the driver and place the start save, then the driver runs the whole text as a
 * script. The save is checked and copied into its slot before the script runs, because the
 * script's first command loads it. Failures come back as a reason text, and success as an empty
 * optional.
 */
#include "platform/headless/Replay.h"

#include "platform/headless/Driver.h"
#include "save/CunDangManager.h"
#include "save/SaveCheck.h"
#include "save/SaveMembers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm::headless {

namespace {

namespace fs = std::filesystem;

struct Start {
    uint64_t gameSeed = 0;
    int loadSlot = 0;   // the first command loads this slot (the start save)
};

// The journal's header comments and its first command.
Start ReadStart(const std::string& journal)
{
    Start start;
    std::istringstream in(journal);
    std::string line;
    while (std::getline(in, line)) {
        // The prefix is 12 characters long, so "# game-seed 42" leaves "42" for ParseSeed. A seed
        // that does not parse leaves the previous value, 0 by default.
        if (line.rfind("# game-seed ", 0) == 0) {
            if (auto seed = ParseSeed(line.substr(12))) start.gameSeed = *seed;
            continue;
        }
        if (line.empty() || line[0] == '#') continue;
        // "load 3" gives slot 3. Text that is not a number gives 0, which counts as no start save.
        // Only the first command is looked at.
        if (line.rfind("load ", 0) == 0) start.loadSlot = std::atoi(line.c_str() + 5);
        break;
    }
    return start;
}

// A folder of its own under the temporary folder, removed at the end.
struct ScratchFolder {
    fs::path path;
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "quillmont-replay-XXXXXX").string();
        // mkdtemp replaces the X characters in place and creates the folder; on failure `path`
        // stays empty, which the caller checks.
        if (mkdtemp(pattern.data())) path = pattern;
    }
    ~ScratchFolder()
    {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

// Why the start save cannot be played, as the load check says; nothing when it can.
std::optional<std::string> StartSaveFault(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), {});
    // A file that could not be opened is neither good nor at its end.
    if (!file.good() && !file.eof()) return "cannot read " + path.string();
    if (bytes.size() > CunDangManager::kMaxSaveBytes) return "the start save is larger than any save";
    SaveRecordView record = 绑定存档成员().NewEmpty();
    return 读取存档记录(bytes, record);
}

} // namespace

std::optional<std::string> ReplayJournal(const std::string& folder, std::ostream& out)
{
    const fs::path dir = folder;
    std::ifstream file(dir / "journal.txt", std::ios::binary);
    if (!file) return "cannot read " + (dir / "journal.txt").string();
    const std::string journal((std::istreambuf_iterator<char>(file)), {});
    const Start start = ReadStart(journal);
    const bool fromSave = fs::exists(dir / "start.save");
    // Both must agree: a start save needs a first command that loads a slot above 0, and such a
    // command needs the save.
    if (fromSave != (start.loadSlot > 0))
        return fromSave ? "the journal does not start by loading its start save" : "the journal's start save is missing";

    // Declared before the driver, so it is destroyed after it and the folder is removed only once
    // the driver is gone.
    ScratchFolder data;
    if (data.path.empty()) return "cannot create a temporary data folder";
    Driver driver(data.path.string(), start.gameSeed);
    if (fromSave) {
        if (auto fault = StartSaveFault(dir / "start.save")) return "the start save does not load: " + *fault;
        std::error_code ec;
        const fs::path slot = CunDangManager::Instance->存档路径(start.loadSlot);
        if (slot.empty()) return "the journal loads slot " + std::to_string(start.loadSlot) + ", which is no slot";
        fs::create_directories(slot.parent_path(), ec);
        if (!fs::copy_file(dir / "start.save", slot, ec)) return "cannot copy the start save: " + ec.message();
    }
    std::istringstream in(journal);
    std::ostringstream ignored;   // the journal holds actions only: what they print is not the result
    try {
        driver.RunScript(in, folder, ignored);
        // Reached only when the whole script ran; an exception from any command skips the dump and
        // becomes the returned reason.
        driver.Execute("dump", out);
    } catch (const std::exception& e) {
        return e.what();
    }
    return std::nullopt;
}

} // namespace qm::headless
