// A new game: the character creation's question and its founding of the company on the full
// reset of every data singleton. The top floor.
#include "clock/GameUIManager.h"
#include "clock/TimeManager.h"
#include "clock/TiShiManager.h"
#include "company/PlayerData.h"
#include "company/PlayerManager.h"
#include "core/ActionLog.h"
#include "core/Context.h"
#include "save/CunDangManager.h"
#include "services/ChapingAd.h"

namespace qm {

namespace {
const char* const kStartNotice =
    "欢迎您体验《Quillmont》，请您认真阅读以下必看内容！\r\n在游戏中，您可以通过买地、生产、投资等壮大您的企业，您可以通过仓库界面将货物售卖，售卖定价需贴近市场参考价格，此外您也可在订单界面以更高的价格交付，生产所需原材料可在采购界面定量或无限采购，在此建议您早期通过生产积累资金，中后期若追求稳定在开设经营产业或其他，请注意，您需及时缴纳税款，随着企业的不断发展，您可参与资源地竞拍，竞拍成功可拥有大量资源的资源地进行开采，利润会大幅提高，当您在资金急缺时可以考虑在城市界面将地皮抵押以获得资金，适当运用贷款可以更好的扩张您的企业，现在开始吧！";
} // namespace

void GameUIManager::角色创建_完成()
{
    const std::string name = 角色创建_企业名称输入框->text;
    const int option = 角色创建_企业资金选择框->value;
    const 玩家操作 操作([=] { return 角色创建检查(name, option); });
    if (!操作) return;

    std::string question = "您确定要创办<color=blue>" + name + "集团</color>吗？";
    if (option == 2) question += "您选择了资金补助，您将观看5s的过场广告。";
    操作.询问(question, [this, name, option] { 角色创建_完成逻辑(name, option); });
}

// Founds the company the question named, with the fund it named.
void GameUIManager::角色创建_完成逻辑(const std::string& 企业名称, int 资金选项)
{
    ActionLog::NewGame(企业名称, 资金选项);
    const std::string& name = 企业名称;
    const int option = 资金选项;

    关闭全部界面();
    CunDangManager::Instance->开始新游戏();
    PlayerManager::Instance->初始化全部数据(name);
    重置日志内容();
    PlayerManager::Instance->开局市场变动();
    TimeManager::Instance->是否两倍速状态 = false;
    TimeManager::Instance->是否暂停状态 = false;

    角色创建界面->Hide();
    显示游戏主界面();
    系统提示("开局必看", kStartNotice);
    CunDangManager::Instance->控制存档界面显示();
    if (option == 2) {
        ChapingAd::Instance->showchaping();
        PlayerData::Instance->增加公司资金(500000, 其他收入);
    }
    PlayerManager::Instance->刷新游戏界面UI显示();
}

} // namespace qm
