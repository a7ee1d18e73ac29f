#pragma once
#include "save/SaveRecord.h"

namespace qm {

// The save record over the live lists of the data singletons, in the record's member order.
SaveRecordView 绑定存档成员();
// Puts a loaded record's lists and counter into the game (the lists are moved).
void 应用存档成员(SaveRecordView& loaded);

} // namespace qm
