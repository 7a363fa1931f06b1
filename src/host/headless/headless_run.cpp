#include "host/headless/headless_run.h"

#include <cstdio>
#include <ctime>
#include <optional>

#include "host/atomic_file.h"
#include "host/capture.h"
#include "host/headless/headless_host.h"
#include "host/host_entries.h"
#include "host/png_encode.h"
#include "host/session.h"
#include "program/languages.h"
#include "program/program.h"

namespace ok {

namespace {
std::string StateLine(const Program& p) {
    const ComponentValues& v = p.values;
    std::string s = "{\"op\":\"state\"";
    auto field = [&s](const char* name, const std::string& json) {
        s += ",\"";
        s += name;
        s += "\":" + json;
    };
    field("circuit", std::to_string(static_cast<int>(p.circuit)));
    field("scheme", JsonString(SchemeName(p.scheme)));
    field("sweepDelay", JsonFloat(p.sweepDelaySeconds));
    field("scaleIndex", std::to_string(p.scaleIndex));
    field("ohmsPerPixel", JsonFloat(p.ohmsPerPixel));
    field("R", JsonFloat(v.R));
    field("L", JsonFloat(v.L));
    field("C", JsonFloat(v.C));
    field("U1", JsonFloat(v.U1));
    field("RText", JsonString(v.RText));
    field("LText", JsonString(v.LText));
    field("CText", JsonString(v.CText));
    field("U1Text", JsonString(v.U1Text));
    const WienValues& w = p.wien;
    field("R1", JsonFloat(w.R1));
    field("C1", JsonFloat(w.C1));
    field("R2", JsonFloat(w.R2));
    field("C2", JsonFloat(w.C2));
    field("R1Text", JsonString(w.R1Text));
    field("C1Text", JsonString(w.C1Text));
    field("R2Text", JsonString(w.R2Text));
    field("C2Text", JsonString(w.C2Text));
    field("fo", JsonFloat(w.fo));
    field("foText", JsonString(w.foText));
    field("U2o", JsonFloat(w.U2o));
    field("U2oText", JsonString(w.U2oText));
    return s + "}";
}

// Runs the program on `host` to its end and takes what it left: state line, screen, time.
// With `figure` also the vector figure of the curve the screen shows at the end, with
// `worksheet` its worksheet.
void RunOn(HeadlessHost& host, const std::string& captureFolder, Language language,
           const MeasuredPoints& measured, const std::optional<Lesson>& lesson,
           HeadlessResult& result, bool figure = false, bool worksheet = false) {
    HostSession session(host, {language, measured, {}});
    if (lesson) StartLesson(session.program(), *lesson);
    // A lesson the extras menu writes is kept only where the run's captures go.
    if (!captureFolder.empty()) {
        session.KeepLessonsIn(captureFolder);
        session.KeepWorksheetsIn(captureFolder);
        // A headless run draws the same screens each time it runs in one process: the names on
        // them are stamped with the second the process started, not with the clock's second.
        static const std::time_t started = std::time(nullptr);
        session.NameFilesBy([] { return started; });
    }
    host.OnCapture(
        [&session, &captureFolder] { return CaptureNow(session.Shot(), captureFolder); });
    result.status = session.Run();
    result.stateLine = StateLine(session.program());
    result.screen = session.machine().surface();
    result.seconds = static_cast<double>(host.NowMicros()) / 1e6;
    result.keysPressed = host.KeysPressed();
    result.polls = host.Polls();
    if (figure) result.figure = BuildFigure(session.program(), session.swept());
    if (worksheet) result.worksheet = BuildWorksheet(session.program(), session.swept());
}

// The figure's file: SVG, or PDF for a name ending in .pdf; empty when there is none to write,
// `error` then says why.
std::string FigureBytes(const std::string& path, const std::optional<VectorFigure>& figure,
                        Language language, std::string& error) {
    if (!figure) {
        error = std::string(Translate(language, "der Bildschirm am Ende zeigt keine Kurve"));
        return "";
    }
    const bool pdf = path.size() >= 4 && path.compare(path.size() - 4, 4, ".pdf") == 0;
    return pdf ? FigurePdf(*figure, error) : FigureSvg(*figure);
}

// Says on stderr, in `language`, that `path` could not be written and why.
void CannotWrite(const std::string& path, const std::string& why, Language language) {
    std::fprintf(stderr, "ortskurven: %s%s (%s)\n",
                 std::string(Translate(language, "nicht zu schreiben: ")).c_str(), path.c_str(),
                 why.c_str());
}

// Prints why an output could not be written; true if it could.
bool Written(const AtomicFile& file, Language language) {
    if (file.Failed()) CannotWrite(file.Path(), file.Error(), language);
    return !file.Failed();
}
}  // namespace

HeadlessResult RunHeadless(std::string_view script, const std::string& captureFolder,
                           HeadlessBound bound, TraceSink sink, Language language,
                           const MeasuredPoints& measured, const std::optional<Lesson>& lesson) {
    HeadlessResult result;
    auto keys = ParseKeyScript(script, result.error, language);
    if (!keys) {
        result.status = 2;
        return result;
    }
    HeadlessHost host(std::move(*keys), bound);
    if (sink) host.StreamTrace(std::move(sink));
    RunOn(host, captureFolder, language, measured, lesson, result);
    result.trace = host.TraceLines();
    result.trace.push_back(result.stateLine);
    return result;
}

int HeadlessMain(std::string_view script, const std::string& screenshotPath,
                 const std::string& tracePath, const std::string& captureFolder, Language language,
                 const MeasuredPoints& measured, const std::string& figurePath,
                 const std::string& worksheetPath, const std::optional<Lesson>& lesson) {
    std::string error;
    auto keys = ParseKeyScript(script, error, language);
    if (!keys) {
        std::fprintf(stderr, "ortskurven: %s\n", error.c_str());
        return 2;
    }
    // Opened before the run: an output that cannot be written costs no run.
    std::optional<AtomicFile> shot, trace, figure, worksheet;
    if (!screenshotPath.empty()) shot.emplace(screenshotPath);
    if (!tracePath.empty()) trace.emplace(tracePath);
    if (!figurePath.empty()) figure.emplace(figurePath);
    if (!worksheetPath.empty()) worksheet.emplace(worksheetPath);
    bool ok = !shot || Written(*shot, language);
    ok = (!trace || Written(*trace, language)) && ok;
    ok = (!figure || Written(*figure, language)) && ok;
    ok = (!worksheet || Written(*worksheet, language)) && ok;
    if (!ok) return 1;

    HeadlessHost host(std::move(*keys));
    if (trace) {
        host.StreamTrace([&trace](std::string_view line) {
            trace->Write(line);
            trace->Write("\n");
            if (trace->Failed()) throw ProgramEnd{1};  // the run is lost: end it now
        });
    }
    HeadlessResult r;
    RunOn(host, captureFolder, language, measured, lesson, r, figure.has_value(),
          worksheet.has_value());
    if (figure) {
        std::string why;
        const std::string bytes = FigureBytes(figurePath, r.figure, language, why);
        if (bytes.empty()) {
            CannotWrite(figurePath, why, language);
            return 1;
        }
        figure->Write(bytes);
    }
    if (worksheet) {
        std::string why(Translate(language, "der Bildschirm am Ende zeigt keine Kurve"));
        const std::string bytes =
            r.worksheet ? PagesPdf(*r.worksheet, kA4Width, kA4Height, why) : std::string();
        if (bytes.empty()) {
            CannotWrite(worksheetPath, why, language);
            return 1;
        }
        worksheet->Write(bytes);
    }
    if (trace) {
        trace->Write(r.stateLine);
        trace->Write("\n");
    }
    if (shot) {
        const std::string png = EncodePng(r.screen);
        if (png.empty()) {
            CannotWrite(screenshotPath,
                        std::string(Translate(language, "PNG-Kodierung misslungen")), language);
            return 1;
        }
        shot->Write(png);
    }
    // None replaces its file unless all were written.
    ok = !shot || shot->Finish();
    ok = (!trace || trace->Finish()) && ok;
    ok = (!figure || figure->Finish()) && ok;
    ok = (!worksheet || worksheet->Finish()) && ok;
    ok = ok && (!shot || shot->Commit());
    ok = ok && (!trace || trace->Commit());
    ok = ok && (!figure || figure->Commit());
    ok = ok && (!worksheet || worksheet->Commit());
    if (!ok) {
        if (shot) Written(*shot, language);
        if (trace) Written(*trace, language);
        if (figure) Written(*figure, language);
        if (worksheet) Written(*worksheet, language);
        return 1;
    }
    return r.status;
}

}  // namespace ok
