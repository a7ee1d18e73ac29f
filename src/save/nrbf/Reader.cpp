/*
 * Copies what ScanStream found into a Document that owns its data, so the result can outlive the
 * input bytes. Class metadata is copied once into shared pointers, in scan order, so an object's
 * meta index finds its entry and objects of one class share it. If the scan fails, the document
 * stays empty and only the error is returned.
 */
#include "save/nrbf/Reader.h"

namespace qm::nrbf {
namespace {

Value ToValue(const Scan& scan, const ScanValue& v)
{
    switch (v.kind) {
    case ScanValue::Kind::Primitive: return scan.ToPrimitive(v);
    case ScanValue::Kind::Reference: return Ref{v.Id()};
    case ScanValue::Kind::Null: break;
    }
    return Null{};
}

Object ToObject(const Scan& scan, const ScanObject& o, const std::vector<std::shared_ptr<const ClassMeta>>& metas)
{
    const ScanValue* values = scan.Values(o);
    switch (o.kind) {
    case ScanObject::Kind::String: return StringObject{std::string(o.text)};
    case ScanObject::Kind::Array: {
        ArrayObject a;
        a.element = scan.elementTypes[o.element];
        a.length = o.length;
        // Null elements have no item, just a gap: length 5 with values at 0 and 4 gives two items.
        for (uint32_t i = 0; i < o.count; ++i) a.items.emplace_back(values[i].index, ToValue(scan, values[i]));
        return a;
    }
    case ScanObject::Kind::Class: break;
    }
    ClassObject c{metas[o.meta], {}};
    for (uint32_t i = 0; i < o.count; ++i) c.members.push_back(ToValue(scan, values[i]));
    return c;
}

} // namespace

ReadResult Read(const uint8_t* data, size_t size)
{
    ReadResult r;
    Scan scan;
    r.error = ScanStream(data, size, scan);
    if (!r.Ok()) return r;
    std::vector<std::shared_ptr<const ClassMeta>> metas;
    for (const ClassMeta& m : scan.metas) metas.push_back(std::make_shared<const ClassMeta>(m));
    r.document.rootId = scan.rootId;
    for (const auto& [id, name] : scan.libraries) r.document.libraries.emplace(id, name);
    for (const ScanObject& o : scan.objects) r.document.objects.emplace(o.id, ToObject(scan, o, metas));
    return r;
}

} // namespace qm::nrbf
