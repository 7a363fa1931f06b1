/*
 * Runs a locus screen from its descriptor: the values are computed once, the listed steps draw
 * with them in the descriptor's order, and the finished curve is then marked with measured points
 * and described in words. The head step hands the observer a double-precision function of the
 * entered values, separate from the 32-bit values the drawing uses. The program object carries the
 * shared state, such as the schematic's origin and the current sweep screen, so the head has to
 * come before the sweep it announces.
 */
#include "locus/locus_descriptor.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

#include "locus/measured_marks.h"
#include "platform/complex_arithmetic.h"
#include "program/quantities.h"
#include "program/screen_frame.h"
#include "program/sweep_observer.h"
#include "program/text.h"

namespace ok {

namespace {

// The head of the screen, and from now on the observer hears what its sweep plots.
void DrawHead(Program& p, const LocusDescriptor& d) {
    DrawLocusScreenHead(p, d.title);
    if (d.valueAt)
        ReportSweepScreen(p, d.quantity, d.valueAt(p), d.circuit, *d.variable);
    else
        ReportSweepScreen(
            p, d.quantity,
            [parts = AsExactParts(p.values), z = d.valueOf ? d.valueOf : d.impedance](double f) {
                // A screen's own valueOf takes precedence over impedance, so an admittance screen
                // reports 1/Z here. Both parts and z are captured by value: the function needs
                // nothing of DrawHead's locals and keeps the values entered when the head was
                // drawn.
                return z(parts, f);
            },
            d.circuit);
    // A plane of its own: the pointer finds the swept points on it.
    if (d.drawPlane) p.planeOf = d.planePoint;
    // Only the address is kept, so a descriptor has to outlive its screen, as the namespace-level
    // constants do.
    p.sweepScreen = &d;
}

// Each label holds a pointer to a member of ComponentValues, so a constant table still shows the
// text entered last.
void DrawValueLabels(Program& p, std::span<const ValueLabel> labels) {
    for (const ValueLabel& label : labels)
        Text(p, label.x, label.y, p.colours.frameColor, font::kSmall, label.spacing,
             std::string(label.prefix) + p.values.*label.text);
}

}  // namespace

ExactParts AsExactParts(const ComponentValues& values) {
    return {AsDecimal(values.R), AsDecimal(values.L), AsDecimal(values.C)};
}

// Gives Z even when the circuit's admittance is on screen, since it looks up kLocusScreens and
// calls impedance, not valueOf. NaN in both parts marks a kind without a screen; zero would read
// as a real impedance.
std::complex<double> LocusImpedance(CircuitKind circuit, const ComponentValues& values, double f) {
    const LocusDescriptor* d = LocusDescriptorFor(circuit);
    if (!d) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    return d->impedance(AsExactParts(values), f);
}

void ShowLocus(Program& p, const LocusDescriptor& d) {
    const LocusValues values = d.compute(p);
    const ColorScheme& c = p.colours;
    bool slow = false;  // decided once, as the status line is drawn
    SweepPlan swept;    // the plan, once the sweep has run
    for (const LocusStep step : d.steps) {
        switch (step) {
            case LocusStep::Head:
                DrawHead(p, d);
                break;
            case LocusStep::Schematic:
                // Set before the call because drawSchematic receives only p and takes its position
                // from there.
                p.schematicOrigin = d.schematicOrigin;
                d.drawSchematic(p);
                break;
            case LocusStep::Phasors:
                d.drawPhasors(p);
                break;
            case LocusStep::ValueLabels:
                DrawValueLabels(p, d.valueLabels);
                break;
            case LocusStep::Readings:
                d.drawReadings(p, values);
                break;
            case LocusStep::RangeCaption:
                Text(p, d.rangeCaptionAt.x, d.rangeCaptionAt.y, c.frameColor, font::kScreen, 1,
                     d.rangeCaption(p, values));
                break;
            case LocusStep::PlotFrame:
                if (d.drawPlane)
                    d.drawPlane(p, values);
                else
                    DrawPlotFrame(p, d.axisLabels);
                break;
            case LocusStep::Construction:
                d.drawConstruction(p, values);
                break;
            case LocusStep::ResistanceLine:
                DrawResistanceLine(p, d.resistanceLabelY);
                break;
            case LocusStep::ReactanceArrow:
                d.drawReactanceArrow(p, values);
                break;
            case LocusStep::SpeedLegend:
                Erase(p, kStatusLine);
                DrawSpeedLegend(p);
                // The two IfSlow steps test this result, so they must stand after SpeedLegend in a
                // descriptor's steps; ahead of it they would draw nothing.
                slow = IsSlowSweep(p);
                break;
            case LocusStep::RunningLabelIfSlow:
                if (slow) DrawRunningFrequencyLabel(p);
                break;
            case LocusStep::MarkersIfSlow:
                if (slow) d.drawMarkers(p, values);
                break;
            case LocusStep::Markers:
                d.drawMarkers(p, values);
                break;
            case LocusStep::Sweep: {
                const SweepPlan plan = d.plan(values);
                // Leaves the whole function, not just the switch: later steps, measured points,
                // description and summary are all skipped.
                if (plan.empty()) return;
                d.sweep(p, values, plan);
                swept = plan;
                break;
            }
            case LocusStep::EndMarkers:
                d.drawEndMarkers(p, values);
                break;
            case LocusStep::ClearReadouts:
                ClearSweepReadouts(p);
                break;
        }
    }
    // Measured points go over the finished curve and its marks.
    if (d.planePoint)
        DrawMeasuredPoints(p, d.quantity, d.planePoint, d.circuit);
    else
        ReportMeasuredShown(p, MeasuredForScreen(p, d.quantity));
    if (!swept.empty()) p.m.Describe(DescribeCurve(CurveFactsOf(p, d, values, swept), p.language));
    Summarize(p, kSweepDoneSummary);  // the closing waits follow
}

// The plan must not be empty, as its first and last bands are read; ShowLocus calls this only
// after a sweep has run.
CurveFacts CurveFactsOf(const Program& p, const LocusDescriptor& d, const LocusValues& values,
                        std::span<const SweepBand> plan) {
    if (d.curveFacts) return d.curveFacts(p, values, plan);
    CurveFacts facts{d.shape, "", "", "", "", QuantityOf(d.quantity).symbol, ""};
    // The mark's frequency as a number, beside its text in facts, for the range test at the end.
    float mark = 0;
    auto cutoff = [&facts, &mark](float fg, const std::string& fgText, float Zg) {
        mark = fg;
        facts.markName = "fg";
        facts.markFrequency = fgText;
        facts.value = ZgText(Zg);
    };
    std::visit(
        [&](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<AdmittanceValues, V>) {
                mark = v.fMark;
                facts.markName = v.markName;
                facts.markFrequency = v.markText;
                facts.value = PrefixedText(Magnitude(v.yMark), "S");
            } else if constexpr (std::is_same_v<V, ComponentLocusValues>) {
                // Its own facts (curveFacts above).
            } else if constexpr (std::is_same_v<DividerValues, V>) {
                // At the −3 dB frequency U2/U1 is 1/√2, 45° behind U1 or ahead of it.
                mark = v.fg;
                facts.markName = "fg";
                facts.markFrequency = v.fgText;
                // At f = fg DividerRatio has x = 1 and d = 2, giving 0.5 - j0.5 for a low pass:
                // magnitude 0.707, angle -45°. A high pass gives 0.5 + j0.5.
                facts.value = std::string("0.707, phi = ") + (IsLowPass(v.kind) ? "-45°" : "+45°");
            } else if constexpr (std::is_base_of_v<ResonanceValues, V>) {
                // At resonance the reactances cancel: Z is R.
                mark = v.fres;
                facts.markName = "fres";
                facts.markFrequency = v.fresText;
                facts.value = p.values.RText;
            } else {
                // The remaining alternatives must have fg, fgText and Zg; a new type in
                // LocusValues without them needs a branch of its own or this does not compile.
                cutoff(v.fg, v.fgText, v.Zg);
            }
        },
        values);
    facts.from = FrequencyText(plan.front().start);
    facts.to = FrequencyText(plan.back().end);
    // Relies on bands in rising order. With fg = 1.59 kHz, decade is 3 and the divider's Bode plan
    // runs from 10 Hz to 100 kHz, so the mark lies inside.
    facts.markSwept = InSweptRange(mark, plan.front().start, plan.back().end);
    return facts;
}

}  // namespace ok
