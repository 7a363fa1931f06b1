// The capture key (Print, or Ctrl+S): the picture of the screen as a PNG file and, on a screen
// with a sweep, the points swept so far as a CSV file of the same name, saved in the user's
// pictures folder as ortskurven-YYYYMMDD-HHMMSS.png (and .csv), "-2", "-3", ... appended rather
// than replacing a file. Each file appears whole or not at all; the program goes on either way.
#pragma once

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "platform/surface.h"
#include "program/program.h"
#include "program/swept_points.h"

namespace ok {

// The folder captures go to without --capture-dir: XDG_PICTURES_DIR as the user's
// $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs) names it, else as the
// environment names it, else the home folder; a pictures folder that does not exist counts as
// none.
std::string PicturesFolder();

// The CSV text of the points swept so far: a header line, then one line per point. Written
// piece by piece to `out` (a sweep may have millions of points), or returned whole.
void WriteSweptTable(const SweptPoints& swept, const std::function<void(std::string_view)>& out);
std::string SweptTable(const SweptPoints& swept);

// The shortest decimal that reads back to `v` (the C locale's decimal point).
std::string DoubleText(double v);

struct CaptureResult {
    bool saved = false;
    std::string message;  // one line: what was saved where, or why nothing was
    std::string png;      // the paths written (empty when not)
    std::string csv;
    long points = -1;         // rows of the table; -1 on a screen without a sweep
    std::string measuredCsv;  // the measured points against the curve, when written
};

// Saves the capture of `screen` (and of `swept` if the screen has a sweep) in `folder`, named by
// the local time `now`.
CaptureResult SaveCapture(const Surface& screen, const SweptPoints& swept,
                          const std::string& folder, std::time_t now);

// The capture key pressed now: saves what the program shows in `folder` (empty: PicturesFolder())
// and tells stderr in one line what was saved, or why nothing was.
CaptureResult CaptureNow(const Program& p, const std::string& folder);

}  // namespace ok
