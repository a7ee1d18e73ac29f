// The turn pipeline (the frame step that runs the clock, and each game hour's steps of every
// subsystem in their fixed order) and the full reset of a new game. The top floor: it calls
// every subsystem.
#include "bank/BankData.h"
#include "bank/BankManager.h"
#include "clock/GameUIManager.h"
#include "clock/TimeData.h"
#include "clock/TimeManager.h"
#include "company/GroupManager.h"
#include "company/PlayerData.h"
#include "company/PlayerManager.h"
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
#include "trade/CaiGouData.h"
#include "trade/CaiGouManager.h"
#include "trade/CangKuManager.h"
#include "trade/DingDanData.h"
#include "trade/DingDanManager.h"

namespace qm {

// Pop-ups age on every frame, but the clock, the turn and the live displays run only while the
// main screen is shown. Hiding that screen therefore stops game time.
void GameUIManager::每帧逻辑(float 帧时间)
{
    // 帧时间 passed before this frame: pop-ups made by this frame's turn are not aged by it.
    game_.screen().Tick(帧时间);
    if (游戏主界面->Shown()) {
        // At most one turn is run per frame, however long the frame was. The refreshes below
        // follow it, so they already show its results.
        if (TimeManager::Instance->时间流逝逻辑(帧时间)) PlayerManager::Instance->完成回合逻辑();
        PlayerManager::Instance->刷新游戏界面UI显示();
        CangKuManager::Instance->实时刷新仓库详情界面UI显示();
        CaiGouManager::Instance->实时刷新采购详情界面UI显示();
    }
}

// Runs after the clock has moved, so the hour and day read here are those of the new hour. The
// steps work on shared data and later ones see what earlier ones changed, so moving a line changes
// results.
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
    // Comes before the support draw of step 11, so a new supported kind first counts in the
    // following hour.
    JingYingManager::Instance->经营收入逻辑();            // 7
    ShengChanManager::Instance->生产线每小时生产逻辑();   // 8
    CangKuManager::Instance->物品出售逻辑();              // 9
    // At hour 5, for example, the turn ends here after step 9; at hour 0 it goes on through step
    // 39.
    if (TimeData::Instance->获取时() != 0) return;

    // Hour 0: the daily part.
    每月广告奖励重置逻辑();                               // 10
    JingYingManager::Instance->经营扶持类型重置逻辑();    // 11
    资源管制判断逻辑();                                   // 12
    高级雇佣次数重置逻辑();                               // 13
    GuShiManager::Instance->股市跌涨逻辑();               // 14
    // Follows the price move so that the history takes in the day's new prices; the chart step 17
    // comes after both.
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
    // Deadlines are checked before new orders are issued, so an order handed out today first meets
    // this check at the next hour 0. Steps 30 and 31 keep the same order for resource plots.
    DingDanManager::Instance->订单期限检测逻辑();         // 25
    DingDanManager::Instance->订单发放逻辑();             // 26
    TuDiManager::Instance->城市地皮增长逻辑();            // 27
    TuDiManager::Instance->城市数值波动逻辑();            // 28
    TuDiManager::Instance->企业地皮占领逻辑();            // 29
    TuDiManager::Instance->资源地到期检测逻辑();          // 30
    TuDiManager::Instance->资源地发放逻辑();              // 31
    FangChanManager::Instance->房产建造冷却逻辑();        // 32
    // Sales come after the countdown and so work on the projects as today's construction step left
    // them.
    FangChanManager::Instance->房产自然出售逻辑();        // 33
    ChengJiuManager::Instance->成就完成判断逻辑();        // 34
    TuDiManager::Instance->AI企业放弃土地逻辑();          // 35
    // Automatic payment goes before the tax check, so that tax paid today is already settled when
    // the check looks at it.
    GroupManager::Instance->企业税收自动缴纳逻辑();       // 36
    GroupManager::Instance->企业税收检测逻辑();           // 37
    // Placed after the day's income, wages, interest and tax, so it judges the company on the
    // finished day.
    破产检测逻辑();                                       // 38
    // Stays last so that an automatic save holds a day on which all the other steps are done.
    CunDangManager::Instance->自动存档检测逻辑();         // 39
}

// Founding a company calls this before the log reset and the opening market move. It covers every
// data singleton that Game makes; one left out would carry the previous game's state into the new
// one.
void PlayerManager::初始化全部数据(const std::string& 企业名称)
{
    const std::string& name = 企业名称;
    // The platform's version is used when an app service exists, otherwise the one built in;
    // PlayerData receives it with the company name.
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
    // A service rather than a data singleton, but it has state of its own to reset.
    RewardManager::Instance->初始化数据();
}

// Needs the reset to have run, as it moves the fresh stock and fund prices once. It uses steps 14
// and 21 of the daily turn without the history step 15.
void PlayerManager::开局市场变动()
{
    // The history does not record this move.
    GuShiManager::Instance->股市跌涨逻辑();
    JiJinManager::Instance->基金跌涨逻辑();
}

} // namespace qm
