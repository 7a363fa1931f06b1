#include "host/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/os.h"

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
    const os::FileInfo old = mode == Mode::Replace ? os::Inspect(path_) : os::FileInfo{};
    if (mode == Mode::Replace && !old.exists && old.danglingLink) {
        // A symbolic link that leads to no file (or round a loop): the rename would replace the
        // link itself, and a file created where it points is not what the name promised.
        error_ = old.error == ENOENT
                     ? "a symbolic link to " + LinkTarget(path_) + ", which does not exist"
                     : std::strerror(old.error);
        return;
    }
    if (old.exists && old.folder) {
        Fail(EISDIR);
        return;
    }
    if (old.exists && !old.plain) {
        file_ = std::fopen(path_.c_str(), "wb");
        if (!file_) Fail(errno);
        return;
    }
    if (old.exists) {
        // Replace the file a symbolic link points to, not the link.
        if (std::optional<std::string> real = os::RealPath(path_)) target_ = *real;
    }
    const fs::path target(target_);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string base =
        "." + target.filename().string() + ".tmp-" + std::to_string(os::ProcessId());
    static unsigned serial = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        temp_ = (dir / (base + "-" + std::to_string(serial++))).string();
        file_ = os::CreateNewFile(
            temp_, old.exists ? std::optional<unsigned>(old.permissions) : std::nullopt);
        if (!file_ && errno == EEXIST) continue;
        if (!file_) break;
        std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);  // a trace is written line by line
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
    if (!temp_.empty()) os::RemoveFile(temp_);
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
        if (!temp_.empty() && !os::SyncToDisk(file_)) Fail(errno);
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
    if (const int error = os::RenameNoReplace(temp_, path); error != 0) {
        if (error == EEXIST) {
            nameTaken_ = true;
            return false;
        }
        Fail(error);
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
    if (std::optional<bool> same = os::SameExistingFile(a, b)) return *same;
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
