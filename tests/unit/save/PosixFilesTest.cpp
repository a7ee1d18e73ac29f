/*
 * Runs PosixFiles against a real folder and checks that a write swaps in the whole new file or
 * leaves the old one alone. SetUp makes a fresh folder for each test and TearDown deletes it, so
 * the tests share nothing on disk. Entries lists what remains at the top of that folder, which
 * exposes a stray temporary. The last test forks writers, kills them at varying moments and
 * decodes what the slot then holds.
 */
#include "platform/local/PosixFiles.h"
#include "save/SaveCodec.h"
#include "SaveTestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <filesystem>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace qm;
namespace fs = std::filesystem;

class PosixFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so it needs a writable buffer, and root_ can
        // take the name only after the call.
        std::string pattern = (fs::temp_directory_path() / "qm-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { fs::remove_all(root_); }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(root_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string root_;
};

TEST_F(PosixFilesTest, WriteReplacesWholeFileAndLeavesNoTemporary)
{
    PosixFiles files(root_);
    ASSERT_TRUE(files.WriteFileAtomic("slot.sav", std::vector<uint8_t>(1000, 1)));
    // Three bytes over a thousand: an overwrite in place without truncation would leave 997 old
    // bytes behind them.
    ASSERT_TRUE(files.WriteFileAtomic("slot.sav", {7, 8, 9}));
    EXPECT_EQ(files.ReadFile("slot.sav", 3), (std::vector<uint8_t>{7, 8, 9}));
    EXPECT_EQ(files.ReadFile(root_ + "/slot.sav", 100), (std::vector<uint8_t>{7, 8, 9}));
    // The limit is inclusive: three bytes fit a limit of 3, while a limit of 2 yields nothing
    // rather than a cut file.
    EXPECT_EQ(files.ReadFile("slot.sav", 2), std::nullopt);
    EXPECT_EQ(files.ReadFile("none.sav", 100), std::nullopt);
    EXPECT_EQ(Entries(), std::vector<std::string>{"slot.sav"});
}

TEST_F(PosixFilesTest, FailedWriteKeepsOldFileAndRemovesTemporary)
{
    PosixFiles files(root_);
    ASSERT_TRUE(files.CreateDirectory("saves/deep"));
    ASSERT_TRUE(files.WriteFileAtomic("saves/deep/slot.sav", {1}));
    EXPECT_FALSE(files.WriteFileAtomic("saves", {2}));             // a folder is in the way
    EXPECT_FALSE(files.WriteFileAtomic("missing/slot.sav", {2}));  // no such folder
    EXPECT_TRUE(files.DirectoryExists("saves"));
    EXPECT_EQ(files.ReadFile("saves/deep/slot.sav", 10), std::vector<uint8_t>{1});
    EXPECT_EQ(Entries(), std::vector<std::string>{"saves"});
    EXPECT_TRUE(files.Delete("saves/deep/slot.sav"));
    EXPECT_FALSE(files.Exists("saves/deep/slot.sav"));
}

// A save being written when the process dies leaves the slot as the last complete save,
// and the next save clears away what the dead writer left.
TEST_F(PosixFilesTest, KilledWriterLeavesACompleteSave)
{
    RecordSchema schema{"记录", {{"序号", FieldType::Int32}, {"名称", FieldType::String}}};
    std::vector<std::vector<uint8_t>> saves;
    for (int generation = 0; generation < 3; ++generation) {
        std::vector<test::DynamicList::Row> rows;
        // The saves hold 20000, 21000 and 22000 rows with the generation in each row, so a mix of
        // two saves equals none of them.
        for (int i = 0; i < 20000 + generation * 1000; ++i)
            rows.push_back({int32_t{generation}, "名称" + std::to_string(i % 5000)});
        saves.push_back(EncodeSaveRecord(test::MakeView({{"数据", schema, rows}}, generation)));
    }
    PosixFiles files(root_);
    ASSERT_TRUE(files.WriteFileAtomic("slot.sav", saves[0]));

    std::mt19937 rng(7);
    for (int kill = 0; kill < 50; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must never leave this loop: returning would run TearDown there and delete
            // the folder the parent still uses.
            for (size_t i = 1;; ++i) files.WriteFileAtomic("slot.sav", saves[i % saves.size()]);
        }
        ::usleep(rng() % 20000);
        ::kill(child, SIGKILL);
        // Reaping the child first means no writer can replace the file while it is read below.
        int status = 0;
        ::waitpid(child, &status, 0);

        auto bytes = files.ReadFile("slot.sav", 64 << 20);
        ASSERT_TRUE(bytes) << "after kill " << kill;
        EXPECT_NE(std::find(saves.begin(), saves.end(), *bytes), saves.end()) << "after kill " << kill;
        SaveRecordView view = test::MakeView({{"数据", schema, {}}});
        EXPECT_TRUE(DecodeSaveRecord(bytes->data(), bytes->size(), view).ok);
    }
    // The last killed child may have left a temporary, so one write has to complete before the
    // folder is checked.
    ASSERT_TRUE(files.WriteFileAtomic("slot.sav", saves[0]));
    EXPECT_EQ(Entries(), std::vector<std::string>{"slot.sav"});   // the dead writers' temporaries are gone
}

} // namespace
