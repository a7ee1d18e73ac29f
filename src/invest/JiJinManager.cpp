/*
 * Moves the index funds' values once a day, counts down their cooldowns, and drives the fund list,
 * the account opening and the trading screen. JiJinData holds the values and holdings, and the
 * screens are rewritten from it after a daily move or a trade. A tapped row supplies the fund
 * number kept in 预操作基金号, on which the detail text and both trade buttons work. Checks, questions
 * and bookings are left to invest::基金持仓, while the gain estimates are worked out here in decimal
 * arithmetic.
 */
#include "invest/JiJinManager.h"

#include "invest/Holdings.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "core/RichText.h"
#include "invest/InvestRules.h"
#include "invest/JiJinData.h"
#include "core/ui/PanelToggle.h"

namespace qm {

namespace {
JiJinData& 数据() { return *JiJinData::Instance; }
bool 已开户() { return PlayerData::Instance->获取公司基金开户状态(); }

// "<color=red>text</color>" from 1 up, green below 0, blue at 0.
std::string 按盈亏着色(const Decimal& 数值, const std::string& text)
{
    // Callers pass amounts already rounded to whole numbers, so "from 1 up" means every gain; an
    // unrounded 0.5 would come out blue.
    if (数值 >= Decimal(1)) return Red(text);
    if (数值 < Decimal()) return Green(text);
    return Blue(text);
}

// List cell: value × units − average × units, to a whole number (halves away from zero).
std::string 返回预估收益显示(const 基金属性& f)
{
    // With nothing held the cell is a plain 0 without colour tags.
    if (f.持仓数 < 1) return "0";
    const Decimal h(f.持仓数);
    // No fee is taken here, so the list can show a gain where the detail shows a loss: 100 units
    // at 50.6 with an average of 50 give 5060 - 5000 = 60, in red.
    const Decimal g = (Decimal::FromDouble(f.净值) * h - f.持仓均价 * h).Round(0, Rounding::HalfAwayFromZero);
    return 按盈亏着色(g, g.ToString());
}

// Detail: the same after the 3 % fee, with the yuan sign.
std::string 返回预估收益详情显示(const 基金属性* f)
{
    // Accepts null because the caller passes the result of 查找基金 straight on.
    if (!f || f->持仓数 < 1) return Blue("￥0");
    const double value = f->净值 * f->持仓数;
    // The fee is cut to whole yuan before it is subtracted, and the rest is rounded once at the
    // end. For 100 units at 50.6 bought at 50: 5060 - 5000 - 151 = -91, in green.
    const Decimal fee(饱和截断(value * 0.03));
    const Decimal P = (Decimal::FromDouble(value) - f->持仓均价 * Decimal(f->持仓数) - fee).Round(0, Rounding::HalfAwayFromZero);
    return 按盈亏着色(P, "￥" + P.ToString());
}
} // namespace

JiJinManager::JiJinManager(GameContext& game) : game_(game), ui_(game.registry(), game.screen(), "JiJinManager")
{
    基金界面 = ui_.Screen("基金界面", "基金", QM_HANDLER(控制基金界面显示));
    ui_.MenuEntry(ui::菜单::管理, 120, "基金", "控制基金界面显示", ui::Icon::PieChart);
    // The account box stands over the list until an account is opened.
    基金开户界面 = ui_.Area(基金界面, "基金开户界面", "基金账户");
    ui_.Label(基金开户界面, "", "开户后即可买卖基金，开户费用" + Blue("￥100万") + "。");
    ui_.ButtonTo(基金开户界面, "开户", QM_HANDLER(基金开户_开户));
    基金列表父物体 = ui_.List(基金界面, "基金列表父物体", 基金信息条预制体);
    // The tapped fund's number travels through GameUIManager's 统一序号, not through this callback.
    基金列表父物体->rowAction = [this] { 控制基金详情界面显示(); };

    基金详情界面 = ui_.Screen("基金详情界面", "基金详情", QM_HANDLER(控制基金详情界面显示));
    基金详情界面_内容显示 = ui_.Label(基金详情界面, "基金详情界面_内容显示");
    基金详情界面_基金输入框 = ui_.Input(基金详情界面, "基金详情界面_基金输入框", "请输入数量");
    ui::Panel* buttons = ui_.Area(基金详情界面, "基金详情界面_按钮区");
    ui_.ButtonTo(buttons, "买入", QM_HANDLER(基金详情_购买));
    ui_.ButtonTo(buttons, "卖出", QM_HANDLER(基金详情_抛售));

    ui_.Handler(QM_HANDLER(生成基金列表));
    ui_.Handler(QM_HANDLER(销毁基金列表));
    ui_.Handler(QM_HANDLER(刷新基金详情界面UI显示));
}

// ---- Daily handlers ----

void JiJinManager::基金跌涨逻辑()
{
    for (基金属性& f : 数据().基金列表) {
        // A value of 65 or more drops back into 55 to 60; from 66 to 56 the rate is -15.15, as it
        // is measured against the value before the move.
        const invest::价格变动 move = invest::返回每日变动(f.净值, game_.random());
        f.上次净值 = move.上次价格;
        f.跌涨率 = move.跌涨率;
        f.净值 = move.价格;
    }
    // The detail is refreshed only when the list is shown as well.
    if (基金界面->Shown()) {
        生成基金列表();
        if (基金详情界面->Shown()) 刷新基金详情界面UI显示();
    }
}

void JiJinManager::基金冷却天数检测逻辑()
{
    // The test keeps a count from going below 0; a fund can be sold again once it reaches 0.
    for (基金属性& f : 数据().基金列表)
        if (f.冷却天数 > 0) --f.冷却天数;
}

// ---- Fund list and account ----

void JiJinManager::控制基金界面显示()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    if (!基金界面->Shown()) {
        // Decided at opening; a later account opening hides the box itself in 基金开户_开户逻辑.
        基金开户界面->visible = !已开户();
        切换界面显示(基金界面);
        生成基金列表();
    } else {
        切换界面显示(基金界面);
        销毁基金列表();
    }
}

void JiJinManager::生成基金列表()
{
    // Without this a daily refresh of an open list would add its rows to those already there.
    销毁基金列表();
    for (const 基金属性& f : 数据().基金列表)
        基金列表父物体->AddRow(f.序号, {f.名称, invest::返回数值显示(f.净值),
                                        invest::返回跌涨率显示(f.净值, f.上次净值, f.跌涨率), 返回预估收益显示(f),
                                        std::to_string(f.持仓数)});
}

void JiJinManager::销毁基金列表() { 基金列表父物体->Clear(); }

void JiJinManager::基金开户_开户()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    // Refuses when an account exists or the funds are below kAccountFee; nothing is charged until
    // the question is confirmed.
    const 玩家操作 操作(invest::基金持仓::开户检查);
    if (!操作) return;
    操作.询问("您确定要花费资金<color=blue>￥100万</color>开户吗？", [this] { 基金开户_开户逻辑(); });
}

void JiJinManager::基金开户_开户逻辑()
{
    PlayerData& p = *PlayerData::Instance;
    // Payment and switch belong together: 交易检查 refuses trades while the switch is off, and 开户检查
    // refuses a second fee once it is on.
    p.扣除公司资金(invest::kAccountFee, 投资支出);
    p.设置公司基金开户状态(true);
    基金开户界面->visible = false;
    提示("开户成功！资金-￥100万！");
}

// ---- Fund detail ----

void JiJinManager::控制基金详情界面显示()
{
    // The helper gets the pending number to set, the number to take, and two callbacks, one
    // writing the detail text and one rebuilding the list.
    切换详情界面(基金详情界面, 预操作基金号, GameUIManager::Instance->统一序号, [this] { 刷新基金详情界面UI显示(); },
                 [this] { 生成基金列表(); });
}

void JiJinManager::刷新基金详情界面UI显示()
{
    const JiJinData& d = 数据();
    const int id = 预操作基金号;
    const double v = d.获取基金净值(id);
    基金详情界面_内容显示->text =
        "基金名称\r\n" + Blue(d.获取基金名称(id)) + "\r\n净值\r\n" + Blue("￥" + invest::返回数值显示(v)) +
        "\r\n跌涨率\r\n" + Blue(invest::返回跌涨率显示(v, d.获取基金上次净值(id), d.获取基金跌涨率(id))) +
        "\r\n持仓均价\r\n" + Blue("￥" + invest::返回均价显示(d.获取基金持仓均价(id))) + "\r\n持仓数\r\n" +
        Blue(std::to_string(d.获取基金持仓数(id))) + "\r\n预估收益(已扣除手续费3%)\r\n" +
        返回预估收益详情显示(d.查找基金(id));
}

// ---- Trading ----
// A question names the fund and the quantity typed when it opened; the confirmed trade
// acts on those, at the value of the moment, after checking again what may have changed.

拒绝原因 JiJinManager::购买检查(int 基金序号, int 数量) const { return invest::基金持仓::购买检查(基金序号, 数量); }

拒绝原因 JiJinManager::抛售检查(int 基金序号, int 数量) const { return invest::基金持仓::抛售检查(基金序号, 数量); }

void JiJinManager::基金详情_购买()
{
    // The typed quantity is read now and handed on with the fund number, so editing the field
    // later does not alter the pending purchase.
    invest::基金持仓::询问购买(预操作基金号, 基金详情界面_基金输入框->text, [this](int id, int 数量) { 基金详情_购买逻辑(id, 数量); });
}

void JiJinManager::基金详情_购买逻辑(int 基金序号, int 数量)
{
    // The message is kept until the detail text has been rewritten from the new holding.
    const std::string done = invest::基金持仓::购买(基金序号, 数量);
    刷新基金详情界面UI显示();
    提示(done);
}

void JiJinManager::基金详情_抛售()
{
    // A quantity of 0 or less is refused first, then a running cooldown, then a quantity above the
    // units held.
    invest::基金持仓::询问抛售(预操作基金号, 基金详情界面_基金输入框->text, [this](int id, int 数量) { 基金详情_抛售逻辑(id, 数量); });
}

void JiJinManager::基金详情_抛售逻辑(int 基金序号, int 数量)
{
    // The sale is booked as a negative quantity, and the returned message names the sum credited
    // after the fee.
    const std::string done = invest::基金持仓::抛售(基金序号, 数量);
    刷新基金详情界面UI显示();
    提示(done);
}

} // namespace qm
