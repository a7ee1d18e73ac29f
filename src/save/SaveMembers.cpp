/*
 * Ties the game's data singletons to the save record. Binding builds a view whose entries point at
 * the live vectors, so reading the view reads the game's current lists. Applying builds such a
 * view again, moves the loaded lists into it by name, sets the counter and then completes the
 * fixed lists. The singletons must exist before either call.
 */
#include "save/SaveMembers.h"

#include "bank/BankData.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "estate/FangChanData.h"
#include "estate/JingYingData.h"
#include "invest/GuShiData.h"
#include "invest/JiJinData.h"
#include "land/TuDiData.h"
#include "production/ShengChanData.h"
#include "services/ChengJiuData.h"
#include "services/RewardManager.h"
#include "trade/CaiGouData.h"
#include "trade/DingDanData.h"

namespace qm {

namespace {
// `required`: lists a new game fills with fixed records; a save without them is refused.
// Fixed lists that saves of earlier builds lack are filled as a new game fills them.
void 补全新增固定列表()
{
    // A list that already has entries is left alone, so loaded ones are kept.
    if (ChengJiuData::Instance->成就列表.empty()) ChengJiuData::Instance->初始化数据();
    GuShiData::Instance->补全数据();
    JiJinData::Instance->补全数据();
    BankData::Instance->补全银行数据();   // the one bank record, with no deposit
}

template <class R>
void Bind(SaveRecordView& v, const char* member, std::vector<R>& list, bool required = false)
{
    // The wrapper gets the vector's address, not a copy, so the vector must outlive the view.
    v.lists.push_back({member, R::Fields().Schema().className, std::make_unique<VectorRecordList<R>>(&list), required});
}
} // namespace

SaveRecordView 绑定存档成员()
{
    SaveRecordView v;
    Bind(v, "日期数据", TimeData::Instance->日期数据, true);
    Bind(v, "公司数据", PlayerData::Instance->公司数据, true);
    Bind(v, "股市列表", GuShiData::Instance->股市列表);
    Bind(v, "基金列表", JiJinData::Instance->基金列表);
    Bind(v, "土地列表", TuDiData::Instance->土地列表, true);
    Bind(v, "城市列表", TuDiData::Instance->城市列表, true);
    Bind(v, "银行数据", BankData::Instance->银行数据);
    Bind(v, "股市历史数据", GuShiData::Instance->股市历史数据);
    Bind(v, "企业列表", PlayerData::Instance->企业列表, true);
    Bind(v, "生产线列表", ShengChanData::Instance->生产线列表);
    Bind(v, "人员列表", ShengChanData::Instance->人员列表);
    Bind(v, "物品列表", ShengChanData::Instance->物品列表, true);
    Bind(v, "贷款列表", BankData::Instance->贷款列表);
    Bind(v, "采购列表", CaiGouData::Instance->采购列表, true);
    Bind(v, "订单列表", DingDanData::Instance->订单列表);
    Bind(v, "企业财报列表", PlayerData::Instance->企业财报列表);
    Bind(v, "资源地列表", TuDiData::Instance->资源地列表);
    Bind(v, "资源地竞拍列表", TuDiData::Instance->资源地竞拍列表);
    Bind(v, "成就列表", ChengJiuData::Instance->成就列表);
    Bind(v, "经营列表", JingYingData::Instance->经营列表);
    Bind(v, "管制列表", PlayerData::Instance->管制列表);
    Bind(v, "房产列表", FangChanData::Instance->房产列表);
    // Copied by value, unlike the lists: a later change in the game does not reach this view.
    v.推送次数 = RewardManager::Instance->推送次数;
    return v;
}

void 应用存档成员(SaveRecordView& loaded)
{
    SaveRecordView live = 绑定存档成员();
    // A live list with no namesake in the loaded record keeps its present content.
    for (auto& m : live.lists)
        if (SaveListMember* src = loaded.Find(m.name)) m.list->MoveFrom(*src->list);
    RewardManager::Instance->推送次数 = loaded.推送次数;
    ShengChanData::Instance->人员已变更();
    // Has to follow the moves: run earlier, its emptiness test would see the old list, and a
    // loaded empty one would then replace it.
    补全新增固定列表();
}

} // namespace qm
