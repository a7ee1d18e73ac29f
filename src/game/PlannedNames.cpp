#include "game/PlannedNames.h"

namespace qm {

// Each name leaves this table in the change that registers it.
const std::vector<std::string_view>& PlannedNames()
{
    static const std::vector<std::string_view> names = {
    };
    return names;
}

} // namespace qm
