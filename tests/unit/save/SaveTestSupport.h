/*
 * Builds record lists in memory with columns described by a RecordSchema value, and turns a whole
 * save view into text that tests can compare. MakeView moves each ListSpec into a DynamicList
 * owned by the view, and Rows reads the view back through the RecordList interface, formatting
 * cells with Text. Cells are FieldValue variants, and the code relies on the variant's
 * alternatives having the same order as the FieldType values.
 */
#pragma once
// Record lists with a schema chosen at run time, for building save views in tests.
#include "save/SaveRecord.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace qm::test {

// String leaves the switch and shares the final return, so every path yields a value. The typed
// literals matter: each one selects the variant alternative that belongs to its column type.
inline FieldValue DefaultOf(FieldType t)
{
    switch (t) {
    case FieldType::Int32: return int32_t{0};
    case FieldType::Int64: return int64_t{0};
    case FieldType::Bool: return false;
    case FieldType::Double: return 0.0;
    case FieldType::Float: return 0.0f;
    case FieldType::Decimal: return Decimal();
    case FieldType::String: break;
    }
    return std::string();
}

class DynamicList : public RecordList {
public:
    using Row = std::vector<FieldValue>;
    explicit DynamicList(RecordSchema schema, std::vector<Row> rows = {}) : schema_(std::move(schema)), rows_(std::move(rows)) {}

    const RecordSchema& Schema() const override { return schema_; }
    size_t Size() const override { return rows_.size(); }
    // Row and field must be in range, since plain indexing checks neither.
    FieldValue Get(size_t row, size_t field) const override { return rows_[row][field]; }
    bool Set(size_t row, size_t field, const FieldValue& v) override
    {
        // A value of another type is refused and the cell stays as it was: an int64_t offered to
        // an Int32 column returns false, with no conversion.
        if (v.index() != static_cast<size_t>(schema_.fields[field].type)) return false;
        rows_[row][field] = v;
        return true;
    }
    using RecordList::FieldAddress;
    const void* FieldAddress(size_t row, size_t field) const override
    {
        // Yields the address of the value held inside the variant, not of the variant itself. It
        // holds only until the rows are cleared, replaced or moved by growth.
        return std::visit([](const auto& x) -> const void* { return &x; }, rows_[row][field]);
    }
    void Clear() override { rows_.clear(); }
    void AppendDefault() override
    {
        Row r;
        for (const auto& f : schema_.fields) r.push_back(DefaultOf(f.type));
        rows_.push_back(std::move(r));
    }
    std::unique_ptr<RecordList> NewEmpty() const override { return std::make_unique<DynamicList>(schema_); }
    // The other list must also be a DynamicList, as the cast is unchecked. Only rows move and this
    // schema stays, so both need the same columns.
    void MoveFrom(RecordList& other) override { rows_ = std::move(static_cast<DynamicList&>(other).rows_); }

private:
    RecordSchema schema_;
    std::vector<Row> rows_;
};

struct ListSpec {
    std::string name;
    RecordSchema schema;
    std::vector<DynamicList::Row> rows;
};

inline SaveRecordView MakeView(std::vector<ListSpec> lists, int32_t pushCount = 0)
{
    SaveRecordView v;
    for (auto& l : lists) {
        // Copied first, because the schema is moved away in the statement below.
        std::string cls = l.schema.className;
        v.lists.push_back({l.name, cls, std::make_unique<DynamicList>(std::move(l.schema), std::move(l.rows))});
    }
    v.推送次数 = pushCount;
    return v;
}

// Exact text of a value: floating point as its bits, decimals with their scale.
inline std::string Text(const FieldValue& v)
{
    char buf[32];
    switch (v.index()) {
    // The prefix keeps types apart: an int32_t 5 gives "i5", an int64_t 5 gives "l5".
    case 0: return "i" + std::to_string(std::get<int32_t>(v));
    case 1: return "l" + std::to_string(std::get<int64_t>(v));
    case 2: return std::get<bool>(v) ? "true" : "false";
    case 3: {
        uint64_t b;
        // Comparing bits tells 0.0 from -0.0 and lets identical NaNs match; 1.0 becomes
        // "d3ff0000000000000".
        std::memcpy(&b, &std::get<double>(v), 8);
        std::snprintf(buf, sizeof buf, "d%016llx", static_cast<unsigned long long>(b));
        return buf;
    }
    case 4: {
        uint32_t b;
        std::memcpy(&b, &std::get<float>(v), 4);
        std::snprintf(buf, sizeof buf, "f%08x", b);
        return buf;
    }
    case 5: return "m" + std::get<Decimal>(v).ToString();
    }
    return "s'" + std::get<std::string>(v) + "'";
}

// Every row of every list, one line per row.
inline std::vector<std::string> Rows(const SaveRecordView& view)
{
    std::vector<std::string> out;
    for (const auto& m : view.lists)
        for (size_t r = 0; r < m.list->Size(); ++r) {
            // A list named A whose first row holds an int32_t 5 and true gives "A[0] i5 true".
            std::string line = m.name + "[" + std::to_string(r) + "]";
            for (size_t f = 0; f < m.list->Schema().fields.size(); ++f) line += " " + Text(m.list->Get(r, f));
            out.push_back(line);
        }
    return out;
}

inline Decimal Dec(const char* text) { return *Decimal::Parse(text); }

} // namespace qm::test
