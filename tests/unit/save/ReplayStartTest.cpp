// A journal replays from its start save only when that save loads; a damaged or missing one,
// or a journal that does not begin with its load, is an error, never an empty game's dump.
#include "platform/headless/Replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm::test {
namespace {

namespace fs = std::filesystem;

struct Case {
    const char* name;
    const char* journal;      // nullptr: no journal.txt
    const char* startSave;    // "fixture", "empty", "junk" or nullptr (none)
    const char* error;        // the start of the error, or nullptr for a replay
};

const Case kCases[] = {
    {"sound", "# game-seed 7\nload 1\nclock 0 0 0\nframe 0.5 4\n", "fixture", nullptr},
    {"damaged", "# game-seed 7\nload 1\nframe 0.5\n", "junk", "the start save does not load: "},
    {"empty", "# game-seed 7\nload 1\nframe 0.5\n", "empty", "the start save does not load: "},
    {"missing save", "# game-seed 7\nload 1\n", nullptr, "the journal's start save is missing"},
    {"no load", "# game-seed 7\nframe 0.5\n", "fixture", "the journal does not start by loading its start save"},
    {"no journal", nullptr, nullptr, "cannot read "},
};

TEST(ReplayStartTest, TheStartSaveMustLoad)
{
    for (const Case& c : kCases) {
        const fs::path dir = fs::temp_directory_path() / ("qm-replay-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (c.journal) std::ofstream(dir / "journal.txt") << c.journal;
        const std::string kind = c.startSave ? c.startSave : "";
        if (kind == "fixture") fs::copy_file(fs::path(QM_TEST_FIXTURES) / "saves/early_game_v1.save", dir / "start.save");
        if (kind == "empty") std::ofstream(dir / "start.save").close();
        if (kind == "junk") std::ofstream(dir / "start.save") << "no save at all";

        std::ostringstream out;
        const auto error = headless::ReplayJournal(dir.string(), out);
        if (c.error) {
            ASSERT_TRUE(error.has_value()) << c.name;
            EXPECT_EQ(error->rfind(c.error, 0), 0u) << c.name << ": " << *error;
            EXPECT_EQ(out.str(), "") << c.name;
        } else {
            EXPECT_EQ(error, std::nullopt) << c.name << ": " << error.value_or("");
            EXPECT_NE(out.str().find("旧档公司集团"), std::string::npos) << c.name;
        }
        fs::remove_all(dir);
    }
}

} // namespace
} // namespace qm::test
