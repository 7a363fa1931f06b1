// Program-wide state: one plain struct handed to every screen, so that each run (and each test)
// starts from a fresh program.
#pragma once

#include <complex>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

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

// Whether a kind is a circuit of the menu. Every kind is named here, without a default: a new
// kind does not compile (-Werror=switch) until it is named, and a circuit named here must be in
// kCircuits (checked below), against which every table of circuits is checked.
constexpr bool IsCircuit(CircuitKind c) {
    switch (c) {
        case CircuitKind::None:
            return false;
        case CircuitKind::RcParallel:
        case CircuitKind::RlParallel:
        case CircuitKind::RcSeries:
        case CircuitKind::RlSeries:
        case CircuitKind::RlcParallel:
        case CircuitKind::RlcSeries:
        case CircuitKind::Wien:
            return true;
    }
    return false;  // the digits 8 and 9, which name no circuit
}

// Every circuit, by its key: the locus screens, the sequences, the menu's lines and the
// overview's cells each have a row for every one of them, or do not compile.
inline constexpr CircuitKind kCircuits[] = {
    CircuitKind::RcParallel,  CircuitKind::RlParallel, CircuitKind::RcSeries, CircuitKind::RlSeries,
    CircuitKind::RlcParallel, CircuitKind::RlcSeries,  CircuitKind::Wien,
};

// The key that chooses a circuit: its digit.
constexpr char CircuitKey(CircuitKind c) {
    return static_cast<char>('0' + static_cast<int>(c));
}

// kCircuits holds the kinds IsCircuit takes, each once, by their digits from 1 on.
consteval bool CircuitsAreListed() {
    for (int digit = 0; digit <= 9; ++digit) {
        const auto kind = static_cast<CircuitKind>(digit);
        const bool listed = digit >= 1 && digit <= static_cast<int>(std::size(kCircuits)) &&
                            kCircuits[digit - 1] == kind;
        if (listed != IsCircuit(kind)) return false;
    }
    return true;
}
static_assert(CircuitsAreListed(), "a circuit that IsCircuit takes is missing from kCircuits");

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

// The language every text of the program is drawn in, chosen at start (and again from the extras
// menu, from its next screen on): a row of the language table (program/languages.h). German is
// the program's own, the table's first row: its texts stand in the screens' tables; every other
// language looks them up in its catalog.
struct Language {
    int row = 0;

    static const Language German;
    static const Language English;
    friend constexpr bool operator==(Language, Language) = default;
};
inline constexpr Language Language::German{0};
inline constexpr Language Language::English{1};

struct Point {
    float x = 0, y = 0;
};

// The scale of a plane that is not the impedance plane (the admittance plane): how much of its
// quantity's unit one pixel is, and the power of ten of the prefix its labels are written in
// (-3 for mS). Chosen by the screen as it starts, from the curve it shows.
struct PlaneScale {
    float unitsPerPixel = 0;
    int prefixPower = 0;
};

// The locus over a component at a fixed frequency: which component varies, the frequency and the
// range of the varying one, as entered (value, display text, the unit power each entry took last).
struct ComponentSweep {
    Component varying = Component::Resistance;
    float frequency = 0, from = 0, to = 0;
    std::string frequencyText, fromText, toText;
    std::optional<int> frequencyUnitPower, rangeUnitPower;
};

struct Program;
struct LocusDescriptor;

// What the screens hand on to each other: the circuit, the colours, the plot scale, the values.
// A screen opened from a key wait (the extras menu) keeps a copy and puts it back when it ends,
// so that the screen it came from goes on as if nothing had happened.
struct ScreenState {
    CircuitKind circuit = CircuitKind::None;
    SchemeId scheme = SchemeId::ColourOnWhite;
    ColorScheme colours = SchemeColours(SchemeId::ColourOnWhite);
    Point schematicOrigin;
    float sweepDelaySeconds = 0;
    int scaleIndex = 0;
    float ohmsPerPixel = 0;
    PlaneScale plane;
    ComponentValues values;
    // The power of ten of the unit letter each entry took last (3 for "k", -9 for "n"), none
    // before its first entry.
    std::optional<int> rUnitPower, lUnitPower, cUnitPower;
    WienValues wien;
    // The scale of the admittance plane of the loci over a component (siemens per pixel), chosen
    // by the screen that draws it.
    float siemensPerPixel = 0;
    // Where the plane a locus screen of the extras drew puts a value (for the pointer); none
    // elsewhere: the classic screens' planes are known by their quantity.
    Point (*planeOf)(const Program&, std::complex<double>) = nullptr;
    // The descriptor of the locus screen on show (its title, values and plan, for the capture's
    // figure); none on a screen drawn otherwise.
    const LocusDescriptor* sweepScreen = nullptr;
    ComponentSweep componentSweep;
};

struct Program : ScreenState {
    explicit Program(Machine& machine) : m(machine) {}

    Machine& m;
    Language language = Language::German;
    // Told when the user chooses another language (the extras menu), so that the host's own texts
    // follow it; none: nobody listens.
    std::function<void()> languageChosen;
    // The colour scheme the program starts in: the classic's, unless the host asks for another
    // (the page under forced colours).
    SchemeId startScheme = SchemeId::ColourOnWhite;
    // Told what the sweep screens plot; attached by the host (none: nobody listens).
    SweepObserver* sweepObserver = nullptr;
    // The student's measured points, drawn over every locus they belong to until others are
    // loaded or they are removed; the menu keeps them.
    MeasuredPoints measured;
    // The curve of the values fitted to them drawn over them too (the extras menu's choice, kept
    // until it is chosen again).
    bool showFittedCurve = false;
    // How far an exercise's answer may lie from the truth, as a fraction of it; a lesson's own
    // (`tolerance = 10%`) for the rest of the run, none: the exercises' default.
    std::optional<float> exerciseTolerance;
    // Where the host keeps a lesson the extras menu writes (a file beside the captures, the
    // page's download): its text, given the file's name by the host; the answer to show. None
    // attached: nothing is kept.
    std::function<std::string(const std::string& text)> keepLesson;
    // The modules of a QR code of `text`, row by row ('#' dark), from the host's library; none
    // attached (the page), or a text too long: empty.
    std::function<std::vector<std::string>(const std::string& text)> qrCode;
    // Where the host keeps a worksheet of the curve the extras menu came from (a PDF beside the
    // captures, the page's downloads); the answer to show, empty when there is no curve. None
    // attached: nothing is kept.
    std::function<std::string()> keepWorksheet;
};

// A sweep screen of `circuit` starts: from now on the observer also hears of what its sweep
// plots.
inline void ReportSweepScreen(Program& p, SweptQuantity quantity, SweptValueAt valueAt,
                              CircuitKind circuit = CircuitKind::None,
                              const SweptVariable& variable = kFrequency) {
    p.planeOf = nullptr;  // a screen with a plane of its own says so after this
    p.sweepScreen = nullptr;
    if (p.sweepObserver)
        p.sweepObserver->SweepScreenStarts(quantity, std::move(valueAt), circuit, variable);
}
// The sweep screen shows `shown` over its curve (or tables them, on the pass band).
inline void ReportMeasuredShown(Program& p, const MeasuredPoints& shown) {
    if (p.sweepObserver) p.sweepObserver->MeasuredShown(shown);
}
// A screen opened from a key wait begins (the sweep screen it came from is kept), or ends (that
// one is back).
inline void ReportInterlude(Program& p, bool begins) {
    if (!p.sweepObserver) return;
    if (begins)
        p.sweepObserver->InterludeBegins();
    else
        p.sweepObserver->InterludeEnds();
}
// The menu: the sweep screen shown last is gone.
inline void ReportNoSweepScreen(Program& p) {
    if (p.sweepObserver) p.sweepObserver->SweepScreenEnds();
}

// Thrown to leave whatever is running and continue at the top of the main menu; nothing of the
// interrupted sequence runs afterwards.
struct BackToMenu {};

// Program text of the short tag at the bottom right of every screen. It is part of the classic
// screens and stays as it is from release to release; the release's number (CMake's project
// version) is what --version says.
inline constexpr const char* kVersionTag = "Version 0.1";

}  // namespace ok
