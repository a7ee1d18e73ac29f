/*
 * Builds the screens for the business venues of the selected plot and runs their two turn steps,
 * hourly income and the monthly supported kind. A sale, rename or purchase takes one path: the
 * button handler copies the selected id and inputs into locals, a check method gives a refusal or
 * lets it pass, a question is asked, and the confirmed answer calls the matching 逻辑 method. That
 * method changes JingYingData and PlayerData first and the screens afterwards. Venues live in
 * JingYingData; this class keeps just the selected venue id and the controls.
 */
#include "estate/JingYingManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "core/Random.h"
#include "core/RichText.h"
#include "estate/JingYingData.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "services/MinganciManager.h"
#include "core/ui/PanelToggle.h"

#include <array>

namespace qm {

namespace {
// Stands in for the name when the player leaves the optional name box empty.
constexpr const char* kDefaultName = "我的产业";
constexpr const char* kGone = "此经营产业已不存在！";
constexpr const char* kIntroduction =
    "欢迎您查看经营介绍！开设经营产业需要一次性投入大量资金，经过一定的时间以达到盈利，追求稳定收入。目前为您提供了四种类型的经营产业供开设，每个月将有不同类型的经营产业得到扶持，扶持类型的经营产业收入将在扶持期间得到增长！";

JingYingData& 数据() { return *JingYingData::Instance; }

// Splits the four kinds into two price groups. The texts below are wording only: the amounts
// booked come from 返回经营开设费用 and 返回经营出售价格, so a price change has to be made in both places. In both
// groups the sale text is 30% of the opening text, 9000万 of 3亿 and 3000万 of 1亿.
bool 大型经营(int 类型) { return 类型 == JingYingData::商业中心 || 类型 == JingYingData::物流中心; }
// The amounts of the questions and pop-ups, as the game writes them.
std::string 开设费用文本(int 类型) { return 大型经营(类型) ? "3亿" : "1亿"; }
std::string 出售价格文本(int 类型) { return 大型经营(类型) ? "9000万" : "3000万"; }
} // namespace

// The control pointers have no initial value in the header, so both build steps must run here
// before any handler uses them.
JingYingManager::JingYingManager(GameContext& game) : ui_(game.registry(), game.screen(), "JingYingManager")
{
    构建经营界面();
    构建经营详情界面();
}

void JingYingManager::构建经营界面()
{
    经营界面 = ui_.Screen("经营界面", "经营", QM_HANDLER(控制经营界面显示));
    经营界面_内容显示 = ui_.Label(经营界面, "经营界面_内容显示");
    经营列表父物体 = ui_.List(经营界面, "经营列表父物体", 经营信息条预制体);
    经营列表父物体->rowAction = [this] { 控制经营详情界面显示(); };
    ui_.ButtonTo(经营界面, "新增经营", QM_HANDLER(控制新增经营界面显示));

    新增经营界面 = ui_.Screen("新增经营界面", "新增经营", QM_HANDLER(控制新增经营界面显示));
    ui_.Label(新增经营界面, "", "经营名称(可不填)");
    新增经营界面_名称输入框 = ui_.Input(新增经营界面, "新增经营界面_名称输入框", "请输入经营产业名称");
    ui_.Label(新增经营界面, "", "经营类型");
    // The prompt takes index 0, so the position of each kind in the dropdown equals its kind
    // number, 1 to 4. 新增经营_完成 uses the dropdown value directly as the kind and depends on this.
    std::vector<std::string> kinds = {"请选择类型"};
    for (int kind = JingYingData::商业中心; kind <= JingYingData::豪华酒店; ++kind)
        kinds.push_back(JingYingData::返回经营名称(kind));
    新增经营界面_类型选择框 = ui_.Choice(新增经营界面, "新增经营界面_类型选择框", kinds);
    ui::Panel* buttons = ui_.Area(新增经营界面, "新增经营界面_按钮区");
    ui_.ButtonTo(buttons, "新增", QM_HANDLER(新增经营_完成));
    ui_.ButtonTo(buttons, "经营介绍", QM_HANDLER(新增经营界面_经营介绍));
}

void JingYingManager::构建经营详情界面()
{
    经营详情界面 = ui_.Screen("经营详情界面", "经营详情", QM_HANDLER(控制经营详情界面显示));
    经营详情界面_内容显示 = ui_.Label(经营详情界面, "经营详情界面_内容显示");
    ui::Panel* buttons = ui_.Area(经营详情界面, "经营详情界面_按钮区");
    ui_.ButtonTo(buttons, "更名", QM_HANDLER(控制经营更名界面显示));
    ui_.ButtonTo(buttons, "出售", QM_HANDLER(经营详情界面_出售));

    经营更名界面 = ui_.Screen("经营更名界面", "经营更名", QM_HANDLER(控制经营更名界面显示));
    经营更名界面_更名输入框 = ui_.Input(经营更名界面, "经营更名界面_更名输入框", "请输入经营产业名称");
    ui_.ButtonTo(经营更名界面, "更名", QM_HANDLER(经营更名界面_更名));

    // These four have no button here, so they are registered by name on their own.
    ui_.Handler(QM_HANDLER(刷新经营界面UI显示));
    ui_.Handler(QM_HANDLER(生成经营列表));
    ui_.Handler(QM_HANDLER(销毁经营列表));
    ui_.Handler(QM_HANDLER(刷新经营详情界面UI显示));
}

// Read afresh on each call, so the result follows the player's plot selection. An action that
// waits for an answer must therefore keep its own copy.
int JingYingManager::当前土地号() const { return TuDiManager::Instance->预操作土地号; }

// ---- Turn handlers ----

void JingYingManager::经营收入逻辑()
{
    // The books keep only sums and no income is negative, so the hour's income of every
    // venue is booked at once: the same funds and sums as one booking per venue.
    const JingYingData& d = 数据();
    // With no venues there is neither a random draw nor a booking.
    if (d.经营列表.empty()) return;
    // A venue's range depends on its kind alone (and the month's supported kind), so each
    // kind's is worked out once.
    struct 收入范围 {
        int 下限, 上限;
    };
    // One slot more than the highest kind, so that a kind indexes its own slot directly; slot 0
    // stays unused.
    std::array<收入范围, JingYingData::豪华酒店 + 1> ranges{};
    // Level 1 stands for every level here, which holds only as long as the level does not enter
    // the income bounds. If it ever does, this table must be dropped or keyed by level too.
    for (int kind = JingYingData::商业中心; kind <= JingYingData::豪华酒店; ++kind)
        ranges[static_cast<size_t>(kind)] = {d.返回经营收入下限(kind, 1), d.返回经营收入上限(kind, 1)};
    int64_t income = 0;
    for (const 经营属性& venue : d.经营列表) {
        // A kind outside 1 to 4 must not index the table, so its bounds are asked for directly.
        const 收入范围 r = JingYingData::是否经营类型(venue.类型)
                               ? ranges[static_cast<size_t>(venue.类型)]
                               : 收入范围{d.返回经营收入下限(venue.类型, venue.等级), d.返回经营收入上限(venue.类型, venue.等级)};
        // Each venue gets its own draw, even among venues of one kind; the 64-bit sum leaves room
        // for a long list.
        income += Random::Instance->Range(r.下限, r.上限);
    }
    PlayerData::Instance->增加公司资金(income, 经营收入);
}

void JingYingManager::经营扶持类型重置逻辑()
{
    // The turn calls this at hour 0 of each day, so the day test leaves one draw a month. The
    // income step runs earlier in the same turn, so the first hour of day 1 is still booked under
    // the previous kind.
    if (TimeData::Instance->获取日() != 1) return;
    const int kind = Random::Instance->Range(JingYingData::商业中心, JingYingData::豪华酒店);
    PlayerData::Instance->设置经营扶持类型(kind);
    GameUIManager::Instance->新增日志("经营通知：本月经营产业扶持类型为" + Blue(JingYingData::返回经营名称(kind)) + "！");
}

// ---- Venue list ----

void JingYingManager::控制经营界面显示()
{
    // Opening fills the counter before the panel appears and the rows after it. Closing drops the
    // rows and rebuilds the plot list of TuDiManager.
    if (!经营界面->Shown()) {
        刷新经营界面UI显示();
        切换界面显示(经营界面);
        生成经营列表();
    } else {
        切换界面显示(经营界面);
        销毁经营列表();
        TuDiManager::Instance->生成地皮管理列表();
    }
}

void JingYingManager::刷新经营界面UI显示()
{
    const int plot = 当前土地号();
    const TuDiData& land = *TuDiData::Instance;
    // Shows venues used over the plot's level, which is also its capacity: a level 3 plot with two
    // venues reads 2/3.
    经营界面_内容显示->text = std::to_string(land.获取土地已使用数量(plot, TuDiData::经营)) + "/" +
                              std::to_string(land.获取土地等级(plot));
}

std::string JingYingManager::返回收入范围(int 类型, int 等级) const
{
    const PlayerData& p = *PlayerData::Instance;
    return "￥" + Blue(p.返回资金简写(数据().返回经营收入下限(类型, 等级))) + "-￥" +
           Blue(p.返回资金简写(数据().返回经营收入上限(类型, 等级)));
}

void JingYingManager::生成经营列表()
{
    // Clearing first lets callers use this method as a refresh without doubling the rows.
    销毁经营列表();
    const int plot = 当前土地号();
    for (const 经营属性& venue : 数据().经营列表)
        if (venue.所在地序号 == plot)
            经营列表父物体->AddRow(venue.序号, {venue.名称, JingYingData::返回经营名称(venue.类型),
                                                返回收入范围(venue.类型, venue.等级)});
}

void JingYingManager::销毁经营列表() { 经营列表父物体->Clear(); }

// ---- Venue detail ----

void JingYingManager::控制经营详情界面显示()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    // The toggle receives the selected id field, the shared 统一序号 and two callbacks: one fills the
    // detail text, the other brings the list and the counter up to date.
    切换详情界面(经营详情界面, 预操作经营号, GameUIManager::Instance->统一序号, [this] { 刷新经营详情界面UI显示(); }, [this] {
        生成经营列表();
        刷新经营界面UI显示();
    });
}

void JingYingManager::刷新经营详情界面UI显示()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    const JingYingData& d = 数据();
    const PlayerData& p = *PlayerData::Instance;
    const int id = 预操作经营号;
    const int kind = d.获取经营类型(id), level = d.获取经营等级(id);
    经营详情界面_内容显示->text = "序号:" + Blue(std::to_string(id)) + "\r\n经营名称:" + Blue(d.获取经营名称(id)) +
                                  "\r\n经营类型:" + Blue(JingYingData::返回经营名称(kind)) + "\r\n每小时收入:" +
                                  Blue("￥" + p.返回资金简写(d.返回经营收入下限(kind, level))) + "-" +
                                  Blue("￥" + p.返回资金简写(d.返回经营收入上限(kind, level)));
}

拒绝原因 JingYingManager::经营出售检查(int 经营序号) const { return 数据().查找经营(经营序号) ? 可以 : 拒绝(kGone); }

void JingYingManager::经营详情界面_出售()
{
    const int venue = 预操作经营号;
    // The lambda holds a copy of the id, so the check stays with the venue the question names even
    // if 预操作经营号 changes meanwhile.
    const 玩家操作 操作([=, this] { return 经营出售检查(venue); });
    if (!操作) return;
    操作.询问("您确定要以" + Blue("￥" + 出售价格文本(数据().获取经营类型(venue))) +
                  "的价格出售此经营产业吗？",
              [this, venue] { 经营详情界面_出售逻辑(venue); });
}

void JingYingManager::经营详情界面_出售逻辑(int 经营序号)
{
    // Sold by a second question, or taken with its plot, since this one was asked.
    const int kind = 数据().获取经营类型(经营序号);
    // The kind had to be read before 删除经营 removes the entry, because both the price and the pop-up
    // depend on it.
    PlayerData::Instance->增加公司资金(JingYingData::返回经营出售价格(kind), 其他收入);
    提示("出售完成！资金+" + 出售价格文本(kind));
    数据().删除经营(经营序号);
    // The call is a toggle, so without the Shown test it would open a detail screen that is
    // already closed.
    if (经营详情界面->Shown()) 控制经营详情界面显示();
}

// ---- Rename ----

void JingYingManager::控制经营更名界面显示()
{
    // The toggle returns true when the panel has just opened, which empties the box; on closing,
    // the detail is redrawn so that a new name shows.
    if (切换界面显示(经营更名界面))
        经营更名界面_更名输入框->text.clear();
    else
        刷新经营详情界面UI显示();
}

拒绝原因 JingYingManager::经营更名检查(int 经营序号, const std::string& 名称) const
{
    // The first failing test gives the message, so input problems are reported before a missing
    // venue.
    if (名称.empty()) return 拒绝("请输入经营产业名称！");
    if (MinganciManager::Instance->是否为敏感词(名称)) return 拒绝("包含敏感词！");
    if (!数据().查找经营(经营序号)) return 拒绝(kGone);
    return 可以;
}

void JingYingManager::经营更名界面_更名()
{
    // Copied so that typing in the box after the question appears cannot change the name that was
    // asked about.
    const std::string name = 经营更名界面_更名输入框->text;
    const int venue = 预操作经营号;
    const 玩家操作 操作([=, this] { return 经营更名检查(venue, name); });
    if (!操作) return;
    操作.询问("您确定要将经营产业名称更改为" + Blue(name) + "吗？",
              [this, venue, name] { 经营更名界面_更名逻辑(venue, name); });
}

void JingYingManager::经营更名界面_更名逻辑(int 经营序号, const std::string& 名称)
{
    数据().设置经营名称(经营序号, 名称);
    提示("更名完成！");
    // Closing through the toggle also redraws the detail behind it with the new name.
    if (经营更名界面->Shown()) 控制经营更名界面显示();
}

// ---- New venue ----

void JingYingManager::控制新增经营界面显示()
{
    if (!切换界面显示(新增经营界面)) 生成经营列表();
}

// The plot must still be the company's business plot, with room for one more venue.
拒绝原因 JingYingManager::新增经营检查(int 土地序号, int 类型) const
{
    const TuDiData& land = *TuDiData::Instance;
    // Catches the untouched dropdown, whose value 0 is the prompt and not a kind.
    if (!JingYingData::是否经营类型(类型)) return 拒绝("请选择类型！");
    if (land.获取土地归属序号(土地序号) != PlayerData::kPlayerEnterprise ||
        land.获取土地类型序号(土地序号) != TuDiData::经营)
        return 拒绝("此地皮已不属于您！");
    // Each level gives room for one venue. At level 3 with two in use, 3 < 3 is false and the
    // venue is allowed; with three in use, 3 < 4 refuses it.
    if (land.获取土地等级(土地序号) < land.获取土地已使用数量(土地序号, TuDiData::经营) + 1) return 拒绝("此地皮已达到上限！");
    return 可以;
}

void JingYingManager::新增经营_完成()
{
    const int plot = 当前土地号();
    const int kind = 新增经营界面_类型选择框->value;
    const 玩家操作 操作([=, this] { return 新增经营检查(plot, kind); });
    if (!操作) return;
    const std::string typed = 新增经营界面_名称输入框->text;
    const std::string name = typed.empty() ? kDefaultName : typed;
    // The passed check guarantees a kind from 1 to 4, so the option lookup stays in range.
    操作.询问("您确定要花费" + Blue("￥" + 开设费用文本(kind)) + "新增经营" +
                  Blue(新增经营界面_类型选择框->options.at(kind)) + "吗？",
              [this, plot, kind, name] { 新增经营_完成逻辑(plot, kind, name); });
}

void JingYingManager::新增经营_完成逻辑(int 土地序号, int 类型, const std::string& 名称)
{
    const int64_t cost = JingYingData::返回经营开设费用(类型);
    PlayerData& p = *PlayerData::Instance;
    // Funds are tested at the confirmed step, against the balance at that moment and before
    // anything is changed. A balance equal to the cost is enough.
    if (p.获取公司资金() < cost) return 提示("资金不足！");

    p.扣除公司资金(cost, 生产支出);
    数据().新增经营(名称, 类型, 1, 土地序号);
    提示("新增完成！资金-" + 开设费用文本(类型));
    // Hide bypasses the toggle and its list rebuild, so the rows and the counter are refreshed
    // explicitly below.
    新增经营界面->Hide();
    生成经营列表();
    刷新经营界面UI显示();
}

void JingYingManager::新增经营界面_经营介绍() { GameUIManager::Instance->系统提示("经营介绍", kIntroduction); }

} // namespace qm
