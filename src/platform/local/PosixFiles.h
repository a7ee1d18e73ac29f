#pragma once
// Files of the game on a POSIX file system, under one data directory.
#include "core/Platform.h"

#include <string>

namespace qm {

class PosixFiles : public IFiles {
public:
    // Relative paths given to the other calls are taken under `dataDirectory`.
    explicit PosixFiles(std::string dataDirectory);

    std::string DataDirectory() const override { return root_; }
    bool Exists(const std::string& path) const override;
    bool DirectoryExists(const std::string& path) const override;
    bool CreateDirectory(const std::string& path) override;   // with missing parents
    std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, size_t maxBytes) const override;
    // A unique temporary file in the target's folder is written and fsynced, renamed over
    // the target, then the folder is fsynced. On failure the temporary file is removed and
    // the old file stays as it was. A successful write removes temporary files of the same
    // target left by processes that died while writing.
    bool WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes) override;
    // Opened with O_APPEND (never created), written and fsynced.
    bool AppendFile(const std::string& path, const std::vector<uint8_t>& bytes) override;
    bool Delete(const std::string& path) override;

    std::string Resolve(const std::string& path) const;

private:
    std::string root_;
};

} // namespace qm
