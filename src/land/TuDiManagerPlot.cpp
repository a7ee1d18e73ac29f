// The plot list of a city: purchase, use choice, entry, sale and plot rename.
#include "land/TuDiManager.h"

#include "bank/BankData.h"
#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/RichText.h"
#include "core/Context.h"
#include "estate/FangChanManager.h"
#include "estate/JingYingManager.h"
#include "land/TuDiData.h"
#include "core/ui/PanelToggle.h"
#include "production/ShengChanManager.h"

namespace qm {

namespace {
// Owner number of the player's company. The ownership checks here and the purchase compare with it
// or store it.
constexpr int kCompany = PlayerData::kPlayerEnterprise;

} // namespace

// Opens the screen that manages what stands on a plot of this use type; false for none.
bool TuDiManager::进入土地界面(int 土地类型)
{
    switch (土地类型) {
    case TuDiData::生产: ShengChanManager::Instance->控制生产线界面显示(); return true;
    case TuDiData::建筑: FangChanManager::Instance->控制房产界面显示(); return true;
    case TuDiData::经营: JingYingManager::Instance->控制经营界面显示(); return true;
    default: return false;
    }
}

// An id that finds no plot counts as not owned, so callers need no lookup of their own first.
bool TuDiManager::是否公司土地(int 土地序号) const
{
    const 土地属性* t = TuDiData::Instance->查找土地(土地序号);
    return t && t->归属序号 == kCompany;
}

// Truncates toward zero: a price of 1000000 gives a tax of 150000. The sale question and the sale
// itself both call this, so the two follow one formula.
int64_t TuDiManager::返回土地交易税(int64_t 价格)
{
    return static_cast<int64_t>(static_cast<float>(价格) * 0.15f);
}

// Plot list.

void TuDiManager::控制地皮管理界面显示()
{
    if (!地皮管理界面->Shown()) {
        刷新地皮管理界面显示();
        切换界面显示(地皮管理界面);
        生成地皮管理列表();
    } else {
        切换界面显示(地皮管理界面);
        // The city panel shows how many plots the company owns there, a figure that purchases and
        // sales in this list may have changed.
        刷新城市选择界面显示();
        销毁地皮管理列表();
    }
}

void TuDiManager::刷新地皮管理界面显示()
{
    地皮管理界面_名称显示->text = TuDiData::Instance->获取城市名称(预操作城市号);
}

void TuDiManager::生成地皮管理列表()
{
    销毁地皮管理列表();
    for (const 土地属性& t : TuDiData::Instance->土地列表) {
        if (t.所在地序号 != 预操作城市号) continue;
        地皮管理列表父物体->AddRow(t.序号, {t.名称, TuDiData::返回土地类型名称(t.土地类型), std::to_string(t.等级),
                                            "￥" + std::to_string(t.价格),
                                            PlayerData::Instance->获取企业名称(t.归属序号)});
    }
}

void TuDiManager::销毁地皮管理列表() { 地皮管理列表父物体->Clear(); }

// Stores the clicked row in 预操作土地号, from which the use, entry, sale and rename handlers later take
// their plot. An owned plot with a use opens its detail, an owned idle one the use choice, and one
// with another owner or none leads to the purchase check.
void TuDiManager::地皮管理_点击判断逻辑()
{
    预操作土地号 = GameUIManager::Instance->统一序号;
    const 土地属性* t = TuDiData::Instance->查找土地(预操作土地号);
    if (!t) return;
    if (t->归属序号 == kCompany) {
        if (t->土地类型 != TuDiData::闲置)
            控制地皮管理详情界面显示();
        else
            控制地皮用途选择界面显示();
    } else {
        // The lambdas take the id and not the pointer, so the check and the purchase each look the
        // plot up again instead of relying on an address that a changed list may have moved.
        const int plot = t->序号;
        const 玩家操作 操作([plot] { return 购买土地检查(plot); });
        if (!操作) return;
        操作.询问("您确定要花费" + Blue("￥" + std::to_string(t->价格)) + "购买此地吗？",
                  [this, plot] { 地皮管理_购买土地逻辑(plot); });
    }
}

// The plot is still free (one taken since is refused without a word, by the company), within
// the company's plot limit and its funds.
拒绝原因 TuDiManager::购买土地检查(int 土地序号)
{
    const 土地属性* t = TuDiData::Instance->查找土地(土地序号);
    const PlayerData& p = *PlayerData::Instance;
    if (!t || t->归属序号 == kCompany) return 拒绝();
    if (t->归属序号 != TuDiData::无归属) return 拒绝("此地归属其他企业！");
    // Counts the plot about to be bought: with a limit of 5, four owned plots pass and five are
    // refused.
    if (PlayerData::获取公司地皮上限(p.获取公司等级()) < p.获取公司土地数量() + 1)
        return 拒绝("企业地皮达到上限，请升级企业！");
    if (p.获取公司资金() < t->价格) return 拒绝("资金不足！");
    return 可以;
}

void TuDiManager::地皮管理_购买土地逻辑(int 土地序号)
{
    TuDiData& d = *TuDiData::Instance;
    PlayerData& p = *PlayerData::Instance;
    // The plot must exist, since the lookup is used directly. The price is read at this moment, so
    // the charge and the hint agree with each other.
    const int64_t price = d.查找土地(土地序号)->价格;

    p.扣除公司资金(price, 生产支出);
    // The use type is left alone. Plots are added, sold and dropped as 闲置, so the next click on a
    // bought one opens the use choice.
    d.设置土地名称(土地序号, "我的地皮");
    d.设置土地归属序号(土地序号, kCompany);
    提示("购买成功！资金-￥" + std::to_string(price));
    生成地皮管理列表();
}

// An owned plot.

void TuDiManager::控制地皮用途选择界面显示()
{
    // The toggle yields false when it has closed the panel; the list is then rebuilt to show the
    // new use.
    if (!切换界面显示(地皮用途选择界面)) 生成地皮管理列表();
}

void TuDiManager::控制地皮管理详情界面显示()
{
    if (!切换界面显示(地皮管理详情界面)) 生成地皮管理列表();
}

void TuDiManager::地皮用途选择界面_选择用途(int 序号)
{
    if (序号 < TuDiData::生产 || 序号 > TuDiData::经营) return;
    if (!是否公司土地(预操作土地号)) return;
    // 生产 may be chosen at any company level; the other two uses need kUseLevel.
    if (序号 != TuDiData::生产 && PlayerData::Instance->获取公司等级() < kUseLevel)
        return 提示("企业等级需达到6级！");
    TuDiData::Instance->设置土地类型序号(预操作土地号, 序号);
    提示("选择完成！");
    if (地皮用途选择界面->Shown()) 控制地皮用途选择界面显示();
}

void TuDiManager::地皮管理详情_进入()
{
    const int use = TuDiData::Instance->获取土地类型序号(预操作土地号);
    if (use < TuDiData::生产 || use > TuDiData::经营 || !是否公司土地(预操作土地号)) return;
    // Hidden directly, because 控制地皮管理详情界面显示 would also rebuild the plot list on closing.
    地皮管理详情界面->Hide();
    进入土地界面(use);
}

// Shared by the sale handler and its confirmed action (each adds its own asset check).
拒绝原因 TuDiManager::出售土地检查(int 土地序号) const
{
    if (!是否公司土地(土地序号)) return 拒绝();
    if (BankData::Instance->获取贷款状态(土地序号)) return 拒绝("此地皮已被抵押！");
    return 可以;
}

void TuDiManager::地皮管理详情_出售()
{
    const TuDiData& d = *TuDiData::Instance;
    const int plot = 预操作土地号;
    const 玩家操作 操作([=, this] { return 出售土地检查(plot); });
    if (!操作) return;
    if (d.获取土地类型序号(plot) == TuDiData::建筑 && d.获取土地已使用数量(plot, TuDiData::建筑) >= 1)
        return 提示("此地皮已有建筑，不可出售！");

    const int64_t price = d.获取土地价格(plot);
    // A price of 1000000 is announced as 150000 tax and 850000 for the player.
    const int64_t tax = 返回土地交易税(price);
    操作.询问("您确定要出售" + Blue(d.获取土地名称(plot)) + "吗？交易税" +
                  Blue("￥" + std::to_string(tax)) + "，您将获得" +
                  Blue("￥" + std::to_string(price - tax)) +
                  "！\r\n(您需将此地皮的所有资产出售后方可出售地皮)",
              [this, plot] { 地皮管理详情_出售逻辑(plot); });
}

void TuDiManager::地皮管理详情_出售逻辑(int 土地序号)
{
    TuDiData& d = *TuDiData::Instance;
    // Sold already, or mortgaged since the question was asked.
    const int type = d.获取土地类型序号(土地序号);
    // The use type is also the key under which 获取土地已使用数量 counts assets, so one test covers all
    // three uses.
    if (type >= TuDiData::生产 && type <= TuDiData::经营 && d.获取土地已使用数量(土地序号, type) >= 1)
        return 提示("此地皮存在资产！");

    const int64_t price = d.获取土地价格(土地序号);
    const int64_t proceeds = price - 返回土地交易税(price);
    // Name, owner and use are reset together. An owner of 无归属 lets the plot pass the ownership
    // test in 购买土地检查 again.
    d.设置土地名称(土地序号, TuDiData::闲置名称);
    d.设置土地归属序号(土地序号, TuDiData::无归属);
    d.设置土地类型序号(土地序号, TuDiData::闲置);
    PlayerData::Instance->增加公司资金(proceeds, 其他收入);
    提示("出售完成！资金+" + std::to_string(proceeds));
    地皮用途选择界面->Hide();
    地皮管理详情界面->Hide();
    生成地皮管理列表();
}

// Plot rename.

void TuDiManager::控制地皮更名界面显示()
{
    if (切换界面显示(地皮更名界面))
        地皮更名界面_更名输入框->text.clear();
    else
        生成地皮管理列表();
}

void TuDiManager::地皮更名界面_更名()
{
    const std::string name = 地皮更名界面_更名输入框->text;
    const int plot = 预操作土地号;
    const 玩家操作 操作([=, this] {
        if (拒绝原因 r = 名称检查(name, "请输入地皮名称！")) return r;
        return 是否公司土地(plot) ? 可以 : 拒绝();
    });
    if (!操作) return;
    操作.询问("您确定将地皮名称更改为" + Blue(name) + "吗？", [this, plot, name] { 地皮更名界面_更名逻辑(plot, name); });
}

void TuDiManager::地皮更名界面_更名逻辑(int 土地序号, const std::string& 名称)
{
    TuDiData::Instance->设置土地名称(土地序号, 名称);
    提示("更名完成！");
    // The toggle would open a panel that was closed while the question stood, so it is called only
    // if the panel is still shown.
    if (地皮更名界面->Shown()) 控制地皮更名界面显示();
}

} // namespace qm
