// Open lists whose figures the turn changes are rebuilt after each turn while they are shown
// (the rules build them only when their screen opens), quietly: the same list builders,
// no sound, nothing else done.
#include "platform/sdl/ScreenRenderer.h"

#include "clock/TimeData.h"
#include "invest/GuShiManager.h"
#include "invest/JiJinManager.h"
#include "land/TuDiManager.h"
#include "production/ShengChanManager.h"
#include "trade/CaiGouManager.h"
#include "trade/CangKuManager.h"

#include <functional>

namespace qm::sdl {

namespace {

struct LiveList {
    ui::Panel* screen;
    ui::ListContainer* list;
    std::function<void()> rebuild;
};

std::vector<LiveList> LiveLists()
{
    std::vector<LiveList> lists;
    if (auto* m = CangKuManager::Instance) lists.push_back({m->仓库界面, m->仓库列表父物体, [m] { m->生成仓库列表(); }});
    if (auto* m = ShengChanManager::Instance)
        lists.push_back({m->生产线界面, m->生产线列表父物体, [m] { m->生成生产线列表(); }});
    if (auto* m = TuDiManager::Instance)
        lists.push_back({m->地皮管理界面, m->地皮管理列表父物体, [m] { m->生成地皮管理列表(); }});
    if (auto* m = CaiGouManager::Instance) lists.push_back({m->采购界面, m->采购列表父物体, [m] { m->生成采购列表(); }});
    if (auto* m = GuShiManager::Instance) lists.push_back({m->股市界面, m->股市列表父物体, [m] { m->生成股市列表(); }});
    if (auto* m = JiJinManager::Instance) lists.push_back({m->基金界面, m->基金列表父物体, [m] { m->生成基金列表(); }});
    return lists;
}

bool SameRows(const std::vector<ui::ListContainer::Row>& a, const std::vector<ui::ListContainer::Row>& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
               return x.id == y.id && x.cells == y.cells;
           });
}

} // namespace

void ScreenRenderer::RefreshLiveLists()
{
    if (!TimeData::Instance || TimeData::Instance->日期数据.empty()) return;
    const 日期属性& d = TimeData::Instance->日期数据.front();
    const int64_t hour = ((int64_t{d.年} * 13 + d.月) * 32 + d.日) * 24 + d.时;
    if (hour == lastTurnHour_) return;
    const bool first = lastTurnHour_ == INT64_MIN;
    lastTurnHour_ = hour;
    if (first) return;
    for (const LiveList& live : LiveLists()) {
        if (!live.screen || !live.list || !live.screen->Shown()) continue;
        const std::vector<ui::ListContainer::Row> before = live.list->rows;
        const uint64_t revision = live.list->revision;
        live.rebuild();
        // The same rows: nothing the view has to lay out or sort again.
        if (SameRows(before, live.list->rows)) live.list->revision = revision;
    }
}

} // namespace qm::sdl
