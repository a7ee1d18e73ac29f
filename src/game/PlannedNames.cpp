#include "game/PlannedNames.h"

namespace qm {

// Each name leaves this table in the change that registers it.
const std::vector<std::string_view>& PlannedNames()
{
    static const std::vector<std::string_view> names = {
        // Businesses and housing.
        "JingYingManager.控制经营界面显示",
        "FangChanManager.控制房产界面显示",
        "FangChanManager.房产详情界面",
        // Bank and loans.
        "BankManager.控制银行界面显示",
        "BankManager.银行界面",
        "TuDiManager.控制土地抵押界面显示",
        // Stocks and funds.
        "GuShiManager.控制股市界面显示",
        "JiJinManager.控制基金界面显示",
    };
    return names;
}

} // namespace qm
