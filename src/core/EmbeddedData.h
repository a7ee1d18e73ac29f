#pragma once
// Fixed data libraries compiled in from data/*.txt (one entry per line).
#include <string>
#include <string_view>
#include <vector>

namespace qm {
std::vector<std::string> EmbeddedLines(std::string_view name);
}
