// Files written whole or not at all: what a folder holds after a commit, after a failure and
// after giving up, and when two paths name one file.
#include "host/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ok {
namespace {

namespace fs = std::filesystem;

// Drives AtomicFile and SameFile on real files in a folder that is made anew for each test and
// deleted after it. A typical test puts the starting files there, writes through an AtomicFile,
// then compares both the target's text and the folder's whole listing, so a leftover temporary
// file fails the test as surely as wrong content does. Where an AtomicFile sits in an inner block,
// the checks after the block see what its destructor left behind.
class AtomicFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time in separate
        // processes out of each other's folder.
        dir_ = fs::temp_directory_path() /
               ("ok_atomic_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids are reused: leftovers of a killed run would otherwise turn up in Names().
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Put(const std::string& name, const std::string& text) const {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // it, so the text can be read back from the next line on.
        std::ofstream(dir_ / name, std::ios::binary) << text;
    }
    // A file that cannot be opened gives "", just like an empty one; whether a file exists is
    // checked through Names() or fs::exists.
    std::string Get(const std::string& name) const {
        std::ifstream in(dir_ / name, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The names in the folder: no temporary file may stay behind.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        // The iterator does not descend into subfolders and does not follow links: a dangling link
        // is listed under its own name, a folder as one entry.
        for (const auto& e : fs::directory_iterator(dir_)) names.insert(e.path().filename());
        return names;
    }

    fs::path dir_;
};

TEST_F(AtomicFileTest, TheTargetChangesOnlyAtCommit) {
    Put("out.txt", "old");
    {
        AtomicFile f(Path("out.txt"));
        ASSERT_FALSE(f.Failed()) << f.Error();
        f.Write("new ");
        f.Write("text");
        EXPECT_EQ(Get("out.txt"), "old");  // still the old file while writing
        ASSERT_TRUE(f.Finish());
        EXPECT_EQ(Get("out.txt"), "old");  // and after the flush
        ASSERT_TRUE(f.Commit());
    }
    // Read after the block, so the destructor must not undo a commit either.
    EXPECT_EQ(Get("out.txt"), "new text");
    EXPECT_EQ(Names(), (std::set<std::string>{"out.txt"}));
}

TEST_F(AtomicFileTest, NotCommittedLeavesTheOldFileAndNoTemporaryFile) {
    Put("out.txt", "old");
    // Gives up once before Finish and once after it; "old" is put only once because neither turn
    // may change it.
    for (bool finished : {false, true}) {
        {
            AtomicFile f(Path("out.txt"));
            f.Write("half a");
            if (finished) {
                ASSERT_TRUE(f.Finish());
            }
        }
        EXPECT_EQ(Get("out.txt"), "old") << finished;
        EXPECT_EQ(Names(), (std::set<std::string>{"out.txt"})) << finished;
    }
    {
        // The same without an old file: giving up must not create the target.
        AtomicFile f(Path("new.txt"));
        f.Write("never");
    }
    EXPECT_EQ(Names(), (std::set<std::string>{"out.txt"}));
}

TEST_F(AtomicFileTest, ANewFileTakesOnlyANameNoFileHas) {
    Put("a.png", "someone else's");
    fs::create_symlink("nowhere", dir_ / "b.png");  // a dangling link is a name taken, too
    {
        // In this mode the name is settled only by CommitNew, so starting with the path of an
        // existing file is no error.
        AtomicFile f(Path("a.png"), AtomicFile::Mode::New);
        f.Write("mine");
        for (const char* taken : {"a.png", "b.png"}) {
            // A taken name is a refusal, not a failure: NameTaken() is true while Failed() stays
            // false, and the same object with its written text can try the next name.
            EXPECT_FALSE(f.CommitNew(Path(taken))) << taken;
            EXPECT_TRUE(f.NameTaken()) << taken;
            EXPECT_FALSE(f.Failed()) << taken;
        }
        ASSERT_TRUE(f.CommitNew(Path("c.png"))) << f.Error();
        EXPECT_EQ(f.Path(), Path("c.png"));
        // Taken back (its partner's name was taken meanwhile), it waits for the next name.
        ASSERT_TRUE(f.Withdraw());
        EXPECT_FALSE(fs::exists(dir_ / "c.png"));
        ASSERT_TRUE(f.CommitNew(Path("d.png"))) << f.Error();
    }
    EXPECT_EQ(Get("a.png"), "someone else's");
    // The text was written once, before two refusals, a commit and a withdrawal, and still arrives
    // whole.
    EXPECT_EQ(Get("d.png"), "mine");
    EXPECT_EQ(Names(), (std::set<std::string>{"a.png", "b.png", "d.png"}));
    {
        AtomicFile f(Path("e.png"), AtomicFile::Mode::New);
        f.Write("never named");
    }
    EXPECT_EQ(Names(), (std::set<std::string>{"a.png", "b.png", "d.png"}));
}

TEST_F(AtomicFileTest, TargetsThatCannotBeWrittenFailWithAReason) {
    fs::create_directories(dir_ / "folder");
    struct Case {
        std::string path;
        const char* reason;
    };
    for (const Case& c :
         {Case{Path("folder"), "directory"}, Case{Path("no/such/folder/out.txt"), "No such file"},
          Case{"/proc/ok_atomic_test.txt", ""}, Case{"/dev/full", "No space"}}) {
        AtomicFile f(c.path);
        // The failure may come on opening, writing or committing, depending on the target:
        // /dev/full opens normally and refuses only the data. Write must therefore be harmless on
        // an object that has already failed, and the result is asked for after Commit.
        f.Write(std::string(100000, 'x'));
        EXPECT_FALSE(f.Commit()) << c.path;
        EXPECT_TRUE(f.Failed()) << c.path;
        EXPECT_NE(f.Error().find(c.reason), std::string::npos) << c.path << ": " << f.Error();
    }
    EXPECT_EQ(Names(), (std::set<std::string>{"folder"}));
    // Names() shows only the folder itself, so a temporary file left inside it needs this check.
    EXPECT_TRUE(fs::is_empty(dir_ / "folder"));
}

TEST_F(AtomicFileTest, AFileBehindALinkIsReplacedAndKeepsItsPermissions) {
    Put("real.txt", "old");
    ::chmod(Path("real.txt").c_str(), 0640);
    // A relative link target is resolved from the link's own folder, not from the working
    // directory.
    fs::create_symlink("real.txt", dir_ / "link.txt");
    {
        AtomicFile f(Path("link.txt"));
        f.Write("new");
        ASSERT_TRUE(f.Commit()) << f.Error();
    }
    // Renaming onto the link's own name would have put a regular file here.
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.txt"));
    EXPECT_EQ(Get("real.txt"), "new");
    // The rename brings in a new file, so the old mode has to be carried over; 0640 differs from
    // the 0644 that a new file commonly gets under umask 022.
    EXPECT_EQ(fs::status(dir_ / "real.txt").permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), (std::set<std::string>{"link.txt", "real.txt"}));
}

// The temporary file goes beside the file a link leads to, so that the rename replaces that
// file and never the link, also when the two are in different folders.
TEST_F(AtomicFileTest, ALinkToAnotherFolderIsReplacedThereAndStays) {
    fs::create_directories(dir_ / "real");
    Put("real/a.txt", "old");
    fs::create_symlink("real/a.txt", dir_ / "link.txt");
    // No inner block here: the object is still alive during the checks, so they show what Commit
    // alone has done.
    AtomicFile f(Path("link.txt"));
    f.Write("new");
    ASSERT_TRUE(f.Finish()) << f.Error();
    EXPECT_EQ(Names(), (std::set<std::string>{"link.txt", "real"}));  // the temporary is in real/
    ASSERT_TRUE(f.Commit()) << f.Error();
    EXPECT_EQ(fs::read_symlink(dir_ / "link.txt"), "real/a.txt");
    EXPECT_EQ(Get("real/a.txt"), "new");
    // A default-made iterator is the end, so the distance counts the entries: a.txt alone, with no
    // temporary file beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 1);
}

// A link that leads to no file is refused at once: nothing is created where it points, and no
// rename puts a file in its place.
TEST_F(AtomicFileTest, ALinkToNoFileIsRefusedAndStays) {
    fs::create_symlink("missing.txt", dir_ / "dangling.txt");
    fs::create_symlink("no/such/folder/x.txt", dir_ / "deep.txt");
    // Two links that lead to each other never reach a file; the system reports ELOOP for them.
    fs::create_symlink("loop2.txt", dir_ / "loop1.txt");
    fs::create_symlink("loop1.txt", dir_ / "loop2.txt");
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c :
         {Case{"dangling.txt", "a symbolic link to missing.txt, which does not exist"},
          Case{"deep.txt", "a symbolic link to no/such/folder/x.txt, which does not exist"},
          Case{"loop1.txt", std::strerror(ELOOP)}}) {
        const fs::path before = fs::read_symlink(dir_ / c.name);
        AtomicFile f(Path(c.name));
        // Asked before the first Write: the constructor itself has to refuse.
        EXPECT_TRUE(f.Failed()) << c.name;
        EXPECT_EQ(f.Error(), c.reason) << c.name;
        f.Write("new");
        EXPECT_FALSE(f.Commit()) << c.name;
        EXPECT_EQ(fs::read_symlink(dir_ / c.name), before) << c.name;
    }
    // Neither missing.txt nor the folder "no" has appeared.
    EXPECT_EQ(Names(),
              (std::set<std::string>{"dangling.txt", "deep.txt", "loop1.txt", "loop2.txt"}));
}

// Replacing by rename would put a regular file where the device was, so the device must still be
// one after the commit.
TEST_F(AtomicFileTest, WhatIsNoRegularFileIsWrittenDirectly) {
    AtomicFile f("/dev/null");
    f.Write("gone");
    EXPECT_TRUE(f.Commit()) << f.Error();
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(AtomicFileTest, SameFileSeesTwoSpellingsOfOnePath) {
    Put("a.png", "x");
    // "sub/.." resolves on disk only if sub exists.
    fs::create_directories(dir_ / "sub");
    fs::create_symlink("a.png", dir_ / "link.png");
    struct Case {
        std::string a, b;
        bool same;
    };
    const std::string d = dir_.string();
    std::vector<Case> cases = {
        Case{d + "/a.png", d + "/a.png", true},
        Case{d + "/a.png", d + "/./a.png", true},
        Case{d + "/a.png", d + "/sub/../a.png", true},
        Case{d + "/a.png", d + "//a.png", true},
        Case{d + "/a.png", d + "/link.png", true},
        Case{d + "/new.png", d + "/sub/../new.png", true},  // neither exists yet
        Case{d + "/new.png", d + "/sub/../../" + dir_.filename().string() + "/new.png", true},
        Case{d + "/a.png", d + "/b.png", false},
        Case{d + "/new.png", d + "/sub/new.png", false},
        Case{d + "/a.png", d + "/A.png", false},
    };
#if !defined(__EMSCRIPTEN__)  // node's file system, as the wasm build sees it, makes no hard links
    // Two hard links are equal names of one file, and no resolving of paths shows that; the files'
    // identity has to be compared.
    fs::create_hard_link(dir_ / "a.png", dir_ / "hard.png");
    cases.push_back({d + "/a.png", d + "/hard.png", true});
#endif
    for (const Case& c : cases) {
        EXPECT_EQ(SameFile(c.a, c.b), c.same) << c.a << " | " << c.b;
    }
    // A relative path and the absolute one.
    const fs::path here = fs::current_path();
    // The working directory belongs to the whole process and is set back below. The checks between
    // are EXPECT, not ASSERT, so that a failing one still reaches that line.
    fs::current_path(dir_);
    EXPECT_TRUE(SameFile("a.png", d + "/a.png"));
    EXPECT_TRUE(SameFile("new.png", d + "/new.png"));
    fs::current_path(here);
}

}  // namespace
}  // namespace ok
