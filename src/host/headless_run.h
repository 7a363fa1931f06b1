// Runs the whole program through the headless host with a key script, in this process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/headless_host.h"
#include "platform/surface.h"

namespace ok {

struct HeadlessResult {
    int status = 0;                  // 0 done, 2 bad script, 3 virtual time limit, kBoundStatus
    std::string error;               // message for status 2
    std::vector<std::string> trace;  // JSON lines, the state line last
    std::string stateLine;           // {"op":"state",...}
    Surface screen;                  // what the screen shows at the end
    double seconds = 0;              // virtual time at the end
    size_t keysPressed = 0;          // scripted keys the program was given
    uint64_t polls = 0;              // poll points and waits (HeadlessBound::polls)
};

HeadlessResult RunHeadless(std::string_view script, HeadlessBound bound = {});

// Writes the screen as a 640 x 480 RGB PNG (palette and background value applied).
bool WritePng(const Surface& screen, const std::string& path);

// `ortskurven --headless ...`: runs, writes the screenshot and the trace, returns the exit status.
int HeadlessMain(std::string_view script, const std::string& screenshotPath,
                 const std::string& tracePath);

}  // namespace ok
