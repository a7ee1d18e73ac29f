// Lookups in the annual report list.
#include "company/PlayerData.h"

namespace qm {

// The first report of the year supplies the field picked by the member pointer; a year without a
// report reads as 0, which the totals below rely on.
Decimal PlayerData::企业财报字段(int 年份, Decimal 企业财报属性::*字段) const
{
    for (const 企业财报属性& r : 企业财报列表)
        if (r.年份 == 年份) return r.*字段;
    return Decimal(0);
}

Decimal PlayerData::获取企业财报总收入(int 年份) const
{
    return 获取企业财报年生产收入(年份) + 获取企业财报年投资收入(年份) + 获取企业财报年经营收入(年份) +
           获取企业财报年其他收入(年份);
}

Decimal PlayerData::获取企业财报总支出(int 年份) const
{
    return 获取企业财报年生产支出(年份) + 获取企业财报年投资支出(年份) + 获取企业财报年人员支出(年份) +
           获取企业财报年其他支出(年份);
}

} // namespace qm
