// The enterprise screen manager: construction and the enterprise screen with its
// month/year switch.
#include "company/GroupManager.h"

#include "bank/BankData.h"
#include "company/GroupText.h"
#include "company/PlayerData.h"
#include "core/Decimal.h"
#include "core/Context.h"
#include "core/RichText.h"
#include "production/ShengChanData.h"
#include "services/RewardManager.h"
#include "core/ui/PanelToggle.h"

#include <span>

namespace qm {

namespace {
using group::蓝色数字;
using group::追加蓝色简写金额;

// A statistic category of the enterprise screen: its caption, month field and year field.
struct 收支字段 {
    const char* 名称;
    // Pointers to members: they name a field without holding an amount, so one table serves
    // whichever company record is current.
    Decimal 公司属性::*月;
    Decimal 公司属性::*年;
};
// The four categories of each kind, in the order the totals add them.
const 收支字段 收入字段[] = {{"生产", &公司属性::月生产收入, &公司属性::年生产收入},
                           {"投资", &公司属性::月投资收入, &公司属性::年投资收入},
                           {"经营", &公司属性::月经营收入, &公司属性::年经营收入},
                           {"其他", &公司属性::月其他收入, &公司属性::年其他收入}};
// Same order of categories as the income table except for the third, which is 人员 here and 经营
// there.
const 收支字段 支出字段[] = {{"生产", &公司属性::月生产支出, &公司属性::年生产支出},
                           {"投资", &公司属性::月投资支出, &公司属性::年投资支出},
                           {"人员", &公司属性::月人员支出, &公司属性::年人员支出},
                           {"其他", &公司属性::月其他支出, &公司属性::年其他支出}};

// "年"/"月" + 类别 with the period's total, then each category; all amounts abbreviated.
std::string 返回收支显示内容(bool 年度, const std::string& 类别, std::span<const 收支字段> 字段)
{
    const 公司属性& c = PlayerData::Instance->公司();
    auto 数额 = [&](const 收支字段& f) { return c.*(年度 ? f.年 : f.月); };
    Decimal 总额;
    std::string 分项;
    for (const 收支字段& f : 字段) {
        总额 += 数额(f);
        分项 += "\r\n";
        分项 += f.名称;
        分项 += ":";
        追加蓝色简写金额(分项, 数额(f));
    }
    std::string text = 年度 ? "年" : "月";
    text += 类别;
    text += ":";
    追加蓝色简写金额(text, 总额);
    return text += 分项;
}
} // namespace

GroupManager::GroupManager(GameContext& game) : ui_(game.registry(), game.screen(), "GroupManager")
{
    构建企业界面();
    game.screen().设置刷新(ui::刷新目标::企业界面, [this] {
        if (企业界面->Shown()) 刷新企业界面UI显示();
    });
    构建企业财报界面();
    构建企业税务界面();
    构建企业等级界面();
    注册处理函数();
    RewardManager::Instance->注册奖励效果(kAutoPayReward, [this] { 自动缴纳奖励效果(); });
}

void GroupManager::构建企业界面()
{
    企业界面 = ui_.Screen("企业界面", "企业", QM_HANDLER(控制企业界面显示));
    ui_.MenuEntry(ui::菜单::管理, 10, "企业", "控制企业界面显示", ui::Icon::Building);
    企业界面_名称显示 = ui_.Label(企业界面, "企业界面_名称显示");
    企业界面_等级显示 = ui_.Label(企业界面, "企业界面_等级显示");
    企业界面_财务显示 = ui_.Label(企业界面, "企业界面_财务显示");
    企业界面_资产显示 = ui_.Label(企业界面, "企业界面_资产显示");
    企业界面_收入显示 = ui_.Label(企业界面, "企业界面_收入显示");
    企业界面_支出显示 = ui_.Label(企业界面, "企业界面_支出显示");
    企业界面_纳税显示 = ui_.Label(企业界面, "企业界面_纳税显示");
    ui::Panel* buttons = ui_.Area(企业界面, "企业界面_按钮区");
    企业界面_切换年月数据显示 =
        ui_.ButtonTo(buttons, 返回切换年月数据名称(), QM_HANDLER(企业界面_切换年月数据), "企业界面_切换年月数据显示");
    ui_.ButtonTo(buttons, "税务", QM_HANDLER(控制企业税务界面显示));
    ui_.ButtonTo(buttons, "财报", QM_HANDLER(控制企业财报界面显示));
    ui_.ButtonTo(buttons, "等级", QM_HANDLER(控制企业等级界面显示));
    ui_.ButtonTo(buttons, "更名", QM_HANDLER(控制企业更名界面显示));
    ui_.ButtonTo(buttons, "排行", QM_HANDLER(控制企业排行界面显示));
}

void GroupManager::构建企业财报界面()
{
    企业财报界面 = ui_.Screen("企业财报界面", "企业财报", QM_HANDLER(控制企业财报界面显示));
    企业财报列表父物体 = ui_.List(企业财报界面, "企业财报列表父物体", 企业财报信息条预制体);
    // The action receives no row argument; it only toggles the details screen.
    企业财报列表父物体->rowAction = [this] { 控制企业财报详情界面显示(); };

    企业财报详情界面 = ui_.Screen("企业财报详情界面", "财报详情", QM_HANDLER(控制企业财报详情界面显示));
    企业财报详情界面_内容显示 = ui_.Label(企业财报详情界面, "企业财报详情界面_内容显示");
    企业财报详情界面_图表显示 = ui_.Picture(企业财报详情界面, "企业财报详情界面_图表显示", 240, 150);
    企业财报详情界面_图例显示 = ui_.Label(企业财报详情界面, "企业财报详情界面_图例显示");
}

void GroupManager::构建企业税务界面()
{
    企业税务界面 = ui_.Screen("企业税务界面", "企业税务", QM_HANDLER(控制企业税务界面显示));
    企业税务界面_内容显示 = ui_.Label(企业税务界面, "企业税务界面_内容显示");
    ui::Panel* buttons = ui_.Area(企业税务界面, "企业税务界面_按钮区");
    ui_.ButtonTo(buttons, "缴纳", QM_HANDLER(企业税务界面_缴纳));
    ui_.ButtonTo(buttons, "自动缴纳", QM_HANDLER(企业税务界面_切换自动缴纳));
}

// Registers refresh and list methods that the three build methods above do not tie to a button or
// screen.
void GroupManager::注册处理函数()
{
    ui_.Handler(QM_HANDLER(刷新企业界面UI显示));
    ui_.Handler(QM_HANDLER(生成企业财报列表));
    ui_.Handler(QM_HANDLER(销毁企业财报列表));
    ui_.Handler(QM_HANDLER(刷新企业财报详情界面UI显示));
    ui_.Handler(QM_HANDLER(刷新企业税务界面UI显示));
    ui_.Handler(QM_HANDLER(刷新企业等级界面UI显示));
    ui_.Handler(QM_HANDLER(生成企业排行列表));
}

// ---- Enterprise screen ----

void GroupManager::控制企业界面显示()
{
    // Refreshes only when the screen is about to open, and before it is shown, so it does not
    // appear with old figures. Closing skips the work.
    if (!企业界面->Shown()) 刷新企业界面UI显示();
    切换界面显示(企业界面);
}

void GroupManager::企业界面_切换年月数据()
{
    // 1 selects the year figures and 2 the month figures. Any value other than 1 goes to 1, so an
    // unexpected value corrects itself on the next click.
    年月收支序号 = 年月收支序号 == 1 ? 2 : 1;
    刷新企业界面UI显示();
}

void GroupManager::刷新企业界面UI显示()
{
    const PlayerData& p = *PlayerData::Instance;
    if (!p.有公司()) return;
    企业界面_名称显示->text = p.获取公司名称();
    企业界面_等级显示->text = "企业等级:" + 蓝色数字(p.获取公司等级());
    const PlayerData::公司土地统计 plots = p.返回公司土地统计();
    企业界面_财务显示->text = 返回财务显示内容(plots.净资产);
    企业界面_资产显示->text = 返回资产显示内容(plots.数量);
    企业界面_收入显示->text = 返回收支显示内容(年月收支序号 == 1, "收入", 收入字段);
    企业界面_支出显示->text = 返回收支显示内容(年月收支序号 == 1, "支出", 支出字段);
    企业界面_纳税显示->text = 返回纳税显示内容();
    企业界面_切换年月数据显示->caption = 返回切换年月数据名称();
}

std::string GroupManager::返回财务显示内容(int64_t 土地净资产) const
{
    const PlayerData& p = *PlayerData::Instance;
    std::string text = "净资产:";
    追加蓝色简写金额(text, p.获取公司净资产(土地净资产));
    text += "\r\n资金:";
    追加蓝色简写金额(text, p.获取公司资金());
    text += "\r\n存款:";
    追加蓝色简写金额(text, BankData::Instance->获取银行存款());
    text += "\r\n负债:";
    追加蓝色简写金额(text, BankData::Instance->获取贷款总金额());
    return text;
}

std::string GroupManager::返回资产显示内容(int 土地数量) const
{
    const PlayerData& p = *PlayerData::Instance;
    const auto 人员数量 = static_cast<int64_t>(ShengChanData::Instance->人员列表.size());
    return "地皮:" + 蓝色数字(土地数量) + "\r\n生产:" + 蓝色数字(p.获取公司生产线数量()) +
           "\r\n建筑:" + 蓝色数字(p.获取公司建筑数量()) + "\r\n经营:" + 蓝色数字(p.获取公司经营数量()) +
           "\r\n人员:" + 蓝色数字(人员数量);
}

std::string GroupManager::返回纳税显示内容() const
{
    const PlayerData& p = *PlayerData::Instance;
    const int64_t 待缴税额 = p.获取公司待缴税额();
    std::string text = "年纳税额:" + Blue("￥" + p.获取年纳税额().ToString()) + "\r\n待缴税款:" + group::蓝色金额(待缴税额);
    // The remaining days appear only while tax is due: with 5000 due and 10 days left the line
    // ends in (10日), and with 0 due it has no bracket.
    if (待缴税额 > 0) text += "(" + 蓝色数字(p.获取公司待缴期限()) + "日)";
    return text;
}

} // namespace qm
