/*
 * Checks the banned-word list and its matcher: a string is refused only when it equals a whole
 * entry, so an added space, a suffix or a change of case lets it pass.
 */
#include "TestGame.h"

#include "services/MinganciManager.h"

#include <set>

namespace qm::test {
namespace {

class ServicesTest : public GameTest {};

TEST_F(ServicesTest, WordFilterMatchesWholeEntriesOnly)
{
    const auto& words = MinganciManager::Instance->词库();
    ASSERT_EQ(words.size(), 479u);
    // Ten of the 479 entries are repeats, and the list keeps them.
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 469u);
    std::string latin;
    for (const auto& w : words)
        if (!w.empty() && w[0] >= 'A' && w[0] <= 'Z') latin = w;
    ASSERT_FALSE(latin.empty());

    const std::string word = words[1];
    auto banned = [](const std::string& s) { return MinganciManager::Instance->是否为敏感词(s); };
    EXPECT_TRUE(banned(word));
    EXPECT_TRUE(banned(latin));
    EXPECT_FALSE(banned(" " + word));
    EXPECT_FALSE(banned(word + " "));
    EXPECT_FALSE(banned(word + "集团"));
    EXPECT_FALSE(banned(""));
    std::string lower = latin;
    // Shifting every byte works only while the chosen entry is pure A-Z.
    for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
    EXPECT_FALSE(banned(lower));
}

} // namespace
} // namespace qm::test
