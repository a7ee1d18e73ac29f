#pragma once
// Texts shared with the C# side of the interoperability test: the canonical text of a save
// record (the same lines the C# driver prints), and C# sources of the record classes and of
// code that fills and prints a SaveManager holding a given record's values.
#include "save/SaveRecord.h"

#include <string>

namespace qm::interop {

// One line per value: "列表.count=N", "列表[i].字段=VALUE", "推送次数=N". Floating point is
// shown as its bits, decimals with their scale, strings quoted with bytes < 0x20, '"', '\'
// and 0x7F as \xNN. A null list reads as empty, a null string as "".
std::string CanonicalText(const SaveRecordView& view);

// [Serializable] classes for every element class and SaveManager with a List<T> member per
// list in order, then int 推送次数.
std::string CSharpRecords(const SaveRecordView& view);

// static class Fixture { SaveManager Fill(); void Print(SaveManager, Canon); } with the
// view's values; an empty list is filled as null.
std::string CSharpFixture(const SaveRecordView& view);

} // namespace qm::interop
