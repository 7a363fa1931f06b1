// The locus screens of circuits 1 to 6 as data: one LocusDescriptor per circuit, drawn by one
// function, ShowLocus. A descriptor names what its screen shows (title, schematic, phasor
// diagrams, value labels, the readings beside the plane, the range caption, the markers), how it
// computes (the values it works out once, the sweep plan, the 32-bit point formula, the
// double-precision impedance) and in which order it draws (its steps). The screens draw the same
// pieces in different orders, and the order is what a student sees happen, so it is data too.
//
// A descriptor, in the file of its circuit:
//
//   constinit const LocusDescriptor kRcParallelLocus{
//       .circuit = CircuitKind::RcParallel,
//       .title = " >>>>>   Ortskurve einer Parallelschaltung R - C   <<<<< ",
//       .schematicOrigin = {485, 40}, .drawSchematic = DrawRcParallelSchematic, ...
//       .steps = kRcParallelSteps,  // Head, Schematic, Phasors, ValueLabels, Readings, ...
//   };
#pragma once

#include <complex>
#include <iterator>
#include <numbers>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "locus/admittance.h"
#include "locus/component_locus.h"
#include "locus/divider.h"
#include "locus/locus_screen.h"
#include "locus/measured_marks.h"
#include "locus/plot_frame.h"
#include "locus/rc_series.h"
#include "locus/rl_series.h"
#include "locus/rlc_parallel.h"
#include "locus/rlc_series.h"
#include "locus/sweep.h"
#include "platform/complex_arithmetic.h"
#include "platform/table_check.h"
#include "program/curve_description.h"
#include "program/program.h"

namespace ok {

// What a screen works out once before it draws, one type per kind of screen: the two parallel
// circuits share CutoffValues, the admittance screens AdmittanceValues, the loci over a
// component ComponentLocusValues, the voltage dividers' screens DividerValues.
using LocusValues =
    std::variant<CutoffValues, RcSeriesValues, RlSeriesValues, RlcParallelValues, RlcSeriesValues,
                 AdmittanceValues, ComponentLocusValues, DividerValues>;

// The entered values in double precision (AsDecimal), as the sweep observer's impedance uses them.
struct ExactParts {
    double R = 0, L = 0, C = 0;
};
ExactParts AsExactParts(const ComponentValues& values);

// ω = 2πf. The parts at f hertz are jωL and 1/(jωC) = -j/(ωC); their admittances 1/(jωL) =
// -j/(ωL) and jωC. The impedances are worked out from these parts with the arithmetic of
// platform/complex_arithmetic.h (no library's complex division), the same digits in every build.
inline double AngularFrequency(double f) {
    return 2 * std::numbers::pi * f;
}

// The steps a locus screen is drawn in. Each draws one piece of the descriptor.
enum class LocusStep {
    Head,                // cleared screen, F11/F12 trapped, the title; the observer hears of it
    Schematic,           // the schematic at schematicOrigin
    Phasors,             // the phasor diagrams
    ValueLabels,         // the entered values beside the schematic
    Readings,            // the cutoff or resonance values beside the plane
    RangeCaption,        // "Darstellungsbereich: ..."
    PlotFrame,           // frame, grid, axis labels on the descriptor's side (or its drawPlane)
    Construction,        // how the curve comes from another one (drawConstruction)
    ResistanceLine,      // R on the real axis
    ReactanceArrow,      // the reactance's name and arrow along a series curve
    SpeedLegend,         // status line cleared, speed legend; whether the sweep starts slow
    RunningLabelIfSlow,  // "laufende Frequenz" when the sweep starts slow
    MarkersIfSlow,       // the markers ahead of a slow sweep
    Markers,             // the markers
    Sweep,               // the sweep; a screen without a plan ends here
    EndMarkers,          // the markers after the sweep, where they differ from Markers
    ClearReadouts,       // the sweep's readouts cleared
};

// An entered value beside the schematic: prefix + its text, font 32, frameColor.
struct ValueLabel {
    float x, y;
    int spacing;
    std::string_view prefix;
    std::string ComponentValues::*text;
};

struct LocusDescriptor {
    CircuitKind circuit = CircuitKind::None;
    std::string_view title;
    // What the finished curve looks like, as a reader is told (Machine::Describe).
    CurveShape shape = CurveShape::HalfCircleBelow;
    // The tick labels go to the side of the axis the curve leaves free.
    AxisLabelSide axisLabels = AxisLabelSide::AboveAxis;
    Point schematicOrigin;
    void (*drawSchematic)(Program&) = nullptr;
    void (*drawPhasors)(Program&) = nullptr;
    std::span<const ValueLabel> valueLabels;
    float resistanceLabelY = 0;  // top edge of the R line's label
    LocusValues (*compute)(const Program&) = nullptr;
    void (*drawReadings)(Program&, const LocusValues&) = nullptr;
    Point rangeCaptionAt;  // font 31, spacing 1, frameColor
    std::string (*rangeCaption)(const Program&, const LocusValues&) = nullptr;
    void (*drawReactanceArrow)(Program&, const LocusValues&) = nullptr;
    void (*drawMarkers)(Program&, const LocusValues&) = nullptr;
    void (*drawEndMarkers)(Program&, const LocusValues&) = nullptr;
    // The frequency plan; empty: the screen has no sweep and ends before it.
    SweepPlan (*plan)(const LocusValues&) = nullptr;
    // RunSweep with the circuit's point formula (SweepLocus below).
    void (*sweep)(Program&, const LocusValues&, std::span<const SweepBand>) = nullptr;
    // What the curve plots: a row of the quantity table (its symbol, units and table headers).
    SweptQuantity quantity = SweptQuantity::Impedance;
    // Z in ohms at f hertz, complex, the imaginary part positive when inductive.
    std::complex<double> (*impedance)(const ExactParts&, double f) = nullptr;
    std::span<const LocusStep> steps;
    // A screen whose curve is not Z: what it plots at f in its quantity's unit, in double
    // precision (the admittance: 1/Z), as the observer and the capture take it.
    std::complex<double> (*valueOf)(const ExactParts&, double f) = nullptr;
    // A locus over another variable than the frequency (a component at a fixed frequency) says
    // what it runs over and the value at a point of its sweep (instead of `impedance`).
    const SweptVariable* variable = &kFrequency;
    SweptValueAt (*valueAt)(const Program&) = nullptr;
    // The plane of a quantity other than Z (its own axes and scale, or a Bode diagram), drawn in
    // place of the impedance plane's frame; and where that plane puts a value (measured points,
    // the pointer; none: the screen has no plane, and the measured points are only tabled, as on
    // a pass band).
    void (*drawPlane)(Program&, const LocusValues&) = nullptr;
    PlanePoint planePoint = ImpedancePlanePoint;
    // What the Construction step draws.
    void (*drawConstruction)(Program&, const LocusValues&) = nullptr;
    // A screen that tells its reader its own facts; empty: CurveFactsOf's.
    CurveFacts (*curveFacts)(const Program&, const LocusValues&,
                             std::span<const SweepBand> plan) = nullptr;
};

// The sweep of a screen whose values are a V, with the point formula PointOf(p, v, f) called
// straight from the loop.
template <class V, auto PointOf>
void SweepLocus(Program& p, const LocusValues& values, std::span<const SweepBand> plan) {
    const V& v = std::get<V>(values);
    RunSweep(p, Sweep{plan, [&p, &v](float f) { return PointOf(p, v, f); }, p.colours.curveColor});
}

extern const LocusDescriptor kRcParallelLocus;
extern const LocusDescriptor kRlParallelLocus;
extern const LocusDescriptor kRcSeriesLocus;
extern const LocusDescriptor kRlSeriesLocus;
extern const LocusDescriptor kRlcParallelLocus;
extern const LocusDescriptor kRlcSeriesLocus;

// The locus screens by CircuitKind's value; nullptr for a kind without one (None, Wien).
inline constexpr const LocusDescriptor* kLocusScreens[] = {
    nullptr,         &kRcParallelLocus,  &kRlParallelLocus, &kRcSeriesLocus,
    &kRlSeriesLocus, &kRlcParallelLocus, &kRlcSeriesLocus,  nullptr,
};

// The admittance screens of circuits 1 to 6 (locus/admittance.cpp), by CircuitKind's value.
extern const LocusDescriptor kAdmittanceLoci[6];

// The descriptor of a circuit's admittance screen; nullptr for a kind without one.
inline const LocusDescriptor* AdmittanceDescriptorFor(CircuitKind circuit) {
    const int i = static_cast<int>(circuit) - 1;
    return i >= 0 && i < 6 ? &kAdmittanceLoci[i] : nullptr;
}

// The descriptor of a circuit's locus screen; nullptr for a kind without one.
constexpr const LocusDescriptor* LocusDescriptorFor(CircuitKind circuit) {
    const int i = static_cast<int>(circuit);
    return i >= 0 && i < static_cast<int>(std::size(kLocusScreens)) ? kLocusScreens[i] : nullptr;
}

// Every circuit has its locus screen at its value, but the Wien network, whose screens are its
// own (wien/): a circuit without one does not compile.
consteval bool EveryCircuitHasItsLocusScreen() {
    for (const CircuitKind c : kCircuits)
        if ((LocusDescriptorFor(c) == nullptr) != (c == CircuitKind::Wien)) return false;
    return LocusDescriptorFor(CircuitKind::None) == nullptr;
}
OK_TABLE_CHECK(EveryCircuitHasItsLocusScreen(), "a circuit without its place in kLocusScreens");

// Whether the function a step draws with is there.
consteval bool StepHasItsFunction(const LocusDescriptor& d, LocusStep step) {
    switch (step) {
        case LocusStep::Schematic:
            return d.drawSchematic != nullptr;
        case LocusStep::Phasors:
            return d.drawPhasors != nullptr;
        case LocusStep::Readings:
            return d.drawReadings != nullptr;
        case LocusStep::RangeCaption:
            return d.rangeCaption != nullptr;
        case LocusStep::ReactanceArrow:
            return d.drawReactanceArrow != nullptr;
        case LocusStep::MarkersIfSlow:
        case LocusStep::Markers:
            return d.drawMarkers != nullptr;
        case LocusStep::Sweep:
            return d.plan != nullptr && d.sweep != nullptr;
        case LocusStep::EndMarkers:
            return d.drawEndMarkers != nullptr;
        case LocusStep::Construction:
            return d.drawConstruction != nullptr;
        case LocusStep::Head:
        case LocusStep::ValueLabels:
        case LocusStep::PlotFrame:
        case LocusStep::ResistanceLine:
        case LocusStep::SpeedLegend:
        case LocusStep::RunningLabelIfSlow:
        case LocusStep::ClearReadouts:
            return true;  // drawn from the descriptor's data
    }
    return false;
}

// A descriptor stands at its circuit's place in kLocusScreens, works out its values, has its
// formula, and every one of its steps has the function it draws with. A screen beyond the
// classic ones has no circuit and no place there, but its value and its plane. Each
// descriptor's file checks its own: `OK_TABLE_CHECK(IsWholeLocusScreen(kRcSeriesLocus));`.
consteval bool IsWholeLocusScreen(const LocusDescriptor& d) {
    if (d.circuit == CircuitKind::None) {
        if (d.valueOf == nullptr || d.drawPlane == nullptr) return false;
    } else if (LocusDescriptorFor(d.circuit) != &d || d.impedance == nullptr) {
        return false;
    }
    if (d.compute == nullptr || d.steps.empty()) return false;
    for (const LocusStep step : d.steps)
        if (!StepHasItsFunction(d, step)) return false;
    return true;
}

// A locus over a component stands at no circuit's place: it has its value at a point of the
// sweep, its plane and its facts, and every one of its steps has the function it draws with.
consteval bool IsWholeComponentLocusScreen(const LocusDescriptor& d) {
    if (d.circuit != CircuitKind::None || d.compute == nullptr || d.valueAt == nullptr ||
        d.drawPlane == nullptr || d.planePoint == nullptr || d.curveFacts == nullptr ||
        d.steps.empty())
        return false;
    for (const LocusStep step : d.steps)
        if (!StepHasItsFunction(d, step)) return false;
    return true;
}

// The locus of `quantity` (Z or Y) over the component `varying` at a fixed frequency.
const LocusDescriptor& ComponentLocusDescriptor(Component varying, SweptQuantity quantity);

// What a reader is told of the finished curve of `d` swept by `plan`: its shape and range, and its
// cutoff (fg, Zg) or resonance (fres, where Z is R).
CurveFacts CurveFactsOf(const Program& p, const LocusDescriptor& d, const LocusValues& values,
                        std::span<const SweepBand> plan);

// The impedance the screen of `circuit` reports to the sweep observer (and so the capture table
// shows) at f hertz from the entered values; no number for a kind without a locus screen.
std::complex<double> LocusImpedance(CircuitKind circuit, const ComponentValues& values, double f);

// Draws the screen that `d` describes, step by step.
void ShowLocus(Program& p, const LocusDescriptor& d);
// The same, as a step of a circuit's sequence: ShowLocus<CircuitKind::RcSeries> (a kind
// without a locus screen does not compile).
template <CircuitKind Circuit>
void ShowLocus(Program& p) {
    OK_TABLE_CHECK(LocusDescriptorFor(Circuit) != nullptr, "a locus screen without its descriptor");
    ShowLocus(p, *LocusDescriptorFor(Circuit));
}

// The admittance screen of a circuit as the last step of its sequence.
template <CircuitKind Circuit>
void ShowAdmittanceLocus(Program& p) {
    if (const LocusDescriptor* d = AdmittanceDescriptorFor(Circuit)) ShowLocus(p, *d);
}

}  // namespace ok
