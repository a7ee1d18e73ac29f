#pragma once
// The invariant checks of the save record's lists: each list's rules stand in the Invariants.cpp
// of its subsystem's tests and register themselves here; CheckInvariants runs them all on a
// dump, in the record's member order, and fails for a list with no check. A new list adds its
// check file, not an edit of the long run.
#include "core/Decimal.h"
#include "save/SaveJson.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace qm::test {

using ListCheck = void (*)(const OrderedJson& dump);

// Registers the check of one list of the save record, at static initialisation.
struct 列表检查 {
    列表检查(const char* list, ListCheck check);
};

// Runs every list's check on the dump; a member of the record with no check is a failure.
void CheckInvariants(const OrderedJson& dump);

// ---- Reading the dump ----

inline int64_t Int(const OrderedJson& record, const char* field) { return record.at(field).get<int64_t>(); }
inline bool Bool(const OrderedJson& record, const char* field) { return record.at(field).get<bool>(); }
inline const std::string& Str(const OrderedJson& record, const char* field) { return record.at(field).get_ref<const std::string&>(); }
inline Decimal Dec(const OrderedJson& record, const char* field)
{
    auto d = Decimal::Parse(record.at(field).get<std::string>());
    EXPECT_TRUE(d.has_value()) << field;
    return d.value_or(Decimal());
}
inline const OrderedJson& Company(const OrderedJson& dump) { return dump.at("公司数据").at(0); }

// The records of a list by id; a repeated id is a failure.
inline std::map<int64_t, const OrderedJson*> ById(const OrderedJson& dump, const char* list, const char* idField = "序号")
{
    std::map<int64_t, const OrderedJson*> out;
    for (const auto& r : dump.at(list))
        EXPECT_TRUE(out.emplace(Int(r, idField), &r).second) << list << ": id " << Int(r, idField) << " twice";
    return out;
}

// Ids handed out by a counter of the company record: 1 and up, below the counter's next value.
inline void ExpectIdsFromCounter(const OrderedJson& dump, const char* list, const char* counter)
{
    const int64_t next = Int(Company(dump), counter);
    for (const auto& [id, r] : ById(dump, list)) {
        EXPECT_GE(id, 1) << list;
        EXPECT_LT(id, next) << list << ": id " << id << " not yet handed out by " << counter;
    }
}

// A sale or purchase order: closed means all zero; open means a price and a target not yet reached.
inline void ExpectOrderFields(const std::string& what, bool open, int64_t price, int64_t target, int64_t done)
{
    if (!open) {
        EXPECT_TRUE(price == 0 && target == 0 && done == 0) << what << ": closed with price " << price
                                                           << ", target " << target << ", done " << done;
        return;
    }
    EXPECT_GT(price, 0) << what;
    EXPECT_GE(target, 0) << what;
    EXPECT_GE(done, 0) << what;
    if (target >= 1) EXPECT_LT(done, target) << what << ": still open after reaching its target";
}

inline constexpr int kPlayer = 16;
inline const char* const kIncome[] = {"生产收入", "投资收入", "经营收入", "其他收入"};
inline const char* const kExpense[] = {"生产支出", "投资支出", "人员支出", "其他支出"};

// Income less expense over the period ("月" or "年") of the company record, or of a report ("年").
inline Decimal NetOf(const OrderedJson& record, const std::string& period)
{
    Decimal net;
    for (const char* c : kIncome) net += Dec(record, (period + c).c_str());
    for (const char* c : kExpense) net -= Dec(record, (period + c).c_str());
    return net;
}

inline int DaysOfMonth(int64_t year, int64_t month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

inline int LandCap(int64_t level)
{
    if (level >= 1 && level <= 17) return 6 * static_cast<int>(level);
    if (level == 18) return 110;
    if (level == 19) return 130;
    return level == 20 ? 99999 : 0;
}

} // namespace qm::test
