#pragma once
// Field-level description of the game's record types. Every record class lists its fields
// in declaration order once; the JSON dump, the save files and the save tool all walk these
// descriptions instead of knowing each record by hand.
#include "core/Decimal.h"
#include "core/IdIndex.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace qm {

// The order matches FieldValue's alternatives.
enum class FieldType { Int32, Int64, Bool, Double, Float, Decimal, String };
using FieldValue = std::variant<int32_t, int64_t, bool, double, float, Decimal, std::string>;

struct FieldInfo {
    std::string name;
    FieldType type;
};

struct RecordSchema {
    std::string className;           // e.g. "日期属性"
    std::vector<FieldInfo> fields;   // declaration order
    int FieldIndex(const std::string& name) const
    {
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i].name == name) return static_cast<int>(i);
        return -1;
    }
};

template <class R>
struct FieldDef {
    using Member = std::variant<int32_t R::*, int64_t R::*, bool R::*, double R::*, float R::*, Decimal R::*,
                                std::string R::*>;
    const char* name;
    Member member;
};

// The fields of record type R. A record declares `static const RecordFields<R>& Fields();`.
template <class R>
class RecordFields {
public:
    RecordFields(const char* className, std::initializer_list<FieldDef<R>> defs) : defs_(defs)
    {
        schema_.className = className;
        for (const auto& d : defs_) schema_.fields.push_back({d.name, static_cast<FieldType>(d.member.index())});
    }
    const RecordSchema& Schema() const { return schema_; }
    size_t Count() const { return defs_.size(); }

    FieldValue Get(const R& r, size_t i) const
    {
        return std::visit([&](auto m) -> FieldValue { return r.*m; }, defs_[i].member);
    }
    // The field's storage, of the C++ type its FieldType names (the save codec reads and
    // writes through it without copying the value).
    const void* Address(const R& r, size_t i) const
    {
        return std::visit([&](auto m) -> const void* { return &(r.*m); }, defs_[i].member);
    }
    // The value must hold the field's type; a mismatch leaves the field unchanged.
    bool Set(R& r, size_t i, const FieldValue& v) const
    {
        return std::visit(
            [&](auto m) {
                using T = std::remove_reference_t<decltype(r.*m)>;
                if (const T* p = std::get_if<T>(&v)) {
                    r.*m = *p;
                    return true;
                }
                return false;
            },
            defs_[i].member);
    }

private:
    std::vector<FieldDef<R>> defs_;
    RecordSchema schema_;
};

// A list of records seen without its element type: a member of the save record.
class RecordList {
public:
    virtual ~RecordList() = default;
    virtual const RecordSchema& Schema() const = 0;
    virtual size_t Size() const = 0;
    virtual FieldValue Get(size_t row, size_t field) const = 0;
    virtual bool Set(size_t row, size_t field, const FieldValue& v) = 0;
    // The field's storage, of the C++ type of its FieldType: int32_t, int64_t, bool, double,
    // float, Decimal or std::string.
    virtual const void* FieldAddress(size_t row, size_t field) const = 0;
    void* FieldAddress(size_t row, size_t field)
    {
        return const_cast<void*>(static_cast<const RecordList&>(*this).FieldAddress(row, field));
    }
    // When every record is one object with its fields at fixed offsets: those offsets in
    // schema order, field f of a row lying at RecordAddress(row) + offsets[f]. Null when the
    // fields are stored apart.
    virtual const std::vector<size_t>* FieldOffsets() const { return nullptr; }
    virtual const void* RecordAddress(size_t) const { return nullptr; }
    // The storage of every field of a record, in schema order, into `out`; `offsets` is
    // FieldOffsets(), fetched once for a walk over many records.
    void FieldAddresses(size_t row, const std::vector<size_t>* offsets, const void** out) const
    {
        if (offsets) {
            const auto* record = static_cast<const char*>(RecordAddress(row));
            for (size_t f = 0; f < offsets->size(); ++f) out[f] = record + (*offsets)[f];
            return;
        }
        for (size_t f = 0; f < Schema().fields.size(); ++f) out[f] = FieldAddress(row, f);
    }
    virtual void Clear() = 0;
    virtual void AppendDefault() = 0;   // a record with every field at its default
    virtual void Reserve(size_t) {}
    // An empty owning list of the same element type (for loading into a staging copy).
    virtual std::unique_ptr<RecordList> NewEmpty() const = 0;
    // Takes over the elements of other, which must be of the same element type.
    virtual void MoveFrom(RecordList& other) = 0;
};

template <class R>
class VectorRecordList : public RecordList {
public:
    explicit VectorRecordList(std::vector<R>* target) : v_(target) {}
    VectorRecordList() : v_(&own_) {}

    const RecordSchema& Schema() const override { return R::Fields().Schema(); }
    size_t Size() const override { return v_->size(); }
    FieldValue Get(size_t row, size_t field) const override { return R::Fields().Get((*v_)[row], field); }
    bool Set(size_t row, size_t field, const FieldValue& v) override { return R::Fields().Set((*v_)[row], field, v); }
    using RecordList::FieldAddress;
    const void* FieldAddress(size_t row, size_t field) const override { return R::Fields().Address((*v_)[row], field); }
    const std::vector<size_t>* FieldOffsets() const override
    {
        static const std::vector<size_t> offsets = [] {
            const R probe{};
            std::vector<size_t> out;
            for (size_t f = 0; f < R::Fields().Count(); ++f)
                out.push_back(static_cast<size_t>(static_cast<const char*>(R::Fields().Address(probe, f)) -
                                                  reinterpret_cast<const char*>(&probe)));
            return out;
        }();
        return &offsets;
    }
    const void* RecordAddress(size_t row) const override { return &(*v_)[row]; }
    void Clear() override { v_->clear(); }
    void AppendDefault() override { v_->emplace_back(); }
    void Reserve(size_t n) override { v_->reserve(n); }
    std::unique_ptr<RecordList> NewEmpty() const override { return std::make_unique<VectorRecordList<R>>(); }
    void MoveFrom(RecordList& other) override
    {
        *v_ = std::move(*static_cast<VectorRecordList<R>&>(other).v_);
        ++记录列表代数;
    }
    std::vector<R>& Vector() { return *v_; }

private:
    std::vector<R> own_;
    std::vector<R>* v_;
};

} // namespace qm
