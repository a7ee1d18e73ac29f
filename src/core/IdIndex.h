#pragma once
// Position of the first record with each id in a list. Ids the game hands out are small
// and dense, so most live in a flat table; others in a map.
#include "core/RecordLookup.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qm {

// Set only by the test that plays a game twice and compares: the lookups that serve large
// companies (plots, cities, the facilities on forfeited plots) walk their lists from the
// front instead, as the plain reference the indexed game must match exactly.
inline bool 参照遍历 = false;

// Counts the times record lists were replaced wholesale (a load moves the decoded lists in):
// every RecordIndex is rebuilt at its next lookup then, even when the new storage sits where
// the old did and holds as many records.
inline uint64_t 记录列表代数 = 0;

class IdIndex {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    IdIndex() = default;
    template <class R>
    explicit IdIndex(const std::vector<R>& list)
    {
        for (size_t i = 0; i < list.size(); ++i) Add(list[i].序号, i);
    }

    size_t Find(int id) const
    {
        if (id >= 0 && static_cast<size_t>(id) < dense_.size() && dense_[static_cast<size_t>(id)] >= 0)
            return static_cast<size_t>(dense_[static_cast<size_t>(id)]);
        if (sparse_.empty()) return npos;
        auto it = sparse_.find(id);
        return it == sparse_.end() ? npos : it->second;
    }

    // The record at `pos` has `id`; an id already present keeps its first record.
    void Add(int id, size_t pos)
    {
        if (Find(id) != npos) return;
        ++count_;
        const size_t limit = 4 * count_ + 1024;
        if (id >= 0 && static_cast<size_t>(id) < limit) {
            const auto at = static_cast<size_t>(id);
            if (at >= dense_.size()) dense_.resize(std::max(at + 1, 2 * dense_.size()), -1);
            dense_[at] = static_cast<int32_t>(pos);
        } else {
            sparse_.emplace(id, pos);
        }
    }

private:
    size_t count_ = 0;
    std::vector<int32_t> dense_;
    std::unordered_map<int, size_t> sparse_;
};

// The IdIndex of one record list, kept up to date as the list changes: a record appended
// through 已追加 joins it; any other change of the list's size or storage (a removal, a
// clear), a load of any lists, and finding a record whose id moved rebuild it at the next
// lookup.
template <class R>
class RecordIndex {
public:
    const R* Find(const std::vector<R>& list, int id) const
    {
        if (list.data() == data_ && list.size() == size_ && 代数_ == 记录列表代数) [[likely]] {
            const size_t pos = index_.Find(id);
            if (pos == IdIndex::npos) return nullptr;
            if (list[pos].序号 == id) [[likely]] return &list[pos];
        }
        return FindAfterRebuild(list, id);
    }
    R* Find(std::vector<R>& list, int id) const
    {
        return const_cast<R*>(Find(std::as_const(list), id));
    }
    // Several lookups in a row over a list that does not change meanwhile, with the index
    // checked against the list once. List: std::vector<R>, const or not.
    template <class List>
    class Checked {
    public:
        Checked(const RecordIndex& index, List& list) : index_(index.Current(list)), list_(list) {}
        auto* Find(int id) const
        {
            const size_t pos = index_.Find(id);
            if (pos == IdIndex::npos) return static_cast<decltype(&list_[0])>(nullptr);
            if (list_[pos].序号 == id) [[likely]] return &list_[pos];
            return 首条记录(list_, id);   // a record moved in place since the index was built
        }

    private:
        const IdIndex& index_;
        List& list_;
    };

    // The list's last record was just appended.
    void 已追加(const std::vector<R>& list)
    {
        if (list.data() == data_ && list.size() == size_ + 1 && 代数_ == 记录列表代数) {
            index_.Add(list.back().序号, size_);
            ++size_;
        } else {
            data_ = nullptr;   // rebuilt at the next lookup
            size_ = IdIndex::npos;
        }
    }

private:
    const IdIndex& Current(const std::vector<R>& list) const
    {
        if (list.data() != data_ || list.size() != size_ || 代数_ != 记录列表代数) FindAfterRebuild(list, 0);
        return index_;
    }
    [[gnu::noinline]] const R* FindAfterRebuild(const std::vector<R>& list, int id) const
    {
        index_ = IdIndex(list);
        data_ = list.data();
        size_ = list.size();
        代数_ = 记录列表代数;
        const size_t pos = index_.Find(id);
        return pos == IdIndex::npos ? nullptr : &list[pos];
    }

    mutable IdIndex index_;
    mutable const R* data_ = nullptr;
    mutable size_t size_ = 0;
    mutable uint64_t 代数_ = 0;
};

} // namespace qm
