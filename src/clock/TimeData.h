#pragma once
#include "core/Record.h"
#include "core/Singleton.h"

#include <vector>

namespace qm {

struct 日期属性 {
    int32_t 年 = 0;
    int32_t 月 = 0;
    int32_t 日 = 0;
    int32_t 时 = 0;
    static const RecordFields<日期属性>& Fields();
};

// The calendar: one date record, read through element 0.
class TimeData : public Singleton<TimeData> {
public:
    std::vector<日期属性> 日期数据;

    TimeData() { 初始化数据(); }
    void 初始化数据();
    int 获取年() const { return 日期数据.at(0).年; }
    int 获取月() const { return 日期数据.at(0).月; }
    int 获取日() const { return 日期数据.at(0).日; }
    int 获取时() const { return 日期数据.at(0).时; }
    日期属性& 当前日期() { return 日期数据.at(0); }

    static int 返回月份天数(int 年, int 月);
    // The last year a save holds: far past any game, and far from the int limit, so the clock's
    // year never overflows.
    static constexpr int32_t kLastYear = 999999;
    // A date the save writer writes and the save check accepts (both use this one rule).
    static bool 是否可存日期(const 日期属性& 日期)
    {
        return 日期.年 >= 1 && 日期.年 <= kLastYear && 日期.月 >= 1 && 日期.月 <= 12 && 日期.日 >= 1 &&
               日期.日 <= 返回月份天数(日期.年, 日期.月) && 日期.时 >= 0 && 日期.时 <= 23;
    }
    // One hour forward, rolling days, months and years over.
    void 前进一小时();
};

} // namespace qm
