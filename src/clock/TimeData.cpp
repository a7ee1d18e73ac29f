/*
 * Holds the game date and moves it forward by single hours.
 */
#include "clock/TimeData.h"

namespace qm {

const RecordFields<日期属性>& 日期属性::Fields()
{
    static const RecordFields<日期属性> f("日期属性", {{"年", &日期属性::年},
                                                     {"月", &日期属性::月},
                                                     {"日", &日期属性::日},
                                                     {"时", &日期属性::时}});
    return f;
}

void TimeData::初始化数据()
{
    // Cleared first, so a repeated reset still leaves one record at element 0.
    日期数据.clear();
    日期数据.push_back({1990, 1, 1, 0});
}

int TimeData::返回月份天数(int 年, int 月)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (月 == 2) {
        bool leap = (年 % 4 == 0 && 年 % 100 != 0) || 年 % 400 == 0;
        return leap ? 29 : 28;
    }
    // A month outside 1 to 12 gives 30 instead of reading past the table.
    return (月 >= 1 && 月 <= 12) ? days[月 - 1] : 30;
}

void TimeData::前进一小时()
{
    日期属性& d = 当前日期();
    d.时 += 1;
    if (d.时 > 23) {
        d.时 = 0;
        d.日 += 1;
        // Example: 1990/2/28 23:00 becomes day 29, which exceeds 28, so the date rolls to 1990/3/1
        // 0:00.
        if (d.日 > 返回月份天数(d.年, d.月)) {
            d.日 = 1;
            d.月 += 1;
            if (d.月 > 12) {
                d.月 = 1;
                d.年 += 1;
            }
        }
    }
}

} // namespace qm
