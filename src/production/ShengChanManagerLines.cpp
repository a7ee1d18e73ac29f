// The line screens of one plot: line list, new line, line detail, product choice, rename
// and the sale of a line.
#include "production/ShengChanManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/NumberText.h"
#include "core/RichText.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"
#include "services/MinganciManager.h"
#include "core/ui/PanelToggle.h"

#include <algorithm>

namespace qm {

namespace {
// The amount is also written out as 30万 in the button, the question and the closing message; all
// of them must change together.
constexpr int64_t kLinePrice = 300000;
// The sale question spells this amount out as 10万, so the two must stay equal.
constexpr int64_t kLineSalePrice = 100000;

// Units an hour at efficiency e: batch size times the whole part of e.
int 返回每小时产量(int 生产物品, float 效率)
{
    // The cast drops the fraction: a batch of 10 at efficiency 2.9 gives 20, and anything below 1
    // gives 0, just as the hourly run skips such a line. Input stock is not looked at, so a line
    // short of materials makes less than this.
    return ShengChanManager::数据().获取物品批次生产数量(生产物品) * static_cast<int>(效率);
}

// The range test relies on the types being numbered 1 to 11 without a gap. The value 0 of the
// 请选择类型 entry falls outside it.
bool 是否生产线类型(int 类型序号) { return 类型序号 >= 生产类型序号::农场 && 类型序号 <= 生产类型序号::化工类; }

拒绝原因 生产线名称检查(const std::string& name)
{
    if (name.empty()) return 拒绝("请输入生产线名称！");
    if (MinganciManager::Instance->是否为敏感词(name)) return 拒绝("包含敏感词！");
    return 可以;
}
} // namespace

// Drop-down options: `首项` (none / all) at value 0, then the eleven types; without it,
// value v stands for type v + 1 (central control).
std::vector<std::string> ShengChanManager::返回类型选项(const std::string& 首项)
{
    std::vector<std::string> options;
    if (!首项.empty()) options.push_back(首项);
    // The order and the count must follow 生产类型序号, because callers turn the selected position
    // straight into a type number.
    for (int type = 1; type <= 11; ++type) options.push_back(ShengChanData::返回生产线名称(type));
    return options;
}

void ShengChanManager::构建生产线界面()
{
    生产线界面 = ui_.Screen("生产线界面", "生产线", QM_HANDLER(控制生产线界面显示));
    生产线界面_土地使用状况显示 = ui_.Label(生产线界面, "生产线界面_土地使用状况显示");
    生产线列表父物体 = ui_.List(生产线界面, "生产线列表父物体", {"名称", "类型", "人员", "产量", "状态"});
    生产线列表父物体->rowAction = [this] { 控制生产线详情界面显示(); };
    ui_.ButtonTo(生产线界面, "新增生产线", QM_HANDLER(控制新增生产线界面显示));

    新增生产线界面 = ui_.Screen("新增生产线界面", "新增生产线", QM_HANDLER(控制新增生产线界面显示));
    ui_.Label(新增生产线界面, "", "生产线名称(可不填)");
    新增生产线界面_名称输入框 = ui_.Input(新增生产线界面, "新增生产线界面_名称输入框", "请输入生产线名称");
    ui_.Label(新增生产线界面, "", "生产线类型");
    // With the leading entry, value v is type v and 0 means nothing chosen, so the value can be
    // passed on without an offset.
    新增生产线界面_类型选择框 = ui_.Choice(新增生产线界面, "新增生产线界面_类型选择框", 返回类型选项("请选择类型"));
    ui_.ButtonTo(新增生产线界面, "新增(￥30万)", QM_HANDLER(新增生产线_完成));

}

void ShengChanManager::构建生产线详情界面()
{
    生产线详情界面 = ui_.Screen("生产线详情界面", "生产线详情", QM_HANDLER(控制生产线详情界面显示));
    生产线详情界面_内容显示 = ui_.Label(生产线详情界面, "生产线详情界面_内容显示");
    ui::Panel* buttons = ui_.Area(生产线详情界面, "生产线详情界面_按钮区");
    ui_.ButtonTo(buttons, "更名", QM_HANDLER(控制生产线更名界面显示));
    ui_.ButtonTo(buttons, "生产管理", QM_HANDLER(控制生产线生产管理界面显示));
    ui_.ButtonTo(buttons, "开始/停止生产", QM_HANDLER(生产线详情界面_控制生产状态));
    ui_.ButtonTo(buttons, "人员管理", QM_HANDLER(控制生产线人员管理界面显示));
    ui_.ButtonTo(buttons, "出售", QM_HANDLER(生产线详情界面_出售));

    生产线生产管理界面 = ui_.Screen("生产线生产管理界面", "生产管理", QM_HANDLER(控制生产线生产管理界面显示));
    ui_.Label(生产线生产管理界面, "", "选择此生产线生产的物品");
    生产线生产管理列表父物体 = ui_.List(生产线生产管理界面, "生产线生产管理列表父物体", {"物品", "配方", "批次产量"});
    // Choosing a row asks for confirmation at once; this screen has no button of its own for it.
    生产线生产管理列表父物体->rowAction = [this] { 生产线生产管理界面_完成(); };

    生产线更名界面 = ui_.Screen("生产线更名界面", "生产线更名", QM_HANDLER(控制生产线更名界面显示));
    生产线更名界面_更名输入框 = ui_.Input(生产线更名界面, "生产线更名界面_更名输入框", "请输入生产线名称");
    ui_.ButtonTo(生产线更名界面, "更名", QM_HANDLER(生产线更名界面_更名));

    ui_.Handler(QM_HANDLER(生产线生产管理界面_完成));
}

// ---- Shared row builders ----

void ShengChanManager::填充生产线列表(ui::ListContainer* list,
                                      const std::function<bool(const 生产线属性&)>& match) const
{
    // Clearing first lets callers rebuild at any moment without doubling rows. The match runs
    // while the line list is being walked, so it must not add or remove lines.
    list->Clear();
    for (const 生产线属性& line : 数据().生产线列表)
        if (match(line)) list->AddRow(line.序号, 返回生产线列表行(line));
}

// The five cells must keep the order of the column titles given to both line lists, on the plot
// screen and in central control. Product name and hourly output share the fourth cell, split by a
// line break.
std::vector<std::string> ShengChanManager::返回生产线列表行(const 生产线属性& line) const
{
    const ShengChanData& d = 数据();
    const int staff = d.获取生产线管理人员数量(line.序号) + d.获取生产线工作人员数量(line.序号);
    const int output = 返回每小时产量(line.生产物品, d.获取生产线实际生产效率(line.序号));
    return {line.名称, ShengChanData::返回生产线名称(line.类型), std::to_string(staff),
            d.获取物品名称(line.生产物品) + "\r\n" + Blue(std::to_string(output)) + "/时",
            ShengChanData::返回生产线状态名称(line.状态)};
}

// Serves the product choice, the central adjustment and the catalogue, which all declare the same
// three columns; the item's 介绍 fills the one titled 配方.
void ShengChanManager::填充物品列表(ui::ListContainer* list, const std::function<bool(const 物品属性&)>& match) const
{
    list->Clear();
    for (const 物品属性& item : 数据().物品列表)
        if (match(item)) list->AddRow(item.序号, {item.名称, item.介绍, std::to_string(item.批次生产数量)});
}

// ---- Line list of the current plot ----

int ShengChanManager::当前土地号() const { return TuDiManager::Instance ? TuDiManager::Instance->预操作土地号 : 0; }

bool ShengChanManager::土地已满(int 土地号) const
{
    const TuDiData& land = *TuDiData::Instance;
    // A plot holds as many lines as its level. At level 3 with two used, 3 < 3 is false and one
    // more fits; with three used, 3 < 4 is true and the plot is full.
    return land.获取土地等级(土地号) < land.获取土地已使用数量(土地号, TuDiData::生产) + 1;
}

// Owner and use must both match. The confirmed purchase relies on this, since the plot may have
// changed hands while the question was open.
bool ShengChanManager::是否公司生产用地(int 土地号) const
{
    const TuDiData& land = *TuDiData::Instance;
    return land.获取土地归属序号(土地号) == PlayerData::kPlayerEnterprise &&
           land.获取土地类型序号(土地号) == TuDiData::生产;
}

// A line of the type on the plot: the handler checks the current plot, the confirmed action
// the plot it asked about, which may have been filled, sold or left meanwhile.
拒绝原因 ShengChanManager::新增生产线检查(int 土地号, int 类型) const
{
    // The type is tested first, so a player who has chosen nothing is told that even on a full
    // plot.
    if (!是否生产线类型(类型)) return 拒绝("请选择类型！");
    if (土地已满(土地号)) return 拒绝("此地皮已达到上限！");
    return 可以;
}

// Opening writes the usage text before the screen shows and fills the list after it. Closing also
// rebuilds the plot list, when a TuDiManager exists, because lines may have been added or sold
// here.
void ShengChanManager::控制生产线界面显示()
{
    if (!生产线界面->Shown()) {
        刷新生产线界面UI显示();
        切换界面显示(生产线界面);
        生成生产线列表();
    } else {
        切换界面显示(生产线界面);
        销毁生产线列表();
        if (TuDiManager::Instance) TuDiManager::Instance->生成地皮管理列表();
    }
}

void ShengChanManager::刷新生产线界面UI显示()
{
    const TuDiData& land = *TuDiData::Instance;
    // Used places over the plot's level, for example 2/3, from the same two figures that 土地已满
    // compares.
    生产线界面_土地使用状况显示->text = std::to_string(land.获取土地已使用数量(当前土地号(), TuDiData::生产)) + "/" +
                                      std::to_string(land.获取土地等级(当前土地号()));
}

void ShengChanManager::生成生产线列表()
{
    const int plot = 当前土地号();
    填充生产线列表(生产线列表父物体, [plot](const 生产线属性& line) { return line.所在地序号 == plot; });
}

void ShengChanManager::销毁生产线列表() { 生产线列表父物体->Clear(); }

// ---- New line ----

void ShengChanManager::控制新增生产线界面显示()
{
    // Nothing more is needed on opening. On closing, the line list and the usage text beneath are
    // brought up to date.
    if (切换界面显示(新增生产线界面)) return;
    生成生产线列表();
    刷新生产线界面UI显示();
}

void ShengChanManager::新增生产线_完成()
{
    const int plot = 当前土地号();
    const int type = 新增生产线界面_类型选择框->value;
    // The check captures plot and type by value, so it keeps testing the request as made even if
    // the current plot or the drop-down changes.
    const 玩家操作 操作([=, this] { return 新增生产线检查(plot, type); });
    if (!操作) return;
    const std::string name = 新增生产线界面_名称输入框->text;
    操作.询问("您确定要花费" + Blue("￥30万") + "新增生产线吗？",
              [this, plot, type, name] { 新增生产线_完成逻辑(plot, type, name); });
}

// The line of the type and name asked for goes on the plot the question was asked for.
void ShengChanManager::新增生产线_完成逻辑(int 土地号, int 类型, const std::string& 名称)
{
    // Ownership and use of the plot are tested before any money moves; if either no longer holds,
    // the purchase ends without a charge.
    if (!是否公司生产用地(土地号)) return;
    PlayerData& player = *PlayerData::Instance;
    // The balance is tested before the deduction, so a refused purchase costs nothing. Exactly
    // 300000 is enough.
    if (player.获取公司资金() < kLinePrice) return 提示("资金不足！");
    player.扣除公司资金(kLinePrice, 生产支出);
    const int type = 类型;
    const std::string& name = 名称;
    // The name is optional; an empty one goes to the overload that takes only plot and type.
    if (name.empty())
        数据().新增生产线(土地号, type);
    else
        数据().新增生产线(name, 土地号, type);
    提示("新增完成！资金-30万");
    // Hide is used rather than the toggle, which would open the screen if the player had already
    // closed it. As the toggle's closing steps are then skipped, the two refreshes follow here.
    新增生产线界面->Hide();
    生成生产线列表();
    刷新生产线界面UI显示();
}

// ---- Line detail ----

void ShengChanManager::控制生产线详情界面显示()
{
    切换详情界面(生产线详情界面, 预操作生产线序号, GameUIManager::Instance->统一序号, [this] { 刷新生产线详情界面UI显示(); },
                 [this] {
                     // The detail can be opened from either list, so the one showing beneath it is
                     // rebuilt; otherwise its rows would keep the old name, staff or state. The
                     // plot's list is tested first and also needs its usage text renewed.
                     if (生产线界面->Shown()) {
                         生成生产线列表();
                         刷新生产线界面UI显示();
                     } else if (生产线中控界面->Shown()) {
                         生成生产线中控列表();
                     }
                 });
}

// Builds the whole text anew from 预操作生产线序号. Each screen or action that changes the line must call
// it again, as the label does not follow the data.
void ShengChanManager::刷新生产线详情界面UI显示()
{
    const ShengChanData& d = 数据();
    const int line = 预操作生产线序号;
    const int product = d.获取生产线生产物品序号(line);
    const float actual = d.获取生产线实际生产效率(line);
    const float cap = d.获取生产线生产效率上限(line);
    std::string text = "序号：" + Blue(std::to_string(line)) + "\r\n生产线名称：" + Blue(d.获取生产线名称(line)) +
                       "\r\n生产线类型：" + Blue(ShengChanData::返回生产线名称(d.获取生产线类型序号(line))) +
                       "\r\n管理人员：" + 返回岗位人员内容(d.获取生产线管理人员序号(line));
    // Posts 1 to 5 are the workers; post 0, the manager, is already written above.
    for (int post = 1; post <= 5; ++post)
        text += "\r\n工作人员" + std::to_string(post) + "：" + 返回岗位人员内容(d.获取生产线岗位人员(line, post));
    // Output uses only the whole part of each efficiency, while the detail shows the full value.
    // With a batch of 10, an actual 2.9 and a cap of 5.5 read 20 and 50 an hour.
    text += "\r\n生产物品：" + Blue(d.获取物品名称(product)) + "\r\n生产线效率：" +
            Blue(std::to_string(返回每小时产量(product, actual))) + "/时(生产上限:" +
            Blue(std::to_string(返回每小时产量(product, cap))) + "/时)\r\n效率详情：" + Blue(ShortestFloat(actual)) +
            "/(效率上限:" + Blue(ShortestFloat(cap)) + ")\r\n生产线状态：" +
            Blue(ShengChanData::返回生产线状态名称(d.获取生产线状态(line)));
    生产线详情界面_内容显示->text = text;
}

void ShengChanManager::生产线详情界面_控制生产状态()
{
    ShengChanData& d = 数据();
    if (!d.存在生产线(预操作生产线序号)) return;
    // Read before the change, so the message can name the state the line goes into.
    const bool producing = d.获取生产线状态(预操作生产线序号);
    d.设置生产线状态(预操作生产线序号, !producing);
    提示(producing ? "停止生产！" : "开始生产！");
    刷新生产线详情界面UI显示();
}

// ---- Product choice ----

void ShengChanManager::控制生产线生产管理界面显示()
{
    if (切换界面显示(生产线生产管理界面)) return 生成生产线生产管理列表();
    销毁生产线生产管理列表();
    // The product may have changed while the screen was open, so the detail text beneath is
    // renewed on closing.
    刷新生产线详情界面UI显示();
}

void ShengChanManager::生成生产线生产管理列表()
{
    const int type = 数据().获取生产线类型序号(预操作生产线序号);
    填充物品列表(生产线生产管理列表父物体,
                 [type](const 物品属性& item) { return type != 0 && item.物品类型 == type; });
}

void ShengChanManager::销毁生产线生产管理列表() { 生产线生产管理列表父物体->Clear(); }

// A product of the line's own type, for a line that still exists.
拒绝原因 ShengChanManager::生产物品检查(int 生产线序号, int 物品序号)
{
    const ShengChanData& d = 数据();
    // Tested first so that a line removed while the question was open is refused before its type
    // is looked up. Both refusals carry no message.
    if (!d.存在生产线(生产线序号)) return 拒绝();
    return 是否类型物品(物品序号, d.获取生产线类型序号(生产线序号)) ? 可以 : 拒绝();
}

// Whether the item is a product of the production type.
bool ShengChanManager::是否类型物品(int 物品序号, int 类型)
{
    const auto& items = 数据().物品列表;
    // Id and type must match on the same record, so an unknown id or an item of another type gives
    // false. Type 0 is ruled out for the same reason as in the product list.
    return 类型 != 0 && std::any_of(items.begin(), items.end(), [&](const 物品属性& item) {
               return item.序号 == 物品序号 && item.物品类型 == 类型;
           });
}

void ShengChanManager::生产线生产管理界面_完成()
{
    预操作生产线生产管理序号 = GameUIManager::Instance->统一序号;
    // Line and product are fixed here for the check, the question and the action, because the
    // members can change before the answer comes.
    const int line = 预操作生产线序号;
    const int product = 预操作生产线生产管理序号;
    const 玩家操作 操作([=] { return 生产物品检查(line, product); });
    if (!操作) return;
    操作.询问("您确定要选择生产" + Blue(数据().获取物品名称(product)) + "吗？",
              [this, line, product] { 生产线生产管理界面_完成逻辑(line, product); });
}

void ShengChanManager::生产线生产管理界面_完成逻辑(int 生产线序号, int 物品序号)
{
    数据().设置生产线生产物品序号(生产线序号, 物品序号);
    提示("选择完成！");
    // Called only while the screen is shown, so the toggle closes it; that also clears the rows
    // and renews the detail text.
    if (生产线生产管理界面->Shown()) 控制生产线生产管理界面显示();
}

// ---- Rename ----

void ShengChanManager::控制生产线更名界面显示()
{
    if (切换界面显示(生产线更名界面)) {
        // Each opening starts with an empty box, so a name typed for another line is not carried
        // over.
        生产线更名界面_更名输入框->text.clear();
        return;
    }
    刷新生产线详情界面UI显示();
}

void ShengChanManager::生产线更名界面_更名()
{
    // The name is copied, since reopening the screen clears the box while the question may still
    // hold the old text.
    const std::string name = 生产线更名界面_更名输入框->text;
    const int line = 预操作生产线序号;
    const 玩家操作 操作([=, this] { return 生产线名称检查(name); });
    if (!操作) return;
    操作.询问("您确定要将生产线名称更改为" + Blue(name) + "吗？",
              [this, line, name] { 生产线更名界面_更名逻辑(line, name); });
}

void ShengChanManager::生产线更名界面_更名逻辑(int 生产线序号, const std::string& 名称)
{
    // The check made for this question looks only at the name, so the line's existence has to be
    // tested here.
    if (!数据().存在生产线(生产线序号)) return 提示("此生产线已不存在！");
    数据().设置生产线名称(生产线序号, 名称);
    提示("更名完成！");
    if (生产线更名界面->Shown()) 控制生产线更名界面显示();
}

// ---- Sale of a line ----

// Checked again at the answer: staff hired or production started while the question was
// open would otherwise be left without a line, and a line already sold would pay twice.
拒绝原因 ShengChanManager::出售生产线检查(int 生产线序号)
{
    const ShengChanData& d = 数据();
    if (!d.存在生产线(生产线序号)) return 拒绝();
    // All three must be clear: no workers, no manager and production stopped. A line without staff
    // that is still set to producing is refused too.
    if (d.获取生产线工作人员数量(生产线序号) != 0 || d.获取生产线管理人员数量(生产线序号) != 0 ||
        d.获取生产线状态(生产线序号))
        return 拒绝("请先解雇此生产线所有人员并停止生产！");
    return 可以;
}

void ShengChanManager::生产线详情界面_出售()
{
    const int line = 预操作生产线序号;
    if (!数据().存在生产线(line)) return 提示("请先解雇此生产线所有人员并停止生产！");
    const 玩家操作 操作([=] { return 出售生产线检查(line); });
    if (!操作) return;
    操作.询问("您确定要出售此生产线吗？您将获得" + Blue("￥10万") + "！",
              [this, line] { 生产线详情界面_出售逻辑(line); });
}

void ShengChanManager::生产线详情界面_出售逻辑(int 生产线序号)
{
    // The line is removed before the detail screen closes, so the list rebuilt by that closing no
    // longer shows it.
    数据().删除生产线(生产线序号);
    PlayerData::Instance->增加公司资金(kLineSalePrice, 其他收入);
    提示("出售完成！");
    // The toggle runs only while the detail is open; otherwise it would open the screen for a line
    // just sold.
    if (生产线详情界面->Shown()) 控制生产线详情界面显示();
}

} // namespace qm
