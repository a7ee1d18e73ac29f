#pragma once
// The busy late-game state every benchmark measures: 2016 plots, 600 running production
// lines with six level-4 staff each on their own plots, 300 business venues, 200 housing
// projects (building, on sale, paused), 100 loans on idle plots and a deposit, every item on
// sale, every purchase order open, 19 customer orders, 30 annual reports, 40 resource sites,
// every auction lot open, every stock and fund held after a year of market history, and the
// monthly autosave. Built through the headless driver, then grown directly in the data lists.
// A scale multiplies the plots, lines with their staff, venues, housing projects, loans and
// resource sites; items, orders, auction lots, stocks and funds stay at their caps.
#include "platform/headless/Driver.h"

#include <filesystem>
#include <string>

namespace qm {
class IFiles;

namespace bench {

inline constexpr int kPlots = 2016;
inline constexpr int kLines = 600;
inline constexpr int kPostsPerLine = 6;   // the manager and five workers
inline constexpr int kBusinessPlots = 100;   // three venues each
inline constexpr int kHousingPlots = 100;    // two projects each
inline constexpr int kLoans = 100;           // one on each of as many idle plots
inline constexpr int kOrders = 19;
inline constexpr int kYears = 30;
inline constexpr int kSites = 40;
inline constexpr int kSlot = 1;

// The counts of the busy state at a scale.
struct BusySize {
    int scale = 1;
    int plots() const { return kPlots * scale; }
    int lines() const { return kLines * scale; }
    int businessPlots() const { return kBusinessPlots * scale; }
    int housingPlots() const { return kHousingPlots * scale; }
    int loans() const { return kLoans * scale; }
    int sites() const { return kSites * scale; }
};

class BusyGame {
public:
    explicit BusyGame(int scale = 1);
    ~BusyGame();
    BusyGame(const BusyGame&) = delete;
    BusyGame& operator=(const BusyGame&) = delete;

    headless::Driver& driver() { return driver_; }
    IFiles& files();
    // Keeps every line supplied, every sale selling and every purchase affordable.
    void Refill();
    // Puts the clock at the given day of the month and hour.
    void SetClock(int day, int hour);
    const BusySize& size() const { return size_; }

private:
    BusySize size_;
    std::filesystem::path dir_;
    headless::Driver driver_;
};

// Plays `count` turns of the busy state at `scale` with `screen` open (0 none, 1 the
// enterprise screen, 2 a city's plots, 3 the line list), each from the same state: at 00:00
// of `day`, 0 for the 15th with every loan on its last day, -1 for 05:00 of the 15th.
int PlayTurns(int scale, int day, int screen, int count);

} // namespace bench
} // namespace qm
