#include "save/SaveJson.h"

#include "core/NumberText.h"

#include <cstdlib>
#include <limits>

namespace qm {

namespace {

OrderedJson FieldToJson(const FieldValue& v)
{
    switch (static_cast<FieldType>(v.index())) {
    case FieldType::Int32: return std::get<int32_t>(v);
    case FieldType::Int64: return std::get<int64_t>(v);
    case FieldType::Bool: return std::get<bool>(v);
    case FieldType::Double: return std::get<double>(v);
    // The float's own shortest text, read back as the double that prints the same way.
    case FieldType::Float: return std::strtod(ShortestFloat(std::get<float>(v)).c_str(), nullptr);
    case FieldType::Decimal: return std::get<Decimal>(v).ToString();
    case FieldType::String: return std::get<std::string>(v);
    }
    return nullptr;
}

bool FieldFromJson(const OrderedJson& j, FieldType type, FieldValue& out)
{
    switch (type) {
    case FieldType::Int32:
        if (!j.is_number_integer()) return false;
        if (j.is_number_unsigned() ? j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())
                                   : (j.get<int64_t>() < std::numeric_limits<int32_t>::min() ||
                                      j.get<int64_t>() > std::numeric_limits<int32_t>::max()))
            return false;
        out = static_cast<int32_t>(j.get<int64_t>());
        return true;
    case FieldType::Int64:
        if (!j.is_number_integer()) return false;
        if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return false;
        out = j.get<int64_t>();
        return true;
    case FieldType::Bool:
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    case FieldType::Double:
        if (!j.is_number()) return false;
        out = j.get<double>();
        return true;
    case FieldType::Float:
        if (!j.is_number()) return false;
        out = static_cast<float>(j.get<double>());
        return true;
    case FieldType::Decimal: {
        if (!j.is_string()) return false;
        auto d = Decimal::Parse(j.get<std::string>());
        if (!d) return false;
        out = *d;
        return true;
    }
    case FieldType::String:
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    }
    return false;
}

} // namespace

std::string DumpJson(const OrderedJson& json, int indent)
{
    return json.dump(indent, ' ', false, OrderedJson::error_handler_t::replace);
}

OrderedJson SaveRecordToJson(const SaveRecordView& view)
{
    OrderedJson root = OrderedJson::object();
    for (const auto& m : view.lists) {
        OrderedJson rows = OrderedJson::array();
        const RecordSchema& schema = m.list->Schema();
        for (size_t r = 0; r < m.list->Size(); ++r) {
            OrderedJson row = OrderedJson::object();
            for (size_t f = 0; f < schema.fields.size(); ++f) row[schema.fields[f].name] = FieldToJson(m.list->Get(r, f));
            rows.push_back(std::move(row));
        }
        root[m.name] = std::move(rows);
    }
    root["推送次数"] = view.推送次数;
    return root;
}

bool SaveRecordFromJson(const OrderedJson& json, SaveRecordView& into, std::string& error)
{
    if (!json.is_object()) {
        error = "the game state must be a JSON object";
        return false;
    }
    for (auto& m : into.lists) {
        auto it = json.find(m.name);
        if (it == json.end() || !it->is_array()) {
            error = "member " + m.name + " is missing or not an array";
            return false;
        }
        const RecordSchema& schema = m.list->Schema();
        size_t row = 0;
        for (const auto& obj : *it) {
            if (!obj.is_object()) {
                error = m.name + "[" + std::to_string(row) + "] is not an object";
                return false;
            }
            m.list->AppendDefault();
            for (size_t f = 0; f < schema.fields.size(); ++f) {
                const auto& field = schema.fields[f];
                auto fv = obj.find(field.name);
                FieldValue value;
                if (fv == obj.end() || !FieldFromJson(*fv, field.type, value)) {
                    error = m.name + "[" + std::to_string(row) + "]." + field.name + " is missing or of the wrong type";
                    return false;
                }
                m.list->Set(row, f, value);
            }
            ++row;
        }
    }
    auto pushes = json.find("推送次数");
    FieldValue count;
    if (pushes == json.end() || !FieldFromJson(*pushes, FieldType::Int32, count)) {
        error = "member 推送次数 is missing or not a 32-bit integer";
        return false;
    }
    into.推送次数 = std::get<int32_t>(count);
    return true;
}

} // namespace qm
