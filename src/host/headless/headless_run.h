// Runs the whole program through the headless host with a key script, in this process.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/vector_figure.h"
#include "platform/surface.h"
#include "program/measured_points.h"
#include "program/program.h"
#include "shell/lesson.h"

namespace ok {

struct HeadlessResult {
    int status = 0;                      // 0 done, 2 bad script, 3 virtual time limit, kBoundStatus
    std::string error;                   // message for status 2
    std::vector<std::string> trace;      // JSON lines, the state line last
    std::string stateLine;               // {"op":"state",...}
    Surface screen;                      // what the screen shows at the end
    double seconds = 0;                  // virtual time at the end
    size_t keysPressed = 0;              // scripted keys the program was given
    uint64_t polls = 0;                  // calls of PollKey (HeadlessBound::polls)
    std::optional<VectorFigure> figure;  // the screen's curve at the end, when asked for
    std::optional<std::vector<VectorFigure>> worksheet;  // its worksheet's pages, when asked for
};

// {Print} in the script saves captures in `captureFolder` (empty: the user's pictures folder).
// With a `sink` the trace lines go there as they are made, and `trace` holds the state line only.
// The program starts with the `measured` points loaded, and what `lesson` sets (StartLesson; its
// keys are the script's).
HeadlessResult RunHeadless(std::string_view script, const std::string& captureFolder = "",
                           HeadlessBound bound = {}, TraceSink sink = {},
                           Language language = Language::German,
                           const MeasuredPoints& measured = MeasuredPoints{},
                           const std::optional<Lesson>& lesson = std::nullopt);

}  // namespace ok
