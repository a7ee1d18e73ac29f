// A loan in default: the bank takes the mortgaged plot with everything on it.
#include "bank/BankManager.h"

#include "bank/BankData.h"
#include "clock/GameUIManager.h"
#include "company/PlayerData.h"
#include "core/IdIndex.h"
#include "core/RichText.h"
#include "core/Saturating.h"
#include "estate/FangChanData.h"
#include "estate/FangChanManager.h"
#include "estate/JingYingData.h"
#include "estate/JingYingManager.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace qm {

namespace {
constexpr int kPosts = 6;   // the manager and five workers

template <class R>
std::vector<int> 返回土地设施(const std::vector<R>& list, int 土地序号)
{
    std::vector<int> ids;
    for (const R& r : list)
        if (r.所在地序号 == 土地序号) ids.push_back(r.序号);
    return ids;
}

// Severance: the wages of everyone working on the lines; then the staff and the lines go.
int64_t 解散土地生产线(const std::vector<int>& lines)
{
    ShengChanData& production = *ShengChanData::Instance;
    int64_t severance = 0;
    std::vector<int> staff;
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

// The lines, venues and projects standing on the plots of the loans falling due in one day,
// found in one walk of each list.
class 抵押土地设施 {
public:
    explicit 抵押土地设施(const std::vector<int>& 土地序号)
        : 生产线(ShengChanData::Instance->生产线列表, 土地序号, 逐块查找(土地序号)),
          经营(JingYingData::Instance->经营列表, 土地序号, 逐块查找(土地序号)),
          房产(FangChanData::Instance->房产列表, 土地序号, 逐块查找(土地序号))
    {
    }

    // The ids of a list's records on each of the plots, in list order. Removing a plot's
    // records by id then removes exactly what a walk of the list would find on the plot at
    // that moment, unless one id stands on two of the plots or a plot is forfeited twice:
    // then the list is walked for each plot, as it was.
    template <class R>
    class 按土地分组 {
    public:
        按土地分组(const std::vector<R>& list, const std::vector<int>& 土地序号, bool 逐块) : list_(list), 逐块_(逐块)
        {
            if (逐块_) return;
            for (int plot : 土地序号) ids_[plot];
            std::unordered_map<int, int> plotOfId;
            for (const R& r : list) {
                const auto on = ids_.find(r.所在地序号);
                if (on == ids_.end()) continue;
                const auto [seen, first] = plotOfId.emplace(r.序号, r.所在地序号);
                逐块_ = 逐块_ || (!first && seen->second != r.所在地序号);
                on->second.push_back(r.序号);
            }
        }
        // What stands on the plot now, as a walk of the list finds it.
        std::vector<int> 取出(int 土地序号)
        {
            if (逐块_) return 返回土地设施(list_, 土地序号);
            auto node = ids_.extract(土地序号);
            return node ? std::move(node.mapped()) : std::vector<int>{};
        }

    private:
        const std::vector<R>& list_;
        bool 逐块_;
        std::unordered_map<int, std::vector<int>> ids_;
    };

    按土地分组<生产线属性> 生产线;
    按土地分组<经营属性> 经营;
    按土地分组<房产属性> 房产;

private:
    static bool 逐块查找(std::vector<int> 土地序号)
    {
        std::sort(土地序号.begin(), 土地序号.end());
        return 参照遍历 || std::adjacent_find(土地序号.begin(), 土地序号.end()) != 土地序号.end();
    }
};

// Each loan counts down a day; those with no days left are written off and take their plots,
// in list order. The loans still running keep theirs.
void BankManager::银行贷款期限检测逻辑()
{
    std::vector<贷款属性>& loans = BankData::Instance->贷款列表;
    std::vector<贷款属性> due;
    size_t kept = 0;
    for (size_t i = 0; i < loans.size(); ++i) {
        贷款属性& loan = loans[i];
        loan.剩余天数 = 饱和整数(int64_t{loan.剩余天数} - 1);
        if (loan.剩余天数 > 0)
            loans[kept++] = loan;
        else
            due.push_back(loan);
    }
    if (due.empty()) return;
    loans.resize(kept);
    std::vector<int> plots;
    for (const 贷款属性& loan : due) plots.push_back(loan.抵押土地序号);
    抵押土地设施 facilities(plots);
    for (const 贷款属性& loan : due) 没收抵押土地(loan.序号, loan.抵押土地序号, facilities);
}

void BankManager::没收抵押土地(int 贷款序号, int 土地序号, 抵押土地设施& 设施)
{
    TuDiData& land = *TuDiData::Instance;
    const std::vector<int> lines = 设施.生产线.取出(土地序号);
    const bool production = land.获取土地类型序号(土地序号) == TuDiData::生产 || !lines.empty();
    const int64_t severance = 解散土地生产线(lines);
    for (int venue : 设施.经营.取出(土地序号)) JingYingData::Instance->删除经营(venue);
    for (int project : 设施.房产.取出(土地序号)) FangChanData::Instance->删除房产(project);
    if (土地属性* plot = land.查找土地(土地序号)) {
        plot->名称 = TuDiData::闲置名称;
        plot->归属序号 = TuDiData::无归属;
        plot->土地类型 = TuDiData::闲置;
    }

    std::string text = "银行通知：【序号" + Blue(std::to_string(贷款序号)) + "】贷款逾期未还，抵押地皮及此地皮资产现全部没收";
    if (production) {
        PlayerData::Instance->扣除公司资金(severance, 人员支出);
        text += "，相关工作人员失业赔偿金额为" + Blue("￥" + std::to_string(severance));
    }
    GameUIManager::Instance->新增日志(text + "！");
    if (土地序号 == TuDiManager::Instance->预操作土地号) 隐藏土地相关界面();
}

// Every panel that may be showing the current plot or something on it.
void BankManager::隐藏土地相关界面()
{
    const TuDiManager& land = *TuDiManager::Instance;
    const ShengChanManager& lines = *ShengChanManager::Instance;
    const JingYingManager& venues = *JingYingManager::Instance;
    const FangChanManager& housing = *FangChanManager::Instance;
    for (ui::Panel* panel :
         {land.地皮管理界面, land.地皮管理详情界面, land.地皮用途选择界面, land.地皮更名界面, land.土地抵押界面,
          lines.生产线界面, lines.生产线更名界面, lines.生产线生产管理界面, lines.新增生产线界面, lines.生产线人员管理界面,
          lines.生产线生产介绍界面, lines.生产线详情界面, venues.经营界面, venues.经营详情界面, venues.新增经营界面,
          venues.经营更名界面, housing.房产界面, housing.房产详情界面, housing.新增房产界面, housing.房产更名界面})
        panel->Hide();
}

} // namespace qm
