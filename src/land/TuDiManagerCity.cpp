// City list, city panel, donation and city rename.
#include "land/TuDiManager.h"

#include "clock/GameUIManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "core/RichText.h"
#include "core/TypedNumber.h"
#include "land/TuDiData.h"
#include "services/RewardManager.h"
#include "core/ui/PanelToggle.h"

#include <algorithm>
#include <optional>

namespace qm {

namespace {
constexpr int64_t kRenameCost = 100000000;
constexpr int64_t kDonationPerProsperity = 1000000;
constexpr int kMaxProsperity = 500;

// The amount typed in the donation field. Text that is no whole number is ignored; an
// empty field or an amount of 0 or less gets the pop-up. Either way: no amount.
std::optional<int64_t> 返回捐献金额(const std::string& text)
{
    const std::optional<int64_t> amount = 读取整数<int64_t>(text);
    // Must precede the next test, which would otherwise show the pop-up for text such as "abc" as
    // well.
    if (!text.empty() && !amount) return std::nullopt;
    if (!amount || *amount <= 0) {
        GameUIManager::Instance->弹出提示("请输入捐献金额！");
        return std::nullopt;
    }
    return amount;
}
} // namespace

// City list.

void TuDiManager::控制城市界面显示()
{
    // The toggle returns true when the screen is now shown, so rows exist just while the list is
    // open.
    if (切换界面显示(城市界面))
        生成城市列表();
    else
        销毁城市列表();
}

void TuDiManager::生成城市列表()
{
    // The list is also refilled when the city panel closes, so old rows have to go first.
    销毁城市列表();
    const TuDiData& d = *TuDiData::Instance;
    for (const 城市属性& c : d.城市列表)
        城市列表父物体->AddRow(c.序号, {c.名称, std::to_string(c.人口), std::to_string(c.繁荣度),
                                        "￥" + std::to_string(c.平均收入),
                                        std::to_string(d.获取企业所在地土地数量(c.序号, PlayerData::kPlayerEnterprise))});
}

void TuDiManager::销毁城市列表() { 城市列表父物体->Clear(); }

// One city.

void TuDiManager::控制城市选择界面显示()
{
    if (!城市选择界面->Shown()) {
        // Stored before the refresh, which reads the pending city. Donation, renaming and the plot
        // list then work on this id.
        预操作城市号 = GameUIManager::Instance->统一序号;
        刷新城市选择界面显示();
        切换界面显示(城市选择界面);
    } else {
        切换界面显示(城市选择界面);
        // Donations, renames and plot deals made in the panel can change the city's row, so the
        // list is rebuilt on return.
        生成城市列表();
    }
}

// Shared by the city panel and the donation panel, which therefore show the same figures.
std::string TuDiManager::返回城市内容(int 城市序号) const
{
    const TuDiData& d = *TuDiData::Instance;
    return "城市名称：" + Blue(d.获取城市名称(城市序号)) + "\r\n城市繁荣：" +
           Blue(std::to_string(d.获取城市繁荣度(城市序号))) + "\r\n城市人口：" +
           Blue(std::to_string(d.获取城市人口(城市序号))) + "人\r\n人均收入：" +
           Blue("￥" + std::to_string(d.获取城市人均收入(城市序号))) + "\r\n企业地皮：" +
           Blue(std::to_string(d.获取企业所在地土地数量(城市序号, PlayerData::kPlayerEnterprise)));
}

void TuDiManager::刷新城市选择界面显示()
{
    城市选择界面_名称显示->text = TuDiData::Instance->获取城市名称(预操作城市号);
    城市选择界面_内容显示->text = 返回城市内容(预操作城市号);
}

// Donation.

void TuDiManager::控制城市捐献界面显示()
{
    if (!城市捐献界面->Shown()) {
        刷新城市捐献界面显示();
        切换界面显示(城市捐献界面);
        城市捐献界面_数额输入框->text.clear();
    } else {
        切换界面显示(城市捐献界面);
        // The city panel underneath still shows the prosperity from before the donation.
        刷新城市选择界面显示();
    }
}

void TuDiManager::刷新城市捐献界面显示() { 城市捐献界面_内容显示->text = 返回城市内容(预操作城市号); }

void TuDiManager::城市捐献界面_捐献()
{
    const std::optional<int64_t> amount = 返回捐献金额(城市捐献界面_数额输入框->text);
    if (!amount) return;

    const int64_t gain = *amount / kDonationPerProsperity;
    const int city = 预操作城市号;
    const int64_t donation = *amount;
    const 玩家操作 操作([city, donation] {
        if (!TuDiData::Instance->查找城市(city)) return 拒绝();
        return PlayerData::Instance->获取公司资金() < donation ? 拒绝("资金不足！") : 可以;
    });
    if (!操作) return;
    操作.询问(
        "您确定要捐献" + Blue(PlayerData::Instance->返回资金简写(donation)) + "吗？本次捐献可提高此城市繁荣*" +
            Blue(std::to_string(gain)) + "！\r\n(如超出上限将不会增长)",
        [this, city, donation] { 城市捐献界面_捐献逻辑(city, donation); });
}

// Donates the amount the question named to the city it named.
void TuDiManager::城市捐献界面_捐献逻辑(int 城市序号, int64_t 捐献金额)
{
    TuDiData& d = *TuDiData::Instance;
    const int64_t gain = std::min<int64_t>(捐献金额 / kDonationPerProsperity, kMaxProsperity);
    PlayerData& p = *PlayerData::Instance;

    p.扣除公司资金(捐献金额, 其他支出);
    GameUIManager::Instance->弹出提示("捐献完成！");
    // In 64 bits: a loaded prosperity near the int limit must not overflow.
    const int64_t raised = std::min<int64_t>(d.获取城市繁荣度(城市序号) + gain, kMaxProsperity);
    d.设置城市繁荣度(城市序号, static_cast<int>(raised));
    刷新城市捐献界面显示();
}

// City rename.

void TuDiManager::控制城市更名界面显示()
{
    if (!PlayerData::Instance->有公司()) return;   // no game yet
    if (!城市更名界面->Shown()) {
        if (PlayerData::Instance->获取公司等级() < kRenameLevel)
            return GameUIManager::Instance->弹出提示("企业等级需达到10级！");
        切换界面显示(城市更名界面);
        城市更名界面_更名输入框->text.clear();
    } else {
        切换界面显示(城市更名界面);
        刷新城市选择界面显示();
    }
}

namespace {
void 更改城市名称(int 城市序号, const std::string& name)
{
    // Logged before the name is set, since the old name is read from the city itself.
    GameUIManager::Instance->新增日志("城市通知：" + Blue(TuDiData::Instance->获取城市名称(城市序号)) + "更名为" +
                                      Blue(name) + "！");
    TuDiData::Instance->设置城市名称(城市序号, name);
    GameUIManager::Instance->弹出提示("更名完成！");
}
} // namespace

void TuDiManager::城市更名界面_更名()
{
    const std::string name = 城市更名界面_更名输入框->text;
    const int city = 预操作城市号;
    const 玩家操作 操作([=] {
        if (拒绝原因 r = 城市名称检查(city, name)) return r;
        return PlayerData::Instance->获取公司资金() < kRenameCost ? 拒绝("资金不足！") : 可以;
    });
    if (!操作) return;
    操作.询问("您确定要花费<color=blue>￥1亿</color>将城市名称更改为" + Blue(name) + "吗？",
              [this, city, name] { 城市更名界面_更名逻辑(city, name); });
}

void TuDiManager::城市更名界面_更名逻辑(int 城市序号, const std::string& 名称)
{

    PlayerData::Instance->扣除公司资金(kRenameCost, 其他支出);
    更改城市名称(城市序号, 名称);
    if (城市更名界面->Shown()) 控制城市更名界面显示();
}

void TuDiManager::城市更名界面_免费更名()
{
    const std::string name = 城市更名界面_更名输入框->text;
    const int city = 预操作城市号;
    const 玩家操作 操作([=] { return 城市名称检查(city, name); });
    if (!操作) return;
    操作.询问("您确定要观看广告将此城市免费更名为" + Blue(name) + "吗？",
              [this, city, name] { 城市更名界面_免费更名逻辑(city, name); });
}

// The advertisement is requested for the city and name the question named.
void TuDiManager::城市更名界面_免费更名逻辑(int 城市序号, const std::string& 名称)
{
    // There is one slot, so a newer request replaces an older one. It is filled before the reward
    // is requested, so that 免费更名奖励 finds it.
    免费更名请求_ = {城市序号, 名称};
    RewardManager::Instance->SetID(5);
}

// The city still stands; the name is typed and clean.
拒绝原因 TuDiManager::城市名称检查(int 城市序号, const std::string& 名称)
{
    if (拒绝原因 r = 名称检查(名称, "请输入城市名称！")) return r;
    return TuDiData::Instance->查找城市(城市序号) ? 可以 : 拒绝();
}

// Reward 5: the city the advertisement was requested for takes the name it was requested
// with, free of charge; once.
void TuDiManager::免费更名奖励()
{
    const 免费更名请求 request = 免费更名请求_;
    免费更名请求_ = {};
    if (GameUIManager::Instance->是否拒绝(城市名称检查(request.城市序号, request.名称))) return;
    更改城市名称(request.城市序号, request.名称);
    if (城市更名界面->Shown()) 控制城市更名界面显示();
}

} // namespace qm
