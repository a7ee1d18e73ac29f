#pragma once
// The busy late-game state every benchmark measures: 2016 plots, 600 running production
// lines with six level-4 staff each on their own plots, 300 business venues, 200 housing
// projects (building, on sale, paused), 100 loans on idle plots and a deposit, every item on
// sale, every purchase order open, 19 customer orders, 30 annual reports, 40 resource sites,
// every auction lot open, every stock and fund held after a year of market history, and the
// monthly autosave. Built through the headless driver, then grown directly in the data lists.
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

class BusyGame {
public:
    BusyGame();
    ~BusyGame();
    BusyGame(const BusyGame&) = delete;
    BusyGame& operator=(const BusyGame&) = delete;

    headless::Driver& driver() { return driver_; }
    IFiles& files();
    // Keeps every line supplied, every sale selling and every purchase affordable.
    void Refill();
    // Puts the clock at the given day of the month and hour.
    void SetClock(int day, int hour);

private:
    std::filesystem::path dir_;
    headless::Driver driver_;
};

} // namespace bench
} // namespace qm
