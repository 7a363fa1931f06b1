// The voltage dividers' two screens, each a LocusDescriptor for every divider: the locus of
// U2/U1 on a plane of its own (a half circle of diameter 1 from 1 to 0 or from 0 to 1, the
// −3 dB point at its lowest or highest point, 45° from the real axis) and its Bode diagram
// (magnitude and phase, the Wien network's diagram with the divider's axes).
#include "locus/divider.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "locus/bode_diagram.h"
#include "locus/locus_descriptor.h"
#include "locus/locus_screen.h"
#include "locus/plot_frame.h"
#include "locus/sweep.h"
#include "program/figure.h"
#include "program/languages.h"
#include "program/text.h"

namespace ok {

// ---------------------------------------------------------------------------------------------
// Values and formulas

namespace {

// The sweeps stay within the decades a 32-bit float counts in steps of a fiftieth.
constexpr int kLowestDecade = -20, kHighestDecade = 20;

bool IsRc(DividerKind kind) {
    return kind == DividerKind::RcLowPass || kind == DividerKind::RcHighPass;
}

}  // namespace

// R = 1000 Ω and C = 1 µF give fg = 1 / (6283 · 10⁻⁶) = 159 Hz, whose logarithm 2.2 rounds down to
// decade 2. The plans of both screens, the start of the Bode axis and its decade labels all derive
// from that decade, so it is worked out once here. Only the parts the kind uses are read.
DividerValues ComputeDividerValues(const Program& p, DividerKind kind) {
    const ComponentValues& c = p.values;
    DividerValues v;
    v.kind = kind;
    v.fg = IsRc(kind) ? 1.0f / (((kPi * 2.0f) * c.R) * c.C) : c.R / ((kPi * 2.0f) * c.L);
    v.fgText = FrequencyText(v.fg);
    // No number or none that fits a float's decades (an absurd entry): the nearest end.
    const float k = std::floor(std::log10(v.fg));
    // The comparisons are negated so that no number, which fails the first, takes the lowest end;
    // fg = 0 gives −∞ and the same end, an infinite fg the highest. The cast is reached only
    // between the ends, since converting a float outside int's range is undefined.
    v.decade = !(k >= kLowestDecade)    ? kLowestDecade
               : !(k <= kHighestDecade) ? kHighestDecade
                                        : static_cast<int>(k);
    return v;
}

std::complex<double> DividerRatioExact(DividerKind kind, double R, double L, double C, double f) {
    // Both kinds of divider are 1/(1 + jx) or jx/(1 + jx) with x = ωRC or ωL/R, written out in
    // real arithmetic: (1 - jx)/(1 + x²) and (x² + jx)/(1 + x²), the same digits in every build.
    const double omega = 2 * std::numbers::pi * f;
    // x is f/fg, the one variable both kinds share. At fg it is 1 and d is 2, so a low pass gives
    // 0.5 − j0.5 and a high pass 0.5 + j0.5, each of magnitude 0.707. At f = 0 they give 1 and 0.
    const double x = IsRc(kind) ? omega * R * C : omega * L / R;
    const double d = 1 + x * x;
    return IsLowPass(kind) ? std::complex<double>(1 / d, -x / d)
                           : std::complex<double>(x * x / d, x / d);
}

// Takes the program only to fit the planePoint entry of a LocusDescriptor: the scale of this plane
// is fixed and needs nothing from it. The exact ratio is narrowed to the floats that the sweep
// plots with.
Point DividerPlanePoint(const Program&, std::complex<double> ratio) {
    return DividerPlaneAt(static_cast<float>(ratio.real()), static_cast<float>(ratio.imag()));
}

SweepPlan DividerLocusPlan(int decade) {
    return DecadePlan(decade - 3, decade + 2);
}

// The left edge of the Bode axis, which must equal the start of the first band in DividerBodePlan.
// With fg = 159 Hz the axis starts at 1 Hz, and BodeX puts fg at 17 + 65 · 5.07, about x 346.5.
float DividerBodeStart(int decade) {
    return PowerOfTen(decade - 2);
}

SweepPlan DividerBodePlan(int decade) {
    SweepPlan plan;
    // Four bands fill the four decades of the grid. Each takes 180 steps of a twentieth of its
    // start and ends where the next one begins, so the curves have no gap; for decade 2 they run
    // from 1 Hz to 10 kHz.
    for (int k = decade - 2; k <= decade + 1; ++k) {
        const float f0 = PowerOfTen(k);
        plan.push_back({f0, 10 * f0, f0 / 20});
    }
    return plan;
}

// Splits k into a prefix group and a remainder of 0 to 2, which picks 1, 10 or 100: k = 4 gives
// group 1 and remainder 1, "10k". Groups beyond p and T fall back to the exponent, so k = 15 is
// written "1e15".
std::string DecadeLabel(int k) {
    static constexpr std::string_view kPrefixes[] = {"p", "n", "µ", "m", "", "k", "M", "G", "T"};
    // Integer division cuts towards zero, so a negative k is moved down by 2 first: −1 becomes −3
    // / 3 = −1 and leaves remainder 2, "100m". A plain −1 / 3 would be 0, and the remainder −1
    // would reach outside kMantissas.
    const int group = (k >= 0 ? k : k - 2) / 3;  // floor(k / 3)
    if (group < -4 || group > 4) return "1e" + std::to_string(k);
    static constexpr std::string_view kMantissas[] = {"1", "10", "100"};
    return std::string(kMantissas[k - 3 * group]) + std::string(kPrefixes[group + 4]);
}

namespace {

// ---------------------------------------------------------------------------------------------
// The schematics: U1 on the left, the series part on the top wire, the shunt part from the
// junction at x 60 down, U2 across it on the right. Drawn as the frame, then the two parts.

constexpr FigureStep kDividerFrame[] = {
    Terminal(0, 0),
    Terminal(0, 96),
    Terminal(108, 0),
    Terminal(108, 96),
    Line(2, 96, 106, 96, role::kFrame),
    Line(60, 0, 106, 0, role::kFrame),
    Circle(60, 0, 1),
    Circle(60, 96, 1),
    // The voltage arrows U1 and U2: a line down with the head just above its lower end.
    Line(0, 5, 0, 91, role::kTitle),
    Fill(-1, 89, 1, 84, role::kTitle),
    Fill(-2, 85, 2, 84, role::kTitle),
    Label(4, 40, "U1", role::kTitle),
    Line(108, 5, 108, 91, role::kTitle),
    Fill(107, 89, 109, 84, role::kTitle),
    Fill(106, 85, 110, 84, role::kTitle),
    Label(112, 40, "U2", role::kTitle),
};

// The series parts, from the input terminal to the junction.
constexpr FigureStep kSeriesR[] = {
    Line(2, 0, 20, 0, role::kFrame),          Line(20, -5, 40, -5, role::kFrame),
    Line(20, 5, 40, 5, role::kFrame),         Line(20, -5, 20, 5, role::kFrame),
    Line(40, -5, 40, 5, role::kFrame),        Line(40, 0, 60, 0, role::kFrame),
    Label(27, -17, "R", role::kFrame, 35, 1),
};
// Each series part runs along y 0 from x 2, beside the input terminal, to the junction at x 60, so
// one can take another's place in the same frame. The two thin bars are the plates, and the wires
// stop at them.
constexpr FigureStep kSeriesC[] = {
    Line(2, 0, 28, 0, role::kFrame),          Fill(28, -8, 29, 8, role::kFrame),
    Fill(32, -8, 33, 8, role::kFrame),        Line(33, 0, 60, 0, role::kFrame),
    Label(27, -20, "C", role::kFrame, 35, 1),
};
constexpr FigureStep kSeriesL[] = {
    Line(2, 0, 25, 0, role::kFrame),
    UpperCoil(30, 0),
    Line(55, 0, 60, 0, role::kFrame),
    Label(36, -18, "L", role::kFrame, 35, 1),
};
// The shunt parts, from the junction down to the bottom wire.
constexpr FigureStep kShuntR[] = {
    Line(60, 0, 60, 38, role::kFrame),       Line(55, 38, 65, 38, role::kFrame),
    Line(55, 58, 65, 58, role::kFrame),      Line(55, 38, 55, 58, role::kFrame),
    Line(65, 38, 65, 58, role::kFrame),      Line(60, 58, 60, 96, role::kFrame),
    Label(70, 43, "R", role::kFrame, 35, 1),
};
constexpr FigureStep kShuntC[] = {
    Line(60, 0, 60, 45, role::kFrame),       Fill(52, 45, 68, 46, role::kFrame),
    Fill(52, 49, 68, 50, role::kFrame),      Line(60, 50, 60, 96, role::kFrame),
    Label(72, 41, "C", role::kFrame, 35, 1),
};
constexpr FigureStep kShuntL[] = {
    Line(60, 0, 60, 33, role::kFrame),
    VerticalCoil(60, 38),
    Line(60, 63, 60, 96, role::kFrame),
    Label(72, 43, "L", role::kFrame, 35, 1),
};

// What sets the four dividers apart, by DividerKind's value.
struct DividerRow {
    DividerKind kind;
    std::string_view name;
    std::span<const FigureStep> series, shunt;
    std::string_view formula;  // U2/U1 over f/fg
    std::string ComponentValues::*reactanceText;
    std::string_view reactancePrefix;
    std::string_view locusTitle, bodeTitle;
};

// Which part stands in series decides the kind: R before C or L before R makes a low pass, the
// reverse a high pass. Rows of the same pass therefore share their formula, and kSeriesR serves
// both the R/C low pass and the R/L high pass.
constexpr DividerRow kDividerRows[] = {
    {DividerKind::RcLowPass, "R/C-Tiefpass", kSeriesR, kShuntC, "U2/U1 = 1 / (1 + j∙f/fg)",
     &ComponentValues::CText,
     "C = ", " >>>>>            Ortskurve U2/U1 eines R/C-Tiefpasses             <<<<< ",
     " >>>>>       Durchlasskurve U2/U1 eines R/C-Tiefpasses       <<<<< "},
    {DividerKind::RcHighPass, "R/C-Hochpass", kSeriesC, kShuntR, "U2/U1 = j∙f/fg / (1 + j∙f/fg)",
     &ComponentValues::CText,
     "C = ", " >>>>>            Ortskurve U2/U1 eines R/C-Hochpasses             <<<<< ",
     " >>>>>       Durchlasskurve U2/U1 eines R/C-Hochpasses       <<<<< "},
    {DividerKind::RlLowPass, "R/L-Tiefpass", kSeriesL, kShuntR, "U2/U1 = 1 / (1 + j∙f/fg)",
     &ComponentValues::LText,
     "L = ", " >>>>>            Ortskurve U2/U1 eines R/L-Tiefpasses             <<<<< ",
     " >>>>>       Durchlasskurve U2/U1 eines R/L-Tiefpasses       <<<<< "},
    {DividerKind::RlHighPass, "R/L-Hochpass", kSeriesR, kShuntL, "U2/U1 = j∙f/fg / (1 + j∙f/fg)",
     &ComponentValues::LText,
     "L = ", " >>>>>            Ortskurve U2/U1 eines R/L-Hochpasses             <<<<< ",
     " >>>>>       Durchlasskurve U2/U1 eines R/L-Hochpasses       <<<<< "},
};

// RowOf subscripts the table without a test, so this has to hold at compile time: each row's kind
// equals its place, and there are four rows. A row moved or added alone stops the build.
consteval bool RowsStandByTheirKind() {
    for (size_t i = 0; i < std::size(kDividerRows); ++i)
        if (static_cast<size_t>(kDividerRows[i].kind) != i) return false;
    return std::size(kDividerRows) == 4;
}
static_assert(RowsStandByTheirKind(), "a divider without its row, or out of place");

constexpr const DividerRow& RowOf(DividerKind kind) {
    return kDividerRows[static_cast<size_t>(kind)];
}

}  // namespace

// Expects p.schematicOrigin to be set, as all three figures and the name are placed from it. It
// leaves frameColor as the machine's colour for whatever is drawn next.
void DrawDividerSchematic(Program& p, DividerKind kind) {
    const DividerRow& row = RowOf(kind);
    DrawFigure(p, kDividerFrame, p.schematicOrigin);
    DrawFigure(p, row.series, p.schematicOrigin);
    DrawFigure(p, row.shunt, p.schematicOrigin);
    Text(p, p.schematicOrigin.x + 10, p.schematicOrigin.y - 34, p.colours.frameColor, font::kNotes,
         0, row.name);
    p.m.SetColors(p.colours.frameColor);
}

std::string_view DividerName(DividerKind kind) {
    return RowOf(kind).name;
}

namespace {

// ---------------------------------------------------------------------------------------------
// The locus screen

const DividerValues& Values(const LocusValues& v) {
    return std::get<DividerValues>(v);
}

// The phase at the −3 dB point as the screens write it.
std::string_view PhaseAtFg(DividerKind kind) {
    return IsLowPass(kind) ? "bei phi = -45°" : "bei phi = +45°";
}

// The real-axis labels 0.1 … 1.0 every 40 pixels, the imaginary ones 0.5 … -0.5.
constexpr TickRun kRatioTicks[] = {{10, 0.1f, 0.1f, 1, "#.#", 73}};
constexpr ImagRun kRatioImag[] = {
    {26, "0.5|0.4|0.3|0.2|0.1"}, {29, "0"}, {21, "-0.1|-0.2|-0.3|-0.4|-0.5"}};

// The plane of U2/U1: the impedance plane's grid, its own labels on the side of the real axis
// the curve leaves free.
void DrawRatioPlane(Program& p, const LocusValues& v) {
    const int frame = p.colours.frameColor;
    const bool below = !IsLowPass(Values(v).kind);
    // The axis lies at y 240. For a high pass the ticks stand just under it at 242 and the caption
    // below them at 254; for a low pass they go above it, to 229 and 218.
    const float tickRow = below ? 242 : 229, captionRow = below ? 254 : 218;
    DrawPlotGrid(p);
    DrawTickLabels(p, kRatioTicks, 40, true, tickRow);
    // Clears the strip before the caption is written, so that the grid lines don't run through the
    // letters. The grid therefore has to be drawn first.
    p.m.FillBox(345, captionRow, 439, captionRow + 10, p.colours.backgroundColor);
    Text(p, 357, captionRow + 1, frame, font::kSmall, 0, "Realteil U2/U1  -\x1a");
    Text(p, 4, 47, frame, font::kSmall, 0, "+jU2/U1");
    Text(p, 12, 80, frame, font::kSmall, 0, "\x18");
    DrawImagLabels(p, kRatioImag, 40);
    Text(p, 12, 399, frame, font::kSmall, 0, "\x19");
    Text(p, 4, 409, frame, font::kSmall, 0, "-jU2/U1");
    DrawImaginaryCaption(p);
}

constexpr float kReadingsX = 457;

void DrawLocusReadings(Program& p, const LocusValues& v) {
    const DividerValues& d = Values(v);
    const int frame = p.colours.frameColor;
    Text(p, kReadingsX, 194, frame, font::kSmall, 0, RowOf(d.kind).formula);
    Text(p, kReadingsX, 208, frame, font::kSmall, 0, "Halbkreis mit dem Durchmesser 1:");
    Text(p, kReadingsX, 219, frame, font::kSmall, 0,
         IsLowPass(d.kind) ? "von U2/U1 = 1 bei f = 0 nach 0" : "von 0 bei f = 0 nach U2/U1 = 1");
    Text(p, kReadingsX, 234, frame, font::kSmall, 0, "Bei fg ist |U2/U1| = 1/√2 (-3dB).");
    Text(p, 490, 385, frame, font::kFixed14, 14, "fg = " + d.fgText);
    // The ratio at fg is written as a constant because it is the same for every divider: f/fg is 1
    // there whatever R, L and C are.
    Text(p, 490, 400, frame, font::kFixed14, 14, "U2/U1 = 0.707");
    Text(p, kReadingsX, 415, frame, font::kFixed14, 14, PhaseAtFg(d.kind));
}

std::string LocusRange(const Program& p, const LocusValues& v) {
    // The caption reads its limits from the same plan that the descriptor gives the sweep, so the
    // two can't drift apart. front and back require at least one band.
    const SweepPlan plan = DividerLocusPlan(Values(v).decade);
    return Tr(p, "Darstellungsbereich: ") + FrequencyText(plan.front().start) + " ....... " +
           FrequencyText(plan.back().end);
}

// The −3 dB point with the phasor to it and its angle, the marks a decade each side of fg and
// the two ends of the curve.
void DrawLocusMarkers(Program& p, const LocusValues& v) {
    const DividerValues& d = Values(v);
    const ColorScheme& c = p.colours;
    const bool low = IsLowPass(d.kind);
    // DividerRatio with f equal to fg gives the point half way round, 0.5 ∓ j0.5, instead of a
    // fixed screen position. The phasor drawn next ends on the curve because the sweep computes
    // its points with the same two functions.
    const RatioParts atFg = DividerRatio(low, d.fg, d.fg);
    const Point g = DividerPlaneAt(atFg.re, atFg.im);
    p.m.DrawLine(40, 240, g.x, g.y, c.promptColor, 0xF0F0);
    // 7π/4 is −45° counted within a full turn, so for a low pass the arc goes from the phasor up
    // to the real axis, and for a high pass from the axis up to the phasor.
    p.m.DrawArc(40, 240, 40, c.promptColor, low ? 7 * kPi / 4 : 0, low ? 0 : kPi / 4);
    Text(p, 84, low ? 248 : 222, c.promptColor, font::kSmall, 0, low ? "phi = -45°" : "phi = +45°");
    DrawMark(p, g, c.currentColor, {g.x + 6, low ? g.y - 14 : g.y + 4},
             "fg = " + d.fgText + "  (-3dB)");
    for (const float f : {d.fg / 10, d.fg * 10}) {
        const RatioParts r = DividerRatio(low, d.fg, f);
        const Point at = DividerPlaneAt(r.re, r.im);
        // Near the plane's right edge the label goes to the left of the mark.
        const std::string label = FrequencyText(f);
        // Six pixels are reckoned for a character: at x 436 a label of seven characters starts at
        // 436 − 5 − 42 = 389, and so ends before the mark.
        const float x = at.x > 380 ? at.x - 5 - 6 * static_cast<float>(label.size()) : at.x + 5;
        DrawMark(p, at, c.markerColor, {x, low ? at.y + 3 : at.y - 11}, label);
    }
    // f = 0 at 1 for a low pass (at 0 for a high pass), towards ∞ at the other end: on the
    // free side of the axis, beyond its tick labels.
    const float labelY = low ? 206 : 266;
    Text(p, 404, labelY, c.markerColor, font::kSmall, 0, low ? "f = 0" : "f → ∞");
    Text(p, 44, labelY, c.markerColor, font::kSmall, 0, low ? "f → ∞" : "f = 0");
}

template <DividerKind Kind>
void SweepRatio(Program& p, const LocusValues& v, std::span<const SweepBand> plan) {
    // fg is copied out first, so that the lambda holds a plain float and needs no variant lookup
    // for each point. Kind, a template argument, lets one function body serve all four constant
    // descriptors.
    const float fg = Values(v).fg;
    RunSweep(p, Sweep{plan,
                      [fg](float f) {
                          const RatioParts r = DividerRatio(IsLowPass(Kind), fg, f);
                          return DividerPlaneAt(r.re, r.im);
                      },
                      p.colours.curveColor});
}

template <DividerKind Kind>
std::complex<double> RatioAt(const ExactParts& e, double f) {
    return DividerRatioExact(Kind, e.R, e.L, e.C, f);
}

// ---------------------------------------------------------------------------------------------
// The Bode diagram

// |U2/U1| from 0 to 1.2: the top line is 1.2, 1 a line below it.
constexpr BodeMagnitudeAxis kRatioAxis = {120, {"1.2", "1", ".8", ".6", ".4", ".2", "0"}};
constexpr TextLine kRatioAxisTitle[] = {{2, 294, "U2/U1"}};

void DrawBodePlane(Program& p, const LocusValues& v) {
    const DividerValues& d = Values(v);
    const ColorScheme& c = p.colours;
    Text(p, 190, 280, c.frameColor, font::kScreen, 0,
         "Durchlasskurve = Bode-Diagramm des Spannungsteilers");
    DrawBodeMagnitudeAxis(p, kRatioAxis, kRatioAxisTitle);
    DrawBodePhaseLabels(p);
    // The decade labels, each centred under its line as far as the frame's right edge allows.
    for (int i = 0; i <= 4; ++i) {
        // The five labels stand at the borders of the four decades: with decade 2 they read 1, 10,
        // 100, 1k and 10k.
        const std::string label = DecadeLabel(d.decade - 2 + i);
        const float width = 6 * static_cast<float>(label.size());
        // 149.7 pixels are one decade, 65 · ln 10. A five-character label at the last line would
        // start at 600.8, so the limit 629 − 30 = 599 moves it left.
        const float x =
            std::min(kBodeLeft + 149.7f * static_cast<float>(i) - width / 2, 629 - width);
        Text(p, std::max(x, 2.0f), 454, c.frameColor, font::kSmall, 0, label);
    }
    Text(p, 530, 454, c.frameColor, font::kSmall, 0, "\x1a");
    Text(p, 540, 454, c.frameColor, font::kSmall, 0, "f/Hz");
    DrawBodeGrid(p);
}

void DrawBodeReadings(Program& p, const LocusValues& v) {
    const DividerValues& d = Values(v);
    const int frame = p.colours.frameColor;
    const bool low = IsLowPass(d.kind);
    constexpr float x = 250;
    Text(p, x, 62, frame, font::kSmall, 0, RowOf(d.kind).formula);
    Text(p, x, 76, frame, font::kSmall, 0,
         low ? "|U2/U1| = 1 / √(1 + (f/fg)²)" : "|U2/U1| = (f/fg) / √(1 + (f/fg)²)");
    Text(p, x, 90, frame, font::kSmall, 0,
         low ? "phi = -arctan(f/fg)" : "phi = 90° - arctan(f/fg)");
    Text(p, x, 110, frame, font::kSmall, 0, "fg = " + d.fgText);
    Text(p, x, 124, frame, font::kSmall, 0, "Bei fg ist |U2/U1| = 1/√2 = 0.707 (-3dB),");
    Text(p, x, 135, frame, font::kSmall, 0, PhaseAtFg(d.kind));
}

std::string BodeRange(const Program& p, const LocusValues& v) {
    const SweepPlan plan = DividerBodePlan(Values(v).decade);
    return Tr(p, "Darstellungsbereich: ") + FrequencyText(plan.front().start) + " ....... " +
           FrequencyText(plan.back().end);
}

void DrawBodeMarkers(Program& p, const LocusValues& v) {
    const DividerValues& d = Values(v);
    const float start = DividerBodeStart(d.decade);
    const float x = BodeX(d.fg, start);
    // Both marks are computed from the theory at fg, not read off the curves: 1/√2 lies at 451 −
    // 120 · 0.7071 = 366.1, the phases −45° and +45° at 415 and 343. x must use the same start as
    // the curves.
    DrawBodeMark(p, x, BodeMagnitudeY(kRatioAxis, 0.70710677f), "fg=" + d.fgText, "-3dB");
    const bool low = IsLowPass(d.kind);
    const float y = BodePhaseY(low ? -45.0f : 45.0f);
    DrawMark(p, {x, y}, p.colours.markerColor, {x + 5, y + (low ? 3.0f : -11.0f)},
             low ? "-45°" : "+45°");
}

template <DividerKind Kind>
void SweepBode(Program& p, const LocusValues& v, std::span<const SweepBand> plan) {
    const DividerValues& d = Values(v);
    const float fg = d.fg, start = DividerBodeStart(d.decade);
    const auto magnitudeAt = [fg, start](float f) {
        const float x = f / fg;
        const float root = std::sqrt(1 + x * x);
        return Point{BodeX(f, start),
                     BodeMagnitudeY(kRatioAxis, IsLowPass(Kind) ? 1 / root : x / root)};
    };
    // The arctangent is in radians, while BodePhaseY takes degrees. The high pass adds a quarter
    // turn to the low pass's phase, so the phase curves of both kinds fall with rising f.
    const auto phaseAt = [fg, start](float f) {
        const float phi = IsLowPass(Kind) ? -std::atan(f / fg) : kPi / 2 - std::atan(f / fg);
        return Point{BodeX(f, start), BodePhaseY(phi / kPi * 180)};
    };
    // One run draws both curves from the same plan, the magnitude in titleColor like its axis and
    // the phase in curveColor like its labels.
    RunSweep(p, Sweep{plan, magnitudeAt, p.colours.titleColor, 466, phaseAt, p.colours.curveColor});
}

// ---------------------------------------------------------------------------------------------
// The descriptors

constexpr LocusStep kLocusSteps[] = {
    LocusStep::Head,        LocusStep::Schematic,          LocusStep::ValueLabels,
    LocusStep::Readings,    LocusStep::RangeCaption,       LocusStep::PlotFrame,
    LocusStep::SpeedLegend, LocusStep::RunningLabelIfSlow, LocusStep::Markers,
    LocusStep::Sweep,       LocusStep::ClearReadouts,
};
// The Bode diagram's marks go over its curves.
constexpr LocusStep kBodeSteps[] = {
    LocusStep::Head,        LocusStep::Schematic,          LocusStep::ValueLabels,
    LocusStep::Readings,    LocusStep::RangeCaption,       LocusStep::PlotFrame,
    LocusStep::SpeedLegend, LocusStep::RunningLabelIfSlow, LocusStep::Sweep,
    LocusStep::Markers,     LocusStep::ClearReadouts,
};

template <DividerKind Kind>
constexpr ValueLabel kLocusLabels[] = {
    {470, 164, 0, "R = ", &ComponentValues::RText},
    {470, 176, 0, RowOf(Kind).reactancePrefix, RowOf(Kind).reactanceText},
};
template <DividerKind Kind>
constexpr ValueLabel kBodeLabels[] = {
    {60, 200, 0, "R = ", &ComponentValues::RText},
    {60, 212, 0, RowOf(Kind).reactancePrefix, RowOf(Kind).reactanceText},
};

template <DividerKind Kind>
LocusValues Compute(const Program& p) {
    return LocusValues(ComputeDividerValues(p, Kind));
}

template <DividerKind Kind>
constexpr LocusDescriptor LocusOf() {
    // axisLabels must agree with the side that DrawRatioPlane picks by the same IsLowPass test.
    // planePoint is given because a ratio alone fixes a point on this plane.
    return {
        .circuit = CircuitKind::None,
        .title = RowOf(Kind).locusTitle,
        .shape =
            IsLowPass(Kind) ? CurveShape::RatioHalfCircleBelow : CurveShape::RatioHalfCircleAbove,
        .axisLabels = IsLowPass(Kind) ? AxisLabelSide::AboveAxis : AxisLabelSide::BelowAxis,
        .schematicOrigin = {490, 56},
        .drawSchematic = [](Program& p) { DrawDividerSchematic(p, Kind); },
        .valueLabels = kLocusLabels<Kind>,
        .compute = Compute<Kind>,
        .drawReadings = DrawLocusReadings,
        .rangeCaptionAt = {80, 25},
        .rangeCaption = LocusRange,
        .drawMarkers = DrawLocusMarkers,
        .plan = [](const LocusValues& v) { return DividerLocusPlan(Values(v).decade); },
        .sweep = SweepRatio<Kind>,
        .quantity = SweptQuantity::VoltageRatio,
        .steps = kLocusSteps,
        .valueOf = RatioAt<Kind>,
        .drawPlane = DrawRatioPlane,
        .planePoint = DividerPlanePoint,
    };
}

template <DividerKind Kind>
constexpr LocusDescriptor BodeOf() {
    // planePoint is null because a ratio without its frequency has no place on the diagram.
    // compute and valueOf are the same functions as on the locus screen, so both screens share fg
    // and the exact values.
    return {
        .circuit = CircuitKind::None,
        .title = RowOf(Kind).bodeTitle,
        .shape = IsLowPass(Kind) ? CurveShape::RatioLowPassBand : CurveShape::RatioHighPassBand,
        .schematicOrigin = {60, 90},
        .drawSchematic = [](Program& p) { DrawDividerSchematic(p, Kind); },
        .valueLabels = kBodeLabels<Kind>,
        .compute = Compute<Kind>,
        .drawReadings = DrawBodeReadings,
        .rangeCaptionAt = {80, 25},
        .rangeCaption = BodeRange,
        .drawMarkers = DrawBodeMarkers,
        .plan = [](const LocusValues& v) { return DividerBodePlan(Values(v).decade); },
        .sweep = SweepBode<Kind>,
        .quantity = SweptQuantity::RatioPassBand,
        .steps = kBodeSteps,
        .valueOf = RatioAt<Kind>,
        .drawPlane = DrawBodePlane,
        .planePoint = nullptr,
    };
}

// The order is DividerKind's, since DividerLocus takes the kind as subscript; kDividerBodes
// follows the same rule for DividerBode.
constexpr LocusDescriptor kDividerLoci[] = {
    LocusOf<DividerKind::RcLowPass>(), LocusOf<DividerKind::RcHighPass>(),
    LocusOf<DividerKind::RlLowPass>(), LocusOf<DividerKind::RlHighPass>()};
constexpr LocusDescriptor kDividerBodes[] = {
    BodeOf<DividerKind::RcLowPass>(), BodeOf<DividerKind::RcHighPass>(),
    BodeOf<DividerKind::RlLowPass>(), BodeOf<DividerKind::RlHighPass>()};

consteval bool EveryScreenIsWhole() {
    for (const LocusDescriptor& d : kDividerLoci)
        if (!IsWholeLocusScreen(d)) return false;
    for (const LocusDescriptor& d : kDividerBodes)
        if (!IsWholeLocusScreen(d)) return false;
    return true;
}
OK_TABLE_CHECK(EveryScreenIsWhole(), "a divider screen without a function it draws with");

}  // namespace

const LocusDescriptor& DividerLocus(DividerKind kind) {
    return kDividerLoci[static_cast<size_t>(kind)];
}

const LocusDescriptor& DividerBode(DividerKind kind) {
    return kDividerBodes[static_cast<size_t>(kind)];
}

}  // namespace ok
