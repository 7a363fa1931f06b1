// A file the program writes whole or not at all.
//
// The bytes go to a temporary file in the target's own folder (so that the rename cannot cross a
// file system), and Commit renames it over the target only when every write, the flush and the
// close went well. Until then, and whenever anything failed, a file of that name keeps what it
// had; an AtomicFile that is not committed removes its temporary file. A target that exists and
// is no regular file (a pipe, /dev/stdout, /dev/null) cannot be replaced: it is written directly.
// A symbolic link is followed: the file it leads to is replaced, in that file's folder, and the
// link stays. A link that leads to no file is refused (Failed() at once), so that no rename ever
// puts a file in a link's place.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace ok {

class AtomicFile {
  public:
    // Replace: `path` is the target, replaced by Commit. New: a file that gets a name no file
    // has yet by CommitNew; `path` only says the folder (and the temporary file's name).
    enum class Mode { Replace, New };
    // Opens the temporary file; Failed() tells whether that worked, Error() why not.
    explicit AtomicFile(std::string path, Mode mode = Mode::Replace);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Appends bytes (buffered). Once anything failed, further writes do nothing.
    void Write(std::string_view bytes);
    // Flushes, syncs and closes the temporary file; false (and Error set) if anything failed.
    // Call it for every output before committing any, so that none replaces its target unless
    // all were written.
    bool Finish();
    // Finish, then rename into place; false if anything failed (the temporary file is gone then).
    bool Commit();
    // Mode New: Finish, then give the file the name `path` (in the same folder) unless a file of
    // that name exists. False if not: NameTaken() then, and the file waits for another name;
    // else anything that failed (the temporary file is gone then).
    bool CommitNew(const std::string& path);
    bool NameTaken() const { return nameTaken_; }
    // Takes back a CommitNew: the file loses the name again and waits for another one.
    bool Withdraw();

    bool Failed() const { return !error_.empty(); }
    // What went wrong, for a message naming the file ("No space left on device").
    const std::string& Error() const { return error_; }
    const std::string& Path() const { return path_; }

  private:
    void Fail(int err);
    void Discard();

    std::string path_;    // as given, for messages
    std::string target_;  // what is renamed over: symbolic links followed
    std::string temp_;    // empty when writing the target directly
    std::FILE* file_ = nullptr;
    bool committed_ = false;
    bool nameTaken_ = false;
    std::string unnamed_;  // after CommitNew: the temporary name, for Withdraw
    std::string error_;
};

// True when two paths name one file: the same path once symbolic links, "." and ".." are
// resolved, or two names (hard links) of one existing file.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace ok
