// Program-wide state: one plain struct handed to every screen, so that each run (and each test)
// starts from a fresh program.
#pragma once

#include <optional>
#include <string>

#include "platform/machine.h"
#include "program/colour_schemes.h"
#include "program/measured_points.h"
#include "program/sweep_observer.h"

namespace ok {

inline constexpr float kPi = 3.1415927f;
// The slow sweep pauses exactly this 32-bit float after each point; screens compare for equality.
inline constexpr float kSlowSweepDelaySeconds = 0.03f;

// The circuits of the menu, by their key. The value is the digit of the last circuit key
// pressed: 0, 8 and 9 name no circuit (None before the first key); the state line shows the digit.
enum class CircuitKind : int {
    None = 0,
    RcParallel = 1,
    RlParallel = 2,
    RcSeries = 3,
    RlSeries = 4,
    RlcParallel = 5,
    RlcSeries = 6,
    Wien = 7,
};

inline bool IsCircuit(CircuitKind c) {
    return c >= CircuitKind::RcParallel && c <= CircuitKind::Wien;
}

// The components of circuits 1 to 6, in the order of their entries' panel rows.
enum class Component { Resistance, Inductance, Capacitance };

struct ComponentValues {
    float R = 0, L = 0, C = 0, U1 = 0;
    std::string RText, LText, CText, U1Text;
};

// The Wien network's values: the four components as entered, the frequency fo of the largest
// output voltage, and that voltage U2o (volts peak-to-peak), each with its display text. They
// stay after the sequence until the next Wien run.
struct WienValues {
    float R1 = 0, C1 = 0, R2 = 0, C2 = 0;
    std::string R1Text, C1Text, R2Text, C2Text;
    float fo = 0;
    std::string foText;
    float U2o = 0;
    std::string U2oText;
};

// The language every text of the program is drawn in, chosen once at start. German is the
// program's own: its texts stand in the screens' tables; English is looked up from them.
enum class Language { German, English };

struct Point {
    float x = 0, y = 0;
};

struct Program {
    explicit Program(Machine& machine) : m(machine) {}

    Machine& m;
    Language language = Language::German;
    CircuitKind circuit = CircuitKind::None;
    SchemeId scheme = SchemeId::ColourOnWhite;
    ColorScheme colours = SchemeColours(SchemeId::ColourOnWhite);
    Point schematicOrigin;
    float sweepDelaySeconds = 0;
    int scaleIndex = 0;
    float ohmsPerPixel = 0;
    ComponentValues values;
    // The power of ten of the unit letter each entry took last (3 for "k", -9 for "n"), none
    // before its first entry.
    std::optional<int> rUnitPower, lUnitPower, cUnitPower;
    WienValues wien;
    // Told what the sweep screens plot; attached by the host (none: nobody listens).
    SweepObserver* sweepObserver = nullptr;
    // The student's measured points, drawn over every locus they belong to until others are
    // loaded or they are removed; the menu keeps them.
    MeasuredPoints measured;
};

// A sweep screen of `circuit` starts: from now on the observer also hears of what its sweep
// plots.
inline void ReportSweepScreen(Program& p, SweptQuantity quantity, SweptValueAt valueAt,
                              CircuitKind circuit = CircuitKind::None) {
    if (p.sweepObserver) p.sweepObserver->SweepScreenStarts(quantity, std::move(valueAt), circuit);
}
// The menu: the sweep screen shown last is gone.
inline void ReportNoSweepScreen(Program& p) {
    if (p.sweepObserver) p.sweepObserver->SweepScreenEnds();
}

// Thrown to leave whatever is running and continue at the top of the main menu; nothing of the
// interrupted sequence runs afterwards.
struct BackToMenu {};

// Program text of the short tag at the bottom right of every screen.
inline constexpr const char* kVersionTag = "Version 0.1";

}  // namespace ok
