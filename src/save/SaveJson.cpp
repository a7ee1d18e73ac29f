/*
 * Writes a save record as JSON text and reads parsed JSON back into one. Writing walks the view's
 * lists row by row, turns each field into text by the type its value holds, and hands the text to
 * a small writer that tracks commas and layout. Reading walks the same schemas, so they decide
 * which keys are looked up, and converts each value strictly by the field's declared type. Keys in
 * the JSON that no schema names are ignored.
 */
#include "save/SaveJson.h"

#include "core/NumberText.h"

#include <cmath>
#include <limits>

namespace qm {

namespace {

std::string JsonString(const std::string& s)
{
    return OrderedJson(s).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

// JSON has no form for NaN and the infinities; "-0" would read back as the integer 0.
template <class F>
std::string JsonNumber(F v, std::string (*shortest)(F))
{
    if (!std::isfinite(v)) return "null";
    if (v == 0 && std::signbit(v)) return "-0.0";
    return shortest(v);
}

std::string FieldToJson(const FieldValue& v)
{
    // Relies on FieldType listing its values in the order of the variant's alternatives; std::get
    // throws if the two disagree.
    switch (static_cast<FieldType>(v.index())) {
    case FieldType::Int32: return std::to_string(std::get<int32_t>(v));
    case FieldType::Int64: return std::to_string(std::get<int64_t>(v));
    case FieldType::Bool: return std::get<bool>(v) ? "true" : "false";
    case FieldType::Double: return JsonNumber(std::get<double>(v), ShortestDouble);
    case FieldType::Float: return JsonNumber(std::get<float>(v), ShortestFloat);
    // A string, since FieldFromJson refuses a Decimal given as a JSON number.
    case FieldType::Decimal: return JsonString(std::get<Decimal>(v).ToString());
    case FieldType::String: return JsonString(std::get<std::string>(v));
    }
    return "null";
}

// Writes nested objects and arrays; laid out like nlohmann's dump.
class JsonWriter {
public:
    explicit JsonWriter(int indent) : indent_(indent) {}
    void Open(char bracket)
    {
        out_ += bracket;
        ++depth_;
        // A Close straight after this yields {} or [] with no line break inside.
        empty_ = true;
    }
    void Close(char bracket)
    {
        --depth_;
        if (!empty_) Break();
        out_ += bracket;
        // The container just closed is itself an element of its parent, so one flag serves all
        // depths without a stack.
        empty_ = false;
    }
    // Must come before each array item; object members get it through Key. Value adds no separator
    // of its own.
    void Element()
    {
        if (!empty_) out_ += ',';
        Break();
        empty_ = false;
    }
    void Key(const std::string& key)
    {
        Element();
        out_ += JsonString(key);
        out_ += indent_ < 0 ? ":" : ": ";
    }
    void Value(const std::string& text) { out_ += text; }
    std::string Take() { return std::move(out_); }

private:
    void Break()
    {
        if (indent_ < 0) return;
        out_ += '\n';
        // Open has already raised the depth and Close lowered it, so with indent 2 a member at
        // depth 3 gets 6 spaces and its closing bracket 4.
        out_.append(static_cast<size_t>(depth_ * indent_), ' ');
    }

    int indent_;
    int depth_ = 0;
    bool empty_ = true;
    std::string out_;
};

// Leaves `out` untouched whenever it returns false.
bool FieldFromJson(const OrderedJson& j, FieldType type, FieldValue& out)
{
    switch (type) {
    case FieldType::Int32:
        if (!j.is_number_integer()) return false;
        // Unsigned values are compared as uint64_t first: 18446744073709551615 read as int64_t
        // would turn into -1 and pass the range test.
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
        // Integers count as numbers here, so 5 is accepted for a Double, while 5.0 is refused for
        // an Int32.
        if (!j.is_number()) return false;
        out = j.get<double>();
        return true;
    case FieldType::Float:
        // Beyond FLT_MAX and half its last unit, no float is nearest.
        if (!j.is_number() || !(std::fabs(j.get<double>()) < 0x1.ffffffp127)) return false;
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

std::string SaveRecordToJson(const SaveRecordView& view, int indent)
{
    JsonWriter json(indent);
    json.Open('{');
    for (const auto& m : view.lists) {
        json.Key(m.name);
        json.Open('[');
        const RecordSchema& schema = m.list->Schema();
        for (size_t r = 0; r < m.list->Size(); ++r) {
            json.Element();
            json.Open('{');
            for (size_t f = 0; f < schema.fields.size(); ++f) {
                json.Key(schema.fields[f].name);
                json.Value(FieldToJson(m.list->Get(r, f)));
            }
            json.Close('}');
        }
        json.Close(']');
    }
    json.Key("推送次数");
    json.Value(std::to_string(view.推送次数));
    json.Close('}');
    return json.Take();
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
            // The list must start empty: `row` counts from 0 and has to name the record appended
            // here, or Set would overwrite an older one.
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
    // Stored last, so a failed load leaves the counter as it was although lists may already hold
    // rows.
    into.推送次数 = std::get<int32_t>(count);
    return true;
}

} // namespace qm
