/*
 * Answers each call of the host interface with POSIX system calls, and reads the kernel's /proc
 * for the search for a running program. That search lists the process folders, reads each
 * candidate's command line with ReadPlainFile, and compares displays through SameDisplay once a
 * name fits. Writing a file is spread over separate calls: CreateNewFile makes a file that did not
 * exist, SyncToDisk asks for it on the disk, and RenameNoReplace gives it its final name. Little
 * state is kept between calls beyond the process's own descriptors, signal mask and errno, which
 * several failures report through.
 */
#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host/os.h"

namespace ok::os {

bool OpenClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        // Only EBADF means the descriptor is closed. With 0 open and 1 closed, the open below
        // returns 1, since POSIX hands out the lowest free number.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lower ones are open, so this one is the lowest free descriptor.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened == fd) continue;
        if (opened >= 0) ::close(opened);
        return false;
    }
    return true;
}

QuietStderr::QuietStderr() {
    // Text buffered before this point still belongs on the real stream, so it is flushed before
    // the descriptor changes.
    std::fflush(stderr);
    saved_ = ::dup(2);
    const int devNull = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Without a saved copy the stream could not be restored, so it is then left as it was.
    if (saved_ >= 0 && devNull >= 0) ::dup2(devNull, 2);
    if (devNull >= 0) ::close(devNull);
}

QuietStderr::~QuietStderr() {
    // Flushed while descriptor 2 is still the null device; otherwise the text held back would
    // appear once the stream is restored.
    std::fflush(stderr);
    if (saved_ >= 0) {
        ::dup2(saved_, 2);
        ::close(saved_);
    }
}

void* LoadLibrary(const char* name) {
    // RTLD_NOW resolves the library's undefined functions here, so a missing one fails the load
    // and not a later call. RTLD_LOCAL keeps its symbols from satisfying libraries loaded
    // afterwards.
    return ::dlopen(name, RTLD_NOW | RTLD_LOCAL);
}

void* LibrarySymbol(void* library, const char* name) {
    return ::dlsym(library, name);
}

std::string LibraryError() {
    // dlerror also clears the error it returns, so a second call in a row gives an empty string.
    const char* why = ::dlerror();
    return why ? why : "";
}

// Whether the process in `folder` (/proc/PID) shows on this program's display: the same DISPLAY
// and WAYLAND_DISPLAY in its environment as in ours.
static bool SameDisplay(const std::string& folder) {
    const FileRead environment = ReadPlainFile(folder + "/environ", 1 << 20);
    if (environment.fault != FileRead::Fault::Nothing) return false;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* ours = std::getenv(variable);
        const std::string wanted = std::string(variable) + "=";
        std::string_view theirs;
        bool set = false;
        std::string_view rest = environment.bytes;
        while (!rest.empty()) {
            const std::string_view entry = rest.substr(0, rest.find('\0'));
            // The last entry may lack its closing NUL; min keeps the prefix within what is left.
            rest.remove_prefix(std::min(rest.size(), entry.size() + 1));
            if (entry.starts_with(wanted)) {
                theirs = entry.substr(wanted.size());
                set = true;
            }
        }
        // Unset on both sides counts as equal, but unset against set does not, even when the set
        // value is empty.
        if ((ours != nullptr) != set || (ours && theirs != ours)) return false;
    }
    return true;
}

bool UserRunsProgram(const std::string& name) {
    DIR* processes = ::opendir("/proc");
    if (!processes) return false;
    const uid_t user = ::getuid();
    // The name at the end of a path, or a path's last part.
    auto base = [](std::string_view path) {
        const std::size_t slash = path.rfind('/');
        return slash == std::string_view::npos ? path : path.substr(slash + 1);
    };
    bool found = false;
    while (const dirent* entry = ::readdir(processes)) {
        const std::string pid = entry->d_name;
        // Only the all-digit names in /proc are processes.
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        const std::string folder = "/proc/" + pid;
        struct stat st {};
        // A process can end while the folder is being walked; a failed stat just passes over it.
        if (::stat(folder.c_str(), &st) != 0 || st.st_uid != user) continue;
        // Its command line: the program, then (for an interpreter) the script it runs.
        const FileRead line = ReadPlainFile(folder + "/cmdline", 4096);
        if (line.fault != FileRead::Fault::Nothing) continue;
        const std::string_view args = line.bytes;
        const std::string_view program = args.substr(0, args.find('\0'));
        std::string_view script;
        // For "/usr/bin/python3", NUL, "/opt/reader", NUL, the program is the first part and the
        // script the second, so the name "reader" matches through the script.
        if (program.size() < args.size()) {
            const std::string_view rest = args.substr(program.size() + 1);
            script = rest.substr(0, rest.find('\0'));
        }
        if ((base(program) == name || base(script) == name) && SameDisplay(folder)) {
            found = true;
            break;
        }
    }
    ::closedir(processes);
    return found;
}

void NoBrokenPipeSignalHere() {
    sigset_t pipe;
    sigemptyset(&pipe);
    // The signal mask belongs to the calling thread and is inherited by threads it starts later; a
    // write to a closed connection then returns EPIPE.
    sigaddset(&pipe, SIGPIPE);
    ::pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
}

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

std::string HomeFolder() {
    // Environment treats an empty HOME as unset, so that case goes on to the account's folder too.
    if (std::optional<std::string> home = Environment("HOME")) return *home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

bool IsFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

FileRead ReadPlainFile(const std::string& path, std::size_t maxBytes) {
    FileRead read;
    // Drops whatever was read so far, so a fault never comes with partial bytes.
    auto fault = [&read](FileRead::Fault f, int error = 0) {
        read.fault = f;
        if (error) read.error = std::strerror(error);
        read.bytes.clear();
        return read;
    };
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) return fault(FileRead::Fault::CannotOpen, errno);
    struct stat st {};
    // Asks about the open descriptor and not the path, so the file checked is the file read even
    // if the name is changed meanwhile.
    const bool stated = ::fstat(fd, &st) == 0;
    if (!stated || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fault(stated && S_ISDIR(st.st_mode) ? FileRead::Fault::Folder
                                                   : FileRead::Fault::NotPlain);
    }
    // Files in /proc report size 0 and pass here; for them the limit is kept by the check in the
    // read loop.
    if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
        ::close(fd);
        return fault(FileRead::Fault::TooLarge);
    }
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // close may change errno, so it is kept first.
            const int error = errno;
            ::close(fd);
            return fault(FileRead::Fault::CannotRead, error);
        }
        if (n == 0) break;
        read.bytes.append(buffer, static_cast<std::size_t>(n));
        if (read.bytes.size() > maxBytes) {  // it grew since
            ::close(fd);
            return fault(FileRead::Fault::Grew);
        }
    }
    ::close(fd);
    return read;
}

FileInfo Inspect(const std::string& path) {
    FileInfo info;
    struct stat st {};
    info.exists = ::stat(path.c_str(), &st) == 0;
    if (!info.exists) {
        info.error = errno;
        struct stat link {};
        // stat follows links and lstat does not: if only lstat succeeds, the link is there but its
        // target cannot be reached.
        info.danglingLink = ::lstat(path.c_str(), &link) == 0;
        return info;
    }
    info.folder = S_ISDIR(st.st_mode);
    info.plain = S_ISREG(st.st_mode);
    info.permissions = st.st_mode & 07777;
    return info;
}

std::optional<std::string> RealPath(const std::string& path) {
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real) return std::nullopt;
    std::string resolved = real;
    std::free(real);
    return resolved;
}

std::FILE* CreateNewFile(const std::string& path, std::optional<unsigned> permissions) {
    // O_EXCL makes an existing name fail with EEXIST, a symbolic link included. The process's
    // umask takes bits away from 0666, while the fchmod below sets its bits regardless of the
    // umask.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return nullptr;
    // A replaced file keeps its permissions, as it would when overwritten in place.
    if (permissions) ::fchmod(fd, *permissions);
    std::FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        const int error = errno;
        ::close(fd);
        ::unlink(path.c_str());
        errno = error;
    }
    return file;
}

bool SyncToDisk(std::FILE* file) {
    return ::fsync(::fileno(file)) == 0;
}

void RemoveFile(const std::string& path) {
    ::unlink(path.c_str());
}

int RenameNoReplace(const std::string& from, const std::string& to) {
    int r = -1;
    // Where the rename flag is not defined, this value sends control on to the hard link.
    errno = ENOSYS;
#ifdef RENAME_NOREPLACE
    r = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#endif
    if (r != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without that rename: a second name, which fails as well if it is taken.
        r = ::link(from.c_str(), to.c_str());
        if (r == 0) ::unlink(from.c_str());
    }
    // These errors are final answers, as with EEXIST for a taken name; others, such as EPERM from
    // a file system without hard links, go on to the last way.
    if (r != 0 && errno != EEXIST && errno != ENOENT && errno != EACCES && errno != EROFS &&
        errno != ENOSPC) {
        // Nor hard links (FAT, the browser build's file system): the name is claimed by creating
        // it, empty, and the written file renamed over that claim at once.
        const int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        r = fd < 0 ? -1 : 0;
        if (fd >= 0) {
            ::close(fd);
            r = std::rename(from.c_str(), to.c_str());
            if (r != 0) {
                // The empty claim is removed again so that a failed rename does not leave the name
                // taken, and the rename's own errno is what gets returned.
                const int error = errno;
                ::unlink(to.c_str());
                errno = error;
            }
        }
    }
    return r == 0 ? 0 : errno;
}

std::optional<bool> SameExistingFile(const std::string& a, const std::string& b) {
    struct stat sa {
    }, sb{};
    const bool hasA = ::stat(a.c_str(), &sa) == 0, hasB = ::stat(b.c_str(), &sb) == 0;
    // Device and inode together identify a file, so two hard links to it count as the same.
    if (hasA && hasB) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    if (hasA || hasB) return false;
    return std::nullopt;  // neither exists
}

long ProcessId() {
    return static_cast<long>(::getpid());
}

std::tm LocalTime(std::time_t now) {
    std::tm local{};
    ::localtime_r(&now, &local);
    return local;
}

}  // namespace ok::os
