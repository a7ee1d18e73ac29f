/*
 * Maps list names to check functions and looks up the check of each dump member.
 */
#include "Invariants.h"

#include <vector>

namespace qm::test {

namespace {
std::map<std::string, ListCheck>& Checks()
{
    // Built on first use, since static registrars in other source files may run before this file's
    // statics.
    static std::map<std::string, ListCheck> checks;
    return checks;
}
} // namespace

列表检查::列表检查(const char* list, ListCheck check) { Checks()[list] = check; }

void CheckInvariants(const OrderedJson& dump)
{
    for (const auto& [list, records] : dump.items()) {
        const auto it = Checks().find(list);
        if (it == Checks().end()) {
            // Non-fatal, so the lists after it are still checked.
            ADD_FAILURE() << list << ": no invariant check registered (add one to its subsystem's Invariants.cpp)";
            continue;
        }
        it->second(dump);
    }
}

} // namespace qm::test
