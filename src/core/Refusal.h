#pragma once
// What a check says of a player's action: nothing (it may go ahead) or why not. A handler
// and its confirmed action share one check, so the refusal text is the same for both. An
// empty reason refuses without a word (the record is gone, the panel is stale).
#include <optional>
#include <string>

namespace qm {

using 拒绝原因 = std::optional<std::string>;

inline const 拒绝原因 可以 = std::nullopt;
inline 拒绝原因 拒绝(std::string 提示 = "") { return 提示; }

} // namespace qm
