// The monthly control of raw resources: on the 10th a new set of one to four resources
// can be neither bought nor sold until the next 10th.
#include "clock/GameUIManager.h"
#include "company/PlayerManager.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "core/Random.h"
#include "core/RichText.h"
#include "production/ShengChanData.h"
#include "trade/CaiGouData.h"
#include "trade/CaiGouManager.h"
#include "trade/CangKuManager.h"

namespace qm {

void PlayerManager::资源管制判断逻辑()
{
    if (TimeData::Instance->获取日() != 10) return;
    PlayerData& player = *PlayerData::Instance;
    player.管制列表.clear();

    const int 管制数量 = Random::Instance->Range(1, 4);
    for (int i = 0; i < 管制数量; ++i) {
        const int 物品 = player.随机获取未管制物品序号();
        if (物品 == 0) break;
        player.新增管制(物品);
        GameUIManager::Instance->新增日志("管制通知：" + Blue(ShengChanData::Instance->获取物品名称(物品)) +
                                          "开始管制，暂停采购和卖出！");
        CaiGouManager::结束采购(CaiGouData::Instance->获取采购排序序号(物品));
        CangKuManager::结束出售(物品);
    }
    if (CaiGouManager::Instance->资源管制界面->Shown()) CaiGouManager::Instance->生成资源管制列表();
}

} // namespace qm
