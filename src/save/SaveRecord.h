#pragma once
// The save record seen without its element types: its list members in their order
// (only those whose subsystems exist), then the gift-push counter.
#include "core/Record.h"

#include <memory>
#include <string>
#include <vector>

namespace qm {

struct SaveListMember {
    std::string name;                      // e.g. "日期数据"
    std::string elementClass;              // e.g. "日期属性"
    std::unique_ptr<RecordList> list;
    bool required = false;                 // a save without it cannot be played
};

struct SaveRecordView {
    std::vector<SaveListMember> lists;
    int32_t 推送次数 = 0;

    SaveListMember* Find(const std::string& name)
    {
        for (auto& m : lists)
            if (m.name == name) return &m;
        return nullptr;
    }
    // Empty owning lists of the same member names and element types.
    SaveRecordView NewEmpty() const
    {
        SaveRecordView v;
        for (const auto& m : lists) v.lists.push_back({m.name, m.elementClass, m.list->NewEmpty(), m.required});
        return v;
    }
};

} // namespace qm
