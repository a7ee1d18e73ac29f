#include "game/PlannedNames.h"

namespace qm {

// Each name leaves this table in the change that registers it.
const std::vector<std::string_view>& PlannedNames()
{
    static const std::vector<std::string_view> names = {
        // Stocks and funds.
        "GuShiManager.控制股市界面显示",
        "JiJinManager.控制基金界面显示",
    };
    return names;
}

} // namespace qm
