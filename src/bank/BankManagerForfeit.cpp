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

#include <utility>
#include <vector>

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
        : 数量_(土地序号.size()), 位置_(按序号排位(土地序号)), 逐块_(参照遍历 || 位置_.empty()),
          生产线(ShengChanData::Instance->生产线列表, *this), 经营(JingYingData::Instance->经营列表, *this),
          房产(FangChanData::Instance->房产列表, *this)
    {
    }

private:
    static constexpr int kMaxTable = 1 << 20;   // plot ids beyond this: the lists are walked per plot

    // Each plot's place among the day's plots, by plot id (-1 for others; a plot coming twice
    // keeps its first); empty when a plot has an id out of the table.
    static std::vector<int32_t> 按序号排位(const std::vector<int>& 土地序号)
    {
        std::vector<int32_t> places;
        for (size_t k = 0; k < 土地序号.size(); ++k) {
            const int plot = 土地序号[k];
            if (plot < 0 || plot >= kMaxTable) return {};
            if (static_cast<size_t>(plot) >= places.size()) places.resize(static_cast<size_t>(plot) + 1, -1);
            if (places[static_cast<size_t>(plot)] < 0) places[static_cast<size_t>(plot)] = static_cast<int32_t>(k);
        }
        return places;
    }
    int32_t 位置(int 土地序号) const
    {
        return 土地序号 >= 0 && static_cast<size_t>(土地序号) < 位置_.size() ? 位置_[static_cast<size_t>(土地序号)] : -1;
    }

    size_t 数量_;
    std::vector<int32_t> 位置_;
    bool 逐块_;

public:
    // The ids of a list's records on each of the plots, in list order. Removing a plot's
    // records by id then removes exactly what a walk of the list would find on the plot at
    // that moment (nothing, the second time), unless a record on them shares its id with
    // another record: then the list is walked for each plot, as it was.
    template <class R>
    class 按土地分组 {
    public:
        按土地分组(const std::vector<R>& list, const 抵押土地设施& plots)
            : list_(list), plots_(plots), 逐块_(plots.逐块_), ids_(plots.数量_)
        {
            if (逐块_) return;
            IdIndex forfeited;   // id of a record on the plots -> its place in the list
            bool any = false;
            for (size_t k = 0; k < list.size(); ++k)
                if (const int32_t on = plots.位置(list[k].所在地序号); on >= 0) {
                    forfeited.Add(list[k].序号, k);
                    ids_[static_cast<size_t>(on)].push_back(list[k].序号);
                    any = true;
                }
            for (size_t k = 0; any && k < list.size() && !逐块_; ++k) {
                const size_t first = forfeited.Find(list[k].序号);
                逐块_ = first != IdIndex::npos && first != k;   // the id comes twice
            }
        }
        // What stands on the plot now, as a walk of the list finds it.
        std::vector<int> 取出(int 土地序号)
        {
            if (逐块_) return 返回土地设施(list_, 土地序号);
            const int32_t on = plots_.位置(土地序号);
            return on < 0 ? std::vector<int>{} : std::exchange(ids_[static_cast<size_t>(on)], {});
        }

    private:
        const std::vector<R>& list_;
        const 抵押土地设施& plots_;
        bool 逐块_;
        std::vector<std::vector<int>> ids_;   // by the plot's place; emptied as each plot is taken
    };

    按土地分组<生产线属性> 生产线;
    按土地分组<经营属性> 经营;
    按土地分组<房产属性> 房产;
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
