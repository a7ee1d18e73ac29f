#pragma once
// The window's journal: every player action that reaches the game and every frame with its
// exact seconds, in the headless driver's command language, since the window started, the
// last load or the last new game. A load starts a new journal beside the saved game it starts
// from (start.save); a new game starts one with the founding's commands. The two before are kept
// as journal.1.txt and journal.2.txt. `quillmont-headless --replay FOLDER` plays it.
#include "core/ActionLog.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qm {
class Game;
}

namespace qm::sdl {

class Journal : public ActionLog::Sink {
public:
    static constexpr const char* kFileName = "journal.txt";
    static constexpr const char* kStartSaveName = "start.save";
    // A journal stops growing here (a note says so); a load starts the next one.
    static constexpr size_t kMaxBytes = 16u << 20;
    static constexpr int kKeptBefore = 2;   // journal.1.txt (the newest) and journal.2.txt

    // Records into `folder` (created when missing). `gameSeed` is the seed the game was built with.
    Journal(std::string folder, Game& game, uint64_t gameSeed);
    ~Journal() override;
    Journal(const Journal&) = delete;
    Journal& operator=(const Journal&) = delete;

    // A frame of `seconds`; equal frames in a row are one line.
    void Frame(float seconds);
    void Action(const std::string& line) override;
    void ActionDone() override;
    void GameLoaded() override { loaded_ = true; }
    void NewGame(const std::string& companyName, int fund) override;
    void Answer(const std::string& line) override;

    // Writes the run of frames not yet written. Only write(2): callable from a signal handler.
    void FlushForCrash();
    const std::string& Folder() const { return folder_; }
    const char* JournalPath() const { return journalPath_.c_str(); }
    const char* StartSavePath() const { return startSavePath_.c_str(); }

private:
    void Begin();       // a new journal file, the previous one kept
    void WriteSeed();   // reseeds the game: what follows needs no earlier draws
    void WriteClock();  // the clock between two hours, which no save holds
    void StartFromLoad(int slot);
    void Write(const std::string& text);
    void WriteRun();

    std::string folder_, journalPath_, startSavePath_;
    Game& game_;
    uint64_t gameSeed_;
    int fd_ = -1;
    size_t bytes_ = 0;
    bool full_ = false;
    bool loaded_ = false;
    float runSeconds_ = 0;
    int runCount_ = 0;
    std::vector<std::string> answers_;
};

} // namespace qm::sdl
