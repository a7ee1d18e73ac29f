// The registry of list checks: every member of the save record has one, and a member that has
// none (a list added without its check) is reported.
#include "Invariants.h"
#include "TestGame.h"

#include <gtest/gtest-spi.h>

namespace qm::test {
namespace {

class InvariantsTest : public GameTest {};

TEST_F(InvariantsTest, EveryListOfANewGameHasItsCheckAndANewListWithoutOneIsReported)
{
    NewGame();
    OrderedJson dump = OrderedJson::parse(Run("dump"));
    CheckInvariants(dump);
    EXPECT_FALSE(HasFailure());

    dump["新列表"] = OrderedJson::array();
    EXPECT_NONFATAL_FAILURE(CheckInvariants(dump), "新列表: no invariant check registered");
}

} // namespace
} // namespace qm::test
