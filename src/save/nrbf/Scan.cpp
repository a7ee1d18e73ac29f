/*
 * Walks the record stream once, front to back, and fills the tables of a Scan. Run takes the
 * header, then top-level records until the end record; ReadObject handles each and is entered
 * again for objects written in place of a value, so nesting in the stream becomes recursion here.
 * An object joins the table only after its members or elements have been read, so nested objects
 * come before the one that holds them, and a value keeps just the id. Fail throws, and ScanStream
 * turns that into its returned text.
 */
#include "save/nrbf/Scan.h"

#include "save/nrbf/Bytes.h"

#include <algorithm>
#include <optional>
#include <set>

namespace qm::nrbf {

// Looks in the flat table first. A slot of -1 there does not settle the matter: an id put in the
// map while the dense limit was still low can later fall inside the grown table, so the map is
// asked too. A negative id is looked up in the map alone.
const ScanObject* Scan::Find(int32_t id) const
{
    if (id >= 0 && static_cast<size_t>(id) < denseIds.size() && denseIds[static_cast<size_t>(id)] >= 0)
        return &objects[static_cast<size_t>(denseIds[static_cast<size_t>(id)])];
    if (sparseIds.empty()) return nullptr;
    auto it = sparseIds.find(id);
    return it == sparseIds.end() ? nullptr : &objects[it->second];
}

namespace {

[[noreturn]] void Fail(const std::string& why) { throw FormatError(why); }

bool IsObjectRecord(RecordType t)
{
    switch (t) {
    case RecordType::ClassWithId:
    case RecordType::SystemClassWithMembers:
    case RecordType::ClassWithMembers:
    case RecordType::SystemClassWithMembersAndTypes:
    case RecordType::ClassWithMembersAndTypes:
    case RecordType::BinaryObjectString:
    case RecordType::BinaryArray:
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return true;
    default: return false;
    }
}

class Scanner {
public:
    // Empties `into`, keeping the capacity of its tables.
    Scanner(const uint8_t* data, size_t size, Scan& into) : in_(data, size), scan_(into)
    {
        scan_.data = data;
        scan_.rootId = 0;
        scan_.libraries.clear();
        scan_.metas.clear();
        scan_.elementTypes.clear();
        scan_.values.clear();
        scan_.objects.clear();
        scan_.denseIds.clear();
        scan_.sparseIds.clear();
        scan_.values.reserve(size / 5);
        scan_.objects.reserve(size / 32);
    }
    void Run();

private:
    RecordType NextRecord();
    RecordType NextSkippingLibraries();
    void ReadHeader();
    void ReadLibrary();
    int32_t ReadObject(RecordType t);
    void Store(const ScanObject& object);

    int32_t ReadClass(RecordType t);
    uint32_t ReadClassMeta(RecordType t, int32_t& id);
    MemberType ReadTypeInfo(BinaryType binary);
    BinaryType ReadBinaryType();
    PrimitiveType ReadPrimitiveType();
    int32_t ReadLibraryRef();

    int32_t ReadBinaryArray();
    int32_t ReadSingleArray(RecordType t);
    void ReadElements(ScanObject& array, const MemberType& element);
    std::optional<int64_t> NullRun(RecordType t);

    ScanValue ReadValue(const MemberType* declared);
    ScanValue ReadValueRecord(RecordType t);
    ScanValue ReadPrimitive(PrimitiveType t);
    uint32_t ReadChar();

    ByteReader in_;
    Scan& scan_;
    std::unordered_map<int32_t, uint32_t> metaIds_;   // class record id -> its metadata
    // Stays valid while metaIds_ grows, because unordered_map does not move its elements on a
    // rehash and nothing is erased here.
    const std::pair<const int32_t, uint32_t>* lastMeta_ = nullptr;   // the entry last referred to
    // For each metadata, from memberReads_[meta] on, one per member: the primitive type of
    // a member stored inline without a record, Null for one stored as a record.
    std::vector<uint32_t> memberReads_;
    std::vector<PrimitiveType> memberReadTypes_;
    std::set<int32_t> libraryRefs_;
    int depth_ = 0;
};

// Counts the ReadObject calls in progress, the top-level one included, so the 64th level passes
// and the 65th fails. The destructor lowers the count again on return.
struct Nesting {
    explicit Nesting(int& depth) : depth_(depth)
    {
        if (++depth_ > kMaxNesting) Fail("records nested too deeply");
    }
    ~Nesting() { --depth_; }
    int& depth_;
};

void Scanner::Run()
{
    if (NextSkippingLibraries() != RecordType::SerializedStreamHeader) Fail("stream does not start with a header");
    ReadHeader();
    for (;;) {
        RecordType t = NextSkippingLibraries();
        if (t == RecordType::MessageEnd) break;   // bytes after the end are ignored, as .NET does
        if (!IsObjectRecord(t)) Fail("unexpected record " + std::to_string(static_cast<int>(t)) + " at top level");
        ReadObject(t);
    }
    // Checked only now, as a library record may come after the class that names it.
    for (int32_t lib : libraryRefs_)
        if (!scan_.libraries.count(lib)) Fail("unknown library " + std::to_string(lib));
    if (!scan_.Find(scan_.rootId)) Fail("root object " + std::to_string(scan_.rootId) + " is missing");
}

RecordType Scanner::NextRecord()
{
    uint8_t code = in_.U8();
    if (code > static_cast<uint8_t>(RecordType::ArraySingleString))
        Fail("unsupported record type " + std::to_string(code) + " at byte " + std::to_string(in_.Offset() - 1));
    return static_cast<RecordType>(code);
}

// BinaryLibrary records may come before any record; they are taken in passing.
RecordType Scanner::NextSkippingLibraries()
{
    RecordType t = NextRecord();
    while (t == RecordType::BinaryLibrary) {
        ReadLibrary();
        t = NextRecord();
    }
    return t;
}

void Scanner::ReadHeader()
{
    scan_.rootId = in_.I32();
    in_.I32();   // header id
    int32_t major = in_.I32();
    int32_t minor = in_.I32();
    if (major != 1 || minor != 0) Fail("unsupported stream version");
}

void Scanner::ReadLibrary()
{
    int32_t id = in_.I32();
    std::string name(in_.TextView());
    if (!scan_.libraries.emplace(id, std::move(name)).second) Fail("duplicate library " + std::to_string(id));
}

// Reads the rest of an object record whose type byte has been taken, with everything nested in it,
// and returns its id, from which ReadValueRecord makes a reference. Find knows the id only once
// the object's own Store has run.
int32_t Scanner::ReadObject(RecordType t)
{
    Nesting nesting(depth_);
    switch (t) {
    case RecordType::BinaryObjectString: {
        ScanObject s;
        s.kind = ScanObject::Kind::String;
        s.id = in_.I32();
        s.text = in_.TextView();
        Store(s);
        return s.id;
    }
    case RecordType::BinaryArray: return ReadBinaryArray();
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return ReadSingleArray(t);
    default: return ReadClass(t);
    }
}

// Gives the object the next position and notes its id in one of the two indexes. The limit keeps a
// stray huge id from sizing the flat table: at offset 1000 it is 216, so id 200 gets a slot and id
// 300 goes to the map.
void Scanner::Store(const ScanObject& object)
{
    const int32_t id = object.id;
    if (scan_.Find(id)) Fail("duplicate object id " + std::to_string(id));
    const auto pos = static_cast<uint32_t>(scan_.objects.size());
    // Every object record takes at least 5 bytes: ids beyond that many are not dense.
    const size_t denseLimit = in_.Offset() / 5 + 16;
    if (id >= 0 && static_cast<size_t>(id) < denseLimit) {
        auto& dense = scan_.denseIds;
        if (static_cast<size_t>(id) >= dense.size())
            dense.resize(std::min(denseLimit, std::max<size_t>(2 * dense.size(), static_cast<size_t>(id) + 1)), -1);
        dense[static_cast<size_t>(id)] = static_cast<int32_t>(pos);
    } else {
        scan_.sparseIds.emplace(id, pos);
    }
    scan_.objects.push_back(object);
}

int32_t Scanner::ReadClass(RecordType t)
{
    ScanObject object;
    object.meta = ReadClassMeta(t, object.id);
    // The members take their places first; inline objects among them append after.
    const size_t count = scan_.metas[object.meta].memberNames.size();
    // An offset, not a pointer, since nested class records append to both tables.
    const uint32_t reads = memberReads_[object.meta];
    object.first = static_cast<uint32_t>(scan_.values.size());
    object.count = static_cast<uint32_t>(count);
    scan_.values.resize(scan_.values.size() + count);
    for (size_t i = 0; i < count; ++i) {
        // (the tables may grow while reading an inline object)
        const PrimitiveType read = memberReadTypes_[reads + i];
        // The right side runs first, as C++17 orders assignment, so the slot is located after any
        // growth of the table. A reference taken beforehand could dangle.
        scan_.values[object.first + i] = read != PrimitiveType::Null ? ReadPrimitive(read) : ReadValue(nullptr);
    }
    Store(object);
    return object.id;
}

// Returns the index into metas and sets the object's id. A ClassWithId record borrows the metadata
// of an earlier record; the other kinds carry their own, which is registered before any member is
// read. So a nested object can name the record that encloses it as its metadata source, although
// that object is not stored yet.
uint32_t Scanner::ReadClassMeta(RecordType t, int32_t& id)
{
    id = in_.I32();
    if (t == RecordType::ClassWithId) {
        // Usually the id of the record that carried the metadata; any class object's will do.
        const int32_t metadataId = in_.I32();
        if (lastMeta_ && lastMeta_->first == metadataId) return lastMeta_->second;   // runs of one class
        if (auto it = metaIds_.find(metadataId); it != metaIds_.end()) {
            lastMeta_ = &*it;
            return it->second;
        }
        // Reached when the id belongs to an object that itself borrowed its metadata, as metaIds_
        // holds just the records that carried some.
        const ScanObject* other = scan_.Find(metadataId);
        if (!other || other->kind != ScanObject::Kind::Class)
            Fail("class metadata " + std::to_string(metadataId) + " is not defined before use");
        return other->meta;
    }
    ClassMeta meta;
    meta.name = in_.TextView();
    uint32_t count = in_.Count(in_.I32(), 1, "member count");
    meta.memberNames.reserve(count);
    for (uint32_t i = 0; i < count; ++i) meta.memberNames.emplace_back(in_.TextView());
    meta.system = t == RecordType::SystemClassWithMembers || t == RecordType::SystemClassWithMembersAndTypes;
    meta.typed = t == RecordType::SystemClassWithMembersAndTypes || t == RecordType::ClassWithMembersAndTypes;
    if (meta.typed) {
        // All type codes come first and their details after them in the same order, hence two
        // passes.
        std::vector<BinaryType> binaries;
        for (uint32_t i = 0; i < count; ++i) binaries.push_back(ReadBinaryType());
        for (BinaryType b : binaries) meta.memberTypes.push_back(ReadTypeInfo(b));
    }
    if (!meta.system) meta.libraryId = ReadLibraryRef();
    const auto index = static_cast<uint32_t>(scan_.metas.size());
    if (!metaIds_.emplace(id, index).second) Fail("duplicate object id " + std::to_string(id));
    // Must grow in step with metas, because both are indexed by the same number. Members of an
    // untyped class are all marked Null, so each is read as a record.
    memberReads_.push_back(static_cast<uint32_t>(memberReadTypes_.size()));
    for (uint32_t i = 0; i < count; ++i) {
        const bool inlinePrimitive = meta.typed && meta.memberTypes[i].binary == BinaryType::Primitive;
        memberReadTypes_.push_back(inlinePrimitive ? meta.memberTypes[i].primitive : PrimitiveType::Null);
    }
    scan_.metas.push_back(std::move(meta));
    return index;
}

BinaryType Scanner::ReadBinaryType()
{
    uint8_t code = in_.U8();
    if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail("bad member type " + std::to_string(code));
    return static_cast<BinaryType>(code);
}

PrimitiveType Scanner::ReadPrimitiveType()
{
    uint8_t code = in_.U8();
    if (!IsValuePrimitive(code)) Fail("bad primitive type " + std::to_string(code));
    return static_cast<PrimitiveType>(code);
}

int32_t Scanner::ReadLibraryRef()
{
    int32_t id = in_.I32();
    libraryRefs_.insert(id);
    return id;
}

// Reads what follows a type code: a primitive code for primitives and their arrays, a name for
// system classes, a name and a library id for other classes. The remaining types have no details,
// so no byte is taken.
MemberType Scanner::ReadTypeInfo(BinaryType binary)
{
    MemberType type = MemberType::Of(binary);
    switch (binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: type.primitive = ReadPrimitiveType(); break;
    case BinaryType::SystemClass: type.className = in_.TextView(); break;
    case BinaryType::Class:
        type.className = in_.TextView();
        type.libraryId = ReadLibraryRef();
        break;
    default: break;
    }
    return type;
}

int32_t Scanner::ReadBinaryArray()
{
    const int32_t id = in_.I32();
    uint8_t shape = in_.U8();
    if (shape > 5) Fail("bad array shape " + std::to_string(shape));
    if (in_.I32() != 1) Fail("multi-dimensional arrays are not supported");
    ScanObject array;
    array.kind = ScanObject::Kind::Array;
    array.id = id;
    int32_t length = in_.I32();
    if (length < 0) Fail("negative array length");
    array.length = static_cast<uint32_t>(length);
    if (shape >= 3) in_.I32();   // lower bound
    // Held in a local until the elements are read, since nested arrays append to elementTypes
    // meanwhile and a reference into it could dangle. The index is taken after them for the same
    // reason.
    MemberType element = ReadTypeInfo(ReadBinaryType());
    ReadElements(array, element);
    array.element = static_cast<uint32_t>(scan_.elementTypes.size());
    scan_.elementTypes.push_back(std::move(element));
    Store(array);
    return id;
}

int32_t Scanner::ReadSingleArray(RecordType t)
{
    int32_t id = in_.I32();
    int32_t length = in_.I32();
    if (length < 0) Fail("negative array length");
    ScanObject array;
    array.kind = ScanObject::Kind::Array;
    array.id = id;
    array.length = static_cast<uint32_t>(length);
    MemberType element = t == RecordType::ArraySinglePrimitive
                             ? MemberType::Of(ReadPrimitiveType())
                             : MemberType::Of(t == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object);
    ReadElements(array, element);
    array.element = static_cast<uint32_t>(scan_.elementTypes.size());
    scan_.elementTypes.push_back(std::move(element));
    Store(array);
    return id;
}

// The elements go to the end of the value table; elements that are inline objects put
// their own members there first, so those are collected aside and appended after.
void Scanner::ReadElements(ScanObject& array, const MemberType& element)
{
    std::vector<ScanValue> items;
    if (element.binary == BinaryType::Primitive) {
        int width = PrimitiveWidth(element.primitive);
        // The length is checked at the width of one element, or at one byte where the width is 0,
        // before room is reserved: 1000 four-byte elements need 4000 bytes.
        in_.Count(static_cast<int32_t>(array.length), width ? width : 1, "array length");
        items.reserve(array.length);
        for (uint32_t i = 0; i < array.length; ++i) {
            items.push_back(ReadPrimitive(element.primitive));
            items.back().index = i;
        }
    } else {
        // Nulls get no item. For length 5, a string, a null run of 3 and a reference give items at
        // 0 and 4, so count is 2. Nothing is reserved from the length, since one short run can
        // cover a huge one.
        uint32_t filled = 0;
        while (filled < array.length) {
            RecordType t = NextSkippingLibraries();
            if (std::optional<int64_t> nulls = NullRun(t)) {
                // Compared as int64_t, so a negative count stays negative and is refused rather
                // than wrapping to a large one.
                if (*nulls <= 0 || *nulls > array.length - filled) Fail("null run does not fit the array");
                filled += static_cast<uint32_t>(*nulls);
            } else {
                items.push_back(ReadValueRecord(t));
                items.back().index = filled++;
            }
        }
    }
    array.first = static_cast<uint32_t>(scan_.values.size());
    array.count = static_cast<uint32_t>(items.size());
    scan_.values.insert(scan_.values.end(), items.begin(), items.end());
}

std::optional<int64_t> Scanner::NullRun(RecordType t)
{
    switch (t) {
    case RecordType::ObjectNull: return 1;
    case RecordType::ObjectNullMultiple256: return in_.U8();
    case RecordType::ObjectNullMultiple: return in_.I32();
    default: return std::nullopt;
    }
}

ScanValue Scanner::ReadValue(const MemberType* declared)
{
    if (declared && declared->binary == BinaryType::Primitive) return ReadPrimitive(declared->primitive);
    return ReadValueRecord(NextSkippingLibraries());
}

ScanValue Scanner::ReadValueRecord(RecordType t)
{
    ScanValue v;
    switch (t) {
    case RecordType::ObjectNull: return v;
    case RecordType::MemberReference:
        v.kind = ScanValue::Kind::Reference;
        // Goes through uint32_t so that a negative id does not set the upper half: -3 is held as
        // 0xFFFFFFFD, and Id() gives -3 back.
        v.bits = static_cast<uint32_t>(in_.I32());
        return v;
    case RecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
    default:
        if (!IsObjectRecord(t)) Fail("unexpected record " + std::to_string(static_cast<int>(t)) + " as a value");
        v.kind = ScanValue::Kind::Reference;
        v.bits = static_cast<uint32_t>(ReadObject(t));
        return v;
    }
}

inline ScanValue Scanner::ReadPrimitive(PrimitiveType t)
{
    ScanValue p;
    p.kind = ScanValue::Kind::Primitive;
    p.type = t;
    if (const int width = PrimitiveWidth(t)) {
        p.bits = in_.Unsigned(width);
        // A byte of 2 becomes 1, so equal booleans have equal bits.
        if (t == PrimitiveType::Boolean) p.bits = p.bits != 0;
        return p;
    }
    if (t == PrimitiveType::Decimal) {
        const std::string_view text = in_.TextView();
        // Five bytes of text at offset 100 give bits of 0x0000000500000064.
        const auto offset = static_cast<uint64_t>(reinterpret_cast<const uint8_t*>(text.data()) - scan_.data);
        p.bits = offset | static_cast<uint64_t>(text.size()) << 32;
    }
    else {
        p.bits = ReadChar();
    }
    return p;
}

// Decodes one UTF-8 character to its code point. The lead byte gives the number of bytes to
// follow, or -1 if it cannot lead, and 0x3F >> extra masks its payload. For E2 82 AC, extra is 2
// and c goes from 0x2 to 0x82 to 0x20AC.
uint32_t Scanner::ReadChar()
{
    uint8_t lead = in_.U8();
    int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    if (extra < 0) Fail("bad UTF-8 character");
    uint32_t c = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        uint8_t b = in_.U8();
        if ((b & 0xC0) != 0x80) Fail("bad UTF-8 character");
        c = (c << 6) | (b & 0x3F);
    }
    return c;
}

} // namespace

// FormatError stops here; other exceptions, such as a failed allocation, pass to the caller. After
// an error `into` holds what had been read up to then.
std::string ScanStream(const uint8_t* data, size_t size, Scan& into)
{
    try {
        Scanner(data, size, into).Run();
    } catch (const FormatError& e) {
        return e.what();
    }
    return "";
}

} // namespace qm::nrbf
