#include "host/window/window_events.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ok {
namespace {

namespace fs = std::filesystem;

// OK_EVENTS set to `path` while it lives, unset again after.
class EventsTo {
  public:
    explicit EventsTo(const std::string& path) { ::setenv("OK_EVENTS", path.c_str(), 1); }
    ~EventsTo() { ::unsetenv("OK_EVENTS"); }
    EventsTo(const EventsTo&) = delete;
    EventsTo& operator=(const EventsTo&) = delete;
};

fs::path Folder(const char* name) {
    const fs::path dir = fs::temp_directory_path() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(WindowEvents, UnsetWritesNothing) {
    ::unsetenv("OK_EVENTS");
    WindowEvents events;
    EXPECT_FALSE(events.On());
    events.FoundNoKey();  // nowhere to go, and no harm
    events.KeyTaken("j");
    events.Ended();
}

TEST(WindowEvents, OneWaitAfterEachKeyAndNoneAfterTheEnd) {
    const fs::path file = Folder("ok_window_events") / "events";
    {
        EventsTo to(file.string());
        WindowEvents events;
        ASSERT_TRUE(events.On());
        events.FoundNoKey();
        events.FoundNoKey();  // still the same wait
        events.KeyTaken("{Enter}");
        events.KeyTaken("j");  // typed ahead: no wait between
        events.FoundNoKey();
        events.Line("title Ortskurven - saved a\nb.png");  // a title is one line
        events.Ended();
        events.FoundNoKey();  // captures still being saved: the program waits for none
    }
    EXPECT_EQ(Contents(file),
              "wait\nkey {Enter}\nkey j\nwait\ntitle Ortskurven - saved a b.png\nend\n");
}

TEST(WindowEvents, AppendsToWhatTheFileHolds) {
    const fs::path file = Folder("ok_window_events_append") / "events";
    std::ofstream(file) << "before\n";
    EventsTo to(file.string());
    {
        WindowEvents events;
        events.Line("shown 1280 960");
    }
    EXPECT_EQ(Contents(file), "before\nshown 1280 960\n");
}

TEST(WindowEvents, AFileThatCannotBeOpenedIsSaidOnceAndTheProgramGoesOn) {
    const fs::path missing = Folder("ok_window_events_missing") / "no" / "events";
    EventsTo to(missing.string());
    testing::internal::CaptureStderr();
    WindowEvents events;
    events.FoundNoKey();
    events.KeyTaken("j");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(events.On());
    EXPECT_EQ(said, "ortskurven: cannot write events to " + missing.string() +
                        " (No such file or directory); going on without them\n");
}

TEST(WindowEvents, AFullPipeLosesLinesInsteadOfStoppingTheProgram) {
    const fs::path fifo = Folder("ok_window_events_fifo") / "events";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // A reader that never reads: the pipe fills after some thousand lines.
    const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    {
        EventsTo to(fifo.string());
        WindowEvents events;
        ASSERT_TRUE(events.On());
        for (int i = 0; i < 100000; ++i) events.KeyTaken("j");  // returns: the test ends
    }
    // What did go in are whole lines.
    char buffer[4096];
    const ssize_t got = ::read(reader, buffer, sizeof buffer);
    ::close(reader);
    ASSERT_GT(got, 0);
    EXPECT_EQ(std::string(buffer, 6), "key j\n");
}

}  // namespace
}  // namespace ok
