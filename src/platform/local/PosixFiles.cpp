/*
 * Implements file access with POSIX calls, resolving relative paths under the data directory.
 * Replacing a file goes through a uniquely named temporary in the same folder: write, fsync,
 * close, rename, then fsync of the folder, so a reader sees either the old content or the new.
 * Descriptors are held by Fd, which closes them on each return path. Reads and appends accept
 * regular files only, and reads are also bounded by a caller's limit.
 */
#include "platform/local/PosixFiles.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

std::string Folder(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    // "saves/a" gives "saves", "a" gives "." and "/a" gives "/".
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    bool Close()
    {
        // The member is cleared first, so the destructor cannot close the same number again after
        // it may have been reused. Closing twice counts as success.
        int fd = fd_;
        fd_ = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int fd_;
};

bool WriteAll(int fd, const uint8_t* data, size_t size)
{
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        // A signal that arrives before any byte is written is no failure, so the write is retried.
        // A short write advances the pointer and continues with the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& folder)
{
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.Valid() && ::fsync(dir.Get()) == 0;
}

// Creates a temporary file beside `target` that no other writer can have: pid and counter
// make the name unique, O_EXCL guards against leftovers.
int CreateTemporary(const std::string& target, std::string& name)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
        int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        // Only a name that is already taken is worth another try; any other error is returned to
        // the caller at once.
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

std::string BaseName(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Removes temporary files of `target` left by writers that died (their process is gone).
void RemoveStaleTemporaries(const std::string& target)
{
    std::string folder = Folder(target);
    std::string prefix = BaseName(target) + ".tmp-";
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* e = ::readdir(dir)) {
        std::string name = e->d_name;
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        // Parsing stops at the dash before the counter: for target "a", the name "a.tmp-123-4"
        // gives 123.
        long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        // Signal 0 sends nothing and only tests whether the process exists. ESRCH means it is
        // gone; a permission error means it is alive, so its file stays. Files of this process are
        // skipped because another thread may still be writing one.
        if (pid > 0 && pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
            ::unlink((folder + "/" + name).c_str());
    }
    ::closedir(dir);
}

} // namespace

PosixFiles::PosixFiles(std::string dataDirectory) : root_(std::move(dataDirectory)) {}

std::string PosixFiles::Resolve(const std::string& path) const
{
    // An empty path is returned as it is, not turned into the data directory.
    if (path.empty() || path[0] == '/') return path;
    return root_.empty() || root_.back() == '/' ? root_ + path : root_ + "/" + path;
}

bool PosixFiles::Exists(const std::string& path) const
{
    struct stat st;
    return ::stat(Resolve(path).c_str(), &st) == 0;
}

bool PosixFiles::DirectoryExists(const std::string& path) const
{
    struct stat st;
    return ::stat(Resolve(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool PosixFiles::CreateDirectory(const std::string& path)
{
    std::string full = Resolve(path);
    for (size_t i = 1; i <= full.size(); ++i) {
        // Stops at each slash and at the end: "a/b" creates "a", then "a/b". Starting at 1 skips
        // the leading slash of an absolute path.
        if (i < full.size() && full[i] != '/') continue;
        std::string part = full.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    return DirectoryExists(full);
}

std::optional<std::vector<uint8_t>> PosixFiles::ReadFile(const std::string& path, size_t maxBytes) const
{
    // Non-blocking: opening a pipe must not wait for a writer; regular files ignore the flag.
    Fd fd(::open(Resolve(path).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (static_cast<uint64_t>(st.st_size) > maxBytes) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (bytes.size() > maxBytes) return std::nullopt;   // the file grew while being read
            size_t grown = bytes.size() + 4096;
            // Capped at one byte over the limit, which is enough to notice an overrun: with a
            // limit of 5000 and a full buffer of 4096, it grows to 5001, and filling that makes
            // the read fail.
            bytes.resize(grown > maxBytes ? maxBytes + 1 : grown);
        }
        ssize_t n = ::read(fd.Get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > maxBytes) return std::nullopt;
    bytes.resize(got);
    return bytes;
}

bool PosixFiles::WriteFileAtomic(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::string target = Resolve(path);
    std::string temporary;
    Fd fd(CreateTemporary(target, temporary));
    if (!fd.Valid()) return false;
    bool written = WriteAll(fd.Get(), bytes.data(), bytes.size()) && ::fsync(fd.Get()) == 0;
    // Close comes first so that it runs even after a failed write, and its own error also prevents
    // the rename. The target is untouched until the rename.
    if (!fd.Close() || !written || ::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself is only sure to survive a crash once the folder is synced, so that result
    // is the one returned.
    bool synced = SyncFolder(Folder(target));
    RemoveStaleTemporaries(target);
    return synced;
}

bool PosixFiles::AppendFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // With O_NONBLOCK, opening a pipe that has no reader fails instead of waiting; the fstat check
    // below turns away anything else that is not a regular file.
    Fd fd(::open(Resolve(path).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK));
    struct stat st;
    if (!fd.Valid() || ::fstat(fd.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    bool written = WriteAll(fd.Get(), bytes.data(), bytes.size()) && ::fsync(fd.Get()) == 0;
    // Closing is evaluated first, so an error reported only at close makes the append fail too.
    return fd.Close() && written;
}

bool PosixFiles::Delete(const std::string& path)
{
    return ::unlink(Resolve(path).c_str()) == 0;
}

} // namespace qm
