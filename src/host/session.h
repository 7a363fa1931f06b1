// One run of the program as every host wires it: the machine on the host's screen, keys and
// clock; the program in the run's language with its measured points; the record of what the
// sweep on the screen plotted, for the capture and the point under the pointer; and the loading
// and removing of measured points with the answers a user reads. A host adds only its own: where
// captures go (files, downloads), where answers show (a title bar, a status line, stderr), its
// clock and its input.
#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/capture.h"
#include "host/measured_file.h"
#include "host/pointer_readout.h"
#include "host/vector_figure.h"
#include "platform/host.h"
#include "platform/machine.h"
#include "platform/pointer.h"
#include "platform/screen_text.h"
#include "platform/surface.h"
#include "program/measured_points.h"
#include "program/program.h"
#include "program/quantities.h"

namespace ok {

struct SessionOptions {
    Language language = Language::German;
    MeasuredPoints measured;  // loaded at the start
    // The colour scheme to start in (the page's under forced colours); the classic's without.
    std::optional<SchemeId> scheme;
};

// What a capture takes at its key: the picture, the points swept so far and the measured points
// the screen shows, which the capture tables against the curve; the program, whose plane and
// values the capture's vector figure draws.
struct CaptureShot {
    const Surface& screen;
    const SweptPoints& swept;
    const MeasuredPoints& measured;
    const Program& program;
};

class HostSession {
  public:
    HostSession(Host& host, SessionOptions options);
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    // Runs the program from its start to its end; returns its exit status.
    int Run();

    Machine& machine() { return machine_; }
    Program& program() { return program_; }
    const Program& program() const { return program_; }
    const SweptPoints& swept() const { return swept_; }

    // Lessons the extras menu writes go to `folder` (empty: the user's pictures folder) as
    // ortskurven-YYYYMMDD-HHMMSS.ortskurven, named as captures are.
    void KeepLessonsIn(std::string folder);
    // Worksheets the extras menu writes go to `folder` (empty: the user's pictures folder) as
    // ortskurven-YYYYMMDD-HHMMSS-worksheet.pdf.
    void KeepWorksheetsIn(std::string folder);
    // The time the lessons' and worksheets' names are stamped with (the wall clock's by default).
    // Their screens show the name, so a run that must draw the same twice gives a clock of its own.
    void NameFilesBy(std::function<std::time_t()> clock) { fileClock_ = std::move(clock); }
    // The worksheet of the curve on the screen, or of the one the extras menu was opened from;
    // none without a curve.
    std::optional<std::vector<VectorFigure>> Worksheet() const;

    // The window's title in the program's language.
    std::string WindowTitle() const;
    // The language the program speaks now (the host's answers speak it too).
    Language language() const { return program_.language; }

    CaptureShot Shot() const { return {machine_.surface(), swept_, swept_.measured, program_}; }

    // A table of measured points from a file (dropped, picked; read in the program's language,
    // language()): a table replaces the points loaded, an empty file removes them, a bad one
    // leaves them. Returns the answer to show, in the program's language.
    std::string TakeMeasured(const MeasuredLoad& load);
    // The page's button that removes them; the answer to show.
    std::string RemoveMeasured();

    // `tell` runs when the user chooses another language (the extras menu): the host's own texts
    // (the window's title, the page's buttons) follow the program's language, WindowTitle and
    // ScreenReading from then on give the new one.
    void OnLanguageChosen(std::function<void()> tell) { languageChosen_ = std::move(tell); }

    // `tell` runs as each band of a sweep starts (for a watcher of the program: from then on the
    // sweep computes its points).
    void OnSweepBand(std::function<void()> tell) { swept_.bandStarts = std::move(tell); }

    // Whether the screen shows a plane with a swept curve on it (where the pointer reads values).
    bool PlaneShown() const { return swept_.OnScreen() && QuantityOf(swept_.quantity).phasor; }

    // The values of the swept point nearest to the pointer at `at`, if one is near.
    std::optional<std::string> PointerValues(PicturePoint at);

    // The swept points of the curve on the screen, stepped through from the keyboard (every
    // host takes the same steps): how many there are, where a step leads, a point's stop.
    long CurvePoints() { return walk_.Points(swept_); }
    long StepCurve(long from, CurveStep step) { return walk_.Step(swept_, from, step); }
    std::optional<CurveStop> CurveStopAt(long index) {
        return walk_.StopAt(program_, swept_, index);
    }
    // The keyboard's own point on the curve (a host without a slider of its own: the window's
    // Ctrl+arrows) stepped, from the first point of a new curve on; none without a curve.
    std::optional<CurveStop> StepKeyboardPoint(CurveStep step);

    // The colour scheme the program shows, as a reader is told it ("Farbschema: Schwarz auf
    // Weiß") in the program's language.
    std::string SchemeTold() const;

    // What a screen reader hears for the screen's signs, and the texts it is not read, in the
    // program's language (for the host's ScreenText).
    ReadingWords ScreenReading() const;

  private:
    std::function<std::time_t()> fileClock_ = [] { return std::time(nullptr); };
    // The answer to a change of the points, and that a finished locus shows them from its next
    // drawing on.
    std::string Answer(std::string said) const;

    Machine machine_;
    Program program_;
    SweptPoints swept_;
    PointerReadout readout_;
    std::function<void()> languageChosen_;
    CurveWalk walk_;
    long keyboardPoint_ = -1;  // on the curve of sweep screen keyboardScreen_; -1: none yet
    int keyboardScreen_ = -1;
};

// The capture key pressed now: saves `shot` in `folder` (empty: the user's pictures folder),
// with the table of its measured points beside it where they belong to the curve and the
// curve's vector figure (-figure.svg), and tells
// stderr in one line what was saved, or why nothing was.
CaptureResult CaptureNow(const CaptureShot& shot, const std::string& folder);

// The files of one capture under the name `stem` (ortskurven-YYYYMMDD-HHMMSS) for a host that
// hands them out rather than saving them in a folder (the page's downloads): the picture, on a
// screen with a sweep its table and its vector figure (-figure.svg), and with measured points
// shown the table of those against the curve. `write` gets each file's name, type and bytes, the
// table piece by piece.
struct CaptureFileSink {
    virtual ~CaptureFileSink() = default;
    virtual void Begin(const std::string& name, const char* type) = 0;
    virtual void Piece(std::string_view bytes) = 0;
    virtual void End(const std::string& message) = 0;
};
// Hands out the capture `shot` as files named after `stem`; returns what was given, as the
// message a user reads, or why nothing was.
std::string HandOutCapture(const CaptureShot& shot, const std::string& stem, CaptureFileSink& out);

}  // namespace ok
