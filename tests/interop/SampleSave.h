/*
 * Defines three record structs, each with a static table pairing field names with member pointers,
 * and a SampleSave that owns four lists of them. FilledSample fills it with fixed values, and View
 * passes pointers to its vectors, so keep the SampleSave alive and in place while a view of it is
 * used.
 */
#pragma once
// A sample save record of three record types, filled with values that stress the format:
// extreme numbers, decimals with scale, repeated, empty and non-ASCII strings, a list long
// enough for a run of more than 255 trailing nulls, and an empty list.
#include "save/SaveRecord.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace qm::sample {

struct 日期属性 {
    int32_t 年 = 0, 月 = 0, 日 = 0;
    int64_t 总天数 = 0;
    bool 暂停 = false;
    float 速度 = 1;
    static const RecordFields<日期属性>& Fields()
    {
        static const RecordFields<日期属性> f("日期属性", {{"年", &日期属性::年}, {"月", &日期属性::月}, {"日", &日期属性::日},
                                                        {"总天数", &日期属性::总天数}, {"暂停", &日期属性::暂停},
                                                        {"速度", &日期属性::速度}});
        return f;
    }
};

struct 地块属性 {
    int32_t 序号 = 0;
    std::string 名称;
    std::string 所有者;
    Decimal 价格;
    double 面积 = 0;
    bool 已售 = false;
    static const RecordFields<地块属性>& Fields()
    {
        static const RecordFields<地块属性> f("地块属性", {{"序号", &地块属性::序号}, {"名称", &地块属性::名称},
                                                        {"所有者", &地块属性::所有者}, {"价格", &地块属性::价格},
                                                        {"面积", &地块属性::面积}, {"已售", &地块属性::已售}});
        return f;
    }
};

struct 公司属性 {
    std::string 公司名称;
    int64_t 资金 = 0;
    Decimal 股价;
    float 效率 = 0;
    double 利润率 = 0;
    int32_t 员工数 = 0;
    static const RecordFields<公司属性>& Fields()
    {
        static const RecordFields<公司属性> f("公司属性", {{"公司名称", &公司属性::公司名称}, {"资金", &公司属性::资金},
                                                        {"股价", &公司属性::股价}, {"效率", &公司属性::效率},
                                                        {"利润率", &公司属性::利润率}, {"员工数", &公司属性::员工数}});
        return f;
    }
};

struct SampleSave {
    std::vector<日期属性> 日期数据;
    std::vector<地块属性> 地块数据;
    std::vector<公司属性> 公司数据;
    std::vector<公司属性> 对手数据;   // stays empty
    int32_t 推送次数 = 0;

    SaveRecordView View()
    {
        SaveRecordView v;
        v.lists.push_back({"日期数据", "日期属性", std::make_unique<VectorRecordList<日期属性>>(&日期数据)});
        v.lists.push_back({"地块数据", "地块属性", std::make_unique<VectorRecordList<地块属性>>(&地块数据)});
        v.lists.push_back({"公司数据", "公司属性", std::make_unique<VectorRecordList<公司属性>>(&公司数据)});
        // This list reuses the element class of the one before it, so the record has four lists
        // but three classes.
        v.lists.push_back({"对手数据", "公司属性", std::make_unique<VectorRecordList<公司属性>>(&对手数据)});
        // The count is copied, so a view made earlier keeps the old number.
        v.推送次数 = 推送次数;
        return v;
    }
};

// Precondition: text is a valid decimal, because the parse result is dereferenced unchecked.
inline Decimal Dec(const char* text) { return *Decimal::Parse(text); }

inline SampleSave FilledSample()
{
    using D = std::numeric_limits<double>;
    using F = std::numeric_limits<float>;
    SampleSave s;
    s.日期数据.push_back({2024, 6, 11, 8931, true, 2.5f});
    for (int i = 0; i < 600; ++i) {
        地块属性 p;
        p.序号 = i;
        // Twelve of the 600 names differ, at 7, 57 and so on up to 557; the others repeat one
        // text.
        p.名称 = i % 50 == 7 ? "菜地" : "闲置";
        p.所有者 = i % 3 == 0 ? "" : "玩家";
        // 7698.750 ends in a zero, so a decimal that lost its scale would show up as 7698.75.
        p.价格 = i % 2 ? Dec("7698.750") : Dec("1200");
        p.面积 = 12.5 + i;
        p.已售 = i % 5 == 0;
        s.地块数据.push_back(p);
    }
    // Values follow the member order of 公司属性. -0.0 compares equal to 0.0 and NaN to nothing, so
    // only their bits tell whether they survived. The third row's decimal is 2^96 - 1, the largest
    // a C# decimal holds.
    s.公司数据 = {
        {"鸿运食品", 10265, Dec("51.325"), 0.75f, 0.125, 42},
        {"", std::numeric_limits<int64_t>::min(), Dec("-0.5"), F::denorm_min(), -0.0, std::numeric_limits<int32_t>::min()},
        {"Zürich 東京 🙂", std::numeric_limits<int64_t>::max(), Dec("79228162514264337593543950335"), F::infinity(),
         D::quiet_NaN(), std::numeric_limits<int32_t>::max()},
        {"line\nbreak \"quoted\" back\\slash", -1, Dec("0.0000000000000000000000000001"), -F::max(), D::denorm_min(), -1},
        {"闲置", 0, Dec("0.0000"), 1e-30f, -D::infinity(), 0},
    };
    s.推送次数 = 3;
    return s;
}

} // namespace qm::sample
