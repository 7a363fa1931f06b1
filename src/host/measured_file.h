// A table of measured points read from a file (--measured, a file dropped on the window or
// picked on the page): the file is untrusted, so whatever keeps it from being a table is told in
// one line that names the file and, where there is one, the line.
#pragma once

#include <string>

#include "program/measured_points.h"
#include "program/program.h"

namespace ok {

// A file larger than this is no table of at most kMaxMeasuredPoints points; it is not read.
inline constexpr long kMaxMeasuredFileBytes = 16L << 20;

struct MeasuredLoad {
    bool ok = false;
    bool empty = false;    // the file has nothing in it
    bool thinned = false;  // a capture's table of more points, evenly kMaxMeasuredPoints of them
    MeasuredPoints points;
    std::string message;  // the fault line ("FILE:LINE: what"), or what was loaded
};

// Reads `path` (a file name as given) and its table; the message in `language` (the reader's
// own fault of a line is English in every language).
MeasuredLoad LoadMeasuredFile(const std::string& path, Language language = Language::German);
// The same for a table's text that came from elsewhere (the page's file picker), named `name`.
MeasuredLoad LoadMeasuredText(const std::string& name, std::string_view text,
                              Language language = Language::German);

}  // namespace ok
