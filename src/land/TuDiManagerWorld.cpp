// The world around the company: new plots, the monthly city figures and plot prices, and
// the rivals taking and dropping land.
#include "land/TuDiManager.h"

#include "clock/GameUIManager.h"
#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "core/Random.h"
#include "core/RichText.h"
#include "core/Saturating.h"
#include "land/TuDiData.h"

#include <algorithm>
#include <vector>

namespace qm {

namespace {
constexpr int kMaxProsperity = 500;
constexpr int kResetPopulation = 1000;
constexpr int kLargeCity = 10000;

int 随机(int lo, int hi) { return Random::Instance->Range(lo, hi); }
void 日志(const std::string& s) { GameUIManager::Instance->新增日志(s); }

// One month of a city's figures, drawn in the fixed order.
void 城市波动(城市属性& c)
{
    // Sums are formed in 64 bits and brought back to int by 饱和整数, so figures near the int limit do
    // not overflow.
    if (随机(0, 10) >= 8)
        c.人口 = 饱和整数(int64_t{c.人口} + 随机(30, 100));
    else
        c.人口 = 饱和整数(int64_t{c.人口} - 随机(30, 60));
    if (随机(0, 5) != 0) {
        // Uses this month's new population: 9990 people plus 30 makes 10020, which already counts
        // as a large city. Smaller cities gain 1 without a draw.
        const int gain = c.人口 >= kLargeCity ? 随机(1, 2) : 1;
        c.繁荣度 = 饱和整数(int64_t{c.繁荣度} + gain);
    }
    if (随机(0, 10) == 0) c.繁荣度 = 饱和整数(int64_t{c.繁荣度} - 随机(3, 5));
    // Clamped after both the gain and the possible loss: 499 plus 2 becomes 500, not 501.
    if (c.繁荣度 >= kMaxProsperity)
        c.繁荣度 = kMaxProsperity;
    else if (c.繁荣度 <= 0)
        c.繁荣度 = 0;
    // A city that dies out starts again: 40 people minus 50 gives -10, which becomes 1000.
    if (c.人口 <= 0) c.人口 = kResetPopulation;
    c.平均收入 = 饱和整数(int64_t{c.平均收入} + 随机(10, 20));
}
} // namespace

void TuDiManager::城市地皮增长逻辑()
{
    // On other days it returns before any draw, leaving the random sequence untouched.
    if (TimeData::Instance->获取日() != 1) return;
    TuDiData& d = *TuDiData::Instance;
    // Adding a plot leaves the city list as it is.
    for (const 城市属性& c : d.城市列表) {
        if (随机(0, 10) != 0) continue;
        d.新增土地(TuDiData::闲置名称, TuDiData::闲置, 随机(7, 15), c.序号, TuDiData::无归属);
        日志("城市通知：" + Blue(d.获取城市名称(c.序号)) + "新增一块地皮！");
    }
}

void TuDiManager::城市数值波动逻辑()
{
    if (TimeData::Instance->获取日() != 5) return;
    TuDiData& d = *TuDiData::Instance;
    for (城市属性& c : d.城市列表) 城市波动(c);
    // Must follow the loop above, since a plot's price is worked out from its grade and its city,
    // whose figures have just changed.
    for (土地属性& t : d.土地列表) t.价格 = TuDiData::返回土地价格(t.等级, d.查找城市(t.所在地序号));
}

void TuDiManager::企业地皮占领逻辑()
{
    if (TimeData::Instance->获取日() != 10) return;
    TuDiData& d = *TuDiData::Instance;
    const PlayerData& p = *PlayerData::Instance;
    for (const 企业属性& e : p.企业列表) {
        if (e.序号 == PlayerData::kPlayerEnterprise) continue;
        if (随机(0, 10) != 0) continue;
        土地属性* t = d.查找土地(d.获取随机无归属土地序号());
        // Without a free plot the rival simply buys nothing this month.
        if (!t) continue;
        t->名称 = "地皮";
        t->归属序号 = e.序号;
        t->土地类型 = TuDiData::生产;
        日志("城市通知：" + Blue(p.获取企业名称(e.序号)) + "买下【" + Blue(d.获取城市名称(t->所在地序号)) + "】地皮，价值" +
             Blue("￥" + std::to_string(t->价格)) + "！");
    }
}

namespace {
bool 对手土地(const 土地属性& t) { return t.归属序号 != TuDiData::无归属 && t.归属序号 != PlayerData::kPlayerEnterprise; }
} // namespace

// 对手土地位置_ remembers where a rival's plot was last found. It is tested again for range and owner
// before use, as plots change hands; the full search runs only when that fails. If none is found,
// it holds the list size, which makes the next call search again.
bool TuDiManager::有对手土地()
{
    const auto& plots = TuDiData::Instance->土地列表;
    if (对手土地位置_ < plots.size() && 对手土地(plots[对手土地位置_])) return true;
    const auto found = std::find_if(plots.begin(), plots.end(), 对手土地);
    对手土地位置_ = static_cast<size_t>(found - plots.begin());
    return found != plots.end();
}

// The rivals' plots are listed only on the day one of them is dropped.
void TuDiManager::AI企业放弃土地逻辑()
{
    // Also ensures that rivalPlots below is not empty, so the draw up to its size minus 1 is
    // valid.
    if (!有对手土地()) return;
    if (随机(0, 50) != 0) return;
    TuDiData& d = *TuDiData::Instance;
    std::vector<int> rivalPlots;
    for (const 土地属性& t : d.土地列表)
        if (对手土地(t)) rivalPlots.push_back(t.序号);

    土地属性* t = d.查找土地(rivalPlots[static_cast<size_t>(随机(0, static_cast<int>(rivalPlots.size()) - 1))]);
    // Logged before the reset, while the plot still has its owner's number.
    日志("城市通知：" + Blue(PlayerData::Instance->获取企业名称(t->归属序号)) + "抛售了【" +
         Blue(d.获取城市名称(t->所在地序号)) + "】的一块地皮！");
    t->名称 = TuDiData::闲置名称;
    t->归属序号 = TuDiData::无归属;
    t->土地类型 = TuDiData::闲置;
}

} // namespace qm
