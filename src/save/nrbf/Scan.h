#pragma once
// Reads a BinaryFormatter stream in one pass into a table of its objects whose values are
// views into the stream's bytes: no text is copied and no value allocates. Every length and
// count is checked against the bytes that remain, so no input makes it allocate beyond what
// those bytes could describe, recurse without bound, or loop without consuming input.
#include "save/nrbf/Nrbf.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qm::nrbf {

// Inline records nested deeper than this are rejected.
inline constexpr int kMaxNesting = 64;

// A member or element value, 16 bytes.
struct ScanValue {
    enum class Kind : uint8_t { Null, Primitive, Reference };
    // Primitive: as Primitive::bits, except Decimal: where its text is in the stream
    // (offset in the low half, length in the high half). Reference: the id.
    uint64_t bits = 0;
    uint32_t index = 0;                          // array elements: the element's index
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::Null;   // Primitive
    uint16_t unused = 0;   // no padding: copies move two aligned words

    int32_t Id() const { return static_cast<int32_t>(static_cast<uint32_t>(bits)); }
};

struct ScanObject {
    enum class Kind : uint8_t { Class, String, Array };
    Kind kind = Kind::Class;
    int32_t id = 0;
    uint32_t meta = 0;                 // Class: index into Scan::metas
    uint32_t first = 0, count = 0;     // Class: members; Array: non-null elements (in Scan::values)
    uint32_t length = 0;               // Array
    uint32_t element = 0;              // Array: index into Scan::elementTypes
    std::string_view text;             // String
};

struct Scan {
    const uint8_t* data = nullptr;   // the stream scanned
    int32_t rootId = 0;
    std::unordered_map<int32_t, std::string> libraries;
    std::vector<ClassMeta> metas;
    std::vector<MemberType> elementTypes;
    std::vector<ScanValue> values;
    std::vector<ScanObject> objects;

    const ScanObject* Find(int32_t id) const;
    const ClassMeta& MetaOf(const ScanObject& o) const { return metas[o.meta]; }
    const ScanValue* Values(const ScanObject& o) const { return values.data() + o.first; }
    std::string_view DecimalText(const ScanValue& v) const
    {
        return {reinterpret_cast<const char*>(data) + static_cast<uint32_t>(v.bits), static_cast<size_t>(v.bits >> 32)};
    }
    Primitive ToPrimitive(const ScanValue& v) const
    {
        if (v.type == PrimitiveType::Decimal) return Primitive::Decimal(std::string(DecimalText(v)));
        return {v.type, v.bits, {}};
    }

    // Object ids -> position in objects: small ids in a flat table, the others in a map
    // (an id stays where it was first put).
    std::vector<int32_t> denseIds;
    std::unordered_map<int32_t, uint32_t> sparseIds;
};

// Scans the stream into `into` (emptied first; its tables keep their capacity, so a Scan
// reused for several streams allocates little). Returns the error, empty on success.
// `data` must outlive the use of `into`: its values view the bytes.
std::string ScanStream(const uint8_t* data, size_t size, Scan& into);

} // namespace qm::nrbf
