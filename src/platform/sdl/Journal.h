#pragma once
// The window's journal: every player action that reaches the game and every frame with its
// exact seconds, in the headless driver's command language, since the window started or the
// last load. A load starts a new journal beside the saved game it starts from (start.save);
// the one before is kept as journal.1.txt. `quillmont-headless --replay FOLDER` plays it.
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
    void Answer(const std::string& line) override;

    // Writes the run of frames not yet written. Only write(2): callable from a signal handler.
    void FlushForCrash();
    const std::string& Folder() const { return folder_; }
    const char* JournalPath() const { return journalPath_.c_str(); }
    const char* StartSavePath() const { return startSavePath_.c_str(); }

private:
    void Begin(int loadedSlot);   // a new journal file; from slot `loadedSlot`'s game when > 0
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
