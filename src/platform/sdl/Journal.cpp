/*
 * Records a session as lines of replay commands. Frames only lengthen a run in memory; an action,
 * or an answer outside one, first writes that run out, so the lines keep the order in which things
 * happened. A load or a new game switches to a fresh file and moves the older ones along. Each
 * fresh journal reseeds the game and notes the seed, so that a replay can draw the same numbers.
 */
#include "platform/sdl/Journal.h"

#include "BuildConfig.h"
#include "clock/TimeManager.h"
#include "game/Game.h"
#include "save/CunDangManager.h"
#include "save/SaveCodec.h"
#include "save/SaveMembers.h"

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <utility>

namespace qm::sdl {

namespace {

// The journals before: journal.1.txt the newest (start.1.save beside it when it has one).
void KeepPrevious(const std::filesystem::path& folder)
{
    std::error_code ec;
    auto name = [](const char* stem, int n, const char* extension) {
        return n == 0 ? std::string(stem) + extension : std::string(stem) + "." + std::to_string(n) + extension;
    };
    // From the oldest down, so that each name is free before the next file takes it: 1 moves to 2,
    // then the current one to 1. The removal matters when the source is missing: a journal without
    // a start save must not end up beside an older journal's.
    for (int n = Journal::kKeptBefore; n >= 1; --n)
        for (auto [stem, extension] : {std::pair{"journal", ".txt"}, std::pair{"start", ".save"}}) {
            std::filesystem::remove(folder / name(stem, n, extension), ec);
            std::filesystem::rename(folder / name(stem, n - 1, extension), folder / name(stem, n, extension), ec);
        }
}

std::string Exact(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);   // reads back as the same float
    return text;
}

} // namespace

Journal::Journal(std::string folder, Game& game, uint64_t gameSeed)
    : folder_(std::move(folder)), journalPath_(folder_ + "/" + kFileName), startSavePath_(folder_ + "/" + kStartSaveName),
      game_(game), gameSeed_(gameSeed)
{
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    Begin();
    WriteSeed();
    // Last, once the file is open and the seed written, since actions can arrive from here on.
    ActionLog::SetSink(this);
}

Journal::~Journal()
{
    // Another sink may have taken over since; that one stays.
    if (ActionLog::CurrentSink() == this) ActionLog::SetSink(nullptr);
    WriteRun();
    if (fd_ >= 0) ::close(fd_);
}

void Journal::Begin()
{
    if (fd_ >= 0) ::close(fd_);
    KeepPrevious(folder_);
    fd_ = ::open(journalPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bytes_ = 0;
    full_ = false;
    // A run still pending is dropped here, which is why NewGame writes it to the old journal
    // first.
    runCount_ = 0;
    answers_.clear();
    Write(std::string("# ") + build::kProductName + " " + build::kVersion +
          " journal: quillmont-headless --replay FOLDER plays it\n# game-seed " + std::to_string(gameSeed_) + "\n");
}

void Journal::WriteSeed()
{
    const auto seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^ gameSeed_;
    game_.random().Seed(seed);
    Write("seed " + std::to_string(seed) + "\n");
}

// The loaded game is the start save; the clock between two hours is not in it.
void Journal::StartFromLoad(int slot)
{
    // Begin comes first: it moves the old start.save away before the new one is written under that
    // name.
    Begin();
    const std::vector<uint8_t> bytes = EncodeSaveRecord(绑定存档成员());
    std::ofstream(startSavePath_, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Write("load " + std::to_string(slot) + "\n");
    WriteSeed();
    WriteClock();
}

void Journal::WriteClock()
{
    const TimeManager& clock = *TimeManager::Instance;
    Write("clock " + Exact(clock.计时器) + (clock.是否两倍速状态 ? " 1" : " 0") + (clock.是否暂停状态 ? " 1\n" : " 0\n"));
}

// A new game resets every record: it starts from any game, with the question that founds it.
void Journal::NewGame(const std::string& companyName, int fund)
{
    WriteRun();
    Begin();
    Write("set GameUIManager.角色创建_企业名称输入框 " + companyName + "\nset GameUIManager.角色创建_企业资金选择框 " +
          std::to_string(fund) + "\ncall GameUIManager.角色创建_完成\n");
    // Seed and clock stand before the confirm, so that a replay has both in place when it answers
    // the question.
    WriteSeed();
    WriteClock();
    Write("confirm\n");
}

void Journal::Write(const std::string& text)
{
    if (fd_ < 0 || full_) return;
    if (bytes_ + text.size() > kMaxBytes) {
        full_ = true;
        const char note[] = "# the journal is full: nothing after this point is recorded\n";
        (void)!::write(fd_, note, sizeof note - 1);
        return;
    }
    // write may take only part of the text, so the rest is offered again.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
    bytes_ += text.size();
}

void Journal::WriteRun()
{
    // Goes round Write and its strings because FlushForCrash comes through here. Three frames of
    // 4/240 s give "frame 0.0166666675 3"; a single frame has no count.
    if (runCount_ == 0 || fd_ < 0 || full_) return;
    char line[64];
    const int n = runCount_ == 1 ? std::snprintf(line, sizeof line, "frame %.9g\n", runSeconds_)
                                 : std::snprintf(line, sizeof line, "frame %.9g %d\n", runSeconds_, runCount_);
    // Cleared before the write, so that a second call cannot repeat the run.
    runCount_ = 0;
    if (n > 0 && static_cast<size_t>(n) < sizeof line && ::write(fd_, line, n) == n) bytes_ += static_cast<size_t>(n);
}

void Journal::FlushForCrash() { WriteRun(); }

void Journal::Frame(float seconds)
{
    // Exact comparison works because GameApp hands out whole steps of 1/240 s. The cap keeps the
    // count within an int.
    if (runCount_ > 0 && seconds == runSeconds_ && runCount_ < 1000000000) {
        ++runCount_;
        return;
    }
    WriteRun();
    runSeconds_ = seconds;
    runCount_ = 1;
}

void Journal::Action(const std::string& line)
{
    WriteRun();
    // A line break would end the command early: such an edit cannot be replayed.
    if (line.find_first_of("\r\n") != std::string::npos) return Write("# an edit with a line break is left out\n");
    Write(line + "\n");
}

void Journal::Answer(const std::string& line)
{
    // Held back until ActionDone, so that answers given during an action stay together and follow
    // it.
    if (ActionLog::InAction()) return answers_.push_back(line);
    WriteRun();
    Write(line + "\n");
}

void Journal::ActionDone()
{
    // These answers belong to the journal the action ran in: they go out before a load switches
    // files, as Begin would clear them.
    for (const std::string& line : answers_) Write(line + "\n");
    answers_.clear();
    // GameLoaded only sets this flag; the switch waits for the action to end, and the start save
    // then holds the game as the action left it.
    if (!loaded_) return;
    loaded_ = false;
    StartFromLoad(CunDangManager::Instance->操作档号);
}

} // namespace qm::sdl
