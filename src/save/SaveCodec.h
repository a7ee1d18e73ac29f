#pragma once
// The save file: the save record as a .NET BinaryFormatter stream whose root is an object
// of class SaveManager, one List<T> member per record list, then the Int32 推送次数.
#include "save/SaveRecord.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace qm {

// Library recorded for SaveManager and the record classes.
inline constexpr const char* kSaveLibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

struct DecodeResult {
    bool ok = false;
    std::string error;               // one line; empty when ok
    std::set<std::string> members;   // names of the SaveManager members in the file
    bool has推送次数 = false;
};

// SaveManager with the view's lists in order, then 推送次数.
std::vector<uint8_t> EncodeSaveRecord(const SaveRecordView& view);
// The same bytes into `out`, replacing what it held and reusing its room.
void EncodeSaveRecord(const SaveRecordView& view, std::vector<uint8_t>& out);

// Fills `into`, whose lists must be empty (see SaveRecordView::NewEmpty). Members and
// record fields are matched by name: those the file lacks keep their defaults, those we
// lack are skipped; a field stored with another type fails the decode. A null list or
// string reads as empty. The text copied into records is bounded by the file's size
// (16 MiB + 64 bytes per file byte), so a string shared by very many records fails the
// decode instead of exhausting memory. On failure `into` may be partly filled.
DecodeResult DecodeSaveRecord(const uint8_t* data, size_t size, SaveRecordView& into);

} // namespace qm
