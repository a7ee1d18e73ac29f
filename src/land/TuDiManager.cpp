/*
 * Builds the city, plot and mortgage screens and connects their buttons, rows and menu entry to
 * handler methods. The constructor runs the builders once; they store the widget pointers that the
 * handlers later read and write. 注册处理函数 then hands the builder further handlers, mainly those that
 * fill, clear or refresh a view. Buttons carry no city or plot id, so the panels depend on the
 * pending ids held by the manager.
 */
#include "land/TuDiManager.h"

#include "clock/GameUIManager.h"
#include "core/Context.h"
#include "land/TuDiData.h"
#include "services/MinganciManager.h"
#include "services/RewardManager.h"

namespace qm {

TuDiManager::TuDiManager(GameContext& game) : game_(game), ui_(game.registry(), game.screen(), "TuDiManager")
{
    // The widget pointers have no initial value, so the builders must run before a handler touches
    // a panel.
    构建城市界面();
    构建地皮界面();
    构建资源地界面();
    构建资源地竞拍界面();
    构建土地抵押界面();
    注册处理函数();
    // RewardManager must already exist at this point. The callback keeps this manager's address,
    // so the manager has to outlive the registration.
    RewardManager::Instance->注册奖励效果(5, [this] { 免费更名奖励(); });
}

void TuDiManager::构建城市界面()
{
    城市界面 = ui_.Screen("城市界面", "城市", QM_HANDLER(控制城市界面显示));
    // The toggle is given here as text, so renaming the method means changing this string by hand;
    // the compiler does not check it.
    ui_.MenuEntry(ui::菜单::管理, 20, "城市", "控制城市界面显示", ui::Icon::Map);
    城市列表父物体 = ui_.List(城市界面, "城市列表父物体", 城市信息条预制体);
    城市列表父物体->rowAction = [this] { 控制城市选择界面显示(); };

    城市选择界面 = ui_.Screen("城市选择界面", "城市详情", QM_HANDLER(控制城市选择界面显示));
    城市选择界面_名称显示 = ui_.Label(城市选择界面, "城市选择界面_名称显示");
    城市选择界面_名称显示->heading = true;
    城市选择界面_内容显示 = ui_.Label(城市选择界面, "城市选择界面_内容显示");
    ui::Panel* buttons = ui_.Area(城市选择界面, "城市选择界面_按钮区");
    ui_.ButtonTo(buttons, "地皮管理", QM_HANDLER(控制地皮管理界面显示));
    ui_.ButtonTo(buttons, "捐献", QM_HANDLER(控制城市捐献界面显示));
    ui_.ButtonTo(buttons, "更名", QM_HANDLER(控制城市更名界面显示));

    城市捐献界面 = ui_.Screen("城市捐献界面", "城市捐献", QM_HANDLER(控制城市捐献界面显示));
    城市捐献界面_内容显示 = ui_.Label(城市捐献界面, "城市捐献界面_内容显示");
    城市捐献界面_数额输入框 = ui_.Input(城市捐献界面, "城市捐献界面_数额输入框", "请输入捐献金额");
    ui_.ButtonTo(城市捐献界面, "捐献", QM_HANDLER(城市捐献界面_捐献));

    城市更名界面 = ui_.Screen("城市更名界面", "城市更名", QM_HANDLER(控制城市更名界面显示));
    城市更名界面_更名输入框 = ui_.Input(城市更名界面, "城市更名界面_更名输入框", "请输入城市名称");
    ui_.ButtonTo(城市更名界面, "更名(￥1亿)", QM_HANDLER(城市更名界面_更名));
    ui_.ButtonTo(城市更名界面, "免费更名(观看广告)", QM_HANDLER(城市更名界面_免费更名));
}

void TuDiManager::构建地皮界面()
{
    地皮管理界面 = ui_.Screen("地皮管理界面", "地皮管理", QM_HANDLER(控制地皮管理界面显示));
    地皮管理界面_名称显示 = ui_.Label(地皮管理界面, "地皮管理界面_名称显示");
    地皮管理界面_名称显示->heading = true;
    地皮管理列表父物体 = ui_.List(地皮管理界面, "地皮管理列表父物体", 地皮管理信息条预制体);
    地皮管理列表父物体->rowAction = [this] { 地皮管理_点击判断逻辑(); };

    地皮用途选择界面 = ui_.Screen("地皮用途选择界面", "选择用途", QM_HANDLER(控制地皮用途选择界面显示));
    ui::Panel* uses = ui_.Area(地皮用途选择界面, "地皮用途选择界面_用途区", "用途");
    ui_.ButtonWithArg(uses, "生产", QM_HANDLER_ARG(地皮用途选择界面_选择用途), TuDiData::生产);
    // The level in this caption and the next is plain text. It has to be kept equal to kUseLevel
    // by hand.
    ui_.ButtonWithArg(uses, "建筑(需企业等级6级)", QM_HANDLER_ARG(地皮用途选择界面_选择用途), TuDiData::建筑);
    ui_.ButtonWithArg(uses, "经营(需企业等级6级)", QM_HANDLER_ARG(地皮用途选择界面_选择用途), TuDiData::经营);
    ui::Panel* idleActions = ui_.Area(地皮用途选择界面, "地皮用途选择界面_操作区");
    // Sale, renaming and mortgage use the same handlers here as in 地皮管理详情界面, so a change to one of
    // them affects both panels.
    ui_.ButtonTo(idleActions, "出售", QM_HANDLER(地皮管理详情_出售));
    ui_.ButtonTo(idleActions, "更名", QM_HANDLER(控制地皮更名界面显示));
    // An owned plot can be mortgaged from its panel, idle or in use.
    ui_.ButtonTo(idleActions, "抵押", QM_HANDLER(控制土地抵押界面显示));

    地皮管理详情界面 = ui_.Screen("地皮管理详情界面", "地皮详情", QM_HANDLER(控制地皮管理详情界面显示));
    ui_.ButtonTo(地皮管理详情界面, "进入", QM_HANDLER(地皮管理详情_进入));
    ui_.ButtonTo(地皮管理详情界面, "出售", QM_HANDLER(地皮管理详情_出售));
    ui_.ButtonTo(地皮管理详情界面, "更名", QM_HANDLER(控制地皮更名界面显示));
    ui_.ButtonTo(地皮管理详情界面, "抵押", QM_HANDLER(控制土地抵押界面显示));

    地皮更名界面 = ui_.Screen("地皮更名界面", "地皮更名", QM_HANDLER(控制地皮更名界面显示));
    地皮更名界面_更名输入框 = ui_.Input(地皮更名界面, "地皮更名界面_更名输入框", "请输入地皮名称");
    ui_.ButtonTo(地皮更名界面, "更名", QM_HANDLER(地皮更名界面_更名));
}

void TuDiManager::构建土地抵押界面()
{
    土地抵押界面 = ui_.Screen("土地抵押界面", "地皮抵押", QM_HANDLER(控制土地抵押界面显示));
    土地抵押界面_内容显示 = ui_.Label(土地抵押界面, "土地抵押界面_内容显示");
    ui_.Label(土地抵押界面, "", "贷款金额");
    土地抵押界面_金额输入框 = ui_.Input(土地抵押界面, "土地抵押界面_金额输入框", "请输入贷款金额(至少30万)");
    ui_.Label(土地抵押界面, "", "贷款期限");
    // Entry 0 is a prompt and not a term, which puts 90, 180 and 360 days at positions 1, 2 and 3.
    // Reordering or removing entries shifts what a selected position means.
    土地抵押界面_期限选择框 = ui_.Choice(土地抵押界面, "土地抵押界面_期限选择框",
                                        {"请选择贷款期限", "90天(年利率10%)", "180天(年利率15%)", "360天(年利率20%)"});
    ui_.ButtonTo(土地抵押界面, "抵押", QM_HANDLER(土地抵押界面_抵押));
    ui_.Handler(QM_HANDLER(刷新土地抵押界面UI显示));
}

// The caller supplies the wording for an empty name, so cities and plots can share the check.
// Emptiness is tested first, and the word filter is not asked about an empty name.
拒绝原因 TuDiManager::名称检查(const std::string& 名称, const std::string& 空名提示)
{
    if (名称.empty()) return 拒绝(空名提示);
    if (MinganciManager::Instance->是否为敏感词(名称)) return 拒绝("包含敏感词！");
    return 可以;
}

void TuDiManager::注册处理函数()
{
    ui_.Handler(QM_HANDLER(生成城市列表));
    ui_.Handler(QM_HANDLER(销毁城市列表));
    ui_.Handler(QM_HANDLER(刷新城市选择界面显示));
    ui_.Handler(QM_HANDLER(刷新城市捐献界面显示));
    ui_.Handler(QM_HANDLER(刷新地皮管理界面显示));
    ui_.Handler(QM_HANDLER(生成地皮管理列表));
    ui_.Handler(QM_HANDLER(销毁地皮管理列表));
    // A row click reaches this method through the list's rowAction, which bypasses the builder, so
    // it is registered separately.
    ui_.Handler(QM_HANDLER(地皮管理_点击判断逻辑));
    ui_.Handler(QM_HANDLER(生成资源地列表));
    ui_.Handler(QM_HANDLER(销毁资源地列表));
    ui_.Handler(QM_HANDLER(刷新资源地详情界面UI显示));
    ui_.Handler(QM_HANDLER(刷新资源地科技界面UI显示));
    ui_.Handler(QM_HANDLER(生成资源地竞拍列表));
    ui_.Handler(QM_HANDLER(销毁资源地竞拍列表));
    ui_.Handler(QM_HANDLER(资源地竞拍界面_参加竞拍));
    ui_.Handler(QM_HANDLER(刷新资源地竞拍详情界面UI显示));
}

} // namespace qm
