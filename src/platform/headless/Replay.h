#pragma once
// Plays a window journal (see the window's Journal) in a fresh data folder and prints the dump.
#include <optional>
#include <ostream>
#include <string>

namespace qm::headless {

// `folder` holds journal.txt, and start.save when the journal starts from a loaded game.
// Returns the reason when it cannot be played to its end.
std::optional<std::string> ReplayJournal(const std::string& folder, std::ostream& out);

} // namespace qm::headless
