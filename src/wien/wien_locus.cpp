#include "wien/wien_locus.h"

#include <array>
#include <cmath>
#include <complex>
#include <string>
#include <string_view>

#include "locus/locus_screen.h"
#include "locus/measured_marks.h"
#include "locus/plot_frame.h"
#include "locus/sweep.h"
#include "locus/sweep_speed.h"
#include "platform/number_text.h"
#include "program/figure.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "wien/wien_design.h"
#include "wien/wien_network.h"
#include "wien/wien_schematic.h"

namespace ok {

namespace {

// The rows of the real-axis labels above the axis (the curve leaves the upper half free only
// below fo, but the labels sit where the impedance screens put them for capacitive curves).
constexpr float kTickRow = 229;
constexpr float kCaptionRow = 218;

// One voltage label set: the band of U2o it serves (upper bound included), its scale, the
// labels, and the x of "in"/" V" and the arrows of the top and bottom blocks.
struct VoltsLabelSet {
    float upper;
    float scale;  // pixels per volt
    std::array<TickRun, 2> ticks;
    float dx;         // tick label pitch
    bool accumulate;  // the tenths are counted up label by label
    int imagPitch;    // 20: 21 labels, 40: 11 labels
    std::array<ImagRun, 6> imag;
    float a, b, c, d;  // "in"/" V" above, ↑, ↓, "in"/" V" below
};

const VoltsLabelSet kVoltsLabelSets[] = {
    // A: up to 2 V
    {2,
     200,
     {{{20, 0.1f, 0.1f, 1, "#.#", 53}}},
     20,
     true,
     20,
     {{{31, "1"},
       {26, "0.9|0.8|0.7|0.6|0.5|0.4|0.3|0.2|0.1|0"},
       {20, "-0.1|-0.2|-0.3|-0.4|-0.5|-0.6|-0.7|-0.8|-0.9"},
       {27, "-1"}}},
     12,
     16,
     15,
     12},
    // B: up to 5 V
    {5,
     80,
     {{{10, 0.5f, 0.5f, 1, "#.#", 74}}},
     40,
     false,
     40,
     {{{26, "2.5|2.0|1.5|1.0|0.5"}, {29, "0"}, {21, "-0.5|-1.0|-1.5|-2.0|-2.5"}}},
     12,
     15,
     15,
     12},
    // C: up to 10 V
    {10,
     40,
     {{{10, 1, 1, 1, "", 75}}},
     40,
     false,
     40,
     {{{31, "5|4|3|2|1|0"}, {25, "-1|-2|-3|-4|-5"}}},
     12,
     15,
     15,
     12},
    // D: up to 20 V
    {20,
     20,
     {{{9, 1, 1, 1, "", 55}, {11, 10, 1, 1, "", 233}}},
     20,
     false,
     20,
     {{{27, "10"}, {31, "9|8|7|6|5|4|3|2|1|0"}, {25, "-1|-2|-3|-4|-5|-6|-7|-8|-9"}, {24, "-10"}}},
     15,
     18,
     17,
     14},
    // E: up to 50 V
    {50,
     8,
     {{{10, 5, 5, 1, "", 72}}},
     40,
     false,
     40,
     {{{27, "25|20"}, {29, "15|10"}, {31, "5"}, {29, "0"}, {27, "-5"}, {22, "-10|-15|-20|-25"}}},
     15,
     18,
     17,
     14},
    // F: up to 100 V
    {100,
     4,
     {{{10, 10, 10, 1, "###", 73}}},
     40,
     false,
     40,
     {{{28, "50|40|30|20|10|0"}, {22, "-10|-20|-30|-40|-50"}}},
     15,
     18,
     17,
     14},
};

// A U2o above 100 V (U1 above 100 V with very unequal parts) takes the last set, so that the
// curve is drawn on the scale its labels name; it then runs past the frame.
const VoltsLabelSet& VoltsLabelSetFor(float U2o) {
    for (const VoltsLabelSet& set : kVoltsLabelSets)
        if (U2o <= set.upper) return set;
    return kVoltsLabelSets[std::size(kVoltsLabelSets) - 1];
}

void DrawVoltsLabelSet(Program& p, const VoltsLabelSet& set) {
    const int frame = p.colours.frameColor;
    const int background = p.colours.backgroundColor;

    DrawTickLabels(p, set.ticks, set.dx, set.accumulate, kTickRow);

    p.m.FillBox(345, kCaptionRow, 439, kCaptionRow + 10, background);
    Text(p, 347, kCaptionRow + 1, frame, font::kSmall, 0, "Realteil U2 in V  -\x1a");

    Text(p, 4, 47, frame, font::kSmall, 0, "+jU2");
    Text(p, set.a, 57, frame, font::kSmall, 0, "in");
    Text(p, set.a, 67, frame, font::kSmall, 0, " V");
    Text(p, set.b, 80, frame, font::kSmall, 0, "\x18");

    DrawImagLabels(p, set.imag, set.imagPitch);

    Text(p, set.c, 399, frame, font::kSmall, 0, "\x19");
    Text(p, 4, 409, frame, font::kSmall, 0, "-jU2");
    Text(p, set.d, 419, frame, font::kSmall, 0, "in");
    Text(p, set.d, 429, frame, font::kSmall, 0, " V");
}

// The decade points; where a label goes depends on which side of fo the point lies, since the
// curve passes the point from the other side.
struct DecadeMark {
    float f;
    std::string_view label;
    float belowDx, belowDy;  // fo below f
    float aboveDx, aboveDy;  // fo above f
    bool atLeftEdge;         // label at x = dx
    bool noneAtFo;           // no label when fo is exactly f
    bool fixedY;             // label at y = dy, not relative to the point
};

constexpr DecadeMark kDecadeMarks[] = {
    {10, "10Hz", 12, -5, 12, -5, true, false, false},
    {100, "100Hz", 5, 4, 5, -4, false, true, false},
    {1000, "1kHz", 5, 4, 5, -4, false, true, false},
    {10000, "10kHz", 5, -2, 5, -4, false, true, false},
    {100000, "100kHz", 4, -2, 4, -2, true, false, false},
    {1000000, "1MHz", 4, 237, 4, 237, true, false, true},
};

// The current/voltage diagram at (470,200) and the impedance diagram at (470,310). The lengths
// and angles that come from the branch values are written rounded, as the turtle takes them:
// 72.11 as 72, -33.7° as -34, -18.7° as -19, -48.7° as -49.
const FigureStep kWienPhasors[] = {
    Arc(470, 200, 20, 5.7f, 0, role::kPrompt),
    Turtle("BM470,199TA0R=90TA15NL7TA345NL7TA0", role::kCurrent),  // IR1C1
    Turtle("BM470,200R=60TA15NL7TA345NL7", role::kTitle),          // UR1
    Turtle("TA270R=40TA285NL7TA255NL7", role::kTitle),             // Uc1
    Turtle("BM470,200TA=-34R=72TA=-19NL7TA=-49NL7", role::kBox),   // UR1C1
    Turtle("BM470,200TA300R60TA315NL7TA285NL7", role::kTitle),     // U2 along IR2
    Arc(531, 240, 14, 5.3f, 0, role::kPrompt),
    Turtle("BM531,240TA0R=90TA15NL7TA345NL7TA0", role::kCurrent),  // IR1C1 moved
    Arc(575, 240, 45, 3.14f, 0, role::kArc),                       // lower half circle
    Turtle("BM531,240TA300R45TA315NL7TA285NL7TA30R80TA45NL7TA15NL7TA0",
           role::kCurrent),                                      // IR2, IC2
    Turtle("BM530,240TA300R60TA315NL7TA285NL7", role::kTitle),   // U2
    Turtle("BM469,200TA315R129TA330NL7TA300NL7", role::kTitle),  // U1
    Arc(470, 200, 16, 5.5f, 0, role::kPrompt),
    Arc(470, 200, 30, 5.28f, 5.45f, role::kPrompt),
    Label(510, 190, "UR1", role::kTitle),
    Label(550, 190, "IR1C1", role::kCurrent),
    Label(610, 230, "IR1C1", role::kCurrent),
    Label(535, 228, "Uc1", role::kTitle),
    Label(499, 220, "UR1C1", role::kBox),
    Label(493, 202, "phi1", role::kPrompt),
    Label(610, 250, "IC2", role::kCurrent),
    Label(550, 262, "IR2", role::kCurrent),
    Label(545, 245, "phi2", role::kPrompt),
    Label(560, 280, "U2", role::kTitle),
    Label(482, 247, "U2", role::kTitle),
    Label(540, 282, "U1", role::kTitle),
    Label(450, 226, "phiU2U1", role::kPrompt),
    Label(451, 187, "phiges", role::kPrompt),
    Line(475, 195, 484, 204, role::kFrame),
    Turtle("TA0", nullptr),
    Turtle("BM470,310TA0R60TA15NL7TA345NL7", role::kResistance),  // R1
    Turtle("TA270R40TA285NL7TA255NL7", role::kTriangle),          // Xc1
    Turtle("BM470,310TA326R72TA343NL7TA310NL7", role::kResult),   // Z11
    Turtle("BM470,310TA300R60TA315NL7TA285NL7", role::kResult),   // Z2
    Arc(470, 310, 20, 5.7f, 0, role::kPrompt),
    Label(520, 300, "R1", role::kResistance),
    Label(534, 331, "Xc1", role::kTriangle),
    Label(512, 330, "Z11", role::kResult),
    Label(493, 312, "phi1", role::kPrompt),
    Turtle("BM530,350TA300R60TA315NL7TA285NL7", role::kResult),      // Z2 at Z11's tip
    Turtle("BM530,350TA0R30TA15NL7TA345NL7", role::kResistance),     // real part of Z2
    Turtle("BM560,350TA270R53TA285NL7TA255NL7", role::kTriangle),    // its imaginary part
    Turtle("BM470,310TA314R129TA330NL7TA300NL7TA0", role::kResult),  // Z1
    Arc(470, 310, 16, 5.5f, 0, role::kPrompt),
    Arc(470, 310, 30, 5.28f, 5.45f, role::kPrompt),
    Label(553, 340, "Realteil Z2", role::kResistance),
    Label(564, 390, "ImaginärteilZ2", role::kTriangle),
    Label(482, 355, "Z2", role::kResult),
    Label(546, 370, "Z2", role::kResult),
    Label(542, 395, "Z1", role::kResult),
    Label(535, 353, "phi2", role::kPrompt),
    Label(453, 297, "phiges", role::kPrompt),
    Label(449, 336, "phiZ2Z1", role::kPrompt),
    Label(445, 345, "=phiU2U1", role::kPrompt),
    Line(475, 305, 484, 314, role::kFrame),
    Label(450, 409, "U2 mit phiU2U1 wird über die Zeiger", role::kFrame),
    Label(450, 420, "von R1-Xc1-Z11-Z2-Z1 und daraus", role::kFrame),
    Label(450, 431, "über IR1C1-UR1C1-IR2-U2 abgeleitet.", role::kFrame),
    Label(450, 442, "Realteil U2  = U2∙cos(phiU2U1)", role::kFrame),
    Label(450, 453, "Imaginärteil ±jU2  = U2∙sin(phiU2U1)", role::kFrame),
};

}  // namespace

float LocusVoltsScale(float U2o) {
    return VoltsLabelSetFor(U2o).scale;
}

namespace {
// The screen point of U2 = ReU + j·ImU (volts peak-to-peak) at `scale` pixels per volt.
Point WienPlaneAt(float scale, float ReU, float ImU) {
    return {40 + scale * ReU, 240 - scale * ImU};
}
}  // namespace

Point WienLocusPoint(const WienValues& w, float U1, float scale, float f) {
    const WienResponse r = WienAt(w, U1, f);
    const float ReU = std::cos(r.psi) * r.U2;
    const float ImU = std::sin(r.psi) * r.U2;
    return WienPlaneAt(scale, ReU, ImU);
}

Point WienPlanePoint(const Program& p, std::complex<double> u2) {
    return WienPlaneAt(LocusVoltsScale(p.wien.U2o), static_cast<float>(u2.real()),
                       static_cast<float>(u2.imag()));
}

namespace {
Point LocusPointOf(const Program& p, float f) {
    return WienLocusPoint(p.wien, p.values.U1, LocusVoltsScale(p.wien.U2o), f);
}

// Frame and grid of the impedance plane, the voltage label set chosen from U2o (its scale is
// LocusVoltsScale) and the vertical "Imaginärteil" caption.
void DrawWienLocusFrame(Program& p) {
    DrawPlotGrid(p);
    DrawVoltsLabelSet(p, VoltsLabelSetFor(p.wien.U2o));
    DrawImaginaryCaption(p);
}

}  // namespace

void DrawWienLocusMarkers(Program& p) {
    const WienValues& w = p.wien;
    const ColorScheme& c = p.colours;
    const float x = 40 + LocusVoltsScale(w.U2o) * w.U2o;
    // Near the frame's right edge the label goes to the left of the mark.
    DrawMark(p, {x, 240}, c.promptColor, {x <= 420 ? x + 4 : x - 60, 243}, "fo =" + w.foText);

    for (const DecadeMark& mark : kDecadeMarks) {
        const Point at = LocusPointOf(p, mark.f);
        p.m.DrawCircle(at.x, at.y, 2, c.markerColor);
        if (mark.noneAtFo && w.fo == mark.f) continue;
        const bool foBelow = w.fo < mark.f;
        const float dx = foBelow ? mark.belowDx : mark.aboveDx;
        const float dy = foBelow ? mark.belowDy : mark.aboveDy;
        const float lx = mark.atLeftEdge ? dx : at.x + dx;
        const float ly = mark.fixedY ? dy : at.y + dy;
        Text(p, lx, ly, c.markerColor, font::kSmall, 0, mark.label);
    }
}

namespace {

// The two static phasor diagrams with their notes.
void DrawWienPhasors(Program& p) {
    DrawFigure(p, kWienPhasors);
}

}  // namespace

void ShowWienLocus(Program& p) {
    const ColorScheme& c = p.colours;
    DrawScreenFrame(p);
    ReportWienSweep(p, SweptQuantity::OutputVoltage);
    Text(p, 60, 2, c.titleColor, font::kScreen, 1,
         " >>>>>      Ortskurve eines Wiengliedes für die Ausgangsspanung U2      <<<<< ");
    DrawSpeedLegend(p);
    p.schematicOrigin = {470, 40};
    DrawWienSchematic(p);
    DrawWienValueLabels(p);
    DrawWienPhasors(p);
    DrawWienLocusFrame(p);
    Text(p, 60, 25, c.frameColor, font::kScreen, 1, "Darstellungsbereich: 10Hz ....... 1MHz");
    DrawWienLocusMarkers(p);

    // The speed is asked once more: the pass band may have been slow, the circle need not be.
    ChooseSweepSpeed(p);
    DrawSweepStatusLine(p);

    const SweepPlan plan = DecadePlan(1, 5, 1);  // 10 Hz … 1 MHz, steps 1, 2, 20, 200, 2000 Hz
    RunSweep(p, Sweep{plan, [&p](float f) { return LocusPointOf(p, f); }, c.titleColor, 464});
    ClearSweepReadouts(p);
    DrawMeasuredPoints(p, SweptQuantity::OutputVoltage, WienPlanePoint);
    p.m.Describe(DescribeWienCurve(p, CurveShape::VoltageCircle, plan));
    Summarize(p, kSweepDoneSummary);
}

}  // namespace ok
