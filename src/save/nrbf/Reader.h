#pragma once
// Reads a BinaryFormatter stream into a Document (through ScanStream, with its checks).
#include "save/nrbf/Nrbf.h"
#include "save/nrbf/Scan.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace qm::nrbf {

struct ReadResult {
    Document document;
    std::string error;   // empty on success
    bool Ok() const { return error.empty(); }
};

ReadResult Read(const uint8_t* data, size_t size);

} // namespace qm::nrbf
