#include "save/SaveCodec.h"

#include "core/Utf8.h"

#include "save/nrbf/Reader.h"
#include "save/nrbf/Writer.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace qm {
namespace {

using nrbf::ArrayObject;
using nrbf::BinaryType;
using nrbf::ClassMeta;
using nrbf::ClassObject;
using nrbf::MemberType;
using nrbf::PrimitiveType;
using nrbf::Value;

constexpr const char* kRootClass = "SaveManager";
constexpr const char* kPushCount = "推送次数";

// The primitive a field is stored as; String has none.
PrimitiveType StoredPrimitive(FieldType t)
{
    switch (t) {
    case FieldType::Int32: return PrimitiveType::Int32;
    case FieldType::Int64: return PrimitiveType::Int64;
    case FieldType::Bool: return PrimitiveType::Boolean;
    case FieldType::Double: return PrimitiveType::Double;
    case FieldType::Float: return PrimitiveType::Single;
    case FieldType::Decimal: return PrimitiveType::Decimal;
    case FieldType::String: break;
    }
    return PrimitiveType::String;
}

MemberType FieldMemberType(FieldType t)
{
    return t == FieldType::String ? MemberType::Of(BinaryType::String) : MemberType::Of(StoredPrimitive(t));
}

std::string ListTypeName(const std::string& element)
{
    return "System.Collections.Generic.List`1[[" + element + ", " + kSaveLibraryName + "]]";
}

// The backing array length of a List<T> grown by Add.
uint32_t ListCapacity(size_t size)
{
    return size == 0 ? 0 : std::max<uint32_t>(4, std::bit_ceil(static_cast<uint32_t>(size)));
}

class Encoder {
public:
    explicit Encoder(const SaveRecordView& view) : view_(view) { library_ = doc_.AddLibrary(kSaveLibraryName); }

    std::vector<uint8_t> Run()
    {
        auto meta = std::make_shared<ClassMeta>();
        meta->name = kRootClass;
        meta->libraryId = library_;
        ClassObject root{meta, {}};
        for (const auto& m : view_.lists) {
            meta->memberNames.push_back(m.name);
            meta->memberTypes.push_back(MemberType::SystemClass(ListTypeName(m.elementClass)));
            root.members.emplace_back(nrbf::Ref{AddList(m)});
        }
        meta->memberNames.push_back(kPushCount);
        meta->memberTypes.push_back(MemberType::Of(PrimitiveType::Int32));
        root.members.emplace_back(nrbf::Primitive::Int32(view_.推送次数));
        doc_.rootId = doc_.Add(std::move(root));
        return nrbf::Write(doc_);
    }

private:
    int32_t AddList(const SaveListMember& m)
    {
        const RecordList& list = *m.list;
        ArrayObject items;
        items.element = MemberType::Class(m.elementClass, library_);
        items.length = ListCapacity(list.Size());
        auto rowMeta = RowMeta(m.elementClass, list.Schema());
        for (size_t row = 0; row < list.Size(); ++row)
            items.items.emplace_back(static_cast<uint32_t>(row), nrbf::Ref{AddRow(list, row, rowMeta)});
        int32_t itemsId = doc_.Add(std::move(items));
        int32_t size = static_cast<int32_t>(list.Size());
        return doc_.Add(ClassObject{ListMeta(m.elementClass),
                                    {nrbf::Ref{itemsId}, nrbf::Primitive::Int32(size), nrbf::Primitive::Int32(size)}});
    }

    std::shared_ptr<const ClassMeta> ListMeta(const std::string& element)
    {
        auto meta = std::make_shared<ClassMeta>();
        meta->name = ListTypeName(element);
        meta->system = true;
        meta->memberNames = {"_items", "_size", "_version"};
        meta->memberTypes = {MemberType::Class(element + "[]", library_), MemberType::Of(PrimitiveType::Int32),
                             MemberType::Of(PrimitiveType::Int32)};
        return meta;
    }

    std::shared_ptr<const ClassMeta> RowMeta(const std::string& className, const RecordSchema& schema)
    {
        auto meta = std::make_shared<ClassMeta>();
        meta->name = className;
        meta->libraryId = library_;
        for (const auto& f : schema.fields) {
            meta->memberNames.push_back(f.name);
            meta->memberTypes.push_back(FieldMemberType(f.type));
        }
        return meta;
    }

    int32_t AddRow(const RecordList& list, size_t row, const std::shared_ptr<const ClassMeta>& meta)
    {
        ClassObject o{meta, {}};
        for (size_t f = 0; f < list.Schema().fields.size(); ++f) o.members.push_back(ToValue(list.Get(row, f)));
        return doc_.Add(std::move(o));
    }

    Value ToValue(const FieldValue& v)
    {
        return std::visit(
            [&](const auto& x) -> Value {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, int32_t>) return nrbf::Primitive::Int32(x);
                else if constexpr (std::is_same_v<T, int64_t>) return nrbf::Primitive::Int64(x);
                else if constexpr (std::is_same_v<T, bool>) return nrbf::Primitive::Boolean(x);
                else if constexpr (std::is_same_v<T, double>) return nrbf::Primitive::Double(x);
                else if constexpr (std::is_same_v<T, float>) return nrbf::Primitive::Single(x);
                else if constexpr (std::is_same_v<T, Decimal>) return nrbf::Primitive::Decimal(x.ToString());
                else return nrbf::Ref{Intern(x)};
            },
            v);
    }

    // One string object per distinct text: the writer stores it once and refers to it after.
    int32_t Intern(const std::string& text)
    {
        auto it = strings_.find(text);
        if (it != strings_.end()) return it->second;
        int32_t id = doc_.Add(nrbf::StringObject{text});
        strings_.emplace(text, id);
        return id;
    }

    const SaveRecordView& view_;
    nrbf::Document doc_;
    int32_t library_ = 0;
    std::unordered_map<std::string, int32_t> strings_;
};

struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& why) { throw DecodeError(why); }

// A class or array object reached by reference, on the resolution chain while alive.
class Entered {
public:
    Entered(std::vector<int32_t>& chain, const nrbf::Object& o) : chain_(chain), object_(o) {}
    ~Entered() { chain_.pop_back(); }
    Entered(const Entered&) = delete;

    const ClassObject& Class(const std::string& where) const
    {
        if (const auto* c = std::get_if<ClassObject>(&object_)) return *c;
        Fail(where + ": expected a class object");
    }
    const ArrayObject& Array(const std::string& where) const
    {
        if (const auto* a = std::get_if<ArrayObject>(&object_)) return *a;
        Fail(where + ": expected an array");
    }

private:
    std::vector<int32_t>& chain_;
    const nrbf::Object& object_;
};

class Decoder {
public:
    Decoder(const nrbf::Document& doc, size_t fileSize, SaveRecordView& into, DecodeResult& result)
        : doc_(doc), into_(into), result_(result), textBudget_(kTextFloor + kTextPerByte * fileSize)
    {
    }

    void Run()
    {
        Entered entered = Enter(nrbf::Ref{doc_.rootId}, "root");
        const ClassObject& root = entered.Class("root");
        if (root.meta->name != kRootClass) Fail("root object is of class " + root.meta->name + ", not " + kRootClass);
        for (size_t i = 0; i < root.members.size(); ++i) Member(root.meta->memberNames[i], root.members[i]);
    }

private:
    Entered Enter(const Value& v, const std::string& where);

    void Member(const std::string& name, const Value& v)
    {
        if (!result_.members.insert(name).second) Fail("SaveManager member " + name + " appears twice");
        if (name == kPushCount) {
            into_.推送次数 = std::get<int32_t>(ToField(v, FieldType::Int32, name));
            result_.has推送次数 = true;
        } else if (SaveListMember* m = into_.Find(name)) {
            List(v, *m->list, name);
        }
    }

    void List(const Value& v, RecordList& into, const std::string& where);
    void Row(const ClassObject& row, RecordList& into, const std::string& where);
    FieldValue ToField(const Value& v, FieldType t, const std::string& where);
    const std::string& Text(const std::string& text, const std::string& where);
    std::string Describe(const Value& v) const;

    const nrbf::Document& doc_;
    SaveRecordView& into_;
    DecodeResult& result_;
    std::vector<int32_t> chain_;   // objects being resolved, root first
    // Strings are stored once and referenced; copied into many records they could outgrow
    // memory, so the text copied out is bounded by the file's size.
    static constexpr size_t kTextFloor = 16u << 20, kTextPerByte = 64;
    size_t textBudget_;
    // For each stored class and our schema: our field index of each stored member, or -1.
    std::map<std::pair<const ClassMeta*, const RecordSchema*>, std::vector<int>> fieldMaps_;
};

Entered Decoder::Enter(const Value& v, const std::string& where)
{
    const auto* ref = std::get_if<nrbf::Ref>(&v);
    if (!ref) Fail(where + ": expected an object, found " + Describe(v));
    const nrbf::Object* o = doc_.Find(ref->id);
    if (!o) Fail(where + ": object " + std::to_string(ref->id) + " is missing");
    if (std::find(chain_.begin(), chain_.end(), ref->id) != chain_.end())
        Fail(where + ": reference cycle through object " + std::to_string(ref->id));
    chain_.push_back(ref->id);
    return Entered(chain_, *o);
}

void Decoder::List(const Value& v, RecordList& into, const std::string& where)
{
    if (std::holds_alternative<nrbf::Null>(v)) return;
    Entered list = Enter(v, where);
    const ClassObject& c = list.Class(where);
    const Value* items = c.Member("_items");
    const Value* sizeValue = c.Member("_size");
    if (!items || !sizeValue) Fail(where + ": not a list (no _items or _size)");
    int32_t size = std::get<int32_t>(ToField(*sizeValue, FieldType::Int32, where + "._size"));
    if (size < 0) Fail(where + ": negative list size");
    if (size == 0) return;
    Entered array = Enter(*items, where + "._items");
    const ArrayObject& a = array.Array(where + "._items");
    if (static_cast<uint32_t>(size) > a.length) Fail(where + ": list size exceeds its array");
    for (uint32_t i = 0; i < static_cast<uint32_t>(size); ++i) {
        std::string at = where + "[" + std::to_string(i) + "]";
        if (i >= a.items.size() || a.items[i].first != i) Fail(at + ": null element");
        Entered row = Enter(a.items[i].second, at);
        Row(row.Class(at), into, at);
    }
}

void Decoder::Row(const ClassObject& row, RecordList& into, const std::string& where)
{
    const RecordSchema& schema = into.Schema();
    auto [it, isNew] = fieldMaps_.try_emplace({row.meta.get(), &schema});
    if (isNew)
        for (const auto& name : row.meta->memberNames) it->second.push_back(schema.FieldIndex(name));
    size_t index = into.Size();
    into.AppendDefault();
    for (size_t m = 0; m < row.members.size(); ++m) {
        int f = it->second[m];
        if (f < 0) continue;
        const FieldInfo& field = schema.fields[f];
        if (!into.Set(index, f, ToField(row.members[m], field.type, where + "." + field.name)))
            Fail(where + "." + field.name + ": cannot be set");
    }
}

const std::string& Decoder::Text(const std::string& text, const std::string& where)
{
    if (text.size() > textBudget_) Fail(where + ": the file's strings expand beyond the memory allowed for them");
    textBudget_ -= text.size();
    return text;
}

FieldValue Decoder::ToField(const Value& v, FieldType t, const std::string& where)
{
    if (t == FieldType::String) {
        if (std::holds_alternative<nrbf::Null>(v)) return std::string();
        if (const auto* r = std::get_if<nrbf::Ref>(&v))
            if (const nrbf::Object* o = doc_.Find(r->id))
                if (const auto* s = std::get_if<nrbf::StringObject>(o)) return ToValidUtf8(Text(s->text, where));   // as .NET decodes
        Fail(where + ": stored " + Describe(v) + ", expected String");
    }
    const auto* p = std::get_if<nrbf::Primitive>(&v);
    if (!p || p->type != StoredPrimitive(t))
        Fail(where + ": stored " + Describe(v) + ", expected " + nrbf::PrimitiveName(StoredPrimitive(t)));
    switch (t) {
    case FieldType::Int32: return p->AsInt32();
    case FieldType::Int64: return p->AsInt64();
    case FieldType::Bool: return p->AsBoolean();
    case FieldType::Double: return p->AsDouble();
    case FieldType::Float: return p->AsSingle();
    default: break;
    }
    std::optional<Decimal> d = Decimal::Parse(p->text);
    if (!d) Fail(where + ": bad decimal text");
    return *d;
}

std::string Decoder::Describe(const Value& v) const
{
    if (std::holds_alternative<nrbf::Null>(v)) return "null";
    if (const auto* p = std::get_if<nrbf::Primitive>(&v)) return nrbf::PrimitiveName(p->type);
    const nrbf::Object* o = doc_.Find(std::get<nrbf::Ref>(v).id);
    if (!o) return "a missing object";
    if (std::holds_alternative<nrbf::StringObject>(*o)) return "String";
    if (const auto* c = std::get_if<ClassObject>(o)) return "class " + c->meta->name;
    return "an array";
}

} // namespace

std::vector<uint8_t> EncodeSaveRecord(const SaveRecordView& view)
{
    return Encoder(view).Run();
}

DecodeResult DecodeSaveRecord(const uint8_t* data, size_t size, SaveRecordView& into)
{
    DecodeResult result;
    nrbf::ReadResult read = nrbf::Read(data, size);
    if (!read.Ok()) {
        result.error = read.error;
        return result;
    }
    try {
        Decoder(read.document, size, into, result).Run();
        result.ok = true;
    } catch (const DecodeError& e) {
        result.error = e.what();
    }
    return result;
}

} // namespace qm
