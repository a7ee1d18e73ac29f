#include "save/nrbf/Reader.h"

#include "save/nrbf/Bytes.h"

#include <optional>
#include <set>

namespace qm::nrbf {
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

class Parser {
public:
    Parser(const uint8_t* data, size_t size) : in_(data, size) {}
    Document Run();

private:
    RecordType NextRecord();
    RecordType NextSkippingLibraries();
    void ReadHeader();
    void ReadLibrary();
    int32_t ReadObject(RecordType t);
    void Store(int32_t id, Object object);

    int32_t ReadClass(RecordType t);
    std::shared_ptr<const ClassMeta> ReadClassMeta(RecordType t, int32_t& id);
    MemberType ReadTypeInfo(BinaryType binary);
    BinaryType ReadBinaryType();
    PrimitiveType ReadPrimitiveType();
    int32_t ReadLibraryRef();

    int32_t ReadBinaryArray();
    int32_t ReadSingleArray(RecordType t);
    void ReadElements(ArrayObject& array);
    std::optional<int64_t> NullRun(RecordType t);

    Value ReadValue(const MemberType* declared);
    Value ReadValueRecord(RecordType t);
    Primitive ReadPrimitive(PrimitiveType t);
    uint32_t ReadChar();

    ByteReader in_;
    Document doc_;
    std::unordered_map<int32_t, std::shared_ptr<const ClassMeta>> metas_;
    std::set<int32_t> libraryRefs_;
    int depth_ = 0;
};

struct Nesting {
    explicit Nesting(int& depth) : depth_(depth)
    {
        if (++depth_ > kMaxNesting) Fail("records nested too deeply");
    }
    ~Nesting() { --depth_; }
    int& depth_;
};

Document Parser::Run()
{
    if (NextSkippingLibraries() != RecordType::SerializedStreamHeader) Fail("stream does not start with a header");
    ReadHeader();
    for (;;) {
        RecordType t = NextSkippingLibraries();
        if (t == RecordType::MessageEnd) break;   // bytes after the end are ignored, as .NET does
        if (!IsObjectRecord(t)) Fail("unexpected record " + std::to_string(static_cast<int>(t)) + " at top level");
        ReadObject(t);
    }
    for (int32_t lib : libraryRefs_)
        if (!doc_.libraries.count(lib)) Fail("unknown library " + std::to_string(lib));
    if (!doc_.Find(doc_.rootId)) Fail("root object " + std::to_string(doc_.rootId) + " is missing");
    return std::move(doc_);
}

RecordType Parser::NextRecord()
{
    uint8_t code = in_.U8();
    if (code > static_cast<uint8_t>(RecordType::ArraySingleString))
        Fail("unsupported record type " + std::to_string(code) + " at byte " + std::to_string(in_.Offset() - 1));
    return static_cast<RecordType>(code);
}

// BinaryLibrary records may come before any record; they are taken in passing.
RecordType Parser::NextSkippingLibraries()
{
    RecordType t = NextRecord();
    while (t == RecordType::BinaryLibrary) {
        ReadLibrary();
        t = NextRecord();
    }
    return t;
}

void Parser::ReadHeader()
{
    doc_.rootId = in_.I32();
    in_.I32();   // header id
    int32_t major = in_.I32();
    int32_t minor = in_.I32();
    if (major != 1 || minor != 0) Fail("unsupported stream version");
}

void Parser::ReadLibrary()
{
    int32_t id = in_.I32();
    std::string name = in_.Text();
    if (!doc_.libraries.emplace(id, std::move(name)).second) Fail("duplicate library " + std::to_string(id));
}

int32_t Parser::ReadObject(RecordType t)
{
    Nesting nesting(depth_);
    switch (t) {
    case RecordType::BinaryObjectString: {
        int32_t id = in_.I32();
        Store(id, StringObject{in_.Text()});
        return id;
    }
    case RecordType::BinaryArray: return ReadBinaryArray();
    case RecordType::ArraySinglePrimitive:
    case RecordType::ArraySingleObject:
    case RecordType::ArraySingleString: return ReadSingleArray(t);
    default: return ReadClass(t);
    }
}

void Parser::Store(int32_t id, Object object)
{
    if (!doc_.objects.emplace(id, std::move(object)).second) Fail("duplicate object id " + std::to_string(id));
}

int32_t Parser::ReadClass(RecordType t)
{
    int32_t id = 0;
    ClassObject object;
    object.meta = ReadClassMeta(t, id);
    const ClassMeta& meta = *object.meta;
    object.members.reserve(meta.memberNames.size());
    for (size_t i = 0; i < meta.memberNames.size(); ++i)
        object.members.push_back(ReadValue(meta.typed ? &meta.memberTypes[i] : nullptr));
    Store(id, std::move(object));
    return id;
}

std::shared_ptr<const ClassMeta> Parser::ReadClassMeta(RecordType t, int32_t& id)
{
    id = in_.I32();
    if (t == RecordType::ClassWithId) {
        int32_t metadataId = in_.I32();
        auto it = metas_.find(metadataId);
        if (it == metas_.end()) Fail("class metadata " + std::to_string(metadataId) + " is not defined before use");
        if (!metas_.emplace(id, it->second).second) Fail("duplicate object id " + std::to_string(id));
        return it->second;
    }
    auto meta = std::make_shared<ClassMeta>();
    meta->name = in_.Text();
    uint32_t count = in_.Count(in_.I32(), 1, "member count");
    for (uint32_t i = 0; i < count; ++i) meta->memberNames.push_back(in_.Text());
    meta->system = t == RecordType::SystemClassWithMembers || t == RecordType::SystemClassWithMembersAndTypes;
    meta->typed = t == RecordType::SystemClassWithMembersAndTypes || t == RecordType::ClassWithMembersAndTypes;
    if (meta->typed) {
        std::vector<BinaryType> binaries;
        for (uint32_t i = 0; i < count; ++i) binaries.push_back(ReadBinaryType());
        for (BinaryType b : binaries) meta->memberTypes.push_back(ReadTypeInfo(b));
    }
    if (!meta->system) meta->libraryId = ReadLibraryRef();
    if (!metas_.emplace(id, meta).second) Fail("duplicate object id " + std::to_string(id));
    return meta;
}

BinaryType Parser::ReadBinaryType()
{
    uint8_t code = in_.U8();
    if (code > static_cast<uint8_t>(BinaryType::PrimitiveArray)) Fail("bad member type " + std::to_string(code));
    return static_cast<BinaryType>(code);
}

PrimitiveType Parser::ReadPrimitiveType()
{
    uint8_t code = in_.U8();
    if (!IsValuePrimitive(code)) Fail("bad primitive type " + std::to_string(code));
    return static_cast<PrimitiveType>(code);
}

int32_t Parser::ReadLibraryRef()
{
    int32_t id = in_.I32();
    libraryRefs_.insert(id);
    return id;
}

MemberType Parser::ReadTypeInfo(BinaryType binary)
{
    MemberType type = MemberType::Of(binary);
    switch (binary) {
    case BinaryType::Primitive:
    case BinaryType::PrimitiveArray: type.primitive = ReadPrimitiveType(); break;
    case BinaryType::SystemClass: type.className = in_.Text(); break;
    case BinaryType::Class:
        type.className = in_.Text();
        type.libraryId = ReadLibraryRef();
        break;
    default: break;
    }
    return type;
}

int32_t Parser::ReadBinaryArray()
{
    int32_t id = in_.I32();
    uint8_t shape = in_.U8();
    if (shape > 5) Fail("bad array shape " + std::to_string(shape));
    if (in_.I32() != 1) Fail("multi-dimensional arrays are not supported");
    ArrayObject array;
    int32_t length = in_.I32();
    if (length < 0) Fail("negative array length");
    array.length = static_cast<uint32_t>(length);
    if (shape >= 3) in_.I32();   // lower bound
    array.element = ReadTypeInfo(ReadBinaryType());
    ReadElements(array);
    Store(id, std::move(array));
    return id;
}

int32_t Parser::ReadSingleArray(RecordType t)
{
    int32_t id = in_.I32();
    int32_t length = in_.I32();
    if (length < 0) Fail("negative array length");
    ArrayObject array;
    array.length = static_cast<uint32_t>(length);
    if (t == RecordType::ArraySinglePrimitive)
        array.element = MemberType::Of(ReadPrimitiveType());
    else
        array.element = MemberType::Of(t == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object);
    ReadElements(array);
    Store(id, std::move(array));
    return id;
}

void Parser::ReadElements(ArrayObject& array)
{
    if (array.element.binary == BinaryType::Primitive) {
        int width = PrimitiveWidth(array.element.primitive);
        in_.Count(static_cast<int32_t>(array.length), width ? width : 1, "array length");
        for (uint32_t i = 0; i < array.length; ++i) array.items.emplace_back(i, ReadPrimitive(array.element.primitive));
        return;
    }
    uint32_t filled = 0;
    while (filled < array.length) {
        RecordType t = NextSkippingLibraries();
        if (std::optional<int64_t> nulls = NullRun(t)) {
            if (*nulls <= 0 || *nulls > array.length - filled) Fail("null run does not fit the array");
            filled += static_cast<uint32_t>(*nulls);
        } else {
            array.items.emplace_back(filled++, ReadValueRecord(t));
        }
    }
}

std::optional<int64_t> Parser::NullRun(RecordType t)
{
    switch (t) {
    case RecordType::ObjectNull: return 1;
    case RecordType::ObjectNullMultiple256: return in_.U8();
    case RecordType::ObjectNullMultiple: return in_.I32();
    default: return std::nullopt;
    }
}

Value Parser::ReadValue(const MemberType* declared)
{
    if (declared && declared->binary == BinaryType::Primitive) return ReadPrimitive(declared->primitive);
    return ReadValueRecord(NextSkippingLibraries());
}

Value Parser::ReadValueRecord(RecordType t)
{
    switch (t) {
    case RecordType::ObjectNull: return Null{};
    case RecordType::MemberReference: return Ref{in_.I32()};
    case RecordType::MemberPrimitiveTyped: return ReadPrimitive(ReadPrimitiveType());
    default:
        if (!IsObjectRecord(t)) Fail("unexpected record " + std::to_string(static_cast<int>(t)) + " as a value");
        return Ref{ReadObject(t)};
    }
}

Primitive Parser::ReadPrimitive(PrimitiveType t)
{
    Primitive p;
    p.type = t;
    if (t == PrimitiveType::Decimal)
        p.text = in_.Text();
    else if (t == PrimitiveType::Char)
        p.bits = ReadChar();
    else
        p.bits = in_.Unsigned(PrimitiveWidth(t));
    if (t == PrimitiveType::Boolean) p.bits = p.bits != 0;
    return p;
}

uint32_t Parser::ReadChar()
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

ReadResult Read(const uint8_t* data, size_t size)
{
    ReadResult r;
    try {
        r.document = Parser(data, size).Run();
    } catch (const FormatError& e) {
        r.error = e.what();
    }
    return r;
}

} // namespace qm::nrbf
