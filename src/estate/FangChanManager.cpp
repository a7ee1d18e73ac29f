/*
 * Runs the housing projects: builds their screens, counts down construction and sells flats day by
 * day, and carries out the player's pricing, renaming, completion and building. Pricing, renaming,
 * instant completion and building run a check, ask for confirmation and then act in a method
 * ending in 逻辑. The detail screens share 预操作房产号, set when a row is opened, while the list follows
 * the plot chosen in TuDiManager. List rows and labels are copies of the data, so a change appears
 * on screen after a rebuild or refresh.
 */
#include "estate/FangChanManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "core/Random.h"
#include "core/RecordLookup.h"
#include "core/RichText.h"
#include "core/Saturating.h"
#include "core/TypedNumber.h"
#include "estate/FangChanData.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "production/ShengChanData.h"
#include "services/MinganciManager.h"
#include "services/RewardManager.h"
#include "core/ui/PanelToggle.h"

namespace qm {

namespace {
constexpr const char* kGone = "此建筑已不存在！";
// These figures are plain text, separate from 返回房产规格, so changing a kind's costs means changing
// both.
constexpr const char* kIntroduction =
    "【多层住宅】\r\n建造消耗：水泥*2万 砖*2万 钢*1万 资金*500万\r\n建造时长：6个月\r\n可售房产：108套\r\n"
    "【中层住宅】\r\n建造消耗：水泥3万 砖*3万 钢*1.5万 资金*1000万\r\n建造时长：9个月\r\n可售房产：162套\r\n"
    "【高层住宅】\r\n建造消耗：水泥*6万 砖*6万 钢*3万 资金*2000万\r\n建造时长：18个月\r\n可售房产：324套";

FangChanData& 数据() { return *FangChanData::Instance; }

// The reference price of a flat of the kind in the city's current figures (those of no city
// are 0).
int64_t 城市参考价格(const 城市属性* 城市, int 类型)
{
    return FangChanData::返回房产市场参考价格(字段或默认(城市, &城市属性::人口), 字段或默认(城市, &城市属性::平均收入),
                                              字段或默认(城市, &城市属性::繁荣度), 类型);
}

int64_t 城市参考价格(int 城市序号, int 类型) { return 城市参考价格(TuDiData::Instance->查找城市(城市序号), 类型); }

// A sale asks at most a tenth above the reference price (the tenth taken in single precision).
int64_t 返回出售价格上限(int64_t 参考价格)
{
    // The cast drops the fraction: a reference of 5005 gives 500.5, so 500 is added and the
    // ceiling is 5505.
    return 参考价格 + static_cast<int64_t>(static_cast<float>(参考价格) * 0.1f);
}
} // namespace

FangChanManager::FangChanManager(GameContext& game) : ui_(game.registry(), game.screen(), "FangChanManager")
{
    构建房产界面();
    构建房产详情界面();
}

void FangChanManager::构建房产界面()
{
    房产界面 = ui_.Screen("房产界面", "建筑", QM_HANDLER(控制房产界面显示));
    房产界面_内容显示 = ui_.Label(房产界面, "房产界面_内容显示");
    房产列表父物体 = ui_.List(房产界面, "房产列表父物体", 房产信息条预制体);
    房产列表父物体->rowAction = [this] { 控制房产详情界面显示(); };
    ui_.ButtonTo(房产界面, "新增建筑", QM_HANDLER(控制新增房产界面显示));

    新增房产界面 = ui_.Screen("新增房产界面", "新增建筑", QM_HANDLER(控制新增房产界面显示));
    ui_.Label(新增房产界面, "", "建筑名称(可不填)");
    新增房产界面_名称输入框 = ui_.Input(新增房产界面, "新增房产界面_名称输入框", "请输入建筑名称");
    ui_.Label(新增房产界面, "", "建筑类型");
    // The option's index serves as the kind: 1 to 3 are real kinds, and index 0, the prompt, is
    // refused by 新增房产检查 because it has no figures.
    新增房产界面_类型选择框 = ui_.Choice(新增房产界面, "新增房产界面_类型选择框",
                                        {"请选择建筑类型", FangChanData::返回房产类型名称(1),
                                         FangChanData::返回房产类型名称(2), FangChanData::返回房产类型名称(3)});
    ui::Panel* buttons = ui_.Area(新增房产界面, "新增房产界面_按钮区");
    ui_.ButtonTo(buttons, "建造", QM_HANDLER(新增房产界面_新增));
    ui_.ButtonTo(buttons, "建筑介绍", QM_HANDLER(新增房产界面_建筑介绍));
}

void FangChanManager::构建房产详情界面()
{
    房产详情界面 = ui_.Screen("房产详情界面", "建筑详情", QM_HANDLER(控制房产详情界面显示));
    房产详情界面->stopsClock = true;
    房产详情界面_内容显示 = ui_.Label(房产详情界面, "房产详情界面_内容显示");
    房产详情界面_竣工操作区 = ui_.Area(房产详情界面, "房产详情界面_竣工操作区");
    房产详情界面_价格输入框 = ui_.Input(房产详情界面_竣工操作区, "房产详情界面_价格输入框", "请输入每套价格");
    ui_.ButtonTo(房产详情界面_竣工操作区, "定价", QM_HANDLER(房产详情界面_定价));
    ui_.ButtonTo(房产详情界面_竣工操作区, "开始/暂停出售", QM_HANDLER(房产详情界面_开始暂停));
    房产详情界面_未竣工操作区 = ui_.Area(房产详情界面, "房产详情界面_未竣工操作区");
    ui_.ButtonTo(房产详情界面_未竣工操作区, "立即竣工(观看广告)", QM_HANDLER(房产详情界面_立即竣工));
    ui_.ButtonTo(房产详情界面, "更名", QM_HANDLER(控制房产更名界面显示));

    房产更名界面 = ui_.Screen("房产更名界面", "建筑更名", QM_HANDLER(控制房产更名界面显示));
    房产更名界面_更名输入框 = ui_.Input(房产更名界面, "房产更名界面_更名输入框", "请输入建筑名称");
    ui_.ButtonTo(房产更名界面, "更名", QM_HANDLER(房产更名界面_更名));

    ui_.Handler(QM_HANDLER(刷新房产界面UI显示));
    ui_.Handler(QM_HANDLER(生成房产列表));
    ui_.Handler(QM_HANDLER(销毁房产列表));
    ui_.Handler(QM_HANDLER(刷新房产详情界面UI显示));
}

int FangChanManager::当前土地号() const { return TuDiManager::Instance->预操作土地号; }

// ---- Daily handlers ----

void FangChanManager::竣工房产(房产属性& 房产)
{
    FangChanData::设置房产竣工(房产);
    GameUIManager::Instance->新增日志("建筑通知：(序号:" + 蓝色数字(房产.序号) + ")【" + Blue(房产.名称) + "】现已竣工！");
}

void FangChanManager::房产建造冷却逻辑()
{
    for (房产属性& 房产 : 数据().房产列表) {
        if (房产.竣工状态) continue;
        // Subtracting in 64 bits avoids overflow at the lowest 32-bit value. A project with 1 day
        // left reaches 0 and completes in the same pass.
        房产.剩余建造天数 = 饱和整数(int64_t{房产.剩余建造天数} - 1);
        if (房产.剩余建造天数 <= 0) 竣工房产(房产);
    }
}

void FangChanManager::房产自然出售逻辑()
{
    if (数据().房产列表.empty()) return;
    TuDiData::土地城市查找 cities(*TuDiData::Instance);
    int64_t flats = 0, income = 0;
    for (房产属性& 房产 : 数据().房产列表) {
        if (房产.剩余数量 < 1 || !房产.出售状态 || 房产.出售价格 < 1) continue;
        const int64_t ceiling = 返回出售价格上限(城市参考价格(cities.Find(房产.所在地序号), 房产.类型));
        // An overpriced project sells nothing: with a ceiling of 5505, a price of 5505 still sells
        // and 5506 does not. The skip comes before the random draw.
        if (房产.出售价格 > ceiling) continue;
        // The cap keeps the stock from going negative: a draw of 6 with 3 flats left sells 3.
        const int sold = std::min(Random::Instance->Range(4, 9), 房产.剩余数量);
        房产.剩余数量 -= sold;
        // Widened first, since 6 flats at 500,000,000 make 3,000,000,000, more than a signed
        // 32-bit number holds.
        const int64_t takings = static_cast<int64_t>(sold) * 房产.出售价格;
        PlayerData::Instance->增加公司资金(takings, 生产收入);
        flats += sold;
        income = 饱和相加(income, takings);
    }
    if (flats >= 1)
        GameUIManager::Instance->新增日志("建筑通知：昨日出售" + 蓝色数字(flats) + "套房产，收入" +
                                          Blue("￥" + PlayerData::Instance->返回资金简写(income)) + "！");
}

// ---- Project list ----

void FangChanManager::控制房产界面显示()
{
    // Closing drops the rows and has the land manager rebuild its plot list; the next opening
    // makes the rows afresh.
    if (!房产界面->Shown()) {
        刷新房产界面UI显示();
        切换界面显示(房产界面);
        生成房产列表();
    } else {
        切换界面显示(房产界面);
        销毁房产列表();
        TuDiManager::Instance->生成地皮管理列表();
    }
}

void FangChanManager::刷新房产界面UI显示()
{
    const int plot = 当前土地号();
    const TuDiData& land = *TuDiData::Instance;
    // Slots used over the plot's level, the two numbers 新增房产检查 compares: level 3 with 2 used reads
    // 2/3.
    房产界面_内容显示->text = std::to_string(land.获取土地已使用数量(plot, TuDiData::建筑)) + "/" +
                              std::to_string(land.获取土地等级(plot));
}

void FangChanManager::生成房产列表()
{
    // AddRow appends, so a second call without this would double the rows.
    销毁房产列表();
    const int plot = 当前土地号();
    for (const 房产属性& 房产 : 数据().房产列表) {
        if (房产.所在地序号 != plot) continue;
        const std::string state = 房产.竣工状态 ? FangChanData::返回房产出售状态名称(房产.出售状态)
                                                : FangChanData::返回房产竣工状态名称(false, 房产.剩余建造天数);
        房产列表父物体->AddRow(房产.序号, {房产.名称, FangChanData::返回房产类型名称(房产.类型),
                                           蓝色数字(数据().获取房产已售数量(房产.序号)) + "/" + 蓝色数字(房产.总数量),
                                           state});
    }
}

void FangChanManager::销毁房产列表() { 房产列表父物体->Clear(); }

// ---- Project detail ----

void FangChanManager::控制房产详情界面显示()
{
    // 切换详情界面 has already stored the new 预操作房产号 when this runs, so the refresh reads the clicked
    // project and turns on one of the two areas.
    const auto 填充 = [this] {
        房产详情界面_竣工操作区->visible = false;
        房产详情界面_未竣工操作区->visible = false;
        刷新房产详情界面UI显示();
    };
    切换详情界面(房产详情界面, 预操作房产号, GameUIManager::Instance->统一序号, 填充, [this] {
        生成房产列表();
        刷新房产界面UI显示();
    });
}

std::string FangChanManager::返回房产详情内容(int 房产序号) const
{
    const FangChanData& d = 数据();
    const std::string head = "序号:" + 蓝色数字(房产序号) + "\r\n名称:" + Blue(d.获取房产名称(房产序号)) + "\r\n类型:" +
                             Blue(FangChanData::返回房产类型名称(d.获取房产类型(房产序号)));
    if (!d.获取房产竣工状态(房产序号))
        return head + "\r\n竣工状态:" + Blue("未竣工") + "(剩余:" + 蓝色数字(d.获取房产剩余建造天数(房产序号)) + "天)";
    const int64_t reference = 城市参考价格(TuDiManager::Instance->预操作城市号, d.获取房产类型(房产序号));
    return head + "\r\n出售概况:" + 蓝色数字(d.获取房产已售数量(房产序号)) + "/" + 蓝色数字(d.获取房产总数量(房产序号)) +
           "\r\n出售定价:" + Blue("￥" + std::to_string(d.获取房产出售价格(房产序号))) + "\r\n参考定价:" +
           Blue("￥" + std::to_string(reference)) + "\r\n出售状态:" +
           Blue(FangChanData::返回房产出售状态名称(d.获取房产出售状态(房产序号)));
}

void FangChanManager::刷新房产详情界面UI显示()
{
    const bool completed = 数据().获取房产竣工状态(预操作房产号);
    房产详情界面_竣工操作区->visible = completed;
    房产详情界面_未竣工操作区->visible = !completed;
    房产详情界面_内容显示->text = 返回房产详情内容(预操作房产号);
}

// Pricing, the sale switch, instant completion and renaming all use this check, because a project
// can be removed while its panel or question is open.
拒绝原因 FangChanManager::房产存在检查(int 房产序号) const { return 数据().查找房产(房产序号) ? 可以 : 拒绝(kGone); }

拒绝原因 FangChanManager::房产定价检查(int 房产序号, std::optional<int> 价格) const
{
    // An empty optional is tested before it is read. Text such as 12a gives none, and 0 or a
    // negative price is refused with the same message. No upper limit applies here; 房产自然出售逻辑 skips
    // prices above its ceiling.
    if (!价格 || *价格 <= 0) return 拒绝("请输入价格！");
    return 房产存在检查(房产序号);
}

void FangChanManager::房产详情界面_定价()
{
    // The id is copied, so the check and the confirmed action keep to this project even if another
    // row is opened meanwhile.
    const int project = 预操作房产号;
    const std::optional<int> price = 读取整数<int32_t>(房产详情界面_价格输入框->text);
    const 玩家操作 操作([=, this] { return 房产定价检查(project, price); });
    // Must return before the price is dereferenced below, as a refused check may mean there is
    // none.
    if (!操作) return;
    操作.询问("您确定要定价以每套" + Blue("￥" + std::to_string(*price)) + "的价格出售吗？",
              [this, project, p = *price] { 房产详情界面_定价逻辑(project, p); });
}

void FangChanManager::房产详情界面_定价逻辑(int 房产序号, int 价格)
{
    数据().设置房产出售价格(房产序号, 价格);
    提示("定价完成！");
    刷新房产详情界面UI显示();
}

void FangChanManager::房产详情界面_开始暂停()
{
    FangChanData& d = 数据();
    const int project = 预操作房产号;
    if (GameUIManager::Instance->是否拒绝(房产存在检查(project))) return;
    // Pausing needs no price, but starting does, since the daily sale passes over prices below 1.
    // Neither asks for confirmation.
    if (d.获取房产出售状态(project)) {
        d.设置房产出售状态(project, false);
        提示("已暂停出售！");
    } else if (d.获取房产出售价格(project) <= 0) {
        提示("请设定每套价格！");
    } else {
        d.设置房产出售状态(project, true);
        提示("已开启出售！");
    }
    刷新房产详情界面UI显示();
}

void FangChanManager::房产详情界面_立即竣工()
{
    const int project = 预操作房产号;
    const 玩家操作 操作([=, this] { return 房产存在检查(project); });
    if (!操作) return;
    if (数据().获取房产竣工状态(project)) return;
    操作.询问("您确定要观看广告立即竣工吗？", [this, project] { 房产详情界面_立即竣工逻辑(project); });
}

void FangChanManager::房产详情界面_立即竣工逻辑(int 房产序号)
{
    // Gone with its plot, or completed meanwhile: no advertisement for nothing.
    if (数据().获取房产竣工状态(房产序号)) return;
    // Only the id is captured, as a reference into 房产列表 could dangle if projects are added or
    // removed before the reward arrives.
    RewardManager::Instance->SetID(kInstantCompletionReward, [this, 房产序号] { 立即竣工奖励效果(房产序号); });
}

// Reward 7: the first unfinished project with the id the advertisement was requested for
// completes now; a project completed or taken meanwhile gets nothing.
void FangChanManager::立即竣工奖励效果(int 房产序号)
{
    for (房产属性& 房产 : 数据().房产列表) {
        if (房产.序号 != 房产序号 || 房产.竣工状态) continue;
        竣工房产(房产);
        // The screen is known to be shown, so this toggle closes it and runs the closing refresh
        // of list and count.
        if (房产详情界面->Shown()) 控制房产详情界面显示();
        提示("立即竣工完成！");
        return;
    }
}

// ---- Rename ----

void FangChanManager::控制房产更名界面显示()
{
    if (切换界面显示(房产更名界面))
        房产更名界面_更名输入框->text.clear();
    else
        刷新房产详情界面UI显示();
}

拒绝原因 FangChanManager::房产更名检查(int 房产序号, const std::string& 名称) const
{
    if (名称.empty()) return 拒绝("请输入建筑名称！");
    if (MinganciManager::Instance->是否为敏感词(名称)) return 拒绝("包含敏感词！");
    return 房产存在检查(房产序号);
}

void FangChanManager::房产更名界面_更名()
{
    // Copied now because reopening the rename screen empties the field.
    const std::string name = 房产更名界面_更名输入框->text;
    const int project = 预操作房产号;
    const 玩家操作 操作([=, this] { return 房产更名检查(project, name); });
    if (!操作) return;
    操作.询问("您确定要将建筑名称更改为" + Blue(name) + "吗？",
              [this, project, name] { 房产更名界面_更名逻辑(project, name); });
}

void FangChanManager::房产更名界面_更名逻辑(int 房产序号, const std::string& 名称)
{
    数据().设置房产名称(房产序号, 名称);
    提示("更名完成！");
    // Without the test, the toggle would reopen a screen the player had closed.
    if (房产更名界面->Shown()) 控制房产更名界面显示();
}

// ---- New project ----

void FangChanManager::控制新增房产界面显示()
{
    if (切换界面显示(新增房产界面)) return;
    生成房产列表();
    刷新房产界面UI显示();
}

// The plot must still be the company's housing plot, with room for one more project.
拒绝原因 FangChanManager::新增房产检查(int 土地序号, int 类型) const
{
    const TuDiData& land = *TuDiData::Instance;
    // Tested first, because the figures are dereferenced further down without another test.
    if (!FangChanData::返回房产规格(类型)) return 拒绝("请选择建筑类型！");
    if (land.获取土地归属序号(土地序号) != PlayerData::kPlayerEnterprise ||
        land.获取土地类型序号(土地序号) != TuDiData::建筑)
        return 拒绝("此地皮已不属于您！");
    // At level 3 with 2 slots used, 3 is not below 2 + 1, so building is allowed; with 3 used it
    // is refused.
    if (land.获取土地等级(土地序号) < land.获取土地已使用数量(土地序号, TuDiData::建筑) + 1) return 拒绝("此地皮已达到上限！");
    const FangChanData::房产规格& kind = *FangChanData::返回房产规格(类型);
    const ShengChanData& stock = *ShengChanData::Instance;
    if (stock.获取物品数量(FangChanData::水泥序号) < kind.水泥) return 拒绝("水泥不足！");
    if (stock.获取物品数量(FangChanData::砖序号) < kind.砖) return 拒绝("砖不足！");
    if (stock.获取物品数量(FangChanData::钢序号) < kind.钢) return 拒绝("钢不足！");
    if (PlayerData::Instance->获取公司资金() < kind.资金) return 拒绝("资金不足！");
    return 可以;
}

void FangChanManager::新增房产界面_新增()
{
    const int plot = 当前土地号();
    const int kind = 新增房产界面_类型选择框->value;
    const 玩家操作 操作([=, this] { return 新增房产检查(plot, kind); });
    if (!操作) return;
    const std::string typed = 新增房产界面_名称输入框->text;
    const std::string name = typed.empty() ? FangChanData::返回房产类型名称(kind) : typed;
    操作.询问("您确定要建造" + Blue(FangChanData::返回房产类型名称(kind)) + "吗？",
              [this, plot, kind, name] { 新增房产界面_新增逻辑(plot, kind, name); });
}

void FangChanManager::新增房产界面_新增逻辑(int 土地序号, int 类型, const std::string& 名称)
{
    // 新增房产检查 must have passed for this kind: the pointer is dereferenced untested, and no stock or
    // funds are tested before the deductions.
    const FangChanData::房产规格& kind = *FangChanData::返回房产规格(类型);
    ShengChanData& stock = *ShengChanData::Instance;
    PlayerData& p = *PlayerData::Instance;
    p.扣除公司资金(kind.资金, 生产支出);
    stock.扣除物品(FangChanData::水泥序号, kind.水泥);
    stock.扣除物品(FangChanData::砖序号, kind.砖);
    stock.扣除物品(FangChanData::钢序号, kind.钢);
    提示("建造开始！");
    数据().新增房产(名称, 类型, 土地序号, kind.建造天数);
    // Comes after the project is added, because closing this screen rebuilds the list and count
    // behind it.
    if (新增房产界面->Shown()) 控制新增房产界面显示();
}

void FangChanManager::新增房产界面_建筑介绍() { GameUIManager::Instance->系统提示("建筑介绍", kIntroduction); }

} // namespace qm
