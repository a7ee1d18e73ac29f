#pragma once
// Lookups in a record list by id: the first record with the id, walking from the front.
#include <algorithm>
#include <type_traits>
#include <vector>

namespace qm {

template <class R>
const R* 首条记录(const std::vector<R>& list, int 序号)
{
    for (const R& r : list)
        if (r.序号 == 序号) return &r;
    return nullptr;
}

template <class R>
R* 首条记录(std::vector<R>& list, int 序号)
{
    for (R& r : list)
        if (r.序号 == 序号) return &r;
    return nullptr;
}

// Removes the first record with the id; nothing if none has it.
template <class R>
void 删除首条(std::vector<R>& list, int 序号)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const R& r) { return r.序号 == 序号; });
    if (it != list.end()) list.erase(it);
}

} // namespace qm

namespace qm {

// A field of a record found by id (null when no record has the id), or `absent`.
template <class R, class F>
F 字段或默认(const R* record, F R::*field, std::type_identity_t<F> absent = F{})
{
    return record ? record->*field : absent;
}

// Sets a field of a record found by id; nothing when no record has the id.
template <class R, class F>
void 设置字段(R* record, F R::*field, std::type_identity_t<F> value)
{
    if (record) record->*field = std::move(value);
}

} // namespace qm
