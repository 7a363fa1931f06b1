// A lesson file (*.ortskurven) opened from the command line: read whole (at most 64 KiB), its
// settings checked, and the measured points it names (a file beside the lesson) loaded. The file
// is untrusted: whatever is wrong is one line that names the file and the line.
#pragma once

#include <string>
#include <vector>

#include "program/measured_points.h"
#include "shell/lesson.h"

namespace ok {

struct LessonLoad {
    bool ok = false;
    Lesson lesson;
    MeasuredPoints measured;  // the points the lesson names, when it names any
    std::string message;      // the fault line ("FILE:LINE: what")
};

// Its message in `language`.
LessonLoad LoadLessonFile(const std::string& path, Language language = Language::German);

}  // namespace ok
