/*
 * Judges whether bytes make a playable save: they are decoded into the caller's record, and the
 * result is then tested for a decode error, for missing or empty required lists and last for a
 * usable date. An empty optional means playable; a refusal can leave the record partly filled.
 */
#include "save/SaveCheck.h"

#include "clock/TimeData.h"

namespace qm {

namespace {
std::optional<std::string> 日期不可用原因(const SaveRecordView& record)
{
    const SaveListMember* dates = nullptr;
    for (const auto& m : record.lists)
        if (m.name == "日期数据") dates = &m;
    if (!dates || dates->list->Size() != 1) return "the save must hold exactly one date record";
    const RecordSchema& s = dates->list->Schema();
    auto field = [&](const char* name) { return std::get<int32_t>(dates->list->Get(0, s.FieldIndex(name))); };
    const int year = field("年"), month = field("月"), day = field("日"), hour = field("时");
    // The month is tested before 返回月份天数 is called, so that call gets a month from 1 to 12.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > TimeData::返回月份天数(year, month) || hour < 0 || hour > 23)
        return "the save's date is not a valid date";
    return std::nullopt;
}
} // namespace

std::optional<std::string> 存档不可用原因(const SaveRecordView& record, const DecodeResult& decoded)
{
    if (!decoded.ok) return decoded.error.empty() ? "the file is not a save" : decoded.error;
    for (const auto& m : record.lists) {
        if (m.required && !decoded.members.count(m.name)) return "the save has no " + m.name;
        // A list stored as null still counts as a member seen, so only its size gives it away.
        if (m.required && m.list->Size() == 0) return "the save's " + m.name + " is empty";
    }
    return 日期不可用原因(record);
}

std::optional<std::string> 读取存档记录(const std::vector<uint8_t>& bytes, SaveRecordView& into)
{
    DecodeResult decoded = DecodeSaveRecord(bytes.data(), bytes.size(), into);
    return 存档不可用原因(into, decoded);
}

} // namespace qm
