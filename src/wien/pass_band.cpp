#include "wien/pass_band.h"

#include <array>
#include <cmath>
#include <string_view>

#include "locus/bode_diagram.h"
#include "locus/plot_frame.h"
#include "locus/sweep.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "wien/wien_network.h"

namespace ok {

namespace {

// The U2-axis label sets: the first whose band holds U2o applies (upper bound included).
struct VoltsAxis {
    float upper;
    BodeMagnitudeAxis axis;  // pixels per volt, the labels
    float unitX;             // the "V" under "U2"
};

constexpr VoltsAxis kVoltsAxes[] = {
    {6, {24, {"6", "5", "4", "3", "2", "1", "0"}}, 7},
    {12, {12, {"12", "10", "8", "6", "4", "2", "0"}}, 6},
    {24, {6, {"24", "20", "16", "12", "8", "4", "0"}}, 6},
    {36, {4, {"36", "30", "24", "18", "12", "6", "0"}}, 6},
    {48, {3, {"48", "40", "32", "24", "16", "8", "0"}}, 6},
    {60, {2.4f, {"60", "50", "40", "30", "20", "10", "0"}}, 6},
    {72, {2, {"72", "60", "48", "36", "24", "12", "0"}}, 7},
    {84, {1.71f, {"84", "70", "56", "42", "28", "14", "0"}}, 7},
};

// "U2" and its unit under it, where the label set puts the unit.
constexpr TextLine kVoltsTitleAt6[] = {{3, 316, "U2"}, {6, 340, "V"}};
constexpr TextLine kVoltsTitleAt7[] = {{3, 316, "U2"}, {7, 340, "V"}};

// A U2o above the last band (U1 of more than 84 V with very unequal parts) takes the last set:
// the curve then runs above the frame, but its labels and its scale still agree.
const VoltsAxis& VoltsAxisFor(float U2o) {
    for (const VoltsAxis& axis : kVoltsAxes)
        if (U2o <= axis.upper) return axis;
    return kVoltsAxes[std::size(kVoltsAxes) - 1];
}

constexpr TextLine kFrequencyLabels[] = {
    {14, 454, "10"},    {160, 454, "100"},  {313, 454, "1k"},   {460, 454, "10k"},
    {605, 454, "100k"}, {540, 454, "f/Hz"}, {530, 454, "\x1a"},
};

// Four decades from 10 Hz, 20 steps each (at least 1 Hz): 91 + 3 · 181 points.
SweepPlan PassBandPlan() {
    SweepPlan plan;
    for (int k = 0; k <= 3; ++k) {
        const float f0 = 10 * PowerOfTen(k);
        float step = f0 / 20;
        if (step < 1) step = 1;
        plan.push_back({f0, 10 * f0, step});
    }
    return plan;
}

float BodeVoltsY(const Program& p, float U2) {
    return BodeMagnitudeY(VoltsAxisFor(p.wien.U2o).axis, U2);
}

// Draws the U2-axis labels of the set that fits U2o.
void ChooseVoltsAxis(Program& p) {
    const VoltsAxis& axis = VoltsAxisFor(p.wien.U2o);
    DrawBodeMagnitudeAxis(p, axis.axis,
                          axis.unitX == 6 ? std::span<const TextLine>(kVoltsTitleAt6)
                                          : std::span<const TextLine>(kVoltsTitleAt7));
}

// The fo line with its label, the U2o label and the circle at the maximum.
void MarkWienFo(Program& p) {
    const WienValues& w = p.wien;
    const float fo = 1.0f / (2.0f * kPi * std::sqrt(w.R2 * w.R1 * w.C1 * w.C2));
    DrawBodeMark(p, BodeX(fo), BodeVoltsY(p, w.U2o), "fo=" + w.foText,
                 WithUnits(p, "Uo=" + w.U2oText));
}

}  // namespace

float BodeVoltsScale(float U2o) {
    return VoltsAxisFor(U2o).axis.scale;
}

void ShowWienPassBand(Program& p) {
    const ColorScheme& c = p.colours;
    Erase(p, kPassBandPanel);
    ReportWienSweep(p, SweptQuantity::PassBand);
    ReportMeasuredShown(p, WithU1(p.measured, AsDecimal(p.values.U1)));
    Text(p, 200, 280, c.frameColor, font::kScreen, 0,
         "Durchlasskurve = Bode-Diagramm für das Wienglied");
    ChooseVoltsAxis(p);
    DrawBodePhaseLabels(p);
    DrawTextLines(p, kFrequencyLabels, {32, 0, role::kFrame});
    Erase(p, kStatusLine);
    DrawBodeGrid(p);
    MarkWienFo(p);
    DrawSpeedLegend(p);
    if (IsSlowSweep(p)) DrawRunningFrequencyLabel(p);

    const SweepPlan plan = PassBandPlan();
    const float U1 = p.values.U1;
    const auto voltsAt = [&p, U1](float f) {
        return Point{BodeX(f), BodeVoltsY(p, WienAt(p.wien, U1, f).U2)};
    };
    const auto phaseAt = [&p, U1](float f) {
        const float degrees = WienAt(p.wien, U1, f).psi / kPi * 180;
        return Point{BodeX(f), BodePhaseY(degrees)};
    };
    RunSweep(p, Sweep{plan, voltsAt, c.titleColor, 466, phaseAt, c.curveColor});
    ClearSweepReadouts(p);
    p.m.Describe(DescribeWienCurve(p, CurveShape::PassBand, plan));
    EndSummary(p);  // the question of the locus follows
}

}  // namespace ok
