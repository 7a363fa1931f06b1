// ortskurven [--lang CODE] [--scale N] [--mute] [--speak] [--capture-dir DIR] [--measured FILE]
//            [LESSON]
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

// The language of the messages: --lang's, else the user's locale's.
ok::Language messages = ok::Language::German;

// Speaks German until main has set `messages`. The German text itself is what Translate is given,
// so an edit to a literal needs the matching edit in the translations.
std::string Say(std::string_view german) {
    return std::string(ok::Translate(messages, german));
}

// The usage in the messages' language (German, the program's own, stands here).
std::string UsageText() {
    // Each Say is one lookup. Adjacent literals are joined before the call, so breaking the source
    // lines elsewhere changes nothing, but moving text from one Say to another changes both
    // lookups.
    return Say("Aufruf: ortskurven [--lang CODE] [--scale N] [--mute] [--capture-dir ORDNER]\n"
               "                   [--measured DATEI.csv]\n"
               "        ortskurven --headless --keys SKRIPT [--lang CODE] [--screenshot "
               "DATEI.png]\n"
               "                   [--trace DATEI.jsonl] [--capture-dir ORDNER] [--measured "
               "DATEI.csv]\n"
               "        ortskurven --help | --version\n"
               "\n"
               "Ohne --headless öffnet das Programm ein Fenster (Alt+Enter: Vollbild). Strg+E oder "
               "ein\n"
               "Rechtsklick auf das Bild öffnet das Extras-Menü auf jedem Bildschirm, der auf eine "
               "Taste\n"
               "wartet; seine Zeile s wählt die Sprache für den Rest des Laufs.\n"
               "--lang: die Sprache der Bildschirme und dieser Meldungen: de Deutsch, en Englisch, "
               "fr\n"
               "Französisch, es Spanisch, it Italienisch. Ohne sie folgt das Fenster LANGUAGE, "
               "dann der\n"
               "Locale (LC_ALL, LC_MESSAGES, LANG), wie gettext es tut: fr... ist Französisch und "
               "so "
               "fort,\n"
               "jede andere Deutsch. Die Locales C und POSIX ergeben Deutsch, die eigene Sprache "
               "des\n"
               "Programms, was LANGUAGE auch sagt. Ein Lauf mit --headless ist deutsch; die "
               "Meldungen\n"
               "folgen ohne --lang der Locale.\n"
               "Druck oder Strg+S speichert den Bildschirm als ortskurven-JJJJMMTT-HHMMSS.png und "
               "auf "
               "einem\n"
               "Bildschirm mit Kurve ihre Punkte bis dahin als .csv gleichen Namens in ORDNER "
               "(sonst im\n"
               "Bilderordner).\n"
               "--measured: eine CSV-Tabelle gemessener Punkte (Kopfzeile \"f in Hz,Re Z in Ohm,Im "
               "Z in "
               "Ohm\"\n"
               "oder \"f in Hz,|Z| in Ohm,phase in degrees\"; U2 in Vpp für das Wienglied; "
               "Einheiten, "
               "Namen\n"
               "und Verstärkung in dB eines Messgeräts) oder eine Touchstone-Datei eines Eintors "
               "(.s1p),\n"
               "über jede Ortskurve gezeichnet; eine Aufnahme schreibt sie dann auch gegen die "
               "Kurve als\n"
               "-measured.csv. Im Fenster lädt eine hineingezogene Datei andere, eine leere "
               "entfernt "
               "sie.\n"
               "SKRIPT: Tasten, wie getippt; {Enter} {Esc} {Backspace} {Left} {Right} {Up} {Down} "
               "{F1}..{F12};\n"
               "{Print} für die Aufnahmetaste; {Extras} für die Extras-Taste; {{ für '{'; {wait:S} "
               "vor "
               "einer\n"
               "Taste drückt sie S Sekunden nach der vorigen.\n") +
           Say("--speak: das Fenster sagt die Bildschirme, ihre Ergebnisse und seine Antworten "
               "über\n"
               "Speech Dispatcher an, in der Sprache des Programms (von selbst, solange Orca "
               "läuft).\n") +
           Say("LEKTION: eine Lektionsdatei (*.ortskurven, Zeilen name = wert) als letztes "
               "Argument;\n"
               "das Programm tippt ihre Tasten selbst, mit --headless danach die des SKRIPTs. "
               "Eine\n"
               "fehlerhafte Lektion nennt ihre Zeile und endet mit Status 2. Mit --headless "
               "schreibt\n"
               "--figure DATEI.svg|DATEI.pdf die Kurve am Ende als Vektorbild, --worksheet "
               "DATEI.pdf\n"
               "ein Arbeitsblatt (leere Ebene und Tabelle, dann die Lösung).\n") +
           Say("Weitere Sprachen für --lang: pl Polnisch, tr Türkisch, uk Ukrainisch.\n");
}

// The size test must come first, as it keeps the subtraction from wrapping below zero. It asks for
// more than the ending alone, so ".pdf" by itself does not pass while "a.pdf" does. Case counts:
// "a.PDF" does not match ".pdf".
bool EndsWith(const std::string& s, std::string_view end) {
    return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Returns the status so that main can write `return Usage()`. The text goes to stderr here; --help
// prints the same text to stdout and ends with 0.
int Usage() {
    std::fputs(UsageText().c_str(), stderr);
    return 2;
}

// What is wrong with the value of --scale, or nothing when it is right: then `scale` holds it.
std::optional<std::string> ScaleFault(const std::string& s, int& scale) {
    // Only digits pass, so a sign, a blank or a decimal point is refused and std::stoi below
    // cannot throw for text that is no number.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
        return Say("keine ganze Zahl (Fensterpixel je Bildschirmpixel, 1 bis 99)");
    // Leading zeros do not count: "007" is 7, and "00", which has no other digit, is refused as
    // below 1.
    const size_t first = s.find_first_not_of('0');
    if (first == std::string::npos)
        return Say("kleiner als 1 (Fensterpixel je Bildschirmpixel, 1 bis 99)");
    // Judges the size by counting digits, before any conversion, so a number of any length is
    // refused without overflowing an int. "0099" has two digits left and passes; "100" has three
    // and does not.
    if (s.size() - first > 2)
        return Say("größer als 99 (Fensterpixel je Bildschirmpixel, 1 bis 99)");
    // The only place that writes `scale`: after a fault the caller's value is unchanged.
    scale = std::stoi(s.substr(first));
    return std::nullopt;
}

}  // namespace

// Settles everything that can be refused before a host starts: the standard descriptors, the
// messages' language, the options, the lesson, the measured table, and for a headless run its
// output names. The later steps build on the earlier ones, so keep the order. Wrong options or
// input end with 2; otherwise the status is the chosen host's.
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
    // Set before any option is read, because a complaint about the very first one already goes
    // through Say.
    messages = ok::LanguageFromEnvironment();
    // A pass of its own, so that a --lang at the end of the line also governs messages about the
    // options before it. An unknown code is passed over here and reported by the loop below; of
    // several known ones the last counts.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string_view(argv[i]) == "--lang")
            if (const std::optional<ok::Language> l = ok::ParseLanguage(argv[i + 1])) messages = *l;
    bool headless = false, mute = false, speak = false, haveKeys = false;
    // 0 stands for no --scale given. ScaleFault lets only 1 to 99 through, so the option itself
    // can never produce it.
    int scale = 0;
    std::string keys, screenshot, trace, captureDir, measuredFile, figure, worksheet, lessonFile;
    // Kept apart from the path because --measured with an empty argument still counts as given.
    bool haveMeasured = false;
    // The language of the run, empty until --lang or a lesson gives one. `messages` is separate:
    // it governs what this file prints, and a lesson does not change it.
    std::optional<ok::Language> language;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the option's value and moves `i` past it, so the loop does
        // not read it again as an option. Whatever stands there is taken: "--keys --mute" makes
        // the script "--mute". False means the line ended, and `out` is then untouched.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (arg == "--help") {
            // Acts as soon as it is met: a fault in an earlier option has already ended the
            // program, and later arguments are not looked at.
            std::fputs(UsageText().c_str(), stdout);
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
            // Records that the option was there even if its script is empty; the check before the
            // window opens needs to know.
            haveKeys = true;
        } else if (arg == "--screenshot") {
            if (!value(screenshot)) return Usage();
        } else if (arg == "--trace") {
            if (!value(trace)) return Usage();
        } else if (arg == "--figure") {
            if (!value(figure)) return Usage();
            // HeadlessMain picks SVG or PDF by the ending, so a name with neither is refused
            // before the run starts.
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
            // An empty folder is refused because WindowMain reads an empty name as the user's
            // pictures folder, so it would pass for no option at all.
            if (!value(captureDir) || captureDir.empty()) return Usage();
        } else if (arg == "--lang") {
            std::string s;
            if (!value(s)) return Usage();
            language = ok::ParseLanguage(s);
            if (!language) {
                std::string codes;
                // Lists the codes the program has, with a comma before each but the first, so a
                // new language appears here by itself.
                for (const ok::LanguageEdition& row : ok::Languages())
                    codes += (codes.empty() ? "" : ", ") + std::string(row.code);
                std::fprintf(stderr, "ortskurven: --lang %s: %s%s\n", s.c_str(),
                             Say("keiner von ").c_str(), codes.c_str());
                return Usage();
            }
        } else if (arg == "--measured") {
            if (!value(measuredFile)) return Usage();
            haveMeasured = true;
        } else if (arg == "--scale") {
            std::string s;
            if (!value(s)) return Usage();
            if (const std::optional<std::string> wrong = ScaleFault(s, scale)) {
                std::fprintf(stderr, "ortskurven: --scale %s: %s\n", s.c_str(), wrong->c_str());
                return Usage();
            }
        } else if (!arg.starts_with("-") && lessonFile.empty()) {
            // The first argument without a leading dash, wherever it stands among the options. A
            // second one finds lessonFile taken and ends in the branch below as an unknown option.
            lessonFile = arg;
        } else {
            std::fprintf(stderr, "ortskurven: %s%s\n", Say("unbekannte Option ").c_str(),
                         arg.c_str());
            return Usage();
        }
    }
    // A bad lesson, as a bad table, ends the program before it writes anything.
    std::vector<std::string> lessonKeys;
    std::optional<ok::Lesson> started;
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
        // The keys are needed in two forms: this list of presses for the window, and text for the
        // headless script.
        lessonKeys = ok::LessonKeyPresses(lesson.lesson);
        started = lesson.lesson;
        // The lesson's keys go in front, so the user's script carries on from the screen the
        // lesson leads to.
        keys = ok::LessonKeys(lesson.lesson) + keys;
        // --lang outranks the lesson's language, which in turn outranks the fallback of either
        // host.
        if (!language) language = lesson.lesson.language;
        // With --measured the lesson's points are left aside, and those of the option are loaded
        // below.
        if (!haveMeasured) measured = std::move(lesson.measured);
    }
    if (haveMeasured) {
        ok::MeasuredLoad load = ok::LoadMeasuredFile(measuredFile, messages);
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
        // Compares each pair once: `b` starts after `a`, so four outputs give six pairs and none
        // is compared with itself. Two outputs on one file would replace each other, and only one
        // would be left.
        for (size_t a = 0; a < std::size(outputs); ++a)
            for (size_t b = a + 1; b < std::size(outputs); ++b) {
                // An empty name is an output nobody asked for. It is skipped below, so two of them
                // do not count as the same file.
                const std::string& one = *outputs[a].second;
                const std::string& other = *outputs[b].second;
                if (one.empty() || other.empty() || !ok::SameFile(one, other)) continue;
                std::fprintf(stderr, "ortskurven: %s%s%s%s(%s)\n", outputs[a].first,
                             Say(" und ").c_str(), outputs[b].first,
                             Say(" nennen dieselbe Datei ").c_str(), other.c_str());
                return 2;
            }
        // Falls back to German and not to the locale, so the same script gives the same screens in
        // any environment. The scale, mute and speak settings are not handed on and have no effect
        // here.
        return ok::HeadlessMain(keys, screenshot, trace, captureDir,
                                language.value_or(ok::Language::German), measured, figure,
                                worksheet, started);
    }
    // These options belong to a headless run, so they are refused here and not silently dropped.
    // The test is on haveKeys because `keys` may hold a lesson's keys by now, and a lesson in a
    // window is allowed.
    if (haveKeys || !screenshot.empty() || !trace.empty() || !figure.empty() || !worksheet.empty())
        return Usage();
    // Unlike the headless run, the window follows the locale when neither --lang nor the lesson
    // sets a language. It gets the list of the lesson's presses, not `keys`.
    return ok::WindowMain(scale, mute, speak, captureDir,
                          language.value_or(ok::LanguageFromEnvironment()), measured, lessonKeys,
                          started);
}
