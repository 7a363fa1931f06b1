// Reading what a whole run from the menu drew: texts, pixels, keys and tones of its trace.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "e2e.h"
#include "host/headless/headless_host.h"
#include "program/key_wait.h"
#include "program/tones.h"
#include "screen_rig.h"
#include "shell/explanations.h"
#include "shell/main_menu.h"
#include "shell/startup.h"

// In a namespace of their own, found from ok: names that two such headers share stay apart.
namespace ok {
inline namespace menu_run {

using Trace = test::Run;

using test::RunKeys;

constexpr const char* kColourTitle = "* Farbdarstellung in vollen Farben";

constexpr const char* kNotesFirst =
    "* Das Programm erklärt die Bedeutung der Ortskurven anhand der Reihen- und "
    "Parallelschaltung von RLC.";

constexpr const char* kHintsFirst =
    "Die Auflösung der Programme ist VGA (640*480Pixel).  Ausdrucken einer Bildschirmseite: "
    "Bis Windows 98 mit der 'Druck'-Taste";

inline int Count(const Trace& run, std::string_view op) {
    return static_cast<int>(run.Ops(op).size());
}

inline int CountText(const Trace& run, std::string_view text) {
    int n = 0;
    for (const auto& t : run.Texts()) n += t.text == text;
    return n;
}

inline bool TookKey(const Trace& run, std::string_view key) {
    for (const std::string& line : run.Ops("key"))
        if (test::JsonField(line, "key") == key) return true;
    return false;
}

struct Tone {
    int hz, ticks;
    bool operator==(const Tone&) const = default;
};

inline std::vector<Tone> Tones(const Trace& run) {
    std::vector<Tone> out;
    for (const std::string& line : run.Ops("tone"))
        out.push_back(
            {std::stoi(*test::JsonField(line, "hz")), std::stoi(*test::JsonField(line, "ticks"))});
    return out;
}

// Colour of the last text drawn at (x, y), -1 if none.
inline int ColourAt(const Trace& run, int x, int y) {
    const auto t = run.TextAt(x, y);
    return t ? t->color : -1;
}

// The last text drawn at (x, y), "<none>" if none.
inline std::string TextOf(const Trace& run, int x, int y) {
    const auto t = run.TextAt(x, y);
    return t ? t->text : "<none>";
}

// Pixels of `colour` in the box (x1, y1)-(x2, y2), corners included.
inline int CountPixels(const Trace& run, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += run.Pixel(x, y) == colour;
    return n;
}

// Index of the first trace line at or after `from` that contains every piece; -1 if none.
inline int Find(const Trace& run, std::initializer_list<std::string_view> pieces, int from = 0) {
    const auto& trace = run.result.trace;
    for (int i = std::max(from, 0); i < static_cast<int>(trace.size()); ++i) {
        bool all = true;
        for (std::string_view piece : pieces)
            all = all && trace[i].find(piece) != std::string::npos;
        if (all) return i;
    }
    return -1;
}

// FullColour keeps the roles apart: frame 15, background 7, prompt and legend 14, title 1,
// current 4, marker 8, curve 5, resistance 6, triangle 2, box 9, box fill 15.
constexpr const char* kFull = "f{Enter}";

constexpr int kFrame = 15, kBack = 7, kPrompt = 14, kLegend = 14, kTitle = 1, kMarker = 8,
              kCurve = 5, kBox = 9, kBoxFill = 15;

constexpr const char* kChooseLine = "Wählen Sie eine Schaltung 1 .... 7";

constexpr const char* kBrandLine = "ein »Zeigerfix\r« -Programm";

// The colour a pixel shows: colour 0 (a cleared screen) looks like the background colour 7.
inline int Look(const Trace& run, int x, int y) {
    const int colour = run.Pixel(x, y);
    return colour == 0 ? kBack : colour;
}

inline int CountSeen(const Trace& run, int x1, int y1, int x2, int y2, int colour) {
    int n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += Look(run, x, y) == colour;
    return n;
}

inline int FindKey(const Trace& run, std::string_view notation, int from = 0) {
    return Find(run, {"\"op\":\"key\"", "\"key\":\"" + std::string(notation) + "\""}, from);
}

// The text drawn at (x, y) with its font, colour and spacing, as one string for messages.
inline std::string Drawn(const Trace& run, int x, int y) {
    const auto t = run.TextAt(x, y);
    if (!t) return "<none>";
    return t->text + " f" + std::to_string(t->font) + " c" + std::to_string(t->color) + " s" +
           std::to_string(t->spacing);
}

inline std::string Expect(std::string_view text, int font, int colour, int spacing) {
    return std::string(text) + " f" + std::to_string(font) + " c" + std::to_string(colour) + " s" +
           std::to_string(spacing);
}

}  // namespace menu_run
}  // namespace ok
