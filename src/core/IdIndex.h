#pragma once
// Position of the first record with each id in a list, for lookups in hot loops. Ids the
// game hands out are small and dense, so most live in a flat table; others in a map.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qm {

class IdIndex {
public:
    static constexpr size_t npos = static_cast<size_t>(-1);

    template <class R>
    explicit IdIndex(const std::vector<R>& list)
    {
        const size_t limit = 4 * list.size() + 1024;
        size_t top = 0;
        for (const R& r : list)
            if (r.序号 >= 0 && static_cast<size_t>(r.序号) < limit) top = std::max(top, static_cast<size_t>(r.序号) + 1);
        dense_.assign(top, -1);
        for (size_t i = 0; i < list.size(); ++i) Add(list[i].序号, i);
    }

    size_t Find(int id) const
    {
        if (id >= 0 && static_cast<size_t>(id) < dense_.size()) {
            const int32_t pos = dense_[static_cast<size_t>(id)];
            return pos < 0 ? npos : static_cast<size_t>(pos);
        }
        auto it = sparse_.find(id);
        return it == sparse_.end() ? npos : it->second;
    }

private:
    void Add(int id, size_t pos)   // keeps the first record of an id
    {
        if (id >= 0 && static_cast<size_t>(id) < dense_.size()) {
            int32_t& slot = dense_[static_cast<size_t>(id)];
            if (slot < 0) slot = static_cast<int32_t>(pos);
        } else {
            sparse_.emplace(id, pos);
        }
    }

    std::vector<int32_t> dense_;
    std::unordered_map<int, size_t> sparse_;
};

} // namespace qm
