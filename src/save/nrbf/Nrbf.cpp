/*
 * Provides the object model's lookups, bit conversions and id allocation. Floating-point numbers
 * are kept as raw bits and copied in and out by memcpy rather than converted. Libraries and
 * objects draw ids from one shared counter, and lookups report a missing name or id by -1 or null
 * instead of throwing.
 */
#include "save/nrbf/Nrbf.h"

#include <cstring>

namespace qm::nrbf {

bool IsValuePrimitive(uint8_t code)
{
    // Code 4 has no PrimitiveType.
    return code >= 1 && code <= 16 && code != 4;
}

const char* PrimitiveName(PrimitiveType t)
{
    switch (t) {
    case PrimitiveType::Boolean: return "Boolean";
    case PrimitiveType::Byte: return "Byte";
    case PrimitiveType::Char: return "Char";
    case PrimitiveType::Decimal: return "Decimal";
    case PrimitiveType::Double: return "Double";
    case PrimitiveType::Int16: return "Int16";
    case PrimitiveType::Int32: return "Int32";
    case PrimitiveType::Int64: return "Int64";
    case PrimitiveType::SByte: return "SByte";
    case PrimitiveType::Single: return "Single";
    case PrimitiveType::TimeSpan: return "TimeSpan";
    case PrimitiveType::DateTime: return "DateTime";
    case PrimitiveType::UInt16: return "UInt16";
    case PrimitiveType::UInt32: return "UInt32";
    case PrimitiveType::UInt64: return "UInt64";
    case PrimitiveType::Null: return "Null";
    case PrimitiveType::String: return "String";
    }
    // Reached by a value with no enumerator, such as 4 cast from a byte.
    return "unknown";
}

int ClassMeta::MemberIndex(std::string_view member) const
{
    for (size_t i = 0; i < memberNames.size(); ++i)
        if (memberNames[i] == member) return static_cast<int>(i);
    return -1;
}

Primitive Primitive::Double(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return {PrimitiveType::Double, b, {}};
}

Primitive Primitive::Single(float v)
{
    uint32_t b;
    // Goes through a uint32_t so the pattern lands in the low half of `bits` whatever the byte
    // order; AsSingle takes it from there.
    std::memcpy(&b, &v, sizeof b);
    return {PrimitiveType::Single, b, {}};
}

double Primitive::AsDouble() const
{
    double v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

float Primitive::AsSingle() const
{
    uint32_t b = static_cast<uint32_t>(bits);
    float v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

const Value* ClassObject::Member(std::string_view name) const
{
    // Yields null also for an object with no metadata or with fewer values than its class has
    // names.
    int i = meta ? meta->MemberIndex(name) : -1;
    return i >= 0 && static_cast<size_t>(i) < members.size() ? &members[i] : nullptr;
}

// The pointer survives later Add calls, since unordered_map does not move its elements when it
// grows.
const Object* Document::Find(int32_t id) const
{
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

// Skips ids already present in either table: with 1 and 2 in use, the first call returns 3.
int32_t Document::FreshId()
{
    while (objects.count(nextId_) || libraries.count(nextId_)) ++nextId_;
    return nextId_++;
}

int32_t Document::AddLibrary(std::string name)
{
    int32_t id = FreshId();
    libraries.emplace(id, std::move(name));
    return id;
}

int32_t Document::Add(Object object)
{
    int32_t id = FreshId();
    objects.emplace(id, std::move(object));
    return id;
}

} // namespace qm::nrbf
