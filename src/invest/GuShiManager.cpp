/*
 * Runs the stock market's daily steps and its two screens, a list and a detail view with trading
 * and a chart. Prices and holdings live in GuShiData; the widgets here are filled from it and hold
 * no state of their own. The daily price move has to come before the history update, which stores
 * the moved price, and the chart check after both, or the chart misses the new point. Tapping a
 * row fixes 预操作股市号, which the detail text, the chart and the trade buttons then share. Trades pass
 * through invest::股市持仓, which checks, asks and books them.
 */
#include "invest/GuShiManager.h"

#include "invest/Holdings.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/Context.h"
#include "core/RichText.h"
#include "invest/GuShiData.h"
#include "invest/InvestRules.h"
#include "core/ui/PanelToggle.h"

namespace qm {

namespace {
GuShiData& 数据() { return *GuShiData::Instance; }
bool 已开户() { return PlayerData::Instance->获取公司股市开户状态(); }
} // namespace

GuShiManager::GuShiManager(GameContext& game) : game_(game), ui_(game.registry(), game.screen(), "GuShiManager")
{
    股市界面 = ui_.Screen("股市界面", "股市", QM_HANDLER(控制股市界面显示));
    ui_.MenuEntry(ui::菜单::管理, 110, "股市", "控制股市界面显示", ui::Icon::BarChart);
    // The account box stands over the list until an account is opened.
    股市开户界面 = ui_.Area(股市界面, "股市开户界面", "股票账户");
    ui_.Label(股市开户界面, "", "开户后即可买卖股票，开户费用" + Blue("￥100万") + "。");
    ui_.ButtonTo(股市开户界面, "开户", QM_HANDLER(股市开户_开户));
    股市列表父物体 = ui_.List(股市界面, "股市列表父物体", 股市信息条预制体);
    // The action receives no stock number; the toggle reads it from GameUIManager's 统一序号, which
    // must already name the tapped row.
    股市列表父物体->rowAction = [this] { 控制股市详情界面显示(); };

    股市详情界面 = ui_.Screen("股市详情界面", "股票详情", QM_HANDLER(控制股市详情界面显示));
    股市详情界面_内容显示 = ui_.Label(股市详情界面, "股市详情界面_内容显示");
    // The in-class defaults of chartWidth and chartHeight are set before this body runs, so the
    // picture starts at 417 by 200.
    股市详情界面折线框 = ui_.Picture(股市详情界面, "股市详情界面折线框", static_cast<int>(chartWidth),
                                     static_cast<int>(chartHeight));
    股市详情界面_股票输入框 = ui_.Input(股市详情界面, "股市详情界面_股票输入框", "请输入股数");
    ui::Panel* buttons = ui_.Area(股市详情界面, "股市详情界面_按钮区");
    ui_.ButtonTo(buttons, "买入", QM_HANDLER(股市详情_购买));
    ui_.ButtonTo(buttons, "抛售", QM_HANDLER(股市详情_抛售));

    ui_.Handler(QM_HANDLER(生成股市列表));
    ui_.Handler(QM_HANDLER(销毁股市列表));
    ui_.Handler(QM_HANDLER(刷新股市详情界面UI显示));
    ui_.Handler(QM_HANDLER(刷新股市折线图));
}

// ---- Daily handlers ----

void GuShiManager::股市跌涨逻辑()
{
    for (股市属性& s : 数据().股市列表) {
        // A stock at 25 resets into 25 to 28; landing on 26 gives a rate of 4, from (26 - 25) / 25
        // * 100.
        const invest::价格变动 move = invest::返回每日变动(s.价格, game_.random());
        s.上次价格 = move.上次价格;
        s.跌涨率 = move.跌涨率;
        s.价格 = move.价格;
    }
    if (股市界面->Shown()) {
        生成股市列表();
        // Reached only while the list is shown too; the chart is left out because the day's
        // history point is added by a later step.
        if (股市详情界面->Shown()) 刷新股市详情界面UI显示();
    }
}

void GuShiManager::股市价格历史数据更新逻辑()
{
    GuShiData& d = 数据();
    for (const 股市属性& s : d.股市列表) {
        // The limit is tested before the append: a stock with 6 points grows to 7, one with 7 goes
        // through a removal first.
        if (d.获取股市历史数据数量(s.序号) >= GuShiData::kHistoryPoints) d.移除股市历史数据(s.序号);
        d.新增股市历史数据(s.序号, s.价格);
    }
}

void GuShiManager::股市冷却天数检测逻辑()
{
    // Counts stop at 0, the value at which 抛售检查 lets a sale through.
    for (股市属性& s : 数据().股市列表)
        if (s.冷却天数 > 0) --s.冷却天数;
}

void GuShiManager::股市自动刷新折线图判断逻辑()
{
    if (股市详情界面->Shown()) 刷新股市折线图();
}

// ---- Stock list and account ----

void GuShiManager::控制股市界面显示()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    if (!股市界面->Shown()) {
        // Set before the screen opens, so the box matches the account state at each opening.
        股市开户界面->visible = !已开户();
        切换界面显示(股市界面);
        生成股市列表();
    } else {
        切换界面显示(股市界面);
        销毁股市列表();
    }
}

void GuShiManager::生成股市列表()
{
    // Refreshes call this while rows are present, so the old ones go first.
    销毁股市列表();
    for (const 股市属性& s : 数据().股市列表)
        股市列表父物体->AddRow(s.序号, {s.名称, invest::返回数值显示(s.价格),
                                        invest::返回跌涨率显示(s.价格, s.上次价格, s.跌涨率),
                                        invest::返回均价显示(s.持仓均价), std::to_string(s.持仓数)});
}

void GuShiManager::销毁股市列表() { 股市列表父物体->Clear(); }

void GuShiManager::股市开户_开户()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    const 玩家操作 操作(invest::股市持仓::开户检查);
    if (!操作) return;
    操作.询问("您确定要花费资金<color=blue>￥100万</color>开户吗？", [this] { 股市开户_开户逻辑(); });
}

void GuShiManager::股市开户_开户逻辑()
{
    PlayerData& p = *PlayerData::Instance;
    // The fee is kAccountFee, while the question and the notice spell out ￥100万; a new fee has to
    // change them as well.
    p.扣除公司资金(invest::kAccountFee, 投资支出);
    p.设置公司股市开户状态(true);
    股市开户界面->visible = false;
    提示("开户成功！资金-￥100万！");
}

// ---- Stock detail ----

void GuShiManager::控制股市详情界面显示()
{
    if (!股市详情界面->Shown()) {
        // Size and stock number must be set before the two refreshes below, which read them.
        chartWidth = 417;
        chartHeight = 200;
        预操作股市号 = GameUIManager::Instance->统一序号;
        切换界面显示(股市详情界面);
        刷新股市详情界面UI显示();
        刷新股市折线图();
    } else {
        切换界面显示(股市详情界面);
        // A trade in the detail view may have changed the holding, so the list rows are rebuilt on
        // return.
        生成股市列表();
    }
}

void GuShiManager::刷新股市详情界面UI显示()
{
    const GuShiData& d = 数据();
    const int id = 预操作股市号;
    const int h = d.获取股市持仓数(id);
    const Decimal a = d.获取股市持仓均价(id);
    const double p = d.获取股市价格(id);
    // Gross and fee are each cut to whole yuan. With 100 shares at 50.6 and an average cost of 50:
    // 5060 - 5000 - 151 = -91, shown in green.
    const Decimal gross(饱和截断(p * h));
    const Decimal fee(饱和截断(p * h * 0.03));
    const int64_t profit = (gross - Decimal(h) * a - fee).ToInt64();
    const std::string amount = "￥" + std::to_string(profit);
    const std::string profitText = profit >= 1 ? Red(amount) : profit == 0 ? Blue(amount) : Green(amount);
    股市详情界面_内容显示->text =
        "企业名称\r\n" + Blue(d.获取股市名称(id)) + "\r\n股价\r\n" + Blue("￥" + invest::返回数值显示(p)) +
        "\r\n跌涨率\r\n" + Blue(invest::返回跌涨率显示(p, d.获取股市上次价格(id), d.获取股市跌涨率(id))) +
        "\r\n持仓均价\r\n" + Blue("￥" + invest::返回均价显示(a)) + "\r\n持仓数\r\n" + Blue(std::to_string(h)) +
        "\r\n预估收益(已扣除手续费3%)\r\n" + profitText;
}

// ---- Trading ----
// A question names the stock and the quantity typed when it opened; the confirmed trade
// acts on those, at the price of the moment, after checking again what may have changed.

拒绝原因 GuShiManager::购买检查(int 股市序号, int 数量) const { return invest::股市持仓::购买检查(股市序号, 数量); }

拒绝原因 GuShiManager::抛售检查(int 股市序号, int 数量) const { return invest::股市持仓::抛售检查(股市序号, 数量); }

void GuShiManager::股市详情_购买()
{
    // An empty field counts as 0 and is refused as below the minimum lot; text that is no whole
    // number ends without a message.
    invest::股市持仓::询问购买(预操作股市号, 股市详情界面_股票输入框->text, [this](int id, int 数量) { 股市详情_购买逻辑(id, 数量); });
}

void GuShiManager::股市详情_购买逻辑(int 股市序号, int 数量)
{
    // 购买 looks the stock up without a null test, so it relies on the check made at the answer.
    // Booking comes before the refresh, which then shows the new holding.
    const std::string done = invest::股市持仓::购买(股市序号, 数量);
    刷新股市详情界面UI显示();
    提示(done);
}

void GuShiManager::股市详情_抛售()
{
    invest::股市持仓::询问抛售(预操作股市号, 股市详情界面_股票输入框->text, [this](int id, int 数量) { 股市详情_抛售逻辑(id, 数量); });
}

void GuShiManager::股市详情_抛售逻辑(int 股市序号, int 数量)
{
    // The fee comes off before the money is credited: 100 shares at 50.6 bring 5060 - 151 = 4909.
    const std::string done = invest::股市持仓::抛售(股市序号, 数量);
    刷新股市详情界面UI显示();
    提示(done);
}

} // namespace qm
