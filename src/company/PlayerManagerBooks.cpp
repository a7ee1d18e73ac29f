// The monthly and yearly close of the statistics: month totals start again each month; the
// year totals become an annual report and start again each year.
#include "company/PlayerManager.h"

#include "clock/TimeData.h"
#include "company/PlayerData.h"
#include "core/Context.h"

namespace qm {

namespace {
void 清零月统计(公司属性& c)
{
    for (Decimal* f : {&c.月人员支出, &c.月生产支出, &c.月投资支出, &c.月其他支出, &c.月经营收入, &c.月生产收入,
                       &c.月投资收入, &c.月其他收入})
        *f = Decimal(0);
}

// Appends the report of year `年份` with the year totals, then clears them.
void 结算年度财报(PlayerData& p, int 年份)
{
    公司属性& c = p.公司();
    p.企业财报列表.push_back({.年份 = 年份,
                              .年生产支出 = c.年生产支出,
                              .年投资支出 = c.年投资支出,
                              .年人员支出 = c.年人员支出,
                              .年其他支出 = c.年其他支出,
                              .年生产收入 = c.年生产收入,
                              .年投资收入 = c.年投资收入,
                              .年经营收入 = c.年经营收入,
                              .年其他收入 = c.年其他收入,
                              .年纳税额 = c.年纳税额});
    for (Decimal* f : {&c.年生产支出, &c.年人员支出, &c.年投资支出, &c.年其他支出, &c.年生产收入, &c.年投资收入,
                       &c.年经营收入, &c.年其他收入, &c.年纳税额})
        *f = Decimal(0);
}
} // namespace

void PlayerManager::月支出转换逻辑()
{
    const TimeData& t = *TimeData::Instance;
    if (t.获取日() != 1 || t.获取时() != 0) return;
    PlayerData& p = *PlayerData::Instance;
    清零月统计(p.公司());
    if (t.获取月() == 1) 结算年度财报(p, t.获取年() - 1);
    game_.screen().请求刷新(ui::刷新目标::企业界面);
}

} // namespace qm
