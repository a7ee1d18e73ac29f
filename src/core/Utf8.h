#pragma once
#include <string>
#include <string_view>

namespace qm {

// The text with every malformed UTF-8 sequence (stray bytes, overlong forms, surrogates,
// code points past U+10FFFF) replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);
// Whether the text has no malformed sequence.
bool IsValidUtf8(std::string_view text);

} // namespace qm
