/*
 * Decides whether a decoded save can be played, giving one reason when it cannot and nullopt when
 * it can. The decode result is judged first, then the required lists, the date and the amounts,
 * and the first failure ends the check. Lists and amount fields are found by name.
 */
#include "save/SaveCheck.h"

#include "clock/TimeData.h"

#include <type_traits>

namespace qm {

namespace {
// Amounts no rule ever makes negative: a negative one is a crafted or broken file (a negative
// loan would pay money back on repayment).
struct 非负字段 {
    const char* list;
    const char* field;
};
constexpr 非负字段 kNonNegative[] = {
    {"贷款列表", "金额"},     {"人员列表", "工资"},     {"物品列表", "数量"},     {"物品列表", "价格"},
    {"物品列表", "出售出价"}, {"采购列表", "采购出价"}, {"订单列表", "单价"},     {"土地列表", "价格"},
    {"房产列表", "出售价格"}, {"股市列表", "价格"},     {"股市列表", "持仓数"},   {"基金列表", "净值"},
    {"基金列表", "持仓数"},   {"银行数据", "存款总额"},
};

bool 是否负数(const FieldValue& v)
{
    return std::visit(
        [](const auto& x) {
            using T = std::decay_t<decltype(x)>;
            // bool counts as arithmetic, so it is excluded by name; alternatives that are not
            // built-in numbers are never compared with 0.
            if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>)
                return x < 0;
            else
                return false;
        },
        v);
}

std::optional<std::string> 负数不可用原因(const SaveRecordView& record)
{
    for (const 非负字段& f : kNonNegative)
        for (const auto& m : record.lists) {
            if (m.name != f.list) continue;
            const int field = m.list->Schema().FieldIndex(f.field);
            // A negative index means the list lacks the field; testing it here skips the rows
            // before the cast could make it a huge index.
            for (size_t row = 0; field >= 0 && row < m.list->Size(); ++row)
                if (是否负数(m.list->Get(row, static_cast<size_t>(field))))
                    return "the save's " + m.name + " holds a negative " + f.field;
        }
    return std::nullopt;
}

std::optional<std::string> 日期不可用原因(const SaveRecordView& record)
{
    const SaveListMember* dates = nullptr;
    for (const auto& m : record.lists)
        if (m.name == "日期数据") dates = &m;
    if (!dates || dates->list->Size() != 1) return "the save must hold exactly one date record";
    const RecordSchema& s = dates->list->Schema();
    auto field = [&](const char* name) { return std::get<int32_t>(dates->list->Get(0, s.FieldIndex(name))); };
    if (!TimeData::是否可存日期({field("年"), field("月"), field("日"), field("时")})) return "the save's date is not a valid date";
    return std::nullopt;
}
} // namespace

std::optional<std::string> 存档不可用原因(const SaveRecordView& record, const DecodeResult& decoded)
{
    if (!decoded.ok) return decoded.error.empty() ? "the file is not a save" : decoded.error;
    for (const auto& m : record.lists) {
        // Tested before the size, so a member absent from the file is reported as missing rather
        // than empty.
        if (m.required && !decoded.members.count(m.name)) return "the save has no " + m.name;
        if (m.required && m.list->Size() == 0) return "the save's " + m.name + " is empty";
    }
    if (auto why = 日期不可用原因(record)) return why;
    return 负数不可用原因(record);
}

std::optional<std::string> 读取存档记录(const std::vector<uint8_t>& bytes, SaveRecordView& into)
{
    // The lists are filled before they are checked, so after a returned reason `into` may hold
    // rejected data.
    DecodeResult decoded = DecodeSaveRecord(bytes.data(), bytes.size(), into);
    return 存档不可用原因(into, decoded);
}

} // namespace qm
