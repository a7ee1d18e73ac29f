// A loan in default: the bank takes the mortgaged plot with everything on it.
#include "bank/BankManager.h"

#include "clock/GameUIManager.h"
#include "company/PlayerData.h"
#include "core/RichText.h"
#include "estate/FangChanData.h"
#include "estate/FangChanManager.h"
#include "estate/JingYingData.h"
#include "estate/JingYingManager.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"

namespace qm {

namespace {
constexpr int kPosts = 6;   // the manager and five workers

// Collects the numbers of the records standing on the plot. The callers delete from the same lists
// afterwards, which would invalidate a walk over the list itself, so they walk this copy instead.
// It fits record types that have 所在地序号 and 序号.
template <class R>
std::vector<int> 返回土地设施(const std::vector<R>& list, int 土地序号)
{
    std::vector<int> ids;
    for (const R& r : list)
        if (r.所在地序号 == 土地序号) ids.push_back(r.序号);
    return ids;
}

// Severance: the wages of everyone working on the lines; then the staff and the lines go.
int64_t 解散土地生产线(int 土地序号)
{
    ShengChanData& production = *ShengChanData::Instance;
    const std::vector<int> lines = 返回土地设施(production.生产线列表, 土地序号);
    int64_t severance = 0;
    std::vector<int> staff;
    // Reads the posts 0 to 5 of each line and skips person 0, an empty post. Wages are summed
    // before anyone is deleted, because they are looked up by person: wages of 3000 and 4000 give
    // a severance of 7000.
    for (int line : lines)
        for (int post = 0; post < kPosts; ++post)
            if (const int person = production.获取生产线岗位人员(line, post); person != 0) {
                severance += production.获取人员工资(person);
                staff.push_back(person);
            }
    for (int person : staff) production.删除人员(person);
    for (int line : lines) production.删除生产线(line);
    return severance;
}
} // namespace

// Clears what stands on the plot, then resets the plot's name, owner and type; the plot record
// itself remains. The loan is left to the caller, which erases it afterwards.
void BankManager::没收抵押土地(int 贷款序号, int 土地序号)
{
    TuDiData& land = *TuDiData::Instance;
    // Decided before the lines are deleted and the type is reset, since the plot would no longer
    // show its former use afterwards.
    const bool production = land.获取土地类型序号(土地序号) == TuDiData::生产 ||
                            land.获取土地已使用数量(土地序号, TuDiData::生产) > 0;
    const int64_t severance = 解散土地生产线(土地序号);
    for (int venue : 返回土地设施(JingYingData::Instance->经营列表, 土地序号)) JingYingData::Instance->删除经营(venue);
    for (int project : 返回土地设施(FangChanData::Instance->房产列表, 土地序号)) FangChanData::Instance->删除房产(project);
    land.设置土地名称(土地序号, TuDiData::闲置名称);
    land.设置土地归属序号(土地序号, TuDiData::无归属);
    land.设置土地类型序号(土地序号, TuDiData::闲置);

    std::string text = "银行通知：【序号" + Blue(std::to_string(贷款序号)) + "】贷款逾期未还，抵押地皮及此地皮资产现全部没收";
    // A plot without production, such as one holding only venues, pays no severance and gets the
    // shorter log text.
    if (production) {
        PlayerData::Instance->扣除公司资金(severance, 人员支出);
        text += "，相关工作人员失业赔偿金额为" + Blue("￥" + std::to_string(severance));
    }
    GameUIManager::Instance->新增日志(text + "！");
    // Panels are closed only when the lost plot is the one they currently work on; losing a
    // different plot leaves them open.
    if (土地序号 == TuDiManager::Instance->预操作土地号) 隐藏土地相关界面();
}

// Every panel that may be showing the current plot or something on it.
void BankManager::隐藏土地相关界面()
{
    const TuDiManager& land = *TuDiManager::Instance;
    const ShengChanManager& lines = *ShengChanManager::Instance;
    const JingYingManager& venues = *JingYingManager::Instance;
    const FangChanManager& housing = *FangChanManager::Instance;
    // Hide is called directly because a toggle would open the panels that are closed. A new panel
    // that shows a plot or something on it has to be added to this list.
    for (ui::Panel* panel :
         {land.地皮管理界面, land.地皮管理详情界面, land.地皮用途选择界面, land.地皮更名界面, land.土地抵押界面,
          lines.生产线界面, lines.生产线更名界面, lines.生产线生产管理界面, lines.新增生产线界面, lines.生产线人员管理界面,
          lines.生产线生产介绍界面, lines.生产线详情界面, venues.经营界面, venues.经营详情界面, venues.新增经营界面,
          venues.经营更名界面, housing.房产界面, housing.房产详情界面, housing.新增房产界面, housing.房产更名界面})
        panel->Hide();
}

} // namespace qm
