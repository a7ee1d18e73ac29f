/*
 * Turns a save record into a .NET BinaryFormatter stream and back. Encoder fixes the ids of lists,
 * arrays and rows before writing, so a record can point to one that comes later. For loading,
 * ScanStream first breaks the bytes into tables of objects and values; Decoder then follows
 * references from the root and copies values into the record's lists, pairing members with fields
 * by name. Its errors travel as DecodeError until DecodeSaveRecord turns them into the result's
 * error text.
 */
#include "save/SaveCodec.h"

#include "core/Utf8.h"

#include "save/nrbf/Scan.h"
#include "save/nrbf/Writer.h"

#include <algorithm>
#include <bit>
#include <map>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace qm {
namespace {

using nrbf::BinaryType;
using nrbf::ClassMeta;
using nrbf::MemberType;
using nrbf::PrimitiveType;

// Written as the root's class name and demanded again on load, so changing it would make existing
// saves unreadable.
constexpr const char* kRootClass = "SaveManager";
constexpr const char* kPushCount = "推送次数";

// The primitive a field is stored as; String has none.
PrimitiveType StoredPrimitive(FieldType t)
{
    // String leaves the switch and returns a mere placeholder; FieldMemberType, WrongType and
    // Store deal with strings before they ask for a primitive.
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

// A string is an object with its own record and id, not an inline value, so it is declared with a
// different binary type from the primitives.
MemberType FieldMemberType(FieldType t)
{
    return t == FieldType::String ? MemberType::Of(BinaryType::String) : MemberType::Of(StoredPrimitive(t));
}

// The root's member types and the list's own class name both come from here, which keeps the two
// spellings equal.
std::string ListTypeName(const std::string& element)
{
    return "System.Collections.Generic.List`1[[" + element + ", " + kSaveLibraryName + "]]";
}

// The backing array length of a List<T> grown by Add.
uint32_t ListCapacity(size_t size)
{
    // The array starts at 4 and doubles: 3 rows give 4, 5 give 8, 9 give 16, and an empty list has
    // no slots.
    return size == 0 ? 0 : std::max<uint32_t>(4, std::bit_ceil(static_cast<uint32_t>(size)));
}

// Writes the save record as .NET's BinaryFormatter lays it out, straight from the lists'
// field tables: the root, then each List<T>, then each list's backing array, then every
// record, list by list. A class's metadata is written once, then referred to by id; each
// distinct text is written where first used and referred to after. Ids follow that order.
// The ids of the texts written so far, by content: an open-addressing table of views of
// the records' own strings, which outlive the encode.
class TextIds {
public:
    // The starting size must be a power of two, because probing wraps with a mask instead of a
    // division.
    TextIds() : slots_(1024) {}

    // The id `text` was written with; if it is new, takes `id` for it and returns nullopt.
    std::optional<int32_t> FindOrAdd(std::string_view text, int32_t id)
    {
        const size_t hash = std::hash<std::string_view>{}(text);
        const size_t mask = slots_.size() - 1;
        // Linear probing: start at the hash's slot and step on until the text or a free slot turns
        // up. The loop ends because at least half of the table is free.
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            Slot& slot = slots_[i];
            // Null data can mark a free slot because std::string::data is never null, so even an
            // empty text occupies a slot of its own.
            if (!slot.data) {
                slot = {text.data(), text.size(), hash, id};
                // The new entry is stored before growing, so it moves along with the rest. With
                // 1024 slots the 513th text triggers this, as 1026 exceeds 1024. The slot
                // reference dangles afterwards and must not be used again.
                if (++used_ * 2 > slots_.size()) Grow();
                return std::nullopt;
            }
            if (slot.hash == hash && std::string_view(slot.data, slot.size) == text) return slot.id;
        }
    }

private:
    struct Slot {
        const char* data = nullptr;   // null: free
        size_t size = 0;
        size_t hash = 0;
        int32_t id = 0;
    };

    // Doubles the table. The entries are known to be distinct, so they are placed by their kept
    // hash without comparing texts; their positions change because the mask has one more bit.
    void Grow()
    {
        std::vector<Slot> old(slots_.size() * 2);
        // After the swap, slots_ is the empty larger table and old holds the entries to move.
        old.swap(slots_);
        const size_t mask = slots_.size() - 1;
        for (const Slot& s : old) {
            if (!s.data) continue;
            size_t i = s.hash & mask;
            while (slots_[i].data) i = (i + 1) & mask;
            slots_[i] = s;
        }
    }

    std::vector<Slot> slots_;   // a power of two, at most half used
    size_t used_ = 0;
};

// Good for one Run: the class and text ids it gathers belong to a single stream. The viewed lists
// must not change meanwhile, since the text table points into their strings.
class Encoder {
public:
    explicit Encoder(const SaveRecordView& view) : view_(view) {}

    std::vector<uint8_t> Run(std::vector<uint8_t>&& storage)
    {
        size_t rows = 0;
        for (const auto& m : view_.lists) rows += m.list->Size();
        w_.Raw().Adopt(std::move(storage));
        // Room is requested from the row count, so 1000 rows ask for 4096 + 64000 = 68096 bytes.
        w_.Raw().Reserve(4096 + rows * 64);
        constexpr int32_t kRoot = 1;
        const auto lists = static_cast<int32_t>(view_.lists.size());
        // Ids are laid out in blocks after root 1 and library 2. With three lists, the lists get 3
        // to 5, their arrays 6 to 8, and rows start at 9.
        const int32_t firstList = kLibrary + 1, firstArray = firstList + lists, firstRow = firstArray + lists;
        w_.Header(kRoot);
        w_.Library(kLibrary, kSaveLibraryName);
        Root(kRoot, firstList);
        for (int32_t k = 0; k < lists; ++k) List(firstList + k, firstArray + k, view_.lists[k]);
        // Hands each array the id of its list's first row. The lists must be taken in the same
        // order as in the Rows loop below, or the arrays would point at the wrong records.
        int32_t row = firstRow;
        for (int32_t k = 0; k < lists; ++k) {
            Array(firstArray + k, row, view_.lists[k]);
            row += static_cast<int32_t>(view_.lists[k].list->Size());
        }
        // Text ids start right after the last row: five rows from 9 on take 9 to 13, so the first
        // text gets 14.
        nextId_ = row;
        // Start over at the first row; Rows advances this counter by reference as it writes the
        // records.
        row = firstRow;
        for (const auto& m : view_.lists) Rows(row, m);
        w_.End();
        return w_.Take();
    }

private:
    static constexpr int32_t kLibrary = 2;

    // Values follow the class record without names, so the list references and then the counter
    // must come in the order in which the member names were pushed.
    void Root(int32_t id, int32_t firstList)
    {
        ClassMeta meta;
        meta.name = kRootClass;
        meta.libraryId = kLibrary;
        for (const auto& m : view_.lists) {
            meta.memberNames.push_back(m.name);
            meta.memberTypes.push_back(MemberType::SystemClass(ListTypeName(m.elementClass)));
        }
        meta.memberNames.push_back(kPushCount);
        meta.memberTypes.push_back(MemberType::Of(PrimitiveType::Int32));
        ClassRecord(id, meta);
        for (size_t k = 0; k < view_.lists.size(); ++k) w_.Reference(firstList + static_cast<int32_t>(k));
        w_.Raw().I32(view_.推送次数);
    }

    void List(int32_t id, int32_t arrayId, const SaveListMember& m)
    {
        ClassMeta meta;
        meta.name = ListTypeName(m.elementClass);
        // A system class belongs to no library record, so no library id is set.
        meta.system = true;
        meta.memberNames = {"_items", "_size", "_version"};
        meta.memberTypes = {MemberType::Class(m.elementClass + "[]", kLibrary), MemberType::Of(PrimitiveType::Int32),
                            MemberType::Of(PrimitiveType::Int32)};
        ClassRecord(id, meta);
        const auto size = static_cast<int32_t>(m.list->Size());
        w_.Reference(arrayId);
        w_.Raw().I32(size);
        // This second count is _version. List<T> raises it by one per Add, so a list built by five
        // Adds has both size 5 and version 5.
        w_.Raw().I32(size);
    }

    void Array(int32_t id, int32_t firstRow, const SaveListMember& m)
    {
        const auto size = static_cast<uint32_t>(m.list->Size());
        const uint32_t capacity = ListCapacity(size);
        w_.BinaryArray(id, capacity, MemberType::Class(m.elementClass, kLibrary));
        // Row ids within a list are consecutive, so the first one is enough to derive the others.
        // Five rows from id 9 refer to 9 to 13, and the remaining three of the 8 slots are written
        // as nulls.
        for (uint32_t r = 0; r < size; ++r) w_.Reference(firstRow + static_cast<int32_t>(r));
        w_.Nulls(capacity - size);
    }

    // Members are declared in schema order, the same order in which Rows writes the values;
    // nothing in a row's record would reveal a mismatch.
    static ClassMeta RowMeta(const std::string& className, const RecordSchema& schema)
    {
        ClassMeta meta;
        meta.name = className;
        meta.libraryId = kLibrary;
        for (const auto& f : schema.fields) {
            meta.memberNames.push_back(f.name);
            meta.memberTypes.push_back(FieldMemberType(f.type));
        }
        return meta;
    }

    // A class's first object carries its metadata; later ones refer to it. Returns the id
    // of the object whose record carries the metadata.
    int32_t ClassRecord(int32_t id, const ClassMeta& meta)
    {
        // The prefix keeps a system class and a library class of the same name apart.
        auto [it, first] = classes_.try_emplace((meta.system ? "S:" : "L:") + meta.name, id, meta);
        if (!first && it->second.second == meta) {
            w_.ClassWithId(id, it->second.first);
            return it->second.first;
        }
        // Same name but different members: the full metadata is written again, and later objects
        // refer to this newer one.
        if (!first) it->second = {id, meta};
        w_.Class(id, meta);
        return id;
    }

    // The records of a list from id `id` on: the first carries the class, the others refer to it.
    void Rows(int32_t& id, const SaveListMember& m)
    {
        const RecordList& list = *m.list;
        // An empty list writes no class metadata and uses up no ids, in line with the ids counted
        // in Run.
        if (list.Size() == 0) return;
        const RecordSchema& schema = list.Schema();
        // This already writes the header of row 0, so the loop adds one only from row 1 on. If an
        // earlier list had the same class, the id returned is that list's object, not this row.
        const int32_t metadataId = ClassRecord(id, RowMeta(m.elementClass, schema));
        std::vector<FieldType> types;
        for (const auto& f : schema.fields) types.push_back(f.type);
        std::vector<const void*> fields(types.size());
        const std::vector<size_t>* offsets = list.FieldOffsets();
        for (size_t r = 0; r < list.Size(); ++r, ++id) {
            if (r > 0) w_.ClassWithId(id, metadataId);
            list.FieldAddresses(r, offsets, fields.data());
            for (size_t f = 0; f < fields.size(); ++f) Field(types[f], fields[f]);
        }
    }

    // Values carry no type tag, so the width written here must match the type declared by
    // FieldMemberType. Floating-point numbers go out as their raw bits, which keeps them exact.
    void Field(FieldType type, const void* at)
    {
        ByteWriter& out = w_.Raw();
        switch (type) {
        case FieldType::Int32: return out.I32(*static_cast<const int32_t*>(at));
        case FieldType::Int64: return out.Unsigned(static_cast<uint64_t>(*static_cast<const int64_t*>(at)), 8);
        case FieldType::Bool: return out.U8(*static_cast<const bool*>(at) ? 1 : 0);
        case FieldType::Double: return out.Unsigned(std::bit_cast<uint64_t>(*static_cast<const double*>(at)), 8);
        case FieldType::Float: return out.Unsigned(std::bit_cast<uint32_t>(*static_cast<const float*>(at)), 4);
        // BinaryFormatter stores a decimal as length-prefixed text inside the record, not as a
        // string object, so it takes no id.
        case FieldType::Decimal: {
            char text[Decimal::kMaxTextLength];
            return out.Text(std::string_view(text, static_cast<const Decimal*>(at)->ToChars(text)));
        }
        case FieldType::String: return Text(*static_cast<const std::string*>(at));
        }
    }

    void Text(const std::string& text)
    {
        // The next id is only offered here and is used up only by a new text. If a name is first
        // written as 14, its repeats become references to 14, and the next new text gets 15.
        if (std::optional<int32_t> written = strings_.FindOrAdd(text, nextId_)) return w_.Reference(*written);
        w_.String(nextId_++, text);
    }

    using ByteWriter = nrbf::ByteWriter;
    const SaveRecordView& view_;
    nrbf::RecordWriter w_;
    int32_t nextId_ = 0;
    std::unordered_map<std::string, std::pair<int32_t, ClassMeta>> classes_;   // -> first object, its metadata
    TextIds strings_;
};

// The only exception type DecodeSaveRecord catches; others, such as running out of memory, pass
// through to the caller.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& why) { throw DecodeError(why); }

using nrbf::Scan;
using nrbf::ScanObject;
using nrbf::ScanValue;

// Where a value sits, spelled out only for a message: "土地列表[3].名称".
struct Place {
    // Holds only references and pointers, so making one per value allocates nothing, but the
    // strings named must outlive it.
    const std::string& member;
    int64_t row = -1;
    const std::string* field = nullptr;
    const char* suffix = "";

    std::string Text() const
    {
        std::string s = member;
        if (row >= 0) s.append("[").append(std::to_string(row)).append("]");
        if (field) s.append(".").append(*field);
        return s.append(suffix);
    }
};

// A class or array object reached by reference, on the resolution chain while alive.
class Entered {
public:
    // Enter has just pushed this object's id, and the destructor pops the last one. Instances must
    // therefore end in reverse order of creation, as nested locals do.
    Entered(std::vector<int32_t>& chain, const ScanObject& o) : chain_(chain), object_(o) {}
    ~Entered() { chain_.pop_back(); }
    // A copy would pop the chain twice. Enter can still return one by value, because the returned
    // temporary is built in place.
    Entered(const Entered&) = delete;

    const ScanObject& Class(const Place& where) const
    {
        if (object_.kind == ScanObject::Kind::Class) return object_;
        Fail(where.Text() + ": expected a class object");
    }
    const ScanObject& Array(const Place& where) const
    {
        if (object_.kind == ScanObject::Kind::Array) return object_;
        Fail(where.Text() + ": expected an array");
    }

private:
    std::vector<int32_t>& chain_;
    const ScanObject& object_;
};

// Resolves the scanned stream from its root straight into the records.
class Decoder {
public:
    Decoder(const Scan& scan, size_t fileSize, SaveRecordView& into, DecodeResult& result)
        : scan_(scan), into_(into), result_(result), textBudget_(kTextFloor + kTextPerByte * fileSize),
          textValid_(scan.objects.size(), kUnchecked)
    {
    }

    void Run()
    {
        // A named variable, because Place keeps a reference to it.
        const std::string rootName = "root";
        ScanValue root;
        // The root id is dressed up as a reference so that Enter applies its usual checks and puts
        // the root at the bottom of the chain.
        root.kind = ScanValue::Kind::Reference;
        root.bits = static_cast<uint32_t>(scan_.rootId);
        Entered entered = Enter(root, {rootName});
        const ScanObject& o = entered.Class({rootName});
        const ClassMeta& meta = scan_.MetaOf(o);
        if (meta.name != kRootClass) Fail("root object is of class " + meta.name + ", not " + kRootClass);
        for (uint32_t i = 0; i < o.count; ++i) Member(meta.memberNames[i], scan_.Values(o)[i]);
    }

private:
    Entered Enter(const ScanValue& v, const Place& where);
    void Member(const std::string& name, const ScanValue& v);
    void List(const ScanValue& v, RecordList& into, const std::string& name);
    void Row(const ScanObject& row, RecordList& into, const std::vector<size_t>* offsets, const Place& where);
    // A stored member that goes into one of our fields.
    struct Filled {
        // Position in the stored class, which can differ from the position in our schema.
        uint32_t member;
        uint32_t field;
        FieldType type;
    };
    const std::vector<Filled>& FieldMap(uint32_t meta, const RecordSchema& schema);
    void Store(const ScanValue& v, FieldType t, void* at, const Place& where);
    void StoreText(const ScanValue& v, std::string& text, const Place& where);
    [[noreturn]] void WrongType(const ScanValue& v, FieldType t, const Place& where) const;
    std::string Describe(const ScanValue& v) const;

    const Scan& scan_;
    SaveRecordView& into_;
    DecodeResult& result_;
    std::vector<int32_t> chain_;   // objects being resolved, root first
    // Strings are stored once and referenced; copied into many records they could outgrow
    // memory, so the text copied out is bounded by the file's size.
    static constexpr size_t kTextFloor = 16u << 20, kTextPerByte = 64;
    // The budget grows with the file: 1 MiB of data allows 16 + 64 = 80 MiB of copied text.
    size_t textBudget_;
    // For each stored class and our schema: the stored members we have a field for.
    using FieldMapKey = std::pair<uint32_t, const RecordSchema*>;
    // A std::map keeps its nodes in place when others are added, which lastMap_ relies on. Schemas
    // are told apart by address.
    std::map<FieldMapKey, std::vector<Filled>> fieldMaps_;
    const std::pair<const FieldMapKey, std::vector<Filled>>* lastMap_ = nullptr;
    // Used only for lists that offer no field offsets.
    std::vector<const void*> fields_;   // the fields of the record being filled
    static constexpr uint8_t kUnchecked = 0, kValid = 1, kInvalid = 2;
    std::vector<uint8_t> textValid_;   // per scanned object: whether its text is valid UTF-8
};

// Checks that the value is a reference to an existing object that is not already being resolved,
// and puts it on the chain until the returned Entered dies.
Entered Decoder::Enter(const ScanValue& v, const Place& where)
{
    if (v.kind != ScanValue::Kind::Reference) Fail(where.Text() + ": expected an object, found " + Describe(v));
    const ScanObject* o = scan_.Find(v.Id());
    if (!o) Fail(where.Text() + ": object " + std::to_string(v.Id()) + " is missing");
    // Only objects still open count as a cycle, such as an array that contains its own list. The
    // chain is at most root, list, array and row, so a linear search is enough.
    if (std::find(chain_.begin(), chain_.end(), v.Id()) != chain_.end())
        Fail(where.Text() + ": reference cycle through object " + std::to_string(v.Id()));
    chain_.push_back(v.Id());
    return Entered(chain_, *o);
}

void Decoder::Member(const std::string& name, const ScanValue& v)
{
    // The name is noted before the value is read, even for null lists and unknown members; 存档不可用原因
    // uses this set to tell which lists the file had. A member that matches nothing below is
    // ignored.
    if (!result_.members.insert(name).second) Fail("SaveManager member " + name + " appears twice");
    if (name == kPushCount) {
        Store(v, FieldType::Int32, &into_.推送次数, {name});
        result_.has推送次数 = true;
    } else if (SaveListMember* m = into_.Find(name)) {
        List(v, *m->list, name);
    }
}

void Decoder::List(const ScanValue& v, RecordList& into, const std::string& name)
{
    // A null list leaves the target as it was, without an error.
    if (v.kind == ScanValue::Kind::Null) return;
    Entered list = Enter(v, {name});
    const ScanObject& c = list.Class({name});
    const ClassMeta& meta = scan_.MetaOf(c);
    const int items = meta.MemberIndex("_items");
    const int sizeAt = meta.MemberIndex("_size");
    if (items < 0 || sizeAt < 0) Fail(name + ": not a list (no _items or _size)");
    int32_t size = 0;
    Store(scan_.Values(c)[sizeAt], FieldType::Int32, &size, {name, -1, nullptr, "._size"});
    if (size < 0) Fail(name + ": negative list size");
    // Returns before _items is looked at, so an empty list may have a null array.
    if (size == 0) return;
    Entered array = Enter(scan_.Values(c)[items], {name, -1, nullptr, "._items"});
    const ScanObject& a = array.Array({name, -1, nullptr, "._items"});
    if (static_cast<uint32_t>(size) > a.length) Fail(name + ": list size exceeds its array");
    // The claimed size may exceed what is stored. Reserving for the smaller number means that a
    // size of 1000000 with 3 stored elements reserves 3.
    into.Reserve(std::min<uint32_t>(static_cast<uint32_t>(size), a.count));
    const ScanValue* elements = scan_.Values(a);
    const std::vector<size_t>* offsets = into.FieldOffsets();
    for (uint32_t i = 0; i < static_cast<uint32_t>(size); ++i) {
        const Place at{name, i};
        // Stored elements carry their array index, and a gap in the indexes means a null. With
        // indexes 0, 1, 3 the check fails at i = 2, since elements[2].index is 3.
        if (i >= a.count || elements[i].index != i) Fail(at.Text() + ": null element");
        // The row leaves the chain at the end of each pass, so one object may fill several
        // elements; each gets its own copy.
        Entered row = Enter(elements[i], at);
        Row(row.Class(at), into, offsets, at);
    }
}

void Decoder::Row(const ScanObject& row, RecordList& into, const std::vector<size_t>* offsets, const Place& where)
{
    const RecordSchema& schema = into.Schema();
    const std::vector<Filled>& filled = FieldMap(row.meta, schema);
    const size_t index = into.Size();
    // The record starts with default values, so a field the file does not have keeps its default.
    into.AppendDefault();
    char* record = nullptr;
    // With offsets, a field's address is the record's start plus an offset; otherwise the list is
    // asked for every address. Both are looked up after the append, when the record exists.
    if (offsets) {
        record = static_cast<char*>(const_cast<void*>(into.RecordAddress(index)));
    } else {
        fields_.resize(schema.fields.size());
        into.FieldAddresses(index, nullptr, fields_.data());
    }
    const ScanValue* members = scan_.Values(row);
    for (const Filled& x : filled) {
        void* at = record ? record + (*offsets)[x.field] : const_cast<void*>(fields_[x.field]);
        Store(members[x.member], x.type, at, {where.member, where.row, &schema.fields[x.field].name});
    }
}

const std::vector<Decoder::Filled>& Decoder::FieldMap(uint32_t meta, const RecordSchema& schema)
{
    // Rows of one list usually share a class, so the last map is tried before searching.
    if (lastMap_ && lastMap_->first == FieldMapKey{meta, &schema}) return lastMap_->second;
    auto [it, isNew] = fieldMaps_.try_emplace({meta, &schema});
    const std::vector<std::string>& stored = scan_.metas[meta].memberNames;
    // Fills a map only when it is new. Stored members a, b, c against schema fields c, a give the
    // pairs (0, 1) and (2, 0); b has no field and is dropped.
    for (uint32_t m = 0; isNew && m < stored.size(); ++m)
        if (const int f = schema.FieldIndex(stored[m]); f >= 0)
            it->second.push_back({m, static_cast<uint32_t>(f), schema.fields[f].type});
    lastMap_ = &*it;
    return it->second;
}

[[noreturn]] void Decoder::WrongType(const ScanValue& v, FieldType t, const Place& where) const
{
    const char* expected = t == FieldType::String ? "String" : nrbf::PrimitiveName(StoredPrimitive(t));
    Fail(where.Text() + ": stored " + Describe(v) + ", expected " + expected);
}

// Puts the value into the field at `at`, whose type is t.
inline void Decoder::Store(const ScanValue& v, FieldType t, void* at, const Place& where)
{
    if (t == FieldType::String) return StoreText(v, *static_cast<std::string*>(at), where);
    // Types must match exactly with no widening: an Int32 stored for an Int64 field is refused.
    if (v.kind != ScanValue::Kind::Primitive || v.type != StoredPrimitive(t)) WrongType(v, t, where);
    switch (t) {
    // Only the low 32 bits count, so 0xFFFFFFFF becomes -1.
    case FieldType::Int32: *static_cast<int32_t*>(at) = static_cast<int32_t>(static_cast<uint32_t>(v.bits)); return;
    case FieldType::Int64: *static_cast<int64_t*>(at) = static_cast<int64_t>(v.bits); return;
    case FieldType::Bool: *static_cast<bool*>(at) = v.bits != 0; return;
    case FieldType::Double: *static_cast<double*>(at) = std::bit_cast<double>(v.bits); return;
    case FieldType::Float: *static_cast<float*>(at) = std::bit_cast<float>(static_cast<uint32_t>(v.bits)); return;
    // Only Decimal gets here, since String returned at the top; its text is parsed below.
    default: break;
    }
    std::optional<Decimal> d = Decimal::Parse(scan_.DecimalText(v));
    if (!d) Fail(where.Text() + ": bad decimal text");
    *static_cast<Decimal*>(at) = *d;
}

void Decoder::StoreText(const ScanValue& v, std::string& text, const Place& where)
{
    // Null becomes an empty string, so the next save writes it as an empty text instead of null.
    if (v.kind == ScanValue::Kind::Null) return text.clear();
    const ScanObject* o = v.kind == ScanValue::Kind::Reference ? scan_.Find(v.Id()) : nullptr;
    if (!o || o->kind != ScanObject::Kind::String) WrongType(v, FieldType::String, where);
    // Every copy is charged, not every distinct string: a 1 MiB text used by 50 records costs 50
    // MiB. Comparing before subtracting keeps the unsigned budget from wrapping.
    if (o->text.size() > textBudget_) Fail(where.Text() + ": the file's strings expand beyond the memory allowed for them");
    textBudget_ -= o->text.size();
    // A string shared by many records is checked once.
    uint8_t& valid = textValid_[static_cast<size_t>(o - scan_.objects.data())];
    if (valid == kUnchecked) valid = IsValidUtf8(o->text) ? kValid : kInvalid;
    if (valid == kValid)
        text.assign(o->text);
    else
        text = ToValidUtf8(o->text);   // as .NET decodes
}

// Names what was found, for error messages. It copes with references to missing objects, because
// its callers may not have looked the object up.
std::string Decoder::Describe(const ScanValue& v) const
{
    if (v.kind == ScanValue::Kind::Null) return "null";
    if (v.kind == ScanValue::Kind::Primitive) return nrbf::PrimitiveName(v.type);
    const ScanObject* o = scan_.Find(v.Id());
    if (!o) return "a missing object";
    if (o->kind == ScanObject::Kind::String) return "String";
    if (o->kind == ScanObject::Kind::Class) return "class " + scan_.MetaOf(*o).name;
    return "an array";
}

} // namespace

std::vector<uint8_t> EncodeSaveRecord(const SaveRecordView& view)
{
    return Encoder(view).Run({});
}

// Lends the old buffer to the encoder and takes the result back, so memory can be reused between
// saves. The previous contents of out are lost, so it must not be the only copy of something still
// needed.
void EncodeSaveRecord(const SaveRecordView& view, std::vector<uint8_t>& out)
{
    out = Encoder(view).Run(std::move(out));
}

DecodeResult DecodeSaveRecord(const uint8_t* data, size_t size, SaveRecordView& into)
{
    DecodeResult result;
    // The scan's tables keep their capacity from one load to the next.
    thread_local nrbf::Scan scan;
    // An empty error means the scan succeeded. A failed scan returns before the target record is
    // touched.
    result.error = nrbf::ScanStream(data, size, scan);
    if (!result.error.empty()) return result;
    try {
        Decoder(scan, size, into, result).Run();
        // Reached only if nothing was thrown. After a failure the target keeps the rows added so
        // far, so callers should decode into a spare record, as 读取存档逻辑 does.
        result.ok = true;
    } catch (const DecodeError& e) {
        result.error = e.what();
    }
    return result;
}

} // namespace qm
