/*
 * Turns a Document into a stream of records. RecordWriter appends records to its output, and
 * Layout decides their order: it starts at the root, queues the objects that values refer to, and
 * writes each as a top-level record when its turn comes. Strings are the exception, as they are
 * written in place at their first mention. Object and library ids are renumbered in order of first
 * use, and objects that cannot be reached from the root are left out.
 */
#include "save/nrbf/Writer.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace qm::nrbf {

void RecordWriter::Header(int32_t rootId)
{
    Record(RecordType::SerializedStreamHeader);
    out_.I32(rootId);
    out_.I32(-1);
    out_.I32(1);
    out_.I32(0);
}

void RecordWriter::Library(int32_t id, std::string_view name)
{
    Record(RecordType::BinaryLibrary);
    out_.I32(id);
    out_.Text(name);
}

// Writes the fields in the order ReadClassMeta takes them. Library ids in `meta` must already be
// stream ids; Layout translates them beforehand.
void RecordWriter::Class(int32_t id, const ClassMeta& meta)
{
    Record(meta.typed ? (meta.system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes)
                      : (meta.system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers));
    out_.I32(id);
    out_.Text(meta.name);
    out_.I32(static_cast<int32_t>(meta.memberNames.size()));
    for (const auto& n : meta.memberNames) out_.Text(n);
    if (meta.typed) {
        for (const auto& t : meta.memberTypes) out_.U8(static_cast<uint8_t>(t.binary));
        for (const auto& t : meta.memberTypes) TypeInfo(t);
    }
    if (!meta.system) out_.I32(meta.libraryId);
}

void RecordWriter::TypeInfo(const MemberType& type)
{
    switch (type.binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: out_.U8(static_cast<uint8_t>(type.primitive)); break;
    case BinaryType::SystemClass: out_.Text(type.className); break;
    case BinaryType::Class:
        out_.Text(type.className);
        out_.I32(type.libraryId);
        break;
    default: break;
    }
}

void RecordWriter::Null() { Record(RecordType::ObjectNull); }

// Picks the shortest form: a run of 1 takes one byte, 255 takes two and 256 takes five. Zero
// writes nothing, so callers need not test for an empty gap.
void RecordWriter::Nulls(uint32_t count)
{
    if (count == 0) return;
    if (count == 1) {
        Null();
    } else if (count <= 255) {
        Record(RecordType::ObjectNullMultiple256);
        out_.U8(static_cast<uint8_t>(count));
    } else {
        Record(RecordType::ObjectNullMultiple);
        out_.I32(static_cast<int32_t>(count));
    }
}

void RecordWriter::PrimitiveTyped(const Primitive& p)
{
    Record(RecordType::MemberPrimitiveTyped);
    out_.U8(static_cast<uint8_t>(p.type));
    PrimitiveValue(p);
}

// Writes no type, so the reader must know it from a type byte, the class metadata or the array's
// element type.
void RecordWriter::PrimitiveValue(const Primitive& p)
{
    if (p.type == PrimitiveType::Decimal)
        out_.Text(p.text);
    else if (p.type == PrimitiveType::Char)
        out_.Utf8(static_cast<uint32_t>(p.bits));
    else
        out_.Unsigned(p.bits, PrimitiveWidth(p.type));
}

// Writes just the head; values or null runs covering exactly `length` elements must follow.
void RecordWriter::BinaryArray(int32_t id, uint32_t length, const MemberType& element)
{
    Record(RecordType::BinaryArray);
    out_.I32(id);
    out_.U8(0);   // single-dimensional, zero-based
    out_.I32(1);
    out_.I32(static_cast<int32_t>(length));
    out_.U8(static_cast<uint8_t>(element.binary));
    TypeInfo(element);
}

void RecordWriter::ArraySinglePrimitive(int32_t id, uint32_t length, PrimitiveType element)
{
    Record(RecordType::ArraySinglePrimitive);
    out_.I32(id);
    out_.I32(static_cast<int32_t>(length));
    out_.U8(static_cast<uint8_t>(element));
}

void RecordWriter::ArraySingleObject(int32_t id, uint32_t length)
{
    Record(RecordType::ArraySingleObject);
    out_.I32(id);
    out_.I32(static_cast<int32_t>(length));
}

void RecordWriter::ArraySingleString(int32_t id, uint32_t length)
{
    Record(RecordType::ArraySingleString);
    out_.I32(id);
    out_.I32(static_cast<int32_t>(length));
}

void RecordWriter::End() { Record(RecordType::MessageEnd); }

namespace {

// Signals a Document that contradicts itself. It leaves Write as an exception, where Read returns
// an error string.
[[noreturn]] void Inconsistent(const std::string& why) { throw std::logic_error("nrbf::Write: " + why); }

class Layout {
public:
    explicit Layout(const Document& doc) : doc_(doc) {}
    std::vector<uint8_t> Run();

private:
    const Object& Get(int32_t docId) const;
    int32_t Assign(int32_t docId, bool& isNew);
    int32_t Library(int32_t docLibrary);
    MemberType InStream(MemberType type);
    void WriteObject(int32_t docId);
    void WriteClass(int32_t id, const ClassObject& c);
    void WriteArray(int32_t id, const ArrayObject& a);
    void WriteValue(const MemberType* declared, const Value& v);
    void WriteRef(int32_t docId);

    const Document& doc_;
    RecordWriter w_;
    // One counter numbers objects and libraries alike, so the two never share an id; the root
    // takes 1.
    int32_t next_ = 1;
    std::unordered_map<int32_t, int32_t> ids_;         // document object id -> stream id
    std::unordered_map<int32_t, int32_t> libraries_;   // document library id -> stream id
    std::unordered_map<std::string, std::pair<const ClassMeta*, int32_t>> classes_;   // -> metadata, its record
    std::deque<int32_t> queue_;
};

// The root needs its stream id before WriteObject looks it up. The queue then goes breadth-first:
// a root naming A and B, with A naming C, comes out as root, A, B, C, and long chains cost no
// recursion.
std::vector<uint8_t> Layout::Run()
{
    bool isNew;
    w_.Header(Assign(doc_.rootId, isNew));
    WriteObject(doc_.rootId);
    while (!queue_.empty()) {
        int32_t next = queue_.front();
        queue_.pop_front();
        WriteObject(next);
    }
    w_.End();
    return w_.Take();
}

const Object& Layout::Get(int32_t docId) const
{
    const Object* o = doc_.Find(docId);
    if (!o) Inconsistent("object " + std::to_string(docId) + " is missing");
    return *o;
}

int32_t Layout::Assign(int32_t docId, bool& isNew)
{
    auto [it, inserted] = ids_.emplace(docId, next_);
    isNew = inserted;
    if (inserted) ++next_;
    return it->second;
}

// Writes the library record on first use, so it must not be called once another record has been
// started.
int32_t Layout::Library(int32_t docLibrary)
{
    auto it = libraries_.find(docLibrary);
    if (it != libraries_.end()) return it->second;
    auto name = doc_.libraries.find(docLibrary);
    if (name == doc_.libraries.end()) Inconsistent("library " + std::to_string(docLibrary) + " is missing");
    int32_t id = next_++;
    libraries_.emplace(docLibrary, id);
    w_.Library(id, name->second);
    return id;
}

MemberType Layout::InStream(MemberType type)
{
    if (type.binary == BinaryType::Class) type.libraryId = Library(type.libraryId);
    return type;
}

void Layout::WriteObject(int32_t docId)
{
    int32_t id = ids_.at(docId);
    const Object& o = Get(docId);
    if (const auto* c = std::get_if<ClassObject>(&o))
        WriteClass(id, *c);
    else if (const auto* a = std::get_if<ArrayObject>(&o))
        WriteArray(id, *a);
    else
        w_.String(id, std::get<StringObject>(o).text);
}

// The first object of a class writes the full metadata and later ones name that record. Keys look
// like S:Name for system classes and 3:Name for document library 3.
void Layout::WriteClass(int32_t id, const ClassObject& c)
{
    if (!c.meta) Inconsistent("class object without metadata");
    const ClassMeta& meta = *c.meta;
    if (c.members.size() != meta.memberNames.size() || (meta.typed && meta.memberTypes.size() != meta.memberNames.size()))
        Inconsistent("class " + meta.name + " has the wrong number of members");
    std::string key = (meta.system ? "S" : std::to_string(meta.libraryId)) + ":" + meta.name;
    auto seen = classes_.find(key);
    // Metadata can share a key and still differ, for example in members. Then the full form is
    // written again and becomes the one that later objects are compared with.
    if (seen != classes_.end() && (seen->second.first == &meta || *seen->second.first == meta)) {
        w_.ClassWithId(id, seen->second.second);
    } else {
        // Translated on a copy, as the document is const, and before Class starts its record,
        // because Library may write one.
        ClassMeta out = meta;
        if (!out.system) out.libraryId = Library(out.libraryId);
        for (auto& t : out.memberTypes) t = InStream(t);
        w_.Class(id, out);
        classes_.insert_or_assign(key, std::pair{&meta, id});
    }
    for (size_t i = 0; i < c.members.size(); ++i) WriteValue(meta.typed ? &meta.memberTypes[i] : nullptr, c.members[i]);
}

void Layout::WriteArray(int32_t id, const ArrayObject& a)
{
    const MemberType& e = a.element;
    if (e.binary == BinaryType::Primitive) {
        // Raw elements have no way to mark a gap, so the items must cover every index from 0 to
        // length - 1.
        if (a.items.size() != a.length) Inconsistent("primitive array with missing elements");
        w_.ArraySinglePrimitive(id, a.length, e.primitive);
        for (uint32_t i = 0; i < a.length; ++i) {
            if (a.items[i].first != i) Inconsistent("primitive array elements out of order");
            WriteValue(&e, a.items[i].second);
        }
        return;
    }
    // InStream runs as an argument, so a library record it writes comes out before the array's.
    if (e.binary == BinaryType::Object)
        w_.ArraySingleObject(id, a.length);
    else if (e.binary == BinaryType::String)
        w_.ArraySingleString(id, a.length);
    else
        w_.BinaryArray(id, a.length, InStream(e));
    // `next` is the first index not yet written. With length 5 and items at 1 and 4 this writes
    // one null, a value, two nulls, a value. A repeated index is below `next` and is refused.
    uint32_t next = 0;
    for (const auto& [index, value] : a.items) {
        if (index < next || index >= a.length) Inconsistent("array elements out of order or range");
        w_.Nulls(index - next);
        WriteValue(nullptr, value);
        next = index + 1;
    }
    w_.Nulls(a.length - next);
}

void Layout::WriteValue(const MemberType* declared, const Value& v)
{
    if (const auto* p = std::get_if<Primitive>(&v); p && !IsValuePrimitive(static_cast<uint8_t>(p->type)))
        Inconsistent("value of primitive type " + std::to_string(static_cast<int>(p->type)));
    // Here the bytes carry no type, so a mismatch would make the reader misread what follows. A
    // null cannot be expressed either and fails.
    if (declared && declared->binary == BinaryType::Primitive) {
        const auto* p = std::get_if<Primitive>(&v);
        if (!p || p->type != declared->primitive) Inconsistent("value is not of its member's primitive type");
        w_.PrimitiveValue(*p);
    } else if (const auto* p = std::get_if<Primitive>(&v)) {
        w_.PrimitiveTyped(*p);
    } else if (const auto* r = std::get_if<Ref>(&v)) {
        WriteRef(r->id);
    } else {
        w_.Null();
    }
}

// At a string's first mention its record serves as the value. Another new object gets a reference
// ahead of its record and joins the queue once. A target that already has an id, the root
// included, gets just a reference.
void Layout::WriteRef(int32_t docId)
{
    const Object& target = Get(docId);
    bool isNew;
    int32_t id = Assign(docId, isNew);
    if (isNew && std::holds_alternative<StringObject>(target)) {
        w_.String(id, std::get<StringObject>(target).text);
        return;
    }
    if (isNew) queue_.push_back(docId);
    w_.Reference(id);
}

} // namespace

std::vector<uint8_t> Write(const Document& doc)
{
    return Layout(doc).Run();
}

} // namespace qm::nrbf
