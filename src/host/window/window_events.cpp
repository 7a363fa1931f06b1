#include "host/window/window_events.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace ok {

WindowEvents::WindowEvents() {
    const char* path = std::getenv("OK_EVENTS");
    if (!path || !*path) return;
    // Never waits for the reader: a full pipe loses lines (the watcher then waits in vain and
    // says so) rather than stopping the program.
    fd_ = ::open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
    if (fd_ < 0)
        std::fprintf(stderr, "ortskurven: cannot write events to %s (%s); going on without them\n",
                     path, std::strerror(errno));
}

WindowEvents::~WindowEvents() {
    if (fd_ >= 0) ::close(fd_);
}

void WindowEvents::FoundNoKey() {
    if (waitTold_ || ended_ || fd_ < 0) return;
    waitTold_ = true;
    Line("wait");
}

void WindowEvents::KeyTaken(std::string_view notation) {
    waitTold_ = false;
    if (fd_ < 0) return;
    std::string line = "key ";
    line += notation;
    Line(line);
}

void WindowEvents::Ended() {
    Line("end");
    ended_ = true;
}

void WindowEvents::Line(std::string_view words) const {
    if (fd_ < 0) return;
    std::string line(words);
    for (char& c : line)
        if (c == '\n' || c == '\r') c = ' ';  // one event, one line, whatever a title holds
    line += '\n';
    // One write, so that a line never mixes with another writer's; a pipe takes it whole up to
    // PIPE_BUF bytes.
    ssize_t written = -1;
    do {
        written = ::write(fd_, line.data(), line.size());
    } while (written < 0 && errno == EINTR);
}

}  // namespace ok
