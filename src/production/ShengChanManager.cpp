// The production manager: construction, the hourly production and the monthly wages.
#include "production/ShengChanManager.h"

#include "clock/GameUIManager.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "core/EmbeddedData.h"
#include "core/Context.h"
#include "core/Random.h"
#include "core/RichText.h"
#include "production/ShengChanData.h"
#include "services/RewardManager.h"

#include "core/Saturating.h"

#include <algorithm>
#include <array>
#include <limits>

namespace qm {

ShengChanManager::ShengChanManager(GameContext& game)
    : 姓氏库(EmbeddedLines("surnames")), 男名库(EmbeddedLines("male_names")), 女名库(EmbeddedLines("female_names")),
      game_(game), ui_(game.registry(), game.screen(), "ShengChanManager")
{
    构建生产线界面();
    构建生产线详情界面();
    构建生产线人员管理界面();
    构建生产线中控界面();
    构建生产线生产介绍界面();
    RewardManager::Instance->注册奖励效果(4, [this] { 高级雇佣奖励效果(); });
}

// ---- Hourly production ----

void ShengChanManager::生产线每小时生产逻辑()
{
    // Production changes only the stock: it adds, removes and moves no line, staff or item
    // record, so each good's stock records are found once for the hour.
    ShengChanData& data = *ShengChanData::Instance;
    const ShengChanData::生产线效率查找 efficiencies = data.查找生产线效率();
    const ShengChanData::物品查找 items = data.查找物品记录();
    ++本小时_;
    size_t k = 0;   // the line's list position
    for (const 生产线属性& line : data.生产线列表) {
        const size_t position = k++;
        if (!line.状态 || line.生产物品 == 0) continue;
        const float efficiency = efficiencies.Find(line, position);
        if (efficiency < 1.0f) continue;
        生产批次(本小时配方(line.生产物品, items), static_cast<int>(efficiency));
    }
    刷新企业界面();
}

// The records of a good not yet found this hour (every time, for a good outside the table).
const ShengChanManager::生产配方记录& ShengChanManager::查找配方(int 生产物品, const ShengChanData::物品查找& items)
{
    const bool inTable = 生产物品 >= 0 && static_cast<size_t>(生产物品) < 本小时配方_.size();
    生产配方记录& r = inTable ? 本小时配方_[static_cast<size_t>(生产物品)] : 其他配方_;
    const bool fromNothing = 生产物品 >= 物品序号::水稻 && 生产物品 <= 物品序号::毛料;
    r = {};
    r.查找于 = 本小时_;
    r.投入 = 返回生产配方(生产物品);
    r.可生产 = fromNothing || !r.投入.empty();
    for (size_t i = 0; i < r.投入.size(); ++i) r.投入库存[i] = items.Find(r.投入[i].物品序号);
    r.产品 = items.Find(生产物品);
    return r;
}

// Up to `批次` batches, each all or nothing, one after the other. No recipe makes one of
// its own inputs, so that comes to as many whole batches as the stock of every input allows,
// taken in one step.
void ShengChanManager::生产批次(const 生产配方记录& recipe, int 批次)
{
    if (!recipe.可生产) return;
    int64_t batches = 批次;
    for (size_t i = 0; i < recipe.投入.size(); ++i) {
        const 物品属性* stock = recipe.投入库存[i];
        batches = 可投入批次(batches, stock ? stock->数量 : 0, recipe.投入[i].数量);
    }
    if (batches <= 0) return;
    for (size_t i = 0; i < recipe.投入.size(); ++i)
        if (物品属性* stock = recipe.投入库存[i]) stock->数量 = 饱和整数(int64_t{stock->数量} - batches * recipe.投入[i].数量);
    物品属性* product = recipe.产品;
    if (!product) return;
    const int64_t made = std::min<int64_t>(batches * product->批次生产数量, std::numeric_limits<int32_t>::max());
    product->数量 = 饱和整数(int64_t{product->数量} + made);
}

void ShengChanManager::刷新企业界面() { game_.screen().请求刷新(ui::刷新目标::企业界面); }

// ---- Monthly wages ----

void ShengChanManager::生产线人员工资发放逻辑()
{
    if (TimeData::Instance->获取日() != 1) return;
    PlayerData& player = *PlayerData::Instance;
    const int64_t total = ShengChanData::Instance->获取全体人员工资总金额();
    player.扣除公司资金(total, 人员支出);
    if (total > 0) GameUIManager::Instance->新增日志("企业通知：已支付全体人员薪资" + Blue("￥" + player.返回资金简写(total)) + "！");
}

// ---- Random names and candidates ----

namespace {
std::string 随机条目(const std::vector<std::string>& library)
{
    if (library.empty()) return "";
    return library[static_cast<size_t>(Random::Instance->Range(0, static_cast<int>(library.size()) - 1))];
}

// Level of a draw r from 0 to 100: 50, 35, 10 and 6 chances in 101.
int 返回抽取等级(int r)
{
    if (r <= 49) return 1;
    if (r <= 84) return 2;
    if (r <= 94) return 3;
    return 4;
}
} // namespace

std::string ShengChanManager::返回随机姓氏() const { return 随机条目(姓氏库); }
std::string ShengChanManager::返回随机男名() const { return 随机条目(男名库); }
std::string ShengChanManager::返回随机女名() const { return 随机条目(女名库); }

void ShengChanManager::重置雇佣人员() { 抽取候选人(返回抽取等级(Random::Instance->Range(0, 100))); }

void ShengChanManager::重置高级雇佣人员() { 抽取候选人(4); }

// A candidate of the given level: a wage of the level's range, then the sex, then the name.
void ShengChanManager::抽取候选人(int 等级)
{
    临时变量_雇佣人员等级 = 等级;
    临时变量_雇佣人员工资 = ShengChanData::返回人员雇佣薪资(等级);
    const bool female = Random::Instance->Range(0, 1) == 1;
    const std::string surname = 返回随机姓氏();
    临时变量_雇佣人员名称 = surname + (female ? 返回随机女名() : 返回随机男名());
}

} // namespace qm
