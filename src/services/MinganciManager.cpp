/*
 * Takes the word list from embedded data at construction and scans it linearly for each check.
 */
#include "services/MinganciManager.h"

#include "core/EmbeddedData.h"

namespace qm {

MinganciManager::MinganciManager() : 词库_(EmbeddedLines("banned_words")) {}

bool MinganciManager::是否为敏感词(const std::string& txt) const
{
    for (const auto& word : 词库_)
        if (word == txt) return true;
    return false;
}

} // namespace qm
