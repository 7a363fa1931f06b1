#include "wien/pass_band.h"

#include <array>
#include <cmath>
#include <string_view>

#include "locus/plot_frame.h"
#include "locus/sweep.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "wien/wien_network.h"

namespace ok {

namespace {

constexpr float kLeft = 17, kRight = 616, kTop = 307, kBottom = 451, kZeroPhase = 379;

// The U2-axis label sets: the first whose band holds U2o applies (upper bound included).
struct VoltsAxis {
    float upper;
    float scale;  // pixels per volt; the full height of 144 pixels is the set's maximum
    std::array<std::string_view, 7> labels;
    float unitX;  // the "V" under "U2"
};

constexpr VoltsAxis kVoltsAxes[] = {
    {6, 24, {"6", "5", "4", "3", "2", "1", "0"}, 7},
    {12, 12, {"12", "10", "8", "6", "4", "2", "0"}, 6},
    {24, 6, {"24", "20", "16", "12", "8", "4", "0"}, 6},
    {36, 4, {"36", "30", "24", "18", "12", "6", "0"}, 6},
    {48, 3, {"48", "40", "32", "24", "16", "8", "0"}, 6},
    {60, 2.4f, {"60", "50", "40", "30", "20", "10", "0"}, 6},
    {72, 2, {"72", "60", "48", "36", "24", "12", "0"}, 7},
    {84, 1.71f, {"84", "70", "56", "42", "28", "14", "0"}, 7},
};

constexpr float kVoltsLabelY[] = {304, 328, 352, 376, 400, 424, 446};

// A U2o above the last band (U1 of more than 84 V with very unequal parts) takes the last set:
// the curve then runs above the frame, but its labels and its scale still agree.
const VoltsAxis& VoltsAxisFor(float U2o) {
    for (const VoltsAxis& axis : kVoltsAxes)
        if (U2o <= axis.upper) return axis;
    return kVoltsAxes[std::size(kVoltsAxes) - 1];
}

constexpr TextLine kPhaseLabels[] = {
    {618, 302, "+90"}, {618, 314, "φ/°"}, {618, 326, "+60"}, {618, 350, "+30"},
    {624, 374, "0"},   {618, 398, "-30"}, {618, 422, "-60"}, {618, 446, "-90"},
};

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

void DrawGrid(Program& p) {
    Machine& m = p.m;
    const int frame = p.colours.frameColor;
    m.DrawBox(kLeft, kTop, kRight, kBottom, frame);
    m.DrawLine(kLeft, kZeroPhase, kRight, kZeroPhase, frame);
    for (float y = 319; y <= 439; y += 12) m.DrawLine(kLeft, y, kRight, y, frame, 0xAAAA);
    // 1 … 10 times each decade's start; each decade's first line repeats the last one before.
    for (int decade = 1; decade <= 1000; decade *= 10)
        for (int i = 1; i <= 10; ++i) {
            const float x = kLeft + 65 * std::log(static_cast<float>(i * decade));
            m.DrawLine(x, 308, x, kBottom, frame, 0xAAAA);
        }
}

}  // namespace

float BodeX(float f) {
    return kLeft + 65.0f * std::log(f / 10.0f);
}

namespace {

float BodeVoltsY(const Program& p, float U2) {
    return kBottom - BodeVoltsScale(p.wien.U2o) * U2;
}

}  // namespace

float BodePhaseY(float degrees) {
    return kZeroPhase - 12 * degrees / 15;
}

float BodeVoltsScale(float U2o) {
    return VoltsAxisFor(U2o).scale;
}

namespace {

// Draws the U2-axis labels of the set that fits U2o.
void ChooseVoltsAxis(Program& p) {
    const VoltsAxis& axis = VoltsAxisFor(p.wien.U2o);
    const int title = p.colours.titleColor;
    for (size_t i = 0; i < axis.labels.size(); ++i) {
        const std::string_view label = axis.labels[i];
        Text(p, label.size() == 1 ? 9 : 4, kVoltsLabelY[i], title, font::kSmall, 1, label);
    }
    Text(p, 3, 316, title, font::kSmall, 1, "U2");
    Text(p, axis.unitX, 340, title, font::kSmall, 1, "V");
}

// The fo line with its label, the U2o label and the circle at the maximum.
void MarkWienFo(Program& p) {
    const WienValues& w = p.wien;
    const ColorScheme& c = p.colours;
    const float fo = 1.0f / (2.0f * kPi * std::sqrt(w.R2 * w.R1 * w.C1 * w.C2));
    const float x = BodeX(fo);
    p.m.DrawLine(x, 303, x, 454, c.promptColor, 0xFAFA);
    Text(p, x - 12, 296, c.promptColor, font::kSmall, 0, "fo=" + w.foText);
    const float yo = BodeVoltsY(p, w.U2o);
    // Above a high maximum the label would run into the frame's top: it goes below the mark.
    if (yo >= 315)
        Text(p, x - 14, yo - 10, c.titleColor, font::kSmall, 0, WithUnits(p, "Uo=" + w.U2oText));
    else
        Text(p, x - 20, yo + 5, c.titleColor, font::kSmall, 0, WithUnits(p, "Uo=" + w.U2oText));
    p.m.DrawCircle(x, yo, 2, c.markerColor);
}

}  // namespace

void ShowWienPassBand(Program& p) {
    const ColorScheme& c = p.colours;
    Erase(p, kPassBandPanel);
    ReportWienSweep(p, SweptQuantity::PassBand);
    ReportMeasuredShown(p, p.measured);
    Text(p, 200, 280, c.frameColor, font::kScreen, 0,
         "Durchlasskurve = Bode-Diagramm für das Wienglied");
    ChooseVoltsAxis(p);
    DrawTextLines(p, kPhaseLabels, {32, 1, role::kCurve});
    DrawTextLines(p, kFrequencyLabels, {32, 0, role::kFrame});
    Erase(p, kStatusLine);
    DrawGrid(p);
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
}

}  // namespace ok
