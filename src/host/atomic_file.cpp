#include "host/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace ok {

namespace fs = std::filesystem;

namespace {

// What the symbolic link `path` holds, as written in it.
std::string LinkTarget(const std::string& path) {
    std::error_code ec;
    const fs::path target = fs::read_symlink(path, ec);
    return ec ? std::string("its target") : target.string();
}

}  // namespace

AtomicFile::AtomicFile(std::string path, Mode mode) : path_(std::move(path)), target_(path_) {
    struct stat old {};
    const bool exists = mode == Mode::Replace && ::stat(path_.c_str(), &old) == 0;
    const int missing = errno;  // why not, when it does not exist
    struct stat link {};
    if (mode == Mode::Replace && !exists && ::lstat(path_.c_str(), &link) == 0) {
        // A symbolic link that leads to no file (or round a loop): the rename would replace the
        // link itself, and a file created where it points is not what the name promised.
        error_ = missing == ENOENT
                     ? "a symbolic link to " + LinkTarget(path_) + ", which does not exist"
                     : std::strerror(missing);
        return;
    }
    if (exists && S_ISDIR(old.st_mode)) {
        Fail(EISDIR);
        return;
    }
    if (exists && !S_ISREG(old.st_mode)) {
        file_ = std::fopen(path_.c_str(), "wb");
        if (!file_) Fail(errno);
        return;
    }
    if (exists) {
        // Replace the file a symbolic link points to, not the link.
        if (char* real = ::realpath(path_.c_str(), nullptr)) {
            target_ = real;
            std::free(real);
        }
    }
    const fs::path target(target_);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string base =
        "." + target.filename().string() + ".tmp-" + std::to_string(::getpid());
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp_ = (dir / (base + "-" + std::to_string(serial++))).string();
        const int fd = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) break;
        // A replaced file keeps its permissions, as it would when overwritten in place.
        if (exists) ::fchmod(fd, old.st_mode & 07777);
        file_ = ::fdopen(fd, "wb");
        if (!file_) {
            Fail(errno);
            ::close(fd);
            Discard();
        } else {
            std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);  // a trace is written line by line
        }
        return;
    }
    Fail(errno);
    temp_.clear();
}

AtomicFile::~AtomicFile() {
    if (file_) std::fclose(file_);
    if (!committed_) Discard();
}

void AtomicFile::Fail(int err) {
    if (error_.empty()) error_ = err ? std::strerror(err) : "write failed";
}

void AtomicFile::Discard() {
    if (!temp_.empty()) ::unlink(temp_.c_str());
    temp_.clear();
}

void AtomicFile::Write(std::string_view bytes) {
    if (!file_ || Failed() || bytes.empty()) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) Fail(errno);
}

bool AtomicFile::Finish() {
    if (file_) {
        if (std::fflush(file_) != 0) Fail(errno);
        // On disk before it takes the old file's place, so that a crash leaves one or the other.
        if (!temp_.empty() && ::fsync(::fileno(file_)) != 0) Fail(errno);
        if (std::fclose(file_) != 0) Fail(errno);
        file_ = nullptr;
    }
    if (Failed()) Discard();
    return !Failed();
}

bool AtomicFile::Commit() {
    if (committed_) return true;
    if (!Finish()) return false;
    if (!temp_.empty() && std::rename(temp_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
        Discard();
        return false;
    }
    temp_.clear();
    committed_ = true;
    return true;
}

bool AtomicFile::CommitNew(const std::string& path) {
    nameTaken_ = false;
    if (committed_ || !Finish()) return false;
    if (temp_.empty()) {  // written directly: nothing to name
        Fail(EINVAL);
        return false;
    }
    // One step that never replaces a file, so that two captures in the same second, even of two
    // programs, cannot take one name.
    int r = -1;
    errno = ENOSYS;
#ifdef RENAME_NOREPLACE
    r = ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE);
#endif
    if (r != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without that rename: a second name, which fails as well if it is taken.
        r = ::link(temp_.c_str(), path.c_str());
        if (r == 0) ::unlink(temp_.c_str());
    }
    if (r != 0 && errno != EEXIST && errno != ENOENT && errno != EACCES && errno != EROFS &&
        errno != ENOSPC) {
        // Nor hard links (FAT, the browser build's file system): the name is claimed by creating
        // it, empty, and the written file renamed over that claim at once.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        r = fd < 0 ? -1 : 0;
        if (fd >= 0) {
            ::close(fd);
            r = std::rename(temp_.c_str(), path.c_str());
            if (r != 0) ::unlink(path.c_str());
        }
    }
    if (r != 0) {
        if (errno == EEXIST) {
            nameTaken_ = true;
            return false;
        }
        Fail(errno);
        Discard();
        return false;
    }
    unnamed_ = temp_;
    temp_.clear();
    path_ = target_ = path;
    committed_ = true;
    return true;
}

bool AtomicFile::Withdraw() {
    if (!committed_ || unnamed_.empty()) return false;
    if (std::rename(path_.c_str(), unnamed_.c_str()) != 0) {
        Fail(errno);
        return false;
    }
    temp_ = unnamed_;
    unnamed_.clear();
    committed_ = false;
    return true;
}

bool SameFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    const bool hasA = ::stat(a.c_str(), &sa) == 0, hasB = ::stat(b.c_str(), &sb) == 0;
    if (hasA && hasB) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (hasA || hasB) return false;
    // Neither exists yet: the same once the folders on the way are resolved.
    auto resolved = [](const std::string& p) {
        std::error_code ec;
        fs::path abs = fs::absolute(p, ec);
        if (ec) abs = p;
        const fs::path real = fs::weakly_canonical(abs, ec);
        return ec ? abs.lexically_normal() : real;
    };
    return resolved(a) == resolved(b);
}

}  // namespace ok
