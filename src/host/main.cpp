// ortskurven [--lang CODE] [--scale N] [--mute] [--speak] [--capture-dir DIR] [--measured FILE]
//          | --headless --keys SCRIPT [--lang CODE] [--screenshot FILE] [--trace FILE]
//            [--capture-dir DIR] [--measured FILE]
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "host/atomic_file.h"
#include "host/host_entries.h"
#include "host/language.h"
#include "host/measured_file.h"
#include "host/os.h"
#include "program/languages.h"

namespace {

const char kUsage[] =
    "usage: ortskurven [--lang CODE] [--scale N] [--mute] [--speak] [--capture-dir DIR]\n"
    "                  [--measured FILE.csv]\n"
    "       ortskurven --headless --keys SCRIPT [--lang CODE] [--screenshot FILE.png]\n"
    "                  [--trace FILE.jsonl] [--capture-dir DIR] [--measured FILE.csv]\n"
    "       ortskurven --help | --version\n"
    "\n"
    "Without --headless the program opens a window (Alt+Enter: full screen). Ctrl+E, or a\n"
    "right click on the picture, opens the extras menu from any screen that waits for a key.\n"
    "--speak: the window says the screens, their results and its answers through Speech\n"
    "Dispatcher, in the program's language (as it does by itself while Orca runs).\n"
    "--lang: the language of the screens: de German, en English, fr French, es Spanish, it\n"
    "Italian, pl Polish, tr Turkish, uk Ukrainian. Without it the window\n"
    "follows LANGUAGE, then the locale (LC_ALL, LC_MESSAGES, LANG) as gettext does: fr... is\n"
    "French, and so on; any other German.\n"
    "The C and POSIX locales give German, the program's own, whatever LANGUAGE says.\n"
    "A headless run is German.\n"
    "Print or Ctrl+S saves the screen as ortskurven-YYYYMMDD-HHMMSS.png, and on a screen with a\n"
    "sweep its points so far as a .csv of the same name, in DIR (default: the pictures folder).\n"
    "--measured: a CSV table of measured points (header \"f in Hz,Re Z in Ohm,Im Z in Ohm\" or\n"
    "\"f in Hz,|Z| in Ohm,phase in degrees\"; U2 in Vpp for the Wien network; an instrument's\n"
    "units, names and gain in dB) or a Touchstone one-port file (.s1p), drawn over each\n"
    "locus; a capture then also writes them against the curve as -measured.csv. In the window a\n"
    "dropped file loads others, an empty one removes them.\n"
    "SCRIPT: keys as typed; {Enter} {Esc} {Backspace} {Left} {Right} {Up} {Down} {F1}..{F12};\n"
    "{Print} for the capture key; {Extras} for the extras key; {{ for '{'; {wait:S} before a\n"
    "key presses it S seconds after the previous one.\n";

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
    bool headless = false, mute = false, speak = false, haveKeys = false;
    int scale = 0;
    std::string keys, screenshot, trace, captureDir, measuredFile;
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
        } else if (arg == "--speak") {
            speak = true;
        } else if (arg == "--keys") {
            if (!value(keys)) return Usage();
            haveKeys = true;
        } else if (arg == "--screenshot") {
            if (!value(screenshot)) return Usage();
        } else if (arg == "--trace") {
            if (!value(trace)) return Usage();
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
        } else {
            std::fprintf(stderr, "ortskurven: unknown option %s\n", arg.c_str());
            return Usage();
        }
    }
    // A bad table ends the program before it writes anything.
    ok::MeasuredPoints measured;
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
        if (!screenshot.empty() && !trace.empty() && ok::SameFile(screenshot, trace)) {
            std::fprintf(stderr, "ortskurven: --screenshot and --trace name the same file (%s)\n",
                         trace.c_str());
            return 2;
        }
        return ok::HeadlessMain(keys, screenshot, trace, captureDir,
                                language.value_or(ok::Language::German), measured);
    }
    if (haveKeys || !screenshot.empty() || !trace.empty()) return Usage();
    return ok::WindowMain(scale, mute, speak, captureDir,
                          language.value_or(ok::LanguageFromEnvironment()), measured);
}
