#pragma once
// Names of handlers and panels that parts of the game still to be built will register. The
// screens leave out bindings to them; every other binding must resolve.
#include <string_view>
#include <vector>

namespace qm {

const std::vector<std::string_view>& PlannedNames();

} // namespace qm
