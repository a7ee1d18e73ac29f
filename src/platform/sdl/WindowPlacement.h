#pragma once
// What the window remembers in the data folder between runs: its size, position and
// maximised state beside the UI scale (one key=value settings file), and where the player
// placed each card, per window size.
#include <imgui.h>

#include <map>
#include <optional>
#include <string>

namespace qm::sdl {

// A small key=value file; unknown keys are kept when it is written back.
class SettingsFile {
public:
    explicit SettingsFile(std::string path = "");
    std::optional<std::string> Get(const std::string& key) const;
    std::optional<float> Number(const std::string& key) const;   // finite numbers only
    // Sets the keys and writes the file (nothing when it has no path).
    void Set(const std::map<std::string, std::string>& values);

private:
    std::string path_;
    std::map<std::string, std::string> values_;
};

struct WindowGeometry {
    int x = 0, y = 0, width = 0, height = 0;
    bool maximised = false;
};

// The geometry last saved in `settings`, when it holds a usable one.
std::optional<WindowGeometry> SavedGeometry(const SettingsFile& settings);
void SaveGeometry(SettingsFile& settings, const WindowGeometry& geometry);
// The first start's window: landscape, four fifths of the usable area's width and height.
WindowGeometry FirstStartGeometry(int usableX, int usableY, int usableWidth, int usableHeight);

struct CardPlacement {
    ImVec2 pos{0, 0}, size{0, 0};
};

// Card placements by window size and card name, one a line in their own file.
class CardPlacements {
public:
    explicit CardPlacements(std::string path = "");
    const CardPlacement* Find(ImVec2 window, const std::string& card) const;
    void Set(ImVec2 window, const std::string& card, const CardPlacement& placement);
    void Save();   // writes the file when something changed since the last write
    const std::string& Path() const { return path_; }

private:
    static std::string SizeKey(ImVec2 window);
    std::string path_;
    std::map<std::string, std::map<std::string, CardPlacement>> bySize_;
    bool changed_ = false;
};

} // namespace qm::sdl
