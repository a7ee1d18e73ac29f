#pragma once
// Reads a BinaryFormatter stream into a Document. Every length and count is checked
// against the bytes that remain, so no input makes it allocate beyond what those bytes
// could describe, recurse without bound, or loop without consuming input.
#include "save/nrbf/Nrbf.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace qm::nrbf {

struct ReadResult {
    Document document;
    std::string error;   // empty on success
    bool Ok() const { return error.empty(); }
};

// Inline records nested deeper than this are rejected.
inline constexpr int kMaxNesting = 64;

ReadResult Read(const uint8_t* data, size_t size);

} // namespace qm::nrbf
