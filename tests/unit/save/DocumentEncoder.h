/*
 * Turns a view of the save record into the bytes of a .NET serialized SaveManager object by first
 * building the complete object graph in memory. Run adds one list after another; each list adds
 * its strings and rows, then the array holding them, then the list object, so an object has its id
 * before another refers to it. The root is added last. The document and the string table collect
 * state across the lists, so an encoder is meant for a single Run: a second one would add every
 * list again.
 */
#pragma once
// The save record built as a whole nrbf::Document and laid out by nrbf::Write: the
// encoder the streaming one replaced, kept to check that both write the same bytes.
#include "save/SaveCodec.h"
#include "save/nrbf/Writer.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

namespace qm::test {

class DocumentEncoder {
public:
    explicit DocumentEncoder(const SaveRecordView& view) : view_(view) { library_ = doc_.AddLibrary(kSaveLibraryName); }

    std::vector<uint8_t> Run()
    {
        auto meta = std::make_shared<nrbf::ClassMeta>();
        meta->name = "SaveManager";
        meta->libraryId = library_;
        // The root shares this metadata through the pointer, so the names and types pushed below
        // still reach it.
        nrbf::ClassObject root{meta, {}};
        // Name, type and value are pushed together, because entry i of the three vectors must
        // describe the same member.
        for (const auto& m : view_.lists) {
            meta->memberNames.push_back(m.name);
            meta->memberTypes.push_back(nrbf::MemberType::SystemClass(ListTypeName(m.elementClass)));
            root.members.emplace_back(nrbf::Ref{AddList(m)});
        }
        meta->memberNames.push_back("推送次数");
        meta->memberTypes.push_back(nrbf::MemberType::Of(nrbf::PrimitiveType::Int32));
        root.members.emplace_back(nrbf::Primitive::Int32(view_.推送次数));
        doc_.rootId = doc_.Add(std::move(root));
        return nrbf::Write(doc_);
    }

private:
    // The element's library is named inside the brackets because the list itself is a system class
    // and carries no library id.
    static std::string ListTypeName(const std::string& element)
    {
        return "System.Collections.Generic.List`1[[" + element + ", " + kSaveLibraryName + "]]";
    }

    static nrbf::MemberType FieldMemberType(FieldType t)
    {
        using P = nrbf::PrimitiveType;
        switch (t) {
        case FieldType::Int32: return nrbf::MemberType::Of(P::Int32);
        case FieldType::Int64: return nrbf::MemberType::Of(P::Int64);
        case FieldType::Bool: return nrbf::MemberType::Of(P::Boolean);
        case FieldType::Double: return nrbf::MemberType::Of(P::Double);
        case FieldType::Float: return nrbf::MemberType::Of(P::Single);
        case FieldType::Decimal: return nrbf::MemberType::Of(P::Decimal);
        // Strings are separate objects referred to by id, so they have no primitive type. A new
        // FieldType needs its own case, or it would be declared as a string here.
        case FieldType::String: break;
        }
        return nrbf::MemberType::Of(nrbf::BinaryType::String);
    }

    int32_t AddList(const SaveListMember& m)
    {
        const RecordList& list = *m.list;
        nrbf::ArrayObject items;
        items.element = nrbf::MemberType::Class(m.elementClass, library_);
        // Follows the capacity of a .NET List that grew by single adds: 0 when empty, then at
        // least 4, then doubling. Three rows give 4 and five rows give 8; the slots past the last
        // row get no item and stay null.
        items.length = list.Size() == 0 ? 0 : std::max<uint32_t>(4, std::bit_ceil(static_cast<uint32_t>(list.Size())));
        // One metadata object serves all rows of the list, so the rows share a single class
        // layout.
        auto rowMeta = std::make_shared<nrbf::ClassMeta>();
        rowMeta->name = m.elementClass;
        rowMeta->libraryId = library_;
        for (const auto& f : list.Schema().fields) {
            rowMeta->memberNames.push_back(f.name);
            rowMeta->memberTypes.push_back(FieldMemberType(f.type));
        }
        for (size_t row = 0; row < list.Size(); ++row) {
            nrbf::ClassObject o{rowMeta, {}};
            for (size_t f = 0; f < list.Schema().fields.size(); ++f) o.members.push_back(ToValue(list.Get(row, f)));
            items.items.emplace_back(static_cast<uint32_t>(row), nrbf::Ref{doc_.Add(std::move(o))});
        }
        const int32_t itemsId = doc_.Add(std::move(items));
        auto listMeta = std::make_shared<nrbf::ClassMeta>();
        listMeta->name = ListTypeName(m.elementClass);
        listMeta->system = true;
        listMeta->memberNames = {"_items", "_size", "_version"};
        // _version gets the row count too, the value a new .NET list reaches after that many Add
        // calls.
        listMeta->memberTypes = {nrbf::MemberType::Class(m.elementClass + "[]", library_),
                                 nrbf::MemberType::Of(nrbf::PrimitiveType::Int32), nrbf::MemberType::Of(nrbf::PrimitiveType::Int32)};
        const auto size = static_cast<int32_t>(list.Size());
        return doc_.Add(nrbf::ClassObject{listMeta, {nrbf::Ref{itemsId}, nrbf::Primitive::Int32(size), nrbf::Primitive::Int32(size)}});
    }

    nrbf::Value ToValue(const FieldValue& v)
    {
        return std::visit(
            [&](const auto& x) -> nrbf::Value {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, int32_t>) return nrbf::Primitive::Int32(x);
                else if constexpr (std::is_same_v<T, int64_t>) return nrbf::Primitive::Int64(x);
                else if constexpr (std::is_same_v<T, bool>) return nrbf::Primitive::Boolean(x);
                else if constexpr (std::is_same_v<T, double>) return nrbf::Primitive::Double(x);
                else if constexpr (std::is_same_v<T, float>) return nrbf::Primitive::Single(x);
                else if constexpr (std::is_same_v<T, Decimal>) return nrbf::Primitive::Decimal(x.ToString());
                else {
                    // Equal strings become one object, even across different lists. The 0 is a
                    // placeholder that is replaced by the real id at the first occurrence; later
                    // ones reuse that id.
                    auto [it, fresh] = strings_.try_emplace(x, 0);
                    if (fresh) it->second = doc_.Add(nrbf::StringObject{x});
                    return nrbf::Ref{it->second};
                }
            },
            v);
    }

    // Only a reference is kept, so the view must outlive the encoder.
    const SaveRecordView& view_;
    nrbf::Document doc_;
    int32_t library_ = 0;
    std::unordered_map<std::string, int32_t> strings_;
};

} // namespace qm::test
