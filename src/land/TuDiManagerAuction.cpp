// Resource-site auctions: new lots, lots closing, the lot list, joining a lot, offers
// against the rivals and abandoning.
#include "land/TuDiManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/Random.h"
#include "core/RichText.h"
#include "core/TypedNumber.h"
#include "core/Saturating.h"
#include "land/TuDiData.h"
#include "production/ShengChanData.h"
#include "core/ui/PanelToggle.h"

#include <optional>

namespace qm {

namespace {
// Counted down by one on each pass of 资源地到期检测逻辑, so a new lot closes on the 30th pass.
constexpr int kLotDays = 30;
// Rivals have ids 1 to 15. Draws start at 1 because 0 stands for no owner, and they stop short of
// the company's own id, 16.
constexpr int kRivals = 15;

// The current price of the item a resource type yields.
int64_t 返回资源物品价格(int 资源类型)
{
    return ShengChanData::Instance->获取物品价格(TuDiManager::返回资源类型物品序号(资源类型));
}
} // namespace

void TuDiManager::构建资源地竞拍界面()
{
    资源地竞拍界面 = ui_.Screen("资源地竞拍界面", "资源地竞拍", QM_HANDLER(控制资源地竞拍界面显示));
    ui_.MenuEntry(ui::菜单::管理, 140, "竞拍", "控制资源地竞拍界面显示", ui::Icon::Gavel);
    资源地竞拍界面->stopsClock = true;
    资源地竞拍列表父物体 = ui_.List(资源地竞拍界面, "资源地竞拍列表父物体", 资源地竞拍信息条预制体);
    // The row action passes no id; 资源地竞拍界面_参加竞拍 takes the lot from GameUIManager's 统一序号.
    资源地竞拍列表父物体->rowAction = [this] { 资源地竞拍界面_参加竞拍(); };

    // This panel gets a handler that only closes it. Opening is left to 资源地竞拍界面_参加竞拍逻辑, which also
    // sets up the rivals' limits.
    资源地竞拍详情界面 = ui_.Screen("资源地竞拍详情界面", "竞拍详情", QM_HANDLER(关闭资源地竞拍详情界面));
    资源地竞拍详情界面_内容显示 = ui_.Label(资源地竞拍详情界面, "资源地竞拍详情界面_内容显示");
    资源地竞拍详情界面_数额输入框 = ui_.Input(资源地竞拍详情界面, "资源地竞拍详情界面_数额输入框", "请输入出价金额");
    ui::Panel* buttons = ui_.Area(资源地竞拍详情界面, "资源地竞拍详情界面_按钮区");
    ui_.ButtonTo(buttons, "出价", QM_HANDLER(资源地竞拍详情界面_出价));
    ui_.ButtonTo(buttons, "放弃", QM_HANDLER(资源地竞拍详情界面_放弃));
}

int64_t TuDiManager::返回竞拍成交价格(int64_t 当前出价)
{
    // Every call draws a new factor, so a caller must keep the result if it both logs and stores
    // the price. Single precision holds about seven digits, so large prices come out rounded.
    const float price = static_cast<float>(当前出价) * Random::Instance->RangeF(2.0f, 2.4f);
    return 饱和截断(price);
}

void TuDiManager::新增竞拍成交日志(const std::string& 企业名称, int64_t 价格, int 资源类型)
{
    GameUIManager::Instance->新增日志("资源地通知：" + Blue(企业名称) + "以" +
                                      Blue("￥" + PlayerData::Instance->返回资金简写(价格)) + "的价格成功拍下一块(" +
                                      Blue(TuDiData::返回资源地类型名称(资源类型)) + ")资源地！");
}

// ---- Daily handlers ----

void TuDiManager::资源地发放逻辑()
{
    TuDiData& d = *TuDiData::Instance;
    // A full list returns before the draw below, so it uses up no random number.
    if (d.资源地竞拍列表.size() >= static_cast<size_t>(TuDiData::kMaxAuctionLots)) return;
    if (Random::Instance->Range(0, 10) != 0) return;

    const int type = Random::Instance->Range(1, 10);
    const int size = Random::Instance->Range(2000000, 5000000);
    const int bidder = Random::Instance->Range(1, kRivals);
    int64_t unit = 返回资源物品价格(type);
    // Takes 80 % off the item price: 100 becomes 20, and a deposit of 3000000 opens at 60000000.
    // The rivals' cap uses the full price, so bidding starts at roughly a fifth of it.
    unit -= static_cast<int64_t>(static_cast<float>(unit) * 0.8f);
    // An item price of 0 would otherwise open the lot at a bid of 0, which no percentage could
    // raise.
    if (unit <= 0) unit = 1;
    d.新增资源地竞拍(type, size, bidder, 饱和相乘(size, unit), kLotDays);
    GameUIManager::Instance->新增日志("资源地通知：有新的(" + Blue(TuDiData::返回资源地类型名称(type)) + ")资源地开放竞拍！");
}

void TuDiManager::资源地到期检测逻辑()
{
    auto& lots = TuDiData::Instance->资源地竞拍列表;
    // By index: a closed lot leaves the list and the walk goes on with the next.
    for (size_t i = 0; i < lots.size();) {
        资源地竞拍属性& lot = lots[i];
        // The subtraction is done in 64 bits and then brought back into range, so even the
        // smallest int cannot overflow.
        lot.剩余期限 = 饱和整数(int64_t{lot.剩余期限} - 1);
        if (lot.剩余期限 > 0) {
            ++i;
            continue;
        }
        // The final price replaces the bid so that the log shows the one value drawn. The
        // reference to the lot is valid until the erase below.
        lot.当前出价 = 返回竞拍成交价格(lot.当前出价);
        新增竞拍成交日志(PlayerData::Instance->获取企业名称(lot.出价企业序号), lot.当前出价, lot.资源类型);
        lots.erase(lots.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// ---- Lot list ----

void TuDiManager::控制资源地竞拍界面显示()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    if (!资源地竞拍界面->Shown()) {
        // The level is tested on opening only, so a panel already shown can still be closed.
        if (PlayerData::Instance->获取公司等级() < kAuctionLevel) return 提示("资源地竞拍需企业等级达到5级！");
        切换界面显示(资源地竞拍界面);
        生成资源地竞拍列表();
        return;
    }
    切换界面显示(资源地竞拍界面);
    // The contest of a lot belongs to the auction panel: its detail closes with it.
    资源地竞拍详情界面->Hide();
    销毁资源地竞拍列表();
    // A lot won while the panel was open has added a resource site, so that list is rebuilt too.
    生成资源地列表();
}

void TuDiManager::生成资源地竞拍列表()
{
    // Clearing first keeps repeated calls from doubling the rows.
    销毁资源地竞拍列表();
    for (const 资源地竞拍属性& lot : TuDiData::Instance->资源地竞拍列表)
        资源地竞拍列表父物体->AddRow(lot.序号, {std::to_string(lot.序号), TuDiData::返回资源地类型名称(lot.资源类型),
                                                std::to_string(lot.资源量), "￥" + 蓝色数字(lot.当前出价),
                                                蓝色数字(lot.剩余期限) + "天"});
}

void TuDiManager::销毁资源地竞拍列表() { 资源地竞拍列表父物体->Clear(); }

// ---- Joining a lot ----

void TuDiManager::资源地竞拍界面_参加竞拍()
{
    预操作资源地竞拍号 = GameUIManager::Instance->统一序号;
    // The local copy ties the question and its answer to the lot that was clicked, even if the
    // pending id changes in between.
    const int lot = 预操作资源地竞拍号;
    const 玩家操作 操作([=] { return 竞拍存在检查(lot); });
    if (!操作) return;
    操作.询问(
        "您确定要参与此资源地竞价吗？请注意，您只有一次机会，如果您在竞拍过程中放弃竞拍将无法再次参与此竞拍！",
        [this, lot] { 资源地竞拍界面_参加竞拍逻辑(lot); });
}

void TuDiManager::资源地竞拍界面_参加竞拍逻辑(int 竞拍序号)
{
    const TuDiData& d = *TuDiData::Instance;
    // The refresh below reads the pending id, so it must be set first.
    预操作资源地竞拍号 = 竞拍序号;
    刷新资源地竞拍详情界面UI显示();
    // 切换界面显示 toggles, so calling it on a panel already shown would hide it.
    if (!资源地竞拍详情界面->Shown()) 切换界面显示(资源地竞拍详情界面);
    提示("开始竞拍！");
    // The cap is the deposit at the full current item price, such as 3000000 units at 100 for
    // 300000000. Cap and round count belong to the manager and not to the lot, so joining again
    // overwrites both.
    临时变量_AI出价上限 =
        饱和相乘(d.获取资源地竞拍资源量(竞拍序号), 返回资源物品价格(d.获取资源地竞拍资源类型(竞拍序号)));
    临时变量_AI出价回合数 = Random::Instance->Range(3, 4);
}

void TuDiManager::刷新资源地竞拍详情界面UI显示()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    const TuDiData& d = *TuDiData::Instance;
    const PlayerData& p = *PlayerData::Instance;
    const int id = 预操作资源地竞拍号;
    资源地竞拍详情界面_内容显示->text =
        "序号:" + 蓝色数字(id) + "\r\n资源类型:" + Blue(TuDiData::返回资源地类型名称(d.获取资源地竞拍资源类型(id))) +
        "\r\n资源量:" + 蓝色数字(d.获取资源地竞拍资源量(id)) + "\r\n当前出价企业:" +
        Blue(p.获取企业名称(d.获取资源地竞拍出价企业(id))) + "\r\n当前最高出价:" +
        Blue("￥" + std::to_string(d.获取资源地竞拍出价(id))) + "\r\n我的企业资金:" +
        Blue("￥" + std::to_string(p.获取公司资金())) + "\r\n竞拍最低出价:" + 蓝色数字(d.获取资源地竞拍最低出价(id));
}

// Back to the lot list; joining the lot again starts a fresh contest.
void TuDiManager::关闭资源地竞拍详情界面()
{
    if (!资源地竞拍详情界面->Shown()) return;
    切换界面显示(资源地竞拍详情界面);
    生成资源地竞拍列表();
}

// ---- Offer ----

拒绝原因 TuDiManager::竞拍存在检查(int 竞拍序号)
{
    // The refusal has no text, so a lot that has gone produces no message.
    return TuDiData::Instance->查找资源地竞拍(竞拍序号) ? 可以 : 拒绝();
}

// A lot won or abandoned meanwhile is gone; a rival's counter meanwhile may have raised the
// minimum bid above the offer.
拒绝原因 TuDiManager::出价检查(int 竞拍序号, int64_t 出价)
{
    // Must come first: a missing lot has a minimum bid of 0, which a normal offer would pass. For
    // a lot still open with a bid of 1000000 the minimum is 1050000.
    if (auto gone = 竞拍存在检查(竞拍序号)) return gone;
    if (出价 < TuDiData::Instance->获取资源地竞拍最低出价(竞拍序号)) return 拒绝("不可低于最低出价！");
    return 可以;
}

void TuDiManager::资源地竞拍详情界面_出价()
{
    GameUIManager& ui = *GameUIManager::Instance;
    const int lot = 预操作资源地竞拍号;
    if (ui.是否拒绝(竞拍存在检查(lot))) return;
    // Text that is no whole number within 64 bits is no offer at all.
    const std::optional<int64_t> offer = 读取整数<int64_t>(资源地竞拍详情界面_数额输入框->text);
    if (!offer) return 提示("不可低于最低出价！");
    const 玩家操作 操作([=] { return 出价检查(lot, *offer); });
    if (!操作) return;
    const int64_t amount = *offer;
    操作.询问("您确定要出价" + Blue("￥" + std::to_string(amount)) + "吗？",
              [this, lot, amount] { 资源地竞拍详情界面_出价逻辑(lot, amount); });
}

// The offer the question named, on the lot it named.
void TuDiManager::资源地竞拍详情界面_出价逻辑(int 竞拍序号, int64_t 出价)
{
    TuDiData& d = *TuDiData::Instance;
    PlayerData& p = *PlayerData::Instance;
    // Funds are tested before the rivals respond, so an offer the company cannot pay does not use
    // up one of their rounds.
    if (p.获取公司资金() < 出价) {
        提示("资金不足！");
        资源地竞拍详情界面_数额输入框->text.clear();
        return;
    }

    // Rivals answer while they have rounds left and the offer is below their cap; otherwise the
    // offer wins. An offer of 100000000 is countered at 1.1 to 1.3 times that, about 110000000 to
    // 130000000, and the next minimum is 5 % above the counter. A countered offer costs the
    // company nothing.
    if (临时变量_AI出价回合数 > 0 && 出价 < 临时变量_AI出价上限) {
        d.设置资源地竞拍出价企业(竞拍序号, Random::Instance->Range(1, kRivals));
        const float counter = static_cast<float>(出价) * Random::Instance->RangeF(1.1f, 1.3f);
        d.设置资源地竞拍出价(竞拍序号, 饱和截断(counter));
        提示("其他企业竞争出价！");
        --临时变量_AI出价回合数;
        刷新资源地竞拍详情界面UI显示();
        资源地竞拍详情界面_数额输入框->text.clear();
        return;
    }

    // Type and quantity are read from the lot, so the new site must be created before the lot is
    // deleted.
    const int type = d.获取资源地竞拍资源类型(竞拍序号);
    p.扣除公司资金(出价, 生产支出);
    d.新增资源地(type, d.获取资源地竞拍资源量(竞拍序号), PlayerData::kPlayerEnterprise);
    新增竞拍成交日志(p.获取公司名称(), 出价, type);
    d.删除资源地竞拍(竞拍序号);
    资源地竞拍详情界面->Hide();
    生成资源地竞拍列表();
    提示("竞拍成功！");
    资源地竞拍详情界面_数额输入框->text.clear();
}

// ---- Abandon ----

void TuDiManager::资源地竞拍详情界面_放弃()
{
    const int lot = 预操作资源地竞拍号;
    const 玩家操作 操作([=] { return 竞拍存在检查(lot); });
    if (!操作) return;
    操作.询问("您确定要放弃此次竞拍吗？您将无法再次参与此竞拍！",
              [this, lot] { 资源地竞拍详情界面_放弃逻辑(lot); });
}

void TuDiManager::资源地竞拍详情界面_放弃逻辑(int 竞拍序号)
{
    TuDiData& d = *TuDiData::Instance;
    // On a draw of 0 the lot passes to a newly drawn rival, who may be the one already holding it;
    // otherwise the current bidder keeps it. The company's funds are not touched.
    if (Random::Instance->Range(0, 2) == 0) d.设置资源地竞拍出价企业(竞拍序号, Random::Instance->Range(1, kRivals));
    const int64_t price = 返回竞拍成交价格(d.获取资源地竞拍出价(竞拍序号));
    // Bidder and type are still read from the lot here, so the deletion has to follow. Once it is
    // gone, 竞拍存在检查 refuses further attempts to join.
    新增竞拍成交日志(PlayerData::Instance->获取企业名称(d.获取资源地竞拍出价企业(竞拍序号)), price,
                     d.获取资源地竞拍资源类型(竞拍序号));
    d.删除资源地竞拍(竞拍序号);
    提示("您放弃了此次竞拍！");
    资源地竞拍详情界面->Hide();
    生成资源地竞拍列表();
}

} // namespace qm
