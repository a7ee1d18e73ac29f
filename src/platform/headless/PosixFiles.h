/*
 * A file service that stores nothing: it remembers its root folder, finds no file or folder, and
 * reports failure for each read, write, delete and folder creation.
 */
#pragma once
// Temporary stand-in; replaced by the full implementation.
#include "core/Platform.h"
namespace qm {
class PosixFiles : public IFiles {
public:
    explicit PosixFiles(std::string root) : root_(std::move(root)) {}
    std::string DataDirectory() const override { return root_; }
    bool Exists(const std::string&) const override { return false; }
    bool DirectoryExists(const std::string&) const override { return false; }
    bool CreateDirectory(const std::string&) override { return false; }
    // An empty optional means the read failed; an empty file would be an empty vector instead.
    std::optional<std::vector<uint8_t>> ReadFile(const std::string&, size_t) const override { return std::nullopt; }
    bool WriteFileAtomic(const std::string&, const std::vector<uint8_t>&) override { return false; }
    bool Delete(const std::string&) override { return false; }
private:
    std::string root_;
};
}
