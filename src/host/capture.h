// The capture key (Print, or Ctrl+S): the picture of the screen as a PNG file and, on a screen
// with a sweep, the points swept so far as a CSV file of the same name, saved in the user's
// pictures folder as ortskurven-YYYYMMDD-HHMMSS.png (and .csv), "-2", "-3", ... appended rather
// than replacing a file. Each file appears whole or not at all; the program goes on either way.
#pragma once

#include <atomic>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/surface.h"
#include "program/measured_points.h"
#include "program/program.h"
#include "program/sweep_observer.h"

namespace ok {

// One band of the sweep as far as it has come: `points` frequencies start, start + step, ... by
// 32-bit float addition, as the sweep plotted them. Kept so rather than point by point, a sweep
// of millions of points costs nothing to remember.
struct SweptBand {
    float start = 0;
    float step = 0;
    long points = 0;
};

// What the sweep on the screen has plotted so far: the frequencies in the order they were
// plotted and, for each, the quantity in double precision. The host attaches it to the program
// as its sweep observer; the menu empties it.
struct SweptPoints : SweepObserver {
    SweptQuantity quantity = SweptQuantity::Impedance;
    SweptVariable variable = kFrequency;  // what the sweep runs over
    SweptValueAt valueAt;                 // empty while the screen has no sweep
    std::vector<SweptBand> bands;         // plotted so far
    int screens = 0;          // how many sweep screens began or ended: a new count, new points
    MeasuredPoints measured;  // the measured points the screen shows
    CircuitKind circuit = CircuitKind::None;  // the screen's, when it told
    // The sweep screens interludes were opened from.
    struct Kept {
        SweptQuantity quantity;
        SweptVariable variable;
        SweptValueAt valueAt;
        std::vector<SweptBand> bands;
        MeasuredPoints measured;
        CircuitKind circuit;
    };
    std::vector<Kept> kept;
    std::function<void()> bandStarts;  // told as each band of a sweep starts, if set
    // The judgements of the exercise on the screen, as it showed them; the menu and the end of
    // the interlude it ran in empty them.
    std::vector<std::string> exercise;

    void SweepScreenStarts(SweptQuantity q, SweptValueAt v, CircuitKind c = CircuitKind::None,
                           const SweptVariable& over = kFrequency) override {
        ++screens;
        quantity = q;
        variable = over;
        valueAt = std::move(v);
        circuit = c;
        bands.clear();
        measured = {};
    }
    void SweepScreenEnds() override {
        ++screens;
        quantity = SweptQuantity::Impedance;
        variable = kFrequency;
        valueAt = nullptr;
        circuit = CircuitKind::None;
        bands.clear();
        measured = {};
        exercise.clear();
    }
    long* BandStarts(float start, float step) override {
        if (!OnScreen()) return nullptr;
        if (bandStarts) bandStarts();
        bands.push_back({start, step, 0});
        return &bands.back().points;
    }

    void MeasuredShown(const MeasuredPoints& shown) override { measured = shown; }
    void InterludeBegins() override {
        // Moved, not copied: a band's count handed out stays where it is.
        kept.push_back({quantity, variable, std::move(valueAt), std::move(bands),
                        std::move(measured), circuit});
        bands = {};
        measured = {};
        SweepScreenEnds();
    }
    void InterludeEnds() override {
        exercise.clear();
        if (kept.empty()) return;
        ++screens;
        quantity = kept.back().quantity;
        variable = kept.back().variable;
        valueAt = std::move(kept.back().valueAt);
        bands = std::move(kept.back().bands);
        measured = std::move(kept.back().measured);
        circuit = kept.back().circuit;
        kept.pop_back();
    }

    void ExerciseJudged(std::string_view line) override { exercise.emplace_back(line); }

    bool OnScreen() const { return static_cast<bool>(valueAt); }
    long Points() const {
        long n = 0;
        for (const SweptBand& band : bands) n += band.points;
        return n;
    }
    // Calls fn(f) for every frequency plotted so far, in order.
    template <class Fn>
    void ForEachFrequency(Fn&& fn) const {
        for (const SweptBand& band : bands) {
            float f = band.start;
            for (long i = 0; i < band.points; ++i, f = f + band.step) fn(f);
        }
    }
};

// The folder captures go to without --capture-dir: XDG_PICTURES_DIR as the user's
// $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs) names it, else as the
// environment names it, else the home folder; a pictures folder that does not exist counts as
// none.
std::string PicturesFolder();

// The threads a table is formatted on: the machine's cores (one on a machine of one core, and in
// the page, which has no threads).
int TableThreads();

// The CSV text of the points swept so far: a header line, then one line per point. Written
// piece by piece to `out`, in order (a sweep may have millions of points, formatted on `threads`
// threads; the text is the same on any number), or returned whole.
void WriteSweptTable(const SweptPoints& swept, const std::function<void(std::string_view)>& out,
                     int threads = TableThreads());
std::string SweptTable(const SweptPoints& swept);

// The shortest decimal that reads back to `v`, as the table writes its numbers.
std::string DoubleText(double v);

struct CaptureResult {
    bool saved = false;
    std::string message;  // one line: what was saved where, or why nothing was
    std::string png;      // the paths written (empty when not)
    std::string csv;
    long points = -1;         // rows of the table; -1 on a screen without a sweep
    std::string measuredCsv;  // the measured points against the curve, when written
    std::string exerciseTxt;  // the exercise's judgements, when written
    std::string figureSvg;    // the curve as a vector figure, when written
};

// The name of a capture at the local time `now`, without folder and suffix:
// ortskurven-YYYYMMDD-HHMMSS.
std::string CaptureName(std::time_t now);

// Saves the capture of `screen` (and of `swept` if the screen has a sweep) in `folder`, named by
// the local time `now`. The message gives the table's size when it is a megabyte or more. Once
// `cancelled` is set (from another thread), the table stops within one piece and nothing is
// saved ("not saved in ... (cancelled)"). The message is in `language`.
CaptureResult SaveCapture(const Surface& screen, const SweptPoints& swept,
                          const std::string& folder, std::time_t now,
                          const std::atomic<bool>* cancelled = nullptr,
                          Language language = Language::German);

// Tells stderr in one line what a capture saved, or why it saved nothing, in `language`.
void TellCapture(const CaptureResult& r, Language language = Language::German);

}  // namespace ok
