/*
 * Creates the whole object graph of the game, owns it and takes it down again. The constructor
 * makes the data singletons first, then the services, then the managers, since later objects reach
 * earlier ones through their static Instance or the context passed to them. Afterwards Frame is
 * the one entry point of the main loop and hands the elapsed time to GameUIManager.
 */
#include "game/Game.h"
#include "game/PlannedNames.h"

#include "clock/GameUIManager.h"
#include "clock/GuanLiManager.h"
#include "company/PlayerManager.h"
#include "clock/TiShiManager.h"
#include "clock/TimeData.h"
#include "bank/BankData.h"
#include "bank/BankManager.h"
#include "clock/TimeManager.h"
#include "company/GroupManager.h"
#include "company/PlayerData.h"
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
#include "production/ShengChanData.h"
#include "production/ShengChanManager.h"
#include "services/ChapingAd.h"
#include "services/ChengJiuData.h"
#include "services/ChengJiuManager.h"
#include "services/MainScenes.h"
#include "services/MinganciManager.h"
#include "services/RewardManager.h"
#include "services/RewardedAdsScript.h"
#include "services/SheZhiManager.h"
#include "core/SoundManager.h"
#include "services/TapTapLoginManager.h"
#include "services/bannerScenes.h"
#include "services/vidoeScenes.h"
#include "trade/CaiGouData.h"
#include "trade/CaiGouManager.h"
#include "trade/CangKuManager.h"
#include "trade/DingDanData.h"
#include "trade/DingDanManager.h"
#include "trade/ShiChangManager.h"

namespace qm {

Game::Game(PlatformServices platform, uint64_t seed) : GameContext(platform, seed)
{
    Instance = this;
    // Has to come before the managers build their screens, because a binding to a planned name is
    // left out while any other must resolve. With an empty table the loop adds nothing.
    for (std::string_view name : PlannedNames()) registry().AddPlanned(std::string(name));
    // Data singletons.
    Make<TimeData>();
    // Data objects are made without the context; they hold state that the managers below read and
    // change. A new one also needs its reset in 初始化全部数据.
    Make<PlayerData>();
    Make<TuDiData>();
    Make<GuShiData>();
    Make<JiJinData>();
    Make<BankData>();
    Make<CaiGouData>();
    Make<ShengChanData>();
    Make<DingDanData>();
    Make<JingYingData>();
    Make<FangChanData>();
    Make<ChengJiuData>();
    // The one data object here that is given a platform service, the file access.
    Make<FinanceHistory>(services().files);

    // Services.
    Make<SoundManager>(services().audio);
    Make<MinganciManager>();
    Make<MainScenes>(*this);
    Make<bannerScenes>(*this);
    Make<ChapingAd>(*this);
    Make<vidoeScenes>(*this);
    Make<RewardedAdsScript>(*this);
    Make<RewardManager>();
    Make<TiShiManager>();

    // Managers (GameUIManager first: the others put controls on its main screen).
    Make<GameUIManager>(*this);
    Make<TimeManager>(*this);
    Make<PlayerManager>(*this);
    Make<GroupManager>(*this);
    Make<TuDiManager>(*this);
    Make<ShengChanManager>(*this);
    Make<CunDangManager>(*this);
    Make<CangKuManager>(*this);
    Make<CaiGouManager>(*this);
    Make<DingDanManager>(*this);
    Make<JingYingManager>(*this);
    Make<FangChanManager>(*this);
    Make<BankManager>(*this);
    Make<ShiChangManager>(*this);
    Make<GuShiManager>(*this);
    Make<JiJinManager>(*this);
    Make<ChengJiuManager>(*this);
    Make<SheZhiManager>(*this);
    Make<TapTapLoginManager>(*this);
    Make<GuanLiManager>(*this);

    // These three calls come after the last Make, when every manager exists and has built its
    // controls.
    GuanLiManager::Instance->生成导航();
    MainScenes::Instance->启动广告位();
    TapTapLoginManager::Instance->启动检查();
}

// Pops from the back so that the last object made goes first, and managers are gone before the
// data they use. Leaving this to the vector would not guarantee that order. The base GameContext
// outlives this body, so its registry and screen still exist while the managers are destroyed.
Game::~Game()
{
    while (!singletons_.empty()) singletons_.pop_back();
    // Cleared only if it still points here, so that another Game's pointer is not wiped.
    if (Instance == this) Instance = nullptr;
}

void Game::Frame(float seconds) { GameUIManager::Instance->每帧逻辑(seconds); }

} // namespace qm
