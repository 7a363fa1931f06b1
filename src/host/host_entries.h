// The hosts' entries as the command line calls them. Each host folder defines its own; a build
// without a window (the headless program for node) defines WindowMain as a refusal.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "program/measured_points.h"
#include "program/program.h"
#include "shell/lesson.h"

namespace ok {

// `ortskurven --headless ...`: runs, writes the screenshot, the trace, the vector figure of the
// curve the screen shows at the end (SVG, or PDF for a name ending in .pdf) and its worksheet
// (PDF), returns the exit
// status: that of the run, 2 for a bad script, 1 when an output cannot be written (or the screen
// shows no curve for the figure). Each output is written whole or not at all, and only when all
// could be written does any replace its file.
int HeadlessMain(std::string_view script, const std::string& screenshotPath,
                 const std::string& tracePath, const std::string& captureFolder,
                 Language language = Language::German,
                 const MeasuredPoints& measured = MeasuredPoints{},
                 const std::string& figurePath = "", const std::string& worksheetPath = "",
                 const std::optional<Lesson>& lesson = std::nullopt);

// Runs the program in a window; `scale` 0 picks the largest integer scale that fits the desktop
// (as does a larger one, saying so); captures go to `captureFolder` (empty: the user's pictures
// folder); the program starts with the `measured` points loaded and `typed` keys (a lesson's)
// pressed, after what the `lesson` sets (StartLesson). Returns the exit status (2 when no display
// can be opened). `language`: the program's texts. `speak`: the window speaks
// (host/window/window_speech.h), as it does without it while a screen reader runs.
int WindowMain(int scale, bool mute, bool speak, const std::string& captureFolder,
               Language language, const MeasuredPoints& measured = MeasuredPoints{},
               const std::vector<std::string>& typed = {},
               const std::optional<Lesson>& lesson = std::nullopt);

}  // namespace ok
