#include "clock/PlayerManager.h"

#include "bank/BankData.h"
#include "bank/BankManager.h"
#include "clock/GameUIManager.h"
#include "clock/TimeData.h"
#include "clock/TimeManager.h"
#include "company/GroupManager.h"
#include "company/PlayerData.h"
#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"
#include "BuildConfig.h"
#include "core/Context.h"
#include "estate/FangChanData.h"
#include "estate/FangChanManager.h"
#include "estate/JingYingData.h"
#include "estate/JingYingManager.h"
#include "invest/GuShiData.h"
#include "invest/GuShiManager.h"
#include "invest/JiJinData.h"
#include "invest/JiJinManager.h"
#include "land/TuDiData.h"
#include "land/TuDiManager.h"
#include "save/CunDangManager.h"
#include "save/FinanceHistory.h"
#include "services/ChengJiuData.h"
#include "services/ChengJiuManager.h"
#include "services/RewardManager.h"
#include "services/SoundManager.h"
#include "trade/CaiGouData.h"
#include "trade/CaiGouManager.h"
#include "trade/CangKuManager.h"
#include "trade/DingDanData.h"
#include "trade/DingDanManager.h"

namespace qm {

PlayerManager::PlayerManager(GameContext& game) : game_(game), ui_(game.registry(), game.screen(), "PlayerManager")
{
    // GameUIManager has to be built first, because its header panel receives the labels below.
    ui::Panel* header = GameUIManager::Instance->游戏主界面_头部;
    游戏主界面_企业名称显示 = ui_.Label(header, "游戏主界面_企业名称显示");
    游戏主界面_企业等级显示 = ui_.Label(header, "游戏主界面_企业等级显示");
    游戏主界面_企业资金显示 = ui_.Label(header, "游戏主界面_企业资金显示");

    // The menu buttons are not added here; GuanLiManager::生成导航 adds them once all managers exist.
    管理界面 = ui_.Screen("管理界面", "菜单", QM_HANDLER(控制管理界面显示));
    构建破产界面();
    构建礼包界面();
}

void PlayerManager::初始化全部数据(const std::string& 企业名称)
{
    const std::string& name = 企业名称;
    const std::string version = game_.services().app ? game_.services().app->Version() : build::kVersion;
    // Fixed order; each subsystem adds its data singleton in its place.
    TimeData::Instance->初始化数据();
    PlayerData::Instance->初始化数据(name, version);
    FinanceHistory::Instance->清空();
    TuDiData::Instance->初始化数据();
    GuShiData::Instance->初始化数据();
    JiJinData::Instance->初始化数据();
    BankData::Instance->初始化数据();
    CaiGouData::Instance->初始化数据();
    ShengChanData::Instance->初始化数据();
    DingDanData::Instance->初始化数据();
    JingYingData::Instance->初始化数据();
    FangChanData::Instance->初始化数据();
    ChengJiuData::Instance->初始化数据();
    RewardManager::Instance->初始化数据();
}

// Makes the same two calls as steps 14 and 21 of the daily turn, but none of the history or
// cooldown steps that surround them there.
void PlayerManager::开局市场变动()
{
    // The history does not record this move.
    GuShiManager::Instance->股市跌涨逻辑();
    JiJinManager::Instance->基金跌涨逻辑();
}

void PlayerManager::完成回合逻辑()
{
    FinanceHistory::Instance->月末记录逻辑();             // the month that ended, before it is cleared
    // Every hour.
    游戏日志重置逻辑();                                   // 1
    礼包码兑换推送逻辑();                                 // 2
    GroupManager::Instance->企业税收核发逻辑();           // 3
    月支出转换逻辑();                                     // 4
    CaiGouManager::Instance->物品采购逻辑();              // 5
    TuDiManager::Instance->资源地采集逻辑();              // 6
    JingYingManager::Instance->经营收入逻辑();            // 7
    ShengChanManager::Instance->生产线每小时生产逻辑();   // 8
    CangKuManager::Instance->物品出售逻辑();              // 9
    if (TimeData::Instance->获取时() != 0) return;

    // Hour 0: the daily part.
    每月广告奖励重置逻辑();                               // 10
    JingYingManager::Instance->经营扶持类型重置逻辑();    // 11
    资源管制判断逻辑();                                   // 12
    高级雇佣次数重置逻辑();                               // 13
    GuShiManager::Instance->股市跌涨逻辑();               // 14
    GuShiManager::Instance->股市价格历史数据更新逻辑();   // 15
    GuShiManager::Instance->股市冷却天数检测逻辑();       // 16
    GuShiManager::Instance->股市自动刷新折线图判断逻辑(); // 17
    BankManager::Instance->银行存款利息计算逻辑();         // 18
    BankManager::Instance->银行贷款利息计算逻辑();         // 19
    BankManager::Instance->银行贷款期限检测逻辑();         // 20
    JiJinManager::Instance->基金跌涨逻辑();               // 21
    JiJinManager::Instance->基金冷却天数检测逻辑();       // 22
    ShengChanManager::Instance->生产线人员工资发放逻辑(); // 23
    游戏礼包推送逻辑();                                   // 24
    DingDanManager::Instance->订单期限检测逻辑();         // 25
    DingDanManager::Instance->订单发放逻辑();             // 26
    TuDiManager::Instance->城市地皮增长逻辑();            // 27
    TuDiManager::Instance->城市数值波动逻辑();            // 28
    TuDiManager::Instance->企业地皮占领逻辑();            // 29
    TuDiManager::Instance->资源地到期检测逻辑();          // 30
    TuDiManager::Instance->资源地发放逻辑();              // 31
    FangChanManager::Instance->房产建造冷却逻辑();        // 32
    FangChanManager::Instance->房产自然出售逻辑();        // 33
    ChengJiuManager::Instance->成就完成判断逻辑();        // 34
    TuDiManager::Instance->AI企业放弃土地逻辑();          // 35
    GroupManager::Instance->企业税收自动缴纳逻辑();       // 36
    GroupManager::Instance->企业税收检测逻辑();           // 37
    破产检测逻辑();                                       // 38
    CunDangManager::Instance->自动存档检测逻辑();         // 39
}

// Has to stay the first step: it replaces the whole log, so a line that another step had added
// earlier in the same turn would be lost.
void PlayerManager::游戏日志重置逻辑()
{
    const TimeData& t = *TimeData::Instance;
    if (t.获取时() != 0) return;
    GameUIManager::Instance->设置日志内容("今天是<color=blue>" + std::to_string(t.获取年()) + "</color>年<color=blue>" +
                                          std::to_string(t.获取月()) + "</color>月<color=blue>" +
                                          std::to_string(t.获取日()) + "</color>日");
}

// Checks the day but not the hour. It relies on being called from the daily part; among the hourly
// steps it would refill the hires 24 times on day 1.
void PlayerManager::高级雇佣次数重置逻辑()
{
    if (TimeData::Instance->获取日() != 1) return;
    PlayerData& p = *PlayerData::Instance;
    // Read before the count is overwritten. A count of 1 goes to 3 with a log line, while a count
    // of 3 or more is set to 3 silently.
    const bool wasShort = p.获取高级雇佣次数() <= 2;
    p.设置高级雇佣次数(3);
    if (wasShort) GameUIManager::Instance->新增日志("系统通知：高级雇佣次数重置为<color=blue>3</color>次！");
}

// Returns an empty string when the flag is false, so the caller can append the result to the funds
// text without a test.
std::string PlayerManager::返回破产状态名称显示(bool 破产状态) const
{
    if (!破产状态) return "";
    return "(濒临破产:<color=blue>" + std::to_string(PlayerData::Instance->获取公司破产剩余期限()) + "</color>天)";
}

void PlayerManager::刷新游戏界面UI显示()
{
    // Done before the company check, so the date is refreshed even when no company exists; the
    // three labels below then keep their old text.
    TimeManager::Instance->刷新日期显示();
    const PlayerData& p = *PlayerData::Instance;
    if (!p.有公司()) return;
    游戏主界面_企业资金显示->text = "企业资金:<color=blue>￥" + p.返回资金简写(p.获取公司资金()) + "</color>" +
                                    返回破产状态名称显示(p.获取公司破产状态());
    游戏主界面_企业名称显示->text = p.获取公司名称();
    游戏主界面_企业等级显示->text = "企业等级:<color=blue>" + std::to_string(p.获取公司等级()) + "</color>";
}

// The false argument opens this menu without a sound.
void PlayerManager::控制管理界面显示() { 切换界面显示(管理界面, false); }

} // namespace qm
