#include "host/session.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "host/exercise_capture.h"
#include "host/measured_capture.h"
#include "host/png_encode.h"
#include "program/languages.h"
#include "program/screen_frame.h"
#include "shell/startup.h"

namespace ok {

HostSession::HostSession(Host& host, SessionOptions options) : machine_(host), program_(machine_) {
    program_.language = options.language;
    program_.measured = std::move(options.measured);
    program_.sweepObserver = &swept_;
    program_.languageChosen = [this] {
        if (languageChosen_) languageChosen_();
    };
    if (options.scheme) {
        program_.startScheme = *options.scheme;
        ApplyColorScheme(program_, *options.scheme);
    }
}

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

std::optional<CurveStop> HostSession::StepKeyboardPoint(CurveStep step) {
    if (CurvePoints() == 0) return std::nullopt;
    if (keyboardScreen_ != swept_.screens) {
        keyboardScreen_ = swept_.screens;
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
    CaptureResult r =
        SaveCapture(shot.screen, shot.swept, folder.empty() ? PicturesFolder() : folder,
                    std::time(nullptr), nullptr, shot.language);
    if (r.saved) SaveMeasuredTable(shot.measured, shot.swept, r, shot.language);
    if (r.saved) SaveExerciseText(shot.swept, r);
    TellCapture(r, shot.language);
    return r;
}

std::string HandOutCapture(const CaptureShot& shot, const std::string& stem, CaptureFileSink& out) {
    auto tr = [&shot](std::string_view german) {
        return std::string(Translate(shot.language, german));
    };
    const std::string png = EncodePng(shot.screen);
    if (png.empty()) return tr("nicht gespeichert (") + tr("PNG-Kodierung fehlgeschlagen") + ")";
    std::string message = tr("gespeichert: ") + stem + ".png";
    const bool table = shot.swept.OnScreen();
    if (table) {
        const long points = shot.swept.Points();
        message += tr(" und ") + stem + ".csv (" + std::to_string(points) +
                   (points == 1 ? tr(" Punkt") : tr(" Punkte")) + ")";
    }
    const bool measured = MeasuredMatches(shot.measured, shot.swept);
    if (measured) {
        const size_t n = shot.measured.points.size();
        message += tr(" und ") + stem + "-measured.csv (" + std::to_string(n) +
                   (n == 1 ? tr(" Messpunkt)") : tr(" Messpunkte)"));
    }
    const std::string exercise = ExerciseText(shot.swept);
    if (!exercise.empty()) message += tr(" und ") + stem + "-exercise.txt";
    out.Begin(stem + ".png", "image/png");
    out.Piece(png);
    out.End(message);
    if (table) {
        out.Begin(stem + ".csv", "text/csv");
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
    return message;
}

}  // namespace ok
