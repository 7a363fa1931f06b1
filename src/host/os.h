// The operating system's calls the hosts make, behind one small interface: standard
// descriptors, the standard error stream held quiet, libraries loaded at run time, the user's
// folders, files read whole, files created and named without replacing another, and the local
// time. os_posix.cpp answers them on Linux and other POSIX systems; another system is one more
// file beside it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

namespace ok::os {

// A descriptor 0, 1 or 2 that the caller left closed is opened on the null device, so that no
// file the program opens takes its place. False if one could not be (errno tells why).
bool OpenClosedStandardDescriptors();

// While one lives, what is written to the standard error stream goes nowhere (system libraries
// that probe for a display or a sound card say so in many lines).
class QuietStderr {
  public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

// A shared library loaded at run time by its file name, and a symbol of it; null when there is
// none (LibraryError() then says why, or is empty).
void* LoadLibrary(const char* name);
void* LibrarySymbol(void* library, const char* name);
std::string LibraryError();

// Whether a program of this name runs for this user now, on this program's display: a process
// of the user's whose name (or the script its interpreter runs) is `name` and whose DISPLAY and
// WAYLAND_DISPLAY are this program's (a screen reader on another display reads another desktop).
bool UserRunsProgram(const std::string& name);

// The calling thread is not ended by writing to a connection its other end closed: the write
// fails instead (for threads that talk to a service through a library).
void NoBrokenPipeSignalHere();

// The environment variable `name`, none when unset or empty.
std::optional<std::string> Environment(const char* name);

// The user's home folder: $HOME, else the account's, else ".".
std::string HomeFolder();

bool IsFolder(const std::string& path);
// Anything by that name, a dangling symbolic link included.
bool Exists(const std::string& path);

// A file read whole. The path is opened without waiting (a pipe would wait for a writer for
// ever) and read only when it is a plain file of at most `maxBytes`.
struct FileRead {
    enum class Fault { Nothing, CannotOpen, Folder, NotPlain, TooLarge, Grew, CannotRead };
    Fault fault = Fault::Nothing;
    std::string error;  // the system's words, for CannotOpen and CannotRead
    std::string bytes;
};
FileRead ReadPlainFile(const std::string& path, std::size_t maxBytes);

// What a path names, following symbolic links.
struct FileInfo {
    bool exists = false;
    bool folder = false;
    bool plain = false;
    unsigned permissions = 0;
    int error = 0;              // errno when it does not exist
    bool danglingLink = false;  // a symbolic link to nothing (or round a loop)
};
FileInfo Inspect(const std::string& path);

// The path with every symbolic link and relative step resolved; none when it cannot be.
std::optional<std::string> RealPath(const std::string& path);

// Creates `path`, which must not exist yet, for writing; `permissions` for a file that takes an
// old one's place (none: the usual ones). Null with errno set when it cannot be.
std::FILE* CreateNewFile(const std::string& path, std::optional<unsigned> permissions);
// Writes what the stream holds through to the disk; false with errno set when it cannot.
bool SyncToDisk(std::FILE* file);
// Removes the file `path`, if it is there.
void RemoveFile(const std::string& path);
// Gives the file `from` the name `to` in one step that never replaces a file; 0, or the errno
// (EEXIST: the name is taken).
int RenameNoReplace(const std::string& from, const std::string& to);
// True when both paths name the same existing file.
std::optional<bool> SameExistingFile(const std::string& a, const std::string& b);

// This process's number, for names of temporary files no other process picks.
long ProcessId();

// The local time of `now`.
std::tm LocalTime(std::time_t now);

}  // namespace ok::os
