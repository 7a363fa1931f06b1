/*
 * Plots how the impedance or admittance of a circuit moves in its plane while one of R, L or C
 * runs through a range at a fixed frequency. FormOf reduces the circuit to six coefficients and an
 * inversion flag, from which the scale, the sweep, the marks and the coverage compute their points
 * in floats. ChooseComponentLocusScale must come first, as screen points depend on the scale it
 * leaves in the program. ComputeComponentLocusValues then gathers form, plan and marks once, and
 * the descriptors hand them to the drawing functions. Exact values take a separate path in double
 * precision through ExactAt.
 */
#include "locus/component_locus.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "locus/admittance_plane.h"
#include "locus/locus_descriptor.h"
#include "locus/locus_screen.h"
#include "locus/measured_marks.h"
#include "locus/plot_scale.h"
#include "program/languages.h"
#include "program/screen_frame.h"
#include "program/sweep_observer.h"
#include "program/text.h"
#include "program/value_text.h"

namespace ok {

namespace {

constexpr std::string_view kUnits[] = {"Ω", "H", "F"};
constexpr std::string_view kSymbols[] = {"R", "L", "C"};

// The component's number is the subscript of kUnits, kSymbols, kStepMasks, the pointer arrays in
// ExactAt and FixedValueLine, and the columns of kComponentLoci. All of these stand in the order
// R, L, C, and a change of the enumeration must keep them in step.
int Index(Component c) {
    return static_cast<int>(c);
}

// The pictures of a band's step, one per prefix from p to G, for each component's unit.
// clang-format off
constexpr std::string_view kStepMasks[3][8] = {
    {"###.#pΩ", "###.#nΩ", "###.#µΩ", "###.#mΩ", "###.#Ω", "###.#kΩ", "###.#MΩ", "###.#GΩ"},
    {"###.#pH", "###.#nH", "###.#µH", "###.#mH", "###.#H", "###.#kH", "###.#MH", "###.#GH"},
    {"###.#pF", "###.#nF", "###.#µF", "###.#mF", "###.#F", "###.#kF", "###.#MF", "###.#GF"},
};
// clang-format on

// The nearest float to 10^k.
float Decade(int k) {
    return static_cast<float>(std::pow(10.0, k));
}

float Omega(const Program& p) {
    return 2 * kPi * p.componentSweep.frequency;
}

// Only the coefficients that the swept part needs are set; the others stay 0 from ComponentForm.
// An R/L series circuit with R = 100 at 50 Hz, swept over L, gets re0 = 100 and imX = 314.2, so at
// L = 0.1 the point formula yields 100 + j31.4.
ComponentForm FormOf(const Program& p, SweptQuantity quantity) {
    const CircuitKind circuit = p.circuit;
    const Component varying = p.componentSweep.varying;
    const float w = Omega(p), R = p.values.R, L = p.values.L, C = p.values.C;
    const bool hasL = CircuitHas(circuit, Component::Inductance);
    const bool hasC = CircuitHas(circuit, Component::Capacitance);
    ComponentForm f;
    if (IsSeriesCircuit(circuit)) {
        // Z = R + j(ωL − 1/(ωC)).
        const float XL = hasL ? w * L : 0, XC = hasC ? -1 / (w * C) : 0;
        // XL and XC carry their signs, so their sum in im0 is the net reactance and can cancel. A
        // part the circuit lacks adds 0. The entered value of the swept part goes unused: the case
        // for L takes only XC, the one for C only XL.
        switch (varying) {
            case Component::Resistance:
                f.reX = 1;
                f.im0 = XL + XC;
                break;
            case Component::Inductance:
                f.re0 = R;
                f.imX = w;
                f.im0 = XC;
                break;
            case Component::Capacitance:
                f.re0 = R;
                f.imInv = -1 / w;
                f.im0 = XL;
                break;
        }
        f.invert = quantity == SweptQuantity::Admittance;
    } else {
        // Y = 1/R + j(ωC − 1/(ωL)).
        const float BC = hasC ? w * C : 0, BL = hasL ? -1 / (w * L) : 0;
        switch (varying) {
            case Component::Resistance:
                f.reInv = 1;
                f.im0 = BC + BL;
                break;
            case Component::Inductance:
                f.re0 = 1 / R;
                f.imInv = -1 / w;
                f.im0 = BC;
                break;
            case Component::Capacitance:
                f.re0 = 1 / R;
                f.imX = w;
                f.im0 = BL;
                break;
        }
        f.invert = quantity == SweptQuantity::Impedance;
    }
    return f;
}

// A line in the circuit's own plane, its inversion in the other.
CurveShape ShapeOf(CircuitKind circuit, Component varying, SweptQuantity quantity) {
    // True when both sides agree: series with impedance, or parallel with admittance. There the
    // form is plotted without inversion, so this is the opposite of FormOf's invert.
    const bool ownPlane = IsSeriesCircuit(circuit) == (quantity == SweptQuantity::Impedance);
    // Sweeping R holds the imaginary part of the form constant, which makes a line parallel to the
    // real axis; its inverse tends to 0 as the line runs to infinity. Sweeping L or C holds the
    // real part, and the inverse of that line lies on a circle centred on the real axis.
    if (varying == Component::Resistance)
        return ownPlane ? CurveShape::LineAlongRealAxis : CurveShape::ArcThroughOrigin;
    return ownPlane ? CurveShape::LineAlongImaginaryAxis : CurveShape::ArcOnRealAxis;
}

// Where the resistance equals the reactance (over R: R = |X|; over L or C of a two-part circuit:
// X = R), or the resonance of the R/L/C circuits over L or C.
void FindCharacteristic(const Program& p, ComponentLocusValues& v) {
    // Reads circuit, varying and form from v, which must be filled before the call. Leaving early
    // keeps markName empty and characteristicInRange false, and DrawReadings and DrawMarkers then
    // omit the point.
    const float w = Omega(p), R = p.values.R, L = p.values.L, C = p.values.C;
    const bool rlc = CircuitHas(v.circuit, Component::Inductance) &&
                     CircuitHas(v.circuit, Component::Capacitance);
    switch (v.varying) {
        case Component::Resistance: {
            // im0 is a reactance in a series circuit and a susceptance in a parallel one, hence
            // the reciprocal: im0 = −0.002 S gives X = 500 Ω. At exact resonance im0 is 0 and X
            // becomes 0 or infinite; no resistance can equal it, and the test below leaves without
            // a mark.
            const float X =
                IsSeriesCircuit(v.circuit) ? std::abs(v.form.im0) : 1 / std::abs(v.form.im0);
            if (!(X > 0) || !std::isfinite(X)) return;
            v.characteristic = X;
            v.markName = "R = |X|";
            break;
        }
        case Component::Inductance:
            v.characteristic = rlc ? 1 / (w * w * C) : R / w;
            v.markName = rlc ? "Resonanz" : "XL = R";
            break;
        case Component::Capacitance:
            v.characteristic = rlc ? 1 / (w * w * L) : 1 / (w * R);
            v.markName = rlc ? "Resonanz" : "XC = R";
            break;
    }
    const ComponentSweep& s = p.componentSweep;
    v.characteristicInRange = s.from <= v.characteristic && v.characteristic <= s.to;
}

bool OnPlane(Point at) {
    return at.x >= 40 && at.x <= 440 && at.y >= 40 && at.y <= 440;
}

// The widest the curve reaches in the plane's units: the real part or twice the imaginary one
// (the plane is 400 pixels wide and 200 up and down).
float Extent(const ComponentForm& form, std::span<const SweepBand> plan) {
    float extent = 0;
    for (const SweepBand& band : plan)
        ForEachFrequency(band, [&](float x) {
            const std::complex<float> q = ComponentLocusValueAt(form, x);
            const float e = std::max(q.real(), 2 * std::abs(q.imag()));
            if (e > extent) extent = e;  // no number counts for nothing
        });
    return extent;
}

// The plotted quantity at x from the exact parts, through the circuit's own impedance formula.
std::complex<double> ExactAt(CircuitKind circuit, Component varying, ExactParts parts, double f,
                             SweptQuantity quantity, double x) {
    const LocusDescriptor* own = LocusDescriptorFor(circuit);
    if (!own) return {std::nan(""), std::nan("")};
    // parts came in by value, so writing x over the swept one leaves the caller's set as it was.
    // The pointers must follow the order of Index.
    double* part[] = {&parts.R, &parts.L, &parts.C};
    *part[Index(varying)] = x;
    const std::complex<double> z = own->impedance(parts, f);
    return quantity == SweptQuantity::Admittance ? 1.0 / z : z;
}

// ---------------------------------------------------------------------------------------------
// The screens.

const ComponentLocusValues& ValuesOf(const LocusValues& values) {
    return std::get<ComponentLocusValues>(values);
}

// The circuit's schematic where its own locus screen draws it.
void DrawCircuitSchematic(Program& p) {
    const LocusDescriptor* own = LocusDescriptorFor(p.circuit);
    if (!own) return;
    p.schematicOrigin = own->schematicOrigin;
    own->drawSchematic(p);
}

std::string FixedValueLine(const Program& p, Component c) {
    const std::string* texts[] = {&p.values.RText, &p.values.LText, &p.values.CText};
    return std::string(kSymbols[Index(c)]) + " = " + *texts[Index(c)];
}

void DrawReadings(Program& p, const LocusValues& values) {
    const ComponentLocusValues& v = ValuesOf(values);
    const int colour = p.colours.frameColor;
    float y = 300;
    auto line = [&](const std::string& text, int c) {
        Text(p, 457, y, c, font::kScreen, 1, text);
        y += 16;
    };
    line("f = " + p.componentSweep.frequencyText + Tr(p, " (fest)"), colour);
    for (const Component c : {Component::Resistance, Component::Inductance, Component::Capacitance})
        if (c != v.varying && CircuitHas(v.circuit, c)) line(FixedValueLine(p, c), colour);
    if (v.markName.empty()) return;
    y += 8;
    line(std::string(Tr(p, v.markName)) + Tr(p, " bei"), p.colours.currentColor);
    line(std::string(kSymbols[Index(v.varying)]) + " = " +
             ComponentValueText(v.varying, v.characteristic),
         p.colours.currentColor);
}

std::string RangeCaption(const Program& p, const LocusValues& values) {
    const ComponentSweep& s = p.componentSweep;
    return Tr(p, "Bereich:  ") + std::string(kSymbols[Index(ValuesOf(values).varying)]) + " = " +
           s.fromText + " ... " + s.toText;
}

void DrawPlane(Program& p, const LocusValues& values) {
    const ComponentLocusValues& v = ValuesOf(values);
    if (v.quantity == SweptQuantity::Admittance) {
        DrawAdmittancePlane(p, v.curveAbove);
        return;
    }
    DrawPlotFrame(p, v.curveAbove ? AxisLabelSide::BelowAxis : AxisLabelSide::AboveAxis);
}

// The decades of the range in markerColor, the characteristic point in currentColor, each with
// the component value it stands at.
void DrawMarkers(Program& p, const LocusValues& values) {
    const ComponentLocusValues& v = ValuesOf(values);
    Point labelled{-100, -100};  // the last labelled mark: crowded marks stay unlabelled
    for (const float x : v.decades) {
        const Point at = ComponentLocusPoint(p, v, x);
        if (!OnPlane(at)) continue;
        // The distance is taken to the last mark that got a label, not to the last mark drawn, so
        // a dense row of marks is labelled again once 36 pixels across or 12 down are free. The
        // start at −100 is at least 140 pixels from any mark on the plane, so the first one is
        // labelled.
        const bool room = std::abs(at.x - labelled.x) >= 36 || std::abs(at.y - labelled.y) >= 12;
        DrawMark(p, at, p.colours.markerColor, {at.x + 6, at.y - 3},
                 room ? ComponentValueText(v.varying, x) : "");
        if (room) labelled = at;
    }
    if (!v.characteristicInRange) return;
    const Point at = ComponentLocusPoint(p, v, v.characteristic);
    if (!OnPlane(at)) return;
    DrawMark(p, at, p.colours.currentColor, {at.x + 6, at.y + 4},
             std::string(kSymbols[Index(v.varying)]) + " = " +
                 ComponentValueText(v.varying, v.characteristic));
}

// The slow sweep's readout: the swept value with its prefix.
void ShowSweptValue(Program& p, float x) {
    Text(p, 155, 466, p.colours.promptColor, font::kScreen, 1,
         ComponentValueText(p.componentSweep.varying, x));
}

void SweepComponent(Program& p, const LocusValues& values, std::span<const SweepBand> plan) {
    const ComponentLocusValues& v = ValuesOf(values);
    if (IsSlowSweep(p)) {
        Text(p, 4, 466, p.colours.promptColor, font::kScreen, 1, "laufender Wert");
        Text(p, 135, 469, p.colours.promptColor, font::kScreen, 1, "\x06\x06");
    }
    auto pointOf = [&p, &v](float x) { return ComponentLocusPoint(p, v, x); };
    Sweep<decltype(pointOf)> sweep{
        .plan = plan, .pointOf = pointOf, .curveColour = p.colours.curveColor};
    sweep.showValue = ShowSweptValue;
    RunSweep(p, sweep);
}

CurveFacts FactsOf(const Program& p, const LocusValues& values, std::span<const SweepBand>) {
    const ComponentLocusValues& v = ValuesOf(values);
    const ComponentSweep& s = p.componentSweep;
    const std::string_view unit = v.quantity == SweptQuantity::Admittance ? "S" : "Ω";
    CurveFacts facts{v.shape,  s.fromText,
                     s.toText, kSymbols[Index(v.varying)],
                     "",       QuantityOf(v.quantity).symbol,
                     ""};
    // At the characteristic point when the range holds it, else at the range's start.
    const float x = v.characteristicInRange ? v.characteristic : s.from;
    facts.markFrequency = ComponentValueText(v.varying, x);
    const double magnitude = std::abs(ExactComponentLocusValue(p, v.quantity, AsDecimal(x)));
    facts.value = FormatWithPrefix(static_cast<float>(magnitude), unit);
    return facts;
}

SweptValueAt ValueAtOf(SweptQuantity quantity, const Program& p) {
    // The values the screen shows now, kept: the screens that follow may change the program's.
    return [quantity, circuit = p.circuit, varying = p.componentSweep.varying,
            parts = AsExactParts(p.values), f = AsDecimal(p.componentSweep.frequency)](double x) {
        return ExactAt(circuit, varying, parts, f, quantity, x);
    };
}

// Markers occur twice: a slow sweep shows them beforehand, and after the sweep they are drawn over
// the finished curve. RunningLabelIfSlow is absent because SweepComponent writes its own running
// label.
constexpr LocusStep kSteps[] = {
    LocusStep::Head,          LocusStep::Schematic, LocusStep::Readings,
    LocusStep::RangeCaption,  LocusStep::PlotFrame, LocusStep::SpeedLegend,
    LocusStep::MarkersIfSlow, LocusStep::Sweep,     LocusStep::Markers,
    LocusStep::ClearReadouts,
};

// Q is a template argument so that the lambdas below capture nothing and can stand in a constant
// table. circuit is None because one descriptor serves several circuits: the functions read
// p.circuit when they run. valueLabels stays empty as DrawReadings lists the fixed parts itself.
template <SweptQuantity Q>
constexpr LocusDescriptor ComponentLocus(std::string_view title, const SweptVariable& variable) {
    return LocusDescriptor{
        .circuit = CircuitKind::None,
        .title = title,
        .schematicOrigin = {485, 40},
        .drawSchematic = DrawCircuitSchematic,
        .valueLabels = {},
        .compute = [](const Program& p) { return LocusValues(ComputeComponentLocusValues(p, Q)); },
        .drawReadings = DrawReadings,
        .rangeCaptionAt = {80, 25},
        .rangeCaption = RangeCaption,
        .drawMarkers = DrawMarkers,
        .plan = [](const LocusValues& v) { return ValuesOf(v).plan; },
        .sweep = SweepComponent,
        .quantity = Q,
        .steps = kSteps,
        .variable = &variable,
        .valueAt = [](const Program& p) { return ValueAtOf(Q, p); },
        .drawPlane = DrawPlane,
        .planePoint =
            Q == SweptQuantity::Admittance ? ComponentAdmittancePoint : ImpedancePlanePoint,
        .curveFacts = FactsOf,
    };
}

// clang-format off
constexpr LocusDescriptor kComponentLoci[2][3] = {
    {ComponentLocus<SweptQuantity::Impedance>(
         " >>>>>        Ortskurve von Z über R bei fester Frequenz        <<<<< ",
         kResistanceVariable),
     ComponentLocus<SweptQuantity::Impedance>(
         " >>>>>        Ortskurve von Z über L bei fester Frequenz        <<<<< ",
         kInductanceVariable),
     ComponentLocus<SweptQuantity::Impedance>(
         " >>>>>        Ortskurve von Z über C bei fester Frequenz        <<<<< ",
         kCapacitanceVariable)},
    {ComponentLocus<SweptQuantity::Admittance>(
         " >>>>>        Ortskurve von Y über R bei fester Frequenz        <<<<< ",
         kResistanceVariable),
     ComponentLocus<SweptQuantity::Admittance>(
         " >>>>>        Ortskurve von Y über L bei fester Frequenz        <<<<< ",
         kInductanceVariable),
     ComponentLocus<SweptQuantity::Admittance>(
         " >>>>>        Ortskurve von Y über C bei fester Frequenz        <<<<< ",
         kCapacitanceVariable)},
};
// clang-format on

consteval bool EveryComponentLocusIsWhole() {
    for (const auto& row : kComponentLoci)
        for (const LocusDescriptor& d : row)
            if (!IsWholeComponentLocusScreen(d)) return false;
    return true;
}
OK_TABLE_CHECK(EveryComponentLocusIsWhole(), "a component locus without a function it draws with");

}  // namespace

// R belongs to all six circuits, so each two-part case only rules out the reactance it lacks. None
// and Wien answer false for every component, R included.
bool CircuitHas(CircuitKind circuit, Component c) {
    switch (circuit) {
        case CircuitKind::RcParallel:
        case CircuitKind::RcSeries:
            return c != Component::Inductance;
        case CircuitKind::RlParallel:
        case CircuitKind::RlSeries:
            return c != Component::Capacitance;
        case CircuitKind::RlcParallel:
        case CircuitKind::RlcSeries:
            return true;
        case CircuitKind::None:
        case CircuitKind::Wien:
            break;
    }
    return false;
}

bool IsSeriesCircuit(CircuitKind circuit) {
    return circuit == CircuitKind::RcSeries || circuit == CircuitKind::RlSeries ||
           circuit == CircuitKind::RlcSeries;
}

const SweptVariable& ComponentVariable(Component c) {
    switch (c) {
        case Component::Inductance:
            return kInductanceVariable;
        case Component::Capacitance:
            return kCapacitanceVariable;
        case Component::Resistance:
            break;
    }
    return kResistanceVariable;
}

std::string ComponentValueText(Component c, float value) {
    return FormatWithPrefix(value, kUnits[Index(c)]);
}

SweepPlan ComponentSweepPlan(Component c, float from, float to) {
    SweepPlan plan;
    // The negated comparisons also reject a bound that is no number. An unusable range is answered
    // with an empty plan.
    if (!(from > 0) || !(to >= from) || !std::isfinite(to)) return plan;
    int k = static_cast<int>(std::floor(std::log10(static_cast<double>(from))));
    // From 470 to 2200 the first k is 2: the band of 100 to 1000 is cut to 470 … 1000 with step 2,
    // and the next runs from 1000 to 2200 with step 20. Equal bounds give one band of a single
    // point.
    for (; Decade(k) <= to && plan.size() < 100; ++k) {
        const float decade = Decade(k), next = Decade(k + 1);
        const float start = std::max(from, decade), end = std::min(to, next);
        if (start > end) continue;
        // The step's picture in the prefix that gives it digits before the point.
        const float step = decade / 50;
        // The step is 2 · 10^(k−2), and power is the multiple of 3 at or below k − 2. For k = 1
        // the step 0.2 gives power −3, so prefix 3 (milli) and a shift of +3, which makes it 200
        // m.
        const int power = 3 * static_cast<int>(std::floor((k - 2 + 12) / 3.0)) - 12;
        const int prefix = std::clamp((power + 12) / 3, 0, 7);
        // The shift is derived from the clamped prefix, not from power, so that digits and unit
        // still match below pico and above giga.
        plan.push_back({start, end, step, kStepMasks[Index(c)][prefix], -(prefix * 3 - 12)});
        // Stops once a band has reached the end of the range. Without it a range ending exactly at
        // 1000 would gain a further band of one point there.
        if (!(next < to)) break;
    }
    return plan;
}

// The order of the steps matters: FindCharacteristic reads circuit, varying and form, and
// curveAbove needs form.
ComponentLocusValues ComputeComponentLocusValues(const Program& p, SweptQuantity quantity) {
    ComponentLocusValues v;
    v.circuit = p.circuit;
    v.varying = p.componentSweep.varying;
    v.quantity = quantity;
    v.shape = ShapeOf(v.circuit, v.varying, quantity);
    v.form = FormOf(p, quantity);
    const ComponentSweep& s = p.componentSweep;
    v.plan = ComponentSweepPlan(v.varying, s.from, s.to);
    // ceil gives the first decade at or above the start: 470 to 22000 marks 1000 and 10000. The
    // test against s.from inside the loop drops a decade that a rounded logarithm let in too
    // early.
    if (s.from > 0 && s.to >= s.from && std::isfinite(s.to))
        for (int k = static_cast<int>(std::ceil(std::log10(static_cast<double>(s.from))));
             Decade(k) <= s.to && v.decades.size() < 100; ++k)
            if (Decade(k) >= s.from) v.decades.push_back(Decade(k));
    FindCharacteristic(p, v);
    // The side of the curve from its middle (in the powers of ten).
    const float middle = std::sqrt(s.from) * std::sqrt(s.to);
    // middle is the geometric mean, 100 for a range of 10 to 1000; its two roots are taken apart
    // so that the product of the bounds can't overflow or vanish. A curve that crosses the axis is
    // judged by this one point, and an imaginary part of 0 counts as not above.
    v.curveAbove = ComponentLocusValueAt(v.form, middle).imag() > 0;
    return v;
}

// Builds the form and the plan afresh from p, so it can run before ComputeComponentLocusValues,
// and measures the same swept values that the sweep will draw.
void ChooseComponentLocusScale(Program& p, SweptQuantity quantity) {
    const ComponentSweep& s = p.componentSweep;
    const float extent = Extent(FormOf(p, quantity), ComponentSweepPlan(s.varying, s.from, s.to));
    if (quantity == SweptQuantity::Admittance)
        p.siemensPerPixel = AdmittanceScaleFor(extent);
    else
        ChoosePlotScaleFor(p, extent);
}

std::complex<double> ExactComponentLocusValue(const Program& p, SweptQuantity quantity, double x) {
    return ExactAt(p.circuit, p.componentSweep.varying, AsExactParts(p.values),
                   AsDecimal(p.componentSweep.frequency), quantity, x);
}

// A point off the plane counts in the total but not in the extremes, so these describe only what
// is visible. An empty plan gives None.
PlaneCoverage ComponentLocusCoverage(const Program& p, const ComponentLocusValues& v) {
    long on = 0, all = 0;
    float minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
    for (const SweepBand& band : v.plan)
        ForEachFrequency(band, [&](float x) {
            const Point at = ComponentLocusPoint(p, v, x);
            ++all;
            if (!OnPlane(at)) return;
            ++on;
            minX = std::min(minX, at.x);
            maxX = std::max(maxX, at.x);
            minY = std::min(minY, at.y);
            maxY = std::max(maxY, at.y);
        });
    if (on == 0) return PlaneCoverage::None;
    // Tested before Whole, so a curve that shrinks to less than 2 pixels both ways is reported as
    // one point even when all its values are on the plane.
    if (maxX - minX < 2 && maxY - minY < 2) return PlaneCoverage::OnePoint;
    return on == all ? PlaneCoverage::Whole : PlaneCoverage::Partly;
}

// Row 0 holds the impedance screens, row 1 the admittance ones; a quantity other than Admittance
// gets row 0.
const LocusDescriptor& ComponentLocusDescriptor(Component varying, SweptQuantity quantity) {
    return kComponentLoci[quantity == SweptQuantity::Admittance ? 1 : 0][Index(varying)];
}

}  // namespace ok
