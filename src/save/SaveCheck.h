#pragma once
#include "save/SaveCodec.h"
#include "save/SaveRecord.h"

#include <optional>
#include <string>

namespace qm {

// Whether a decoded save record can be played: every required list present, one date
// record with a valid date, one company record. Returns the reason when it cannot.
std::optional<std::string> 存档不可用原因(const SaveRecordView& record, const DecodeResult& decoded);

// Reads a save record from bytes into `into` (empty lists of the game's types) and checks it.
std::optional<std::string> 读取存档记录(const std::vector<uint8_t>& bytes, SaveRecordView& into);

} // namespace qm
