// ortskurven [--lang CODE] [--scale N] [--mute] [--capture-dir DIR] [--measured FILE] [LESSON]
//          | --headless --keys SCRIPT [--lang CODE] [--screenshot FILE] [--trace FILE]
//            [--capture-dir DIR] [--measured FILE] [--figure FILE.svg|FILE.pdf]
//            [--worksheet FILE.pdf] [LESSON]
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/atomic_file.h"
#include "host/host_entries.h"
#include "host/language.h"
#include "host/lesson_file.h"
#include "host/measured_file.h"
#include "host/os.h"
#include "program/languages.h"

namespace {

const char kUsage[] =
    "usage: ortskurven [--lang CODE] [--scale N] [--mute] [--capture-dir DIR]\n"
    "                  [--measured FILE.csv] [LESSON.ortskurven]\n"
    "       ortskurven --headless --keys SCRIPT [--lang CODE] [--screenshot FILE.png]\n"
    "                  [--trace FILE.jsonl] [--capture-dir DIR] [--measured FILE.csv]\n"
    "                  [--figure FILE.svg|FILE.pdf] [--worksheet FILE.pdf] [LESSON.ortskurven]\n"
    "       ortskurven --help | --version\n"
    "\n"
    "Without --headless the program opens a window (Alt+Enter: full screen). Ctrl+E, or a\n"
    "right click on the picture, opens the extras menu from any screen that waits for a key.\n"
    "--lang: the language of the screens: de German, en English, fr French, es Spanish, it\n"
    "Italian. Without it the window follows LANGUAGE, then the locale (LC_ALL, LC_MESSAGES, LANG)\n"
    "as gettext does: fr... is French, and so on; any other German.\n"
    "The C and POSIX locales give German, the program's own, whatever LANGUAGE says.\n"
    "A headless run is German.\n"
    "Print or Ctrl+S saves the screen as ortskurven-YYYYMMDD-HHMMSS.png, and on a screen with a\n"
    "sweep its points so far as a .csv of the same name and the curve as a vector figure\n"
    "(-figure.svg), in DIR (default: the pictures folder). --figure: the curve the screen shows\n"
    "at the end of a headless run as SVG or PDF, drawn from the computed values; --worksheet:\n"
    "a worksheet of it on two A4 pages (the empty plane and table, then the solution).\n"
    "LESSON: a lesson file (name = value lines: circuit, R, L, C, R1, C1, R2, C2, U1, speed,\n"
    "colours, lang, measured, stop): the program types the lesson's keys itself, then a\n"
    "headless run the SCRIPT's; a bad lesson is one line naming its line, and status 2.\n"
    "--measured: a CSV table of measured points (header \"f in Hz,Re Z in Ohm,Im Z in Ohm\" or\n"
    "\"f in Hz,|Z| in Ohm,phase in degrees\"; U2 in Vpp for the Wien network; an instrument's\n"
    "units, names and gain in dB) or a Touchstone one-port file (.s1p), drawn over each\n"
    "locus; a capture then also writes them against the curve as -measured.csv. In the window a\n"
    "dropped file loads others, an empty one removes them.\n"
    "SCRIPT: keys as typed; {Enter} {Esc} {Backspace} {Left} {Right} {Up} {Down} {F1}..{F12};\n"
    "{Print} for the capture key; {Extras} for the extras key; {{ for '{'; {wait:S} before a\n"
    "key presses it S seconds after the previous one.\n";

bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

int Usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// What is wrong with the value of --scale, or null when it is right: then `scale` holds it.
const char* ScaleFault(const std::string& s, int& scale) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
        return "not a whole number (window pixels per screen pixel, 1 to 99)";
    const size_t first = s.find_first_not_of('0');
    if (first == std::string::npos) return "less than 1 (window pixels per screen pixel, 1 to 99)";
    if (s.size() - first > 2) return "more than 99 (window pixels per screen pixel, 1 to 99)";
    scale = std::stoi(s.substr(first));
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    // A descriptor 0, 1 or 2 that the caller left closed would be the next one the program opens:
    // the screenshot, a capture's file or the X connection would then take the messages meant for
    // stderr (or be read as stdin).
    if (!ok::os::OpenClosedStandardDescriptors()) {
        // stderr may be one of the closed ones: then this goes nowhere, as nothing else can.
        std::fprintf(stderr, "ortskurven: cannot open /dev/null for a closed descriptor (%s)\n",
                     std::strerror(errno));
        return 1;
    }
    bool headless = false, mute = false, haveKeys = false;
    int scale = 0;
    std::string keys, screenshot, trace, captureDir, measuredFile, figure, worksheet, lessonFile;
    bool haveMeasured = false;
    std::optional<ok::Language> language;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--version") {
            std::printf("ortskurven %s\n", OK_VERSION);
            return 0;
        } else if (arg == "--headless") {
            headless = true;
        } else if (arg == "--mute") {
            mute = true;
        } else if (arg == "--keys") {
            if (!value(keys)) return Usage();
            haveKeys = true;
        } else if (arg == "--screenshot") {
            if (!value(screenshot)) return Usage();
        } else if (arg == "--trace") {
            if (!value(trace)) return Usage();
        } else if (arg == "--figure") {
            if (!value(figure)) return Usage();
            if (!EndsWith(figure, ".svg") && !EndsWith(figure, ".pdf")) {
                std::fprintf(stderr, "ortskurven: --figure %s: not a .svg or .pdf file\n",
                             figure.c_str());
                return Usage();
            }
        } else if (arg == "--worksheet") {
            if (!value(worksheet)) return Usage();
            if (!EndsWith(worksheet, ".pdf")) {
                std::fprintf(stderr, "ortskurven: --worksheet %s: not a .pdf file\n",
                             worksheet.c_str());
                return Usage();
            }
        } else if (arg == "--capture-dir") {
            if (!value(captureDir) || captureDir.empty()) return Usage();
        } else if (arg == "--lang") {
            std::string s;
            if (!value(s)) return Usage();
            language = ok::ParseLanguage(s);
            if (!language) {
                std::string codes;
                for (const ok::LanguageEdition& row : ok::Languages())
                    codes += (codes.empty() ? "" : ", ") + std::string(row.code);
                std::fprintf(stderr, "ortskurven: --lang %s: not one of %s\n", s.c_str(),
                             codes.c_str());
                return Usage();
            }
        } else if (arg == "--measured") {
            if (!value(measuredFile)) return Usage();
            haveMeasured = true;
        } else if (arg == "--scale") {
            std::string s;
            if (!value(s)) return Usage();
            const char* wrong = ScaleFault(s, scale);
            if (wrong) {
                std::fprintf(stderr, "ortskurven: --scale %s: %s\n", s.c_str(), wrong);
                return Usage();
            }
        } else if (!arg.starts_with("-") && lessonFile.empty()) {
            lessonFile = arg;
        } else {
            std::fprintf(stderr, "ortskurven: unknown option %s\n", arg.c_str());
            return Usage();
        }
    }
    // A bad lesson, as a bad table, ends the program before it writes anything.
    std::vector<std::string> lessonKeys;
    ok::MeasuredPoints measured;
    if (!lessonFile.empty()) {
        // Its message in the language the run would speak without the lesson's own.
        const ok::Language says =
            language.value_or(headless ? ok::Language::German : ok::LanguageFromEnvironment());
        ok::LessonLoad lesson = ok::LoadLessonFile(lessonFile, says);
        if (!lesson.ok) {
            std::fprintf(stderr, "ortskurven: %s\n", lesson.message.c_str());
            return 2;
        }
        lessonKeys = ok::LessonKeyPresses(lesson.lesson);
        keys = ok::LessonKeys(lesson.lesson) + keys;
        if (!language) language = lesson.lesson.language;
        if (!haveMeasured) measured = std::move(lesson.measured);
    }
    if (haveMeasured) {
        ok::MeasuredLoad load = ok::LoadMeasuredFile(measuredFile);
        if (!load.ok) {
            std::fprintf(stderr, "ortskurven: %s\n", load.message.c_str());
            return 2;
        }
        // A capture's table of more points than are drawn says which it took.
        if (load.thinned) std::fprintf(stderr, "ortskurven: %s\n", load.message.c_str());
        measured = std::move(load.points);
    }
    if (headless) {
        const std::pair<const char*, const std::string*> outputs[] = {{"--screenshot", &screenshot},
                                                                      {"--trace", &trace},
                                                                      {"--figure", &figure},
                                                                      {"--worksheet", &worksheet}};
        for (size_t a = 0; a < std::size(outputs); ++a)
            for (size_t b = a + 1; b < std::size(outputs); ++b) {
                const std::string& one = *outputs[a].second;
                const std::string& other = *outputs[b].second;
                if (one.empty() || other.empty() || !ok::SameFile(one, other)) continue;
                std::fprintf(stderr, "ortskurven: %s and %s name the same file (%s)\n",
                             outputs[a].first, outputs[b].first, other.c_str());
                return 2;
            }
        return ok::HeadlessMain(keys, screenshot, trace, captureDir,
                                language.value_or(ok::Language::German), measured, figure,
                                worksheet);
    }
    if (haveKeys || !screenshot.empty() || !trace.empty() || !figure.empty() || !worksheet.empty())
        return Usage();
    return ok::WindowMain(scale, mute, captureDir, language.value_or(ok::LanguageFromEnvironment()),
                          measured, lessonKeys);
}
