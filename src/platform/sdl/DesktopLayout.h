#pragma once
// The desktop layout's state kept between frames: which cards are open in which order
// (front last), where each one is, the log dock's height and filters, the dashboard's
// figures. The drawing itself is the screen renderer's (DesktopLayout.cpp and the files
// of each part).
#include "core/ui/Widgets.h"
#include "platform/sdl/WindowPlacement.h"

#include <imgui.h>

#include <cstdint>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct ImGuiWindow;

namespace qm::sdl {

// The window is laid out as a desktop game from this width (window coordinates) up.
constexpr float kDesktopMinWidth = 900;
constexpr float kDesktopMinHeight = 500;

// One line of the dashboard: a caption, its value (rich text) and the handler that opens
// the screen it comes from.
struct DashboardFigure {
    std::string caption;
    std::string value;
    std::string handler;
};
struct DashboardSection {
    std::string title;
    std::vector<DashboardFigure> figures;
};

// The figures of the game's state, read and never changed.
std::vector<DashboardSection> ReadDashboard();
// What the figures depend on, compared each frame so they are read again only after a change.
std::string DashboardSignature();

// The column (0 to `columns` - 1) of each dashboard tile of the given heights, in order,
// filling columns `tall` high; taller columns (the dashboard scrolls) when they cannot hold all.
std::vector<int> PackTiles(const std::vector<float>& heights, int columns, float tall, float gap);

// The message log split into lines with their kind (the text before "通知：").
struct LogLine {
    std::string kind;   // empty for lines without a notice prefix
    std::string text;
};
std::vector<LogLine> SplitLog(const std::string& log);
// The kinds in a fixed order first, then any other found in `lines`.
std::vector<std::string> LogKinds(const std::vector<LogLine>& lines);
// The log dock's own captions: the notice kinds and the drop-down of those that do not fit.
std::vector<std::string> LogDockTexts();
// The lines of the chosen kinds (all when `kinds` is empty) whose plain text holds `search`.
std::string FilterLog(const std::vector<LogLine>& lines, const std::set<std::string>& kinds, const std::string& search);

struct DesktopState {
    std::vector<ui::Panel*> cards;                       // open cards, front last
    std::unordered_map<const ui::Panel*, CardPlacement> placed;
    std::unordered_map<const ui::Panel*, ImGuiWindow*> windows;
    std::unordered_set<const ui::Panel*> toPlace;        // opened since the last frame
    std::unordered_map<const ui::Panel*, float> listTails;   // height below a card's list
    // A card opened from a card of the same manager (a list, then its detail) takes that
    // card's window, with a back button; the card under it waits unseen.
    std::unordered_map<const ui::Panel*, ui::Panel*> chainedTo;
    ui::Panel* actedIn = nullptr;                        // the card of the frame's last action
    bool movedByPlayer = false;                          // a drag or a resize to remember
    CardPlacements remembered;

    // The log dock.
    float logHeight = 0;                                 // 0: the default share of the window
    int logDay = 0;                                      // 0 today, n the n-th earlier day
    std::set<std::string> logKinds;                      // the kinds shown; empty: all
    std::string logSearch;
    std::string logSource, logShown;                     // the day's text and its filtered lines
    std::vector<LogLine> logLines;                       // the day's text split
    std::set<std::string> logShownKinds;
    std::string logShownSearch;

    // The dashboard.
    std::string dashboardSignature;
    std::vector<DashboardSection> dashboard;
    uint64_t dashboardRevision = 0;                      // grows with every new reading
};

} // namespace qm::sdl
