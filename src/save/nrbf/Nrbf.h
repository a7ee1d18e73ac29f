#pragma once
// Object model of a .NET BinaryFormatter stream (MS-NRBF): record and type codes, class
// metadata, member values and the table of objects a stream holds.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace qm::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Whether `code` names a primitive that can be stored as a value (not Null or String).
bool IsValuePrimitive(uint8_t code);
// Byte width of a fixed-size primitive; 0 for Char and Decimal, whose width varies.
inline int PrimitiveWidth(PrimitiveType t)
{
    // By code: -, Boolean, Byte, Char, -, Decimal, Double, Int16, Int32, Int64, SByte, Single,
    // TimeSpan, DateTime, UInt16, UInt32, UInt64, Null, String.
    static constexpr int8_t kWidths[19] = {0, 1, 1, 0, 0, 0, 8, 2, 4, 8, 1, 4, 8, 8, 2, 4, 8, 0, 0};
    const auto code = static_cast<uint8_t>(t);
    return code < sizeof kWidths ? kWidths[code] : 0;
}
const char* PrimitiveName(PrimitiveType t);   // "Int32"

// Declared type of a class member or of an array's elements.
struct MemberType {
    BinaryType binary = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Null;   // Primitive, PrimitiveArray
    std::string className;                           // SystemClass, Class
    int32_t libraryId = 0;                           // Class

    static MemberType Of(PrimitiveType t) { return {BinaryType::Primitive, t, {}, 0}; }
    static MemberType Of(BinaryType b) { return {b, PrimitiveType::Null, {}, 0}; }
    static MemberType SystemClass(std::string name) { return {BinaryType::SystemClass, PrimitiveType::Null, std::move(name), 0}; }
    static MemberType Class(std::string name, int32_t library) { return {BinaryType::Class, PrimitiveType::Null, std::move(name), library}; }
    bool operator==(const MemberType&) const = default;
};

struct ClassMeta {
    std::string name;
    bool system = false;         // a system class has no library
    int32_t libraryId = 0;
    bool typed = true;           // the record carried member types
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;   // one per member when typed

    int MemberIndex(std::string_view member) const;
    bool operator==(const ClassMeta&) const = default;
};

struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    uint64_t bits = 0;   // little-endian value bytes; bool 0/1; Char: the code point
    std::string text;    // Decimal: invariant text such as "7698.750"

    static Primitive Int32(int32_t v) { return {PrimitiveType::Int32, static_cast<uint32_t>(v), {}}; }
    static Primitive Int64(int64_t v) { return {PrimitiveType::Int64, static_cast<uint64_t>(v), {}}; }
    static Primitive Boolean(bool v) { return {PrimitiveType::Boolean, v ? 1u : 0u, {}}; }
    static Primitive Double(double v);
    static Primitive Single(float v);
    static Primitive Decimal(std::string text) { return {PrimitiveType::Decimal, 0, std::move(text)}; }

    int32_t AsInt32() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
    int64_t AsInt64() const { return static_cast<int64_t>(bits); }
    bool AsBoolean() const { return bits != 0; }
    double AsDouble() const;
    float AsSingle() const;
    bool operator==(const Primitive&) const = default;
};

struct Null {
    bool operator==(const Null&) const = default;
};
struct Ref {
    int32_t id = 0;
    bool operator==(const Ref&) const = default;
};
using Value = std::variant<Null, Primitive, Ref>;

struct ClassObject {
    std::shared_ptr<const ClassMeta> meta;
    std::vector<Value> members;   // in meta->memberNames order

    const Value* Member(std::string_view name) const;
};

struct StringObject {
    std::string text;
};

struct ArrayObject {
    MemberType element;
    uint32_t length = 0;
    // Elements that are not null, by ascending index; null runs take no room.
    std::vector<std::pair<uint32_t, Value>> items;
};

using Object = std::variant<ClassObject, StringObject, ArrayObject>;

// The objects of one stream by id, its libraries and its root.
struct Document {
    int32_t rootId = 0;
    std::map<int32_t, std::string> libraries;
    std::unordered_map<int32_t, Object> objects;

    const Object* Find(int32_t id) const;
    // For building a document: each call takes a fresh id.
    int32_t AddLibrary(std::string name);
    int32_t Add(Object object);

private:
    int32_t FreshId();
    int32_t nextId_ = 1;
};

} // namespace qm::nrbf
