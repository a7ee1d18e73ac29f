#pragma once
// The JSON form of the game state: one object whose keys are the save record's members in
// their order; each list an array of objects keyed by field in declaration order.
#include "save/SaveRecord.h"

#include <nlohmann/json.hpp>
#include <string>

namespace qm {

using OrderedJson = nlohmann::ordered_json;

// The JSON text: on one line, or with `indent` spaces per level. Numbers are written in their
// shortest round-trip form; string bytes that are no UTF-8 become U+FFFD.
std::string SaveRecordToJson(const SaveRecordView& view, int indent = -1);
// Fills the (empty) lists of `into` from JSON; every member and every field must be present
// with the right type. On failure `error` names the first problem.
bool SaveRecordFromJson(const OrderedJson& json, SaveRecordView& into, std::string& error);

} // namespace qm
