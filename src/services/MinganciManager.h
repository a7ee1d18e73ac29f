#pragma once
#include "core/Singleton.h"

#include <string>
#include <vector>

namespace qm {

// The banned-word check for typed names: whole-string, case-sensitive equality.
class MinganciManager : public Singleton<MinganciManager> {
public:
    MinganciManager();
    bool 是否为敏感词(const std::string& txt) const;
    const std::vector<std::string>& 词库() const { return 词库_; }

private:
    std::vector<std::string> 词库_;
};

} // namespace qm
