// Resource sites: the site list and detail, switching extraction, the technology upgrade
// and the hourly extraction.
#include "land/TuDiManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/Random.h"
#include "core/RichText.h"
#include "core/Saturating.h"
#include "land/TuDiData.h"
#include "production/ShengChanData.h"
#include "core/ui/PanelToggle.h"

#include <algorithm>

namespace qm {

namespace {
constexpr int64_t kTechnologyCost = 10000000;
constexpr int kMaxTechnology = 5;

} // namespace

// Sets the panel, list and label pointers that the other resource methods use without a null test,
// so it has to run before them.
void TuDiManager::构建资源地界面()
{
    资源地界面 = ui_.Screen("资源地界面", "资源地", QM_HANDLER(控制资源地界面显示));
    ui_.MenuEntry(ui::菜单::管理, 130, "资源地", "控制资源地界面显示", ui::Icon::Diamond);
    资源地列表父物体 = ui_.List(资源地界面, "资源地列表父物体", 资源地信息条预制体);
    资源地列表父物体->rowAction = [this] { 控制资源地详情界面显示(); };
    ui::Panel* buttons = ui_.Area(资源地界面, "资源地界面_按钮区");
    ui_.ButtonTo(buttons, "科技", QM_HANDLER(控制资源地科技界面显示));
    ui_.ButtonTo(buttons, "竞拍", QM_HANDLER(控制资源地竞拍界面显示));

    资源地详情界面 = ui_.Screen("资源地详情界面", "资源地详情", QM_HANDLER(控制资源地详情界面显示));
    资源地详情界面_内容显示 = ui_.Label(资源地详情界面, "资源地详情界面_内容显示");
    ui_.ButtonTo(资源地详情界面, "开始/停止采集", QM_HANDLER(资源地详情界面_切换状态));

    资源地科技界面 = ui_.Screen("资源地科技界面", "资源地科技", QM_HANDLER(控制资源地科技界面显示));
    资源地科技界面_内容显示 = ui_.Label(资源地科技界面, "资源地科技界面_内容显示");
    ui_.ButtonTo(资源地科技界面, "升级(￥1000万)", QM_HANDLER(资源地科技界面_升级));
}

// Type 1 gives item 76, type 4 gives 78 and type 10 gives 83. The items do not ascend with the
// types, so an offset cannot replace the table. A type outside 1 to 10 gives 0.
int TuDiManager::返回资源类型物品序号(int 资源类型)
{
    static const int items[10] = {76, 77, 79, 78, 80, 84, 81, 85, 75, 83};
    return 资源类型 >= 1 && 资源类型 <= 10 ? items[资源类型 - 1] : 0;
}

// ---- Site list and detail ----

void TuDiManager::控制资源地界面显示()
{
    if (切换界面显示(资源地界面))
        生成资源地列表();
    else
        销毁资源地列表();
}

void TuDiManager::生成资源地列表()
{
    销毁资源地列表();
    for (const 资源地属性& r : TuDiData::Instance->资源地列表)
        资源地列表父物体->AddRow(r.序号, {std::to_string(r.序号), TuDiData::返回资源地类型名称(r.资源类型),
                                          std::to_string(r.资源量), std::to_string(r.开采量),
                                          TuDiData::返回资源地状态名称(r.状态)});
}

void TuDiManager::销毁资源地列表() { 资源地列表父物体->Clear(); }

void TuDiManager::控制资源地详情界面显示()
{
    // Passes the clicked row's id along with 预操作资源地号, the field from which the text and the
    // start/stop button take their site.
    切换详情界面(资源地详情界面, 预操作资源地号, GameUIManager::Instance->统一序号, [this] { 刷新资源地详情界面UI显示(); },
                 [this] { 生成资源地列表(); });
}

void TuDiManager::刷新资源地详情界面UI显示()
{
    const TuDiData& d = *TuDiData::Instance;
    const int id = 预操作资源地号;
    资源地详情界面_内容显示->text =
        "序号:" + 蓝色数字(id) + "\r\n资源类型:" + Blue(TuDiData::返回资源地类型名称(d.获取资源地资源类型(id))) +
        "\r\n剩余资源量:" + 蓝色数字(d.获取资源地资源量(id)) + "\r\n已采集资源量:" + 蓝色数字(d.获取资源地开采量(id)) +
        "\r\n状态:" + Blue(TuDiData::返回资源地状态名称(d.获取资源地状态(id)));
}

void TuDiManager::资源地详情界面_切换状态()
{
    TuDiData& d = *TuDiData::Instance;
    // An exhausted site is erased by 资源地采集逻辑, so the remembered id may no longer find one.
    if (!d.查找资源地(预操作资源地号)) return;
    // The state is read as a flag: zero means stopped, and 资源地采集逻辑 passes over such a site.
    const bool extracting = d.获取资源地状态(预操作资源地号);
    d.设置资源地状态(预操作资源地号, !extracting);
    提示(extracting ? "停止采集！" : "开始采集！");
    刷新资源地详情界面UI显示();
}

// ---- Extraction technology ----

void TuDiManager::控制资源地科技界面显示()
{
    if (!资源地科技界面->Shown()) {
        刷新资源地科技界面UI显示();
        切换界面显示(资源地科技界面);
    } else {
        // Closing leads back to the site list, which is rebuilt with current amounts.
        切换界面显示(资源地科技界面);
        生成资源地列表();
    }
}

void TuDiManager::刷新资源地科技界面UI显示()
{
    const PlayerData& p = *PlayerData::Instance;
    if (!p.有公司()) return;
    const int level = p.获取公司科技等级();
    资源地科技界面_内容显示->text = "科技等级\r\n" + 蓝色数字(level) + "\r\n资源采集效率\r\n" +
                                    蓝色数字(PlayerData::返回公司科技资源采集效率下限(level)) + "-" +
                                    蓝色数字(PlayerData::返回公司科技资源采集效率上限(level)) + "/时";
}

// The question raises the level it was asked at, by one step: a second question left open
// over the same step finds it taken and charges nothing.
拒绝原因 TuDiManager::科技升级检查(int 科技等级)
{
    if (PlayerData::Instance->获取公司科技等级() != 科技等级) return 拒绝();
    // Level 4 can still be raised to 5; at 5 the upgrade is refused.
    if (科技等级 >= kMaxTechnology) return 拒绝("科技等级已达到上限！");
    return 资金检查(kTechnologyCost);
}

void TuDiManager::资源地科技界面_升级()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    // Both lambdas carry the level as it was when the button was pressed, which lets the check
    // notice that it has changed since.
    const int level = PlayerData::Instance->获取公司科技等级();
    const 玩家操作 操作([=] { return 科技升级检查(level); });
    if (!操作) return;
    操作.询问("您确定要花费<color=blue>￥1000万</color>提升科技等级吗？",
              [this, level] { 资源地科技界面_升级逻辑(level); });
}

void TuDiManager::资源地科技界面_升级逻辑(int 科技等级)
{
    PlayerData& p = *PlayerData::Instance;
    p.扣除公司资金(kTechnologyCost, 生产支出);
    // Expects the current level to equal the argument, as 科技升级检查 tests. Level 2 becomes 3.
    p.设置公司科技等级(科技等级 + 1);
    GameUIManager::Instance->新增日志("资源地通知：科技已提升至" + 蓝色数字(科技等级 + 1) + "级！");
    提示("升级完成！");
    刷新资源地科技界面UI显示();
}

// ---- Hourly extraction ----

void TuDiManager::资源地采集逻辑()
{
    TuDiData& d = *TuDiData::Instance;
    // Level and bounds are read once, as nothing in the walk changes the technology level.
    const int level = PlayerData::Instance->获取公司科技等级();
    const int low = PlayerData::返回公司科技资源采集效率下限(level);
    const int high = PlayerData::返回公司科技资源采集效率上限(level);
    // By index: an exhausted site leaves the list and the walk goes on with the next.
    for (size_t i = 0; i < d.资源地列表.size();) {
        资源地属性& r = d.资源地列表[i];
        // Stopped sites and those of other owners are passed over before the draw, so they use up
        // no random number.
        if (!r.状态 || r.归属序号 != PlayerData::kPlayerEnterprise) {
            ++i;
            continue;
        }
        int64_t yield = Random::Instance->Range(low, high);
        // The last hour takes what is left: with 30 remaining and a draw of 50, 30 are taken and
        // the site ends at 0. A negative remainder yields 0 and the site is removed as exhausted.
        if (r.资源量 < yield) yield = std::max<int64_t>(r.资源量, 0);
        r.资源量 -= yield;
        r.开采量 = 饱和相加(r.开采量, yield);
        // The cast cannot lose anything: the draw lies between two int bounds and the line above
        // only cuts it down to what remains.
        ShengChanData::Instance->增加物品(返回资源类型物品序号(r.资源类型), static_cast<int>(yield));
        if (r.资源量 > 0) {
            if (资源地详情界面->Shown()) 刷新资源地详情界面UI显示();
            ++i;
            continue;
        }
        // Logged before the erase, because r refers into the list and must not be used afterwards.
        GameUIManager::Instance->新增日志("资源地通知：序号" + 蓝色数字(r.序号) + "(" +
                                          Blue(TuDiData::返回资源地类型名称(r.资源类型)) + ")资源地现已全部采集完成！");
        // The next site moves into position i, so i is not advanced on this path; advancing would
        // skip that site for the hour.
        d.资源地列表.erase(d.资源地列表.begin() + static_cast<std::ptrdiff_t>(i));
        if (资源地界面->Shown() && !资源地详情界面->Shown()) 生成资源地列表();
        if (资源地详情界面->Shown()) {
            // The detail is open here, so the toggle closes it.
            控制资源地详情界面显示();
            提示("采集完成！");
        }
    }
}

} // namespace qm
