#pragma once
// The JSON form of the game state: one object whose keys are the save record's members in
// their order; each list an array of objects keyed by field in declaration order.
#include "save/SaveRecord.h"

#include <nlohmann/json.hpp>
#include <string>

namespace qm {

using OrderedJson = nlohmann::ordered_json;

OrderedJson SaveRecordToJson(const SaveRecordView& view);
// JSON text; malformed UTF-8 in strings read from a file is replaced, never thrown on.
std::string DumpJson(const OrderedJson& json, int indent = -1);
// Fills the (empty) lists of `into` from JSON; every member and every field must be present
// with the right type. On failure `error` names the first problem.
bool SaveRecordFromJson(const OrderedJson& json, SaveRecordView& into, std::string& error);

} // namespace qm
