#pragma once
// Writes BinaryFormatter streams. RecordWriter emits single records; Write lays a whole
// Document out as .NET's BinaryFormatter does.
#include "save/nrbf/Bytes.h"
#include "save/nrbf/Nrbf.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace qm::nrbf {

class RecordWriter {
public:
    void Header(int32_t rootId);
    void Library(int32_t id, std::string_view name);
    // A class record with its metadata (library ids as in the stream); the member values follow.
    void Class(int32_t id, const ClassMeta& meta);
    void ClassWithId(int32_t id, int32_t metadataId)
    {
        Record(RecordType::ClassWithId);
        out_.I32(id);
        out_.I32(metadataId);
    }
    void String(int32_t id, std::string_view text)
    {
        Record(RecordType::BinaryObjectString);
        out_.I32(id);
        out_.Text(text);
    }
    void Reference(int32_t id)
    {
        Record(RecordType::MemberReference);
        out_.I32(id);
    }
    void Null();
    void Nulls(uint32_t count);   // a run of null elements in the shortest form
    void PrimitiveTyped(const Primitive& p);
    void PrimitiveValue(const Primitive& p);   // bare value of a primitive member or element
    // Array records; the elements follow.
    void BinaryArray(int32_t id, uint32_t length, const MemberType& element);
    void ArraySinglePrimitive(int32_t id, uint32_t length, PrimitiveType element);
    void ArraySingleObject(int32_t id, uint32_t length);
    void ArraySingleString(int32_t id, uint32_t length);
    void End();

    ByteWriter& Raw() { return out_; }
    std::vector<uint8_t> Take() { return out_.Take(); }

private:
    void Record(RecordType t) { out_.U8(static_cast<uint8_t>(t)); }
    void TypeInfo(const MemberType& type);
    ByteWriter out_;
};

// The document from its root: the root first, then each referenced class or array object
// in the order first referenced; a string inline where first referenced and by reference
// after; a class's metadata once, then ClassWithId; each library just before its first use.
// Ids are renumbered in that order. Throws std::logic_error on an inconsistent document
// (a missing object, a value not of its member's primitive type, a bad element index).
std::vector<uint8_t> Write(const Document& doc);

} // namespace qm::nrbf
