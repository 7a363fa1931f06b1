// ortskurven [--scale N] [--mute] [--capture-dir DIR]
//          | --headless --keys SCRIPT [--screenshot FILE] [--trace FILE] [--capture-dir DIR]
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/atomic_file.h"
#include "host/headless_run.h"
#include "host/window_host.h"

namespace {

const char kUsage[] =
    "usage: ortskurven [--scale N] [--mute] [--capture-dir DIR]\n"
    "       ortskurven --headless --keys SCRIPT [--screenshot FILE.png] [--trace FILE.jsonl]\n"
    "                  [--capture-dir DIR]\n"
    "       ortskurven --help | --version\n"
    "\n"
    "Without --headless the program opens a window (Alt+Enter: full screen).\n"
    "Print or Ctrl+S saves the screen as ortskurven-YYYYMMDD-HHMMSS.png, and on a screen with a\n"
    "sweep its points so far as a .csv of the same name, in DIR (default: the pictures folder).\n"
    "SCRIPT: keys as typed; {Enter} {Esc} {Backspace} {Left} {Right} {Up} {Down} {F1}..{F12};\n"
    "{Print} for the capture key; {{ for '{'; {wait:S} before a key presses it S seconds after\n"
    "the previous one.\n";

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// What is wrong with the value of --scale, or null when it is right: then `scale` holds it.
const char* ScaleFault(const std::string& s, int& scale) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
        return "not a whole number (window pixels per screen pixel, 1 to 99)";
    const size_t first = s.find_first_not_of('0');
    if (first == std::string::npos) return "less than 1 (window pixels per screen pixel, 1 to 99)";
    if (s.size() - first > 2) return "more than 99 (window pixels per screen pixel, 1 to 99)";
    scale = std::stoi(s.substr(first));
    return nullptr;
}

// A descriptor 0, 1 or 2 that the caller left closed would be the next one the program opens:
// the screenshot, a capture's file or the X connection would then take the messages meant for
// stderr (or be read as stdin). Each closed one is opened on /dev/null first. False if one
// could not be.
bool OpenClosedStandardDescriptors() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lower ones are open, so this one is the lowest free descriptor.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened == fd) continue;
        if (opened >= 0) ::close(opened);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!OpenClosedStandardDescriptors()) {
        // stderr may be one of the closed ones: then this goes nowhere, as nothing else can.
        std::fprintf(stderr, "ortskurven: cannot open /dev/null for a closed descriptor (%s)\n",
                     std::strerror(errno));
        return 1;
    }
    bool headless = false, mute = false, haveKeys = false;
    int scale = 0;
    std::string keys, screenshot, trace, captureDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("ortskurven %s\n", OK_VERSION);
            return 0;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--mute") {
            mute = true;
        } else if (arg == "--keys") {
            if (!value(keys)) return Usage();
            haveKeys = true;
        } else if (arg == "--screenshot") {
            if (!value(screenshot)) return Usage();
        } else if (arg == "--trace") {
            if (!value(trace)) return Usage();
        } else if (arg == "--capture-dir") {
            if (!value(captureDir) || captureDir.empty()) return Usage();
        } else if (arg == "--scale") {
            std::string s;
            if (!value(s)) return Usage();
            const char* wrong = ScaleFault(s, scale);
            if (wrong) {
                std::fprintf(stderr, "ortskurven: --scale %s: %s\n", s.c_str(), wrong);
                return Usage();
            }
        } else {
            std::fprintf(stderr, "ortskurven: unknown option %s\n", arg.c_str());
            return Usage();
        }
    }
    if (headless) {
        if (!screenshot.empty() && !trace.empty() && ok::SameFile(screenshot, trace)) {
            std::fprintf(stderr, "ortskurven: --screenshot and --trace name the same file (%s)\n",
                         trace.c_str());
            return 2;
        }
        if (!haveKeys) keys.clear();
        return ok::HeadlessMain(keys, screenshot, trace, captureDir);
    }
    if (haveKeys || !screenshot.empty() || !trace.empty()) return Usage();
    return ok::WindowMain(scale, mute, captureDir);
}
