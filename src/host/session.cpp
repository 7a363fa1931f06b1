/*
 * Ties the program to its host: it sets the program up with its options and the callbacks for
 * saving lessons and worksheets, runs it, and answers the host's questions about it. The program
 * reports its sweeps to one record, swept_, from which the worksheet, the keyboard steps and the
 * pointer's values are taken. Messages go through the translation for the language set at that
 * moment. Two free functions make the files of a capture from a shot: one saves them in a folder,
 * the other hands them to a sink piece by piece.
 */
#include "host/session.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "host/atomic_file.h"
#include "host/exercise_capture.h"
#include "host/measured_capture.h"
#include "host/os.h"
#include "host/png_encode.h"
#include "host/qr_code.h"
#include "host/vector_figure.h"
#include "program/languages.h"
#include "program/screen_frame.h"
#include "shell/startup.h"

namespace ok {

HostSession::HostSession(Host& host, SessionOptions options) : machine_(host), program_(machine_) {
    program_.language = options.language;
    program_.measured = std::move(options.measured);
    // The program now holds a pointer into this session, and the callbacks capture this, so the
    // session must stay where it is: a copy or move would leave them pointing at the old object.
    program_.sweepObserver = &swept_;
    // languageChosen_ is looked up when the call comes, so a handler set after construction is
    // still reached, and having none is fine.
    program_.languageChosen = [this] {
        if (languageChosen_) languageChosen_();
    };
    if (options.scheme) {
        // The scheme is both remembered as the starting one and applied now; without the option
        // neither is touched.
        program_.startScheme = *options.scheme;
        ApplyColorScheme(program_, *options.scheme);
    }
    program_.qrCode = QrModules;
}

// The callback returns the message to show, for success and failure alike. An empty folder means
// the pictures folder, asked for at each save.
void HostSession::KeepLessonsIn(std::string folder) {
    program_.keepLesson = [this, folder = std::move(folder)](const std::string& text) {
        const std::string dir = folder.empty() ? PicturesFolder() : folder;
        const std::string stem = dir + (dir.back() == '/' ? "" : "/") + CaptureName(fileClock_());
        // The text is written once; the loop below only looks for a final name for it.
        AtomicFile file(stem + ".ortskurven", AtomicFile::Mode::New);
        file.Write(text);
        // A taken name leads to the next number: stem, stem-2, stem-3 and so on up to stem-1000.
        for (int n = 1; n <= 1000; ++n) {
            const std::string name =
                (n == 1 ? stem : stem + "-" + std::to_string(n)) + ".ortskurven";
            if (file.CommitNew(name)) return Tr(program_, "Gespeichert: ") + name;
            // A failure other than a taken name would not be cured by another number, so it ends
            // the search with the file's own error.
            if (!file.NameTaken())
                return Tr(program_, "Nicht gespeichert in ") + dir + " (" + file.Error() + ")";
        }
        return Tr(program_, "Nicht gespeichert in ") + dir + " (" +
               Tr(program_, "jeder Name dieser Sekunde ist vergeben") + ")";
    };
}

// A sweep on the screen comes first, then the one kept last; none if there is neither, or if the
// kept one has no function for its values.
std::optional<std::vector<VectorFigure>> HostSession::Worksheet() const {
    if (swept_.OnScreen()) return BuildWorksheet(program_, swept_);
    // In the extras menu: the sweep screen it was opened from, whose values the program holds.
    if (swept_.kept.empty() || !swept_.kept.back().valueAt) return std::nullopt;
    const SweptPoints::Kept& kept = swept_.kept.back();
    // Only the fields set here come from the kept sweep; the others have their defaults, so
    // BuildWorksheet must not need more than these.
    SweptPoints from;
    from.quantity = kept.quantity;
    from.variable = kept.variable;
    from.valueAt = kept.valueAt;
    from.bands = kept.bands;
    from.measured = kept.measured;
    from.circuit = kept.circuit;
    return BuildWorksheet(program_, from);
}

void HostSession::KeepWorksheetsIn(std::string folder) {
    // The return type is written out because the lambda returns both a literal and strings. An
    // empty string means there was no sweep to make a worksheet of.
    program_.keepWorksheet = [this, folder = std::move(folder)]() -> std::string {
        const std::optional<std::vector<VectorFigure>> pages = Worksheet();
        if (!pages) return "";
        const std::string dir = folder.empty() ? PicturesFolder() : folder;
        std::string why;
        const std::string pdf = PagesPdf(*pages, kA4Width, kA4Height, why);
        // An empty PDF is the sign of failure, with the reason in why. This is settled before the
        // output file is created.
        if (pdf.empty()) return Tr(program_, "Nicht gespeichert in ") + dir + " (" + why + ")";
        const std::string stem = dir + (dir.back() == '/' ? "" : "/") + CaptureName(fileClock_());
        AtomicFile file(stem + "-worksheet.pdf", AtomicFile::Mode::New);
        file.Write(pdf);
        // The number goes before the suffix: the second name tried is stem-2-worksheet.pdf.
        for (int n = 1; n <= 1000; ++n) {
            const std::string name =
                (n == 1 ? stem : stem + "-" + std::to_string(n)) + "-worksheet.pdf";
            if (file.CommitNew(name)) return Tr(program_, "Gespeichert: ") + name;
            if (!file.NameTaken())
                return Tr(program_, "Nicht gespeichert in ") + dir + " (" + file.Error() + ")";
        }
        return Tr(program_, "Nicht gespeichert in ") + dir + " (" +
               Tr(program_, "jeder Name dieser Sekunde ist vergeben") + ")";
    };
}

// The names are German keys, translated on the way out. A scheme missing from the table gives an
// empty string, so a new scheme needs its row here.
std::string HostSession::SchemeTold() const {
    static constexpr std::pair<SchemeId, const char*> kNames[] = {
        {SchemeId::FullColour, "bunt"},
        {SchemeId::ColourOnWhite, "Farbe auf Weiß"},
        {SchemeId::ColourOnBlack, "Farbe auf Schwarz"},
        {SchemeId::BlackOnWhite, "Schwarz auf Weiß"},
        {SchemeId::WhiteOnBlack, "Weiß auf Schwarz"},
    };
    for (const auto& [id, name] : kNames)
        if (id == program_.scheme) return Tr(program_, "Farbschema: ") + Tr(program_, name);
    return {};
}

int HostSession::Run() {
    try {
        StartUp(program_);
    } catch (const ProgramEnd& end) {
        // The program ends itself by throwing ProgramEnd with its status; a plain return from
        // StartUp counts as 0. Other exceptions pass on to the caller.
        return end.status;
    }
    return 0;
}

std::string HostSession::WindowTitle() const {
    return std::string(EditionOf(program_.language).windowTitle);
}

std::string HostSession::Answer(std::string said) const {
    // A finished locus is not drawn again: its picture, and what a capture of it tables, keep
    // the points it was drawn with.
    if (swept_.OnScreen()) said += Tr(program_, " (gezeigt ab der nächsten Ortskurve)");
    return said;
}

// Three outcomes: a good load replaces the points, an empty one removes them, and a failed one
// leaves the present points alone and says why.
std::string HostSession::TakeMeasured(const MeasuredLoad& load) {
    if (load.ok) {
        program_.measured = load.points;
        return Answer(load.message);
    }
    if (load.empty) return RemoveMeasured();
    return Tr(program_, "nicht geladen: ") + load.message;
}

std::string HostSession::RemoveMeasured() {
    program_.measured = MeasuredPoints{};
    return Answer(Tr(program_, "Messpunkte entfernt"));
}

// The words are in the language set at the time of the call, so they have to be fetched again
// after a change of language.
ReadingWords HostSession::ScreenReading() const {
    ReadingWords words;
    words.up = Tr(program_, "Pfeil nach oben");
    words.down = Tr(program_, "Pfeil nach unten");
    words.right = Tr(program_, "Pfeil nach rechts");
    words.figures = Tr(program_, "Schaltbild:");
    // The brand line and the version tag say nothing about the screen.
    words.unread = {Tr(program_, kBrandLine), Tr(program_, kVersionTag)};
    return words;
}

// The first Next on a new curve lands on point 0 without stepping; later calls step from the kept
// point. Last is let through at once, as its goal does not depend on where it starts.
std::optional<CurveStop> HostSession::StepKeyboardPoint(CurveStep step) {
    if (CurvePoints() == 0) return std::nullopt;
    if (keyboardScreen_ != swept_.screens) {
        keyboardScreen_ = swept_.screens;
        // -1 stands for no stop yet on this curve.
        keyboardPoint_ = -1;
    }
    // The first step of a curve stands on its first point (or its last, for End).
    keyboardPoint_ = keyboardPoint_ < 0 && step != CurveStep::Last
                         ? 0
                         : StepCurve(std::max(keyboardPoint_, 0L), step);
    return CurveStopAt(keyboardPoint_);
}

std::optional<std::string> HostSession::PointerValues(PicturePoint at) {
    return readout_.LineAt(program_, swept_, at);
}

CaptureResult CaptureNow(const CaptureShot& shot, const std::string& folder) {
    // The picture is saved first, because the files after it are made only if that worked and are
    // given its result. The outcome is told in either case.
    CaptureResult r =
        SaveCapture(shot.screen, shot.swept, folder.empty() ? PicturesFolder() : folder,
                    std::time(nullptr), nullptr, shot.program.language);
    if (r.saved) SaveMeasuredTable(shot.measured, shot.swept, r, shot.program.language);
    if (r.saved) SaveExerciseText(shot.swept, r, shot.program.language);
    if (r.saved) SaveFigure(BuildFigure(shot.program, shot.swept), r, shot.program.language);
    TellCapture(r, shot.program.language);
    return r;
}

// The message names all the files and goes with the end of each one, so it must be complete before
// the first is begun. What belongs to the capture is therefore decided once, up here, and the same
// conditions choose the files below.
std::string HandOutCapture(const CaptureShot& shot, const std::string& stem, CaptureFileSink& out) {
    auto tr = [&shot](std::string_view german) {
        return std::string(Translate(shot.program.language, german));
    };
    const std::string png = EncodePng(shot.screen);
    // Without a picture nothing is handed out: the sink is not called, and the caller gets just
    // this message.
    if (png.empty()) return tr("nicht gespeichert (") + tr("PNG-Kodierung fehlgeschlagen") + ")";
    std::string message = tr("gespeichert: ") + stem + ".png";
    const bool table = shot.swept.OnScreen();
    if (table) {
        // The count picks the word: 1 gives "(1 Punkt)", 12 gives "(12 Punkte)".
        const long points = shot.swept.Points();
        message += tr(" und ") + stem + ".csv (" + std::to_string(points) +
                   (points == 1 ? tr(" Punkt") : tr(" Punkte")) + ")";
    }
    const bool measured = MeasuredMatches(shot.measured, shot.swept);
    if (measured) {
        const size_t n = shot.measured.points.size();
        // Here the closing bracket is part of the translated text, unlike in the table's message,
        // so the key must keep it.
        message += tr(" und ") + stem + "-measured.csv (" + std::to_string(n) +
                   (n == 1 ? tr(" Messpunkt)") : tr(" Messpunkte)"));
    }
    const std::string exercise = ExerciseText(shot.swept);
    if (!exercise.empty()) message += tr(" und ") + stem + "-exercise.txt";
    const std::optional<VectorFigure> figure = BuildFigure(shot.program, shot.swept);
    if (figure) message += tr(" und ") + stem + "-figure.svg";
    // Begin, the pieces and End belong together; one file is ended before the next begins.
    out.Begin(stem + ".png", "image/png");
    out.Piece(png);
    out.End(message);
    if (table) {
        out.Begin(stem + ".csv", "text/csv");
        // The table goes out in pieces as it is written, without being gathered in one string
        // first.
        WriteSweptTable(shot.swept, [&out](std::string_view piece) { out.Piece(piece); });
        out.End(message);
    }
    if (measured) {
        out.Begin(stem + "-measured.csv", "text/csv");
        out.Piece(MeasuredTable(shot.measured, shot.swept));
        out.End(message);
    }
    if (!exercise.empty()) {
        out.Begin(stem + "-exercise.txt", "text/plain");
        out.Piece(exercise);
        out.End(message);
    }
    if (figure) {
        out.Begin(stem + "-figure.svg", "image/svg+xml");
        out.Piece(FigureSvg(*figure));
        out.End(message);
    }
    return message;
}

}  // namespace ok
