// The admittance screens: after the circuit's own entries and speed choice, Y = 1/Z on a plane
// of its own. First the impedance locus small beside it, then the construction of the inversion
// (a line becomes a circle through the origin, a circle through the origin a line), then Y swept
// point by point with the impedance screen's marks carried to the same frequencies.
#include "locus/admittance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <variant>

#include "locus/locus_descriptor.h"
#include "locus/locus_screen.h"
#include "locus/plot_frame.h"
#include "locus/quantity_plane.h"
#include "locus/schematics.h"
#include "locus/sweep.h"
#include "platform/fonts.h"
#include "platform/glyph_codes.h"
#include "program/curve_description.h"
#include "program/languages.h"
#include "program/quantities.h"
#include "program/text.h"

namespace ok {

namespace {

// What the inversion makes of the impedance locus.
enum class Image {
    LineAbove,    // R-C parallel: Y = G + jωC, from G upwards
    LineBelow,    // R-L parallel: Y = G − j/(ωL), up to G from below
    LineThrough,  // R-L-C parallel: the whole line at G
    CircleAbove,  // R-C series: the half circle above the axis from the origin to G
    CircleBelow,  // R-L series: the half circle below the axis from G to the origin
    Circle,       // R-L-C series: the whole circle through the origin and G
};

struct AdmittanceCircuit {
    CircuitKind circuit;
    std::string_view title;
    CurveShape shape;
    Image image;
    std::string_view inversion;  // the shape in words, as the explanations give it
};

// By CircuitKind's value, from 1.
constexpr AdmittanceCircuit kCircuits[] = {
    {CircuitKind::RcParallel,
     " >>>>>         Leitwert-Ortskurve einer Parallelschaltung R - C          <<<<< ",
     CurveShape::AdmittanceLineAbove, Image::LineAbove,
     "Halbkreis durch den Ursprung → Halbgerade"},
    {CircuitKind::RlParallel,
     " >>>>>         Leitwert-Ortskurve einer Parallelschaltung R - L          <<<<< ",
     CurveShape::AdmittanceLineBelow, Image::LineBelow,
     "Halbkreis durch den Ursprung → Halbgerade"},
    {CircuitKind::RcSeries,
     " >>>>>          Leitwert-Ortskurve einer Reihenschaltung R - C           <<<<< ",
     CurveShape::AdmittanceHalfCircleAbove, Image::CircleAbove,
     "Halbgerade → Halbkreis durch den Ursprung"},
    {CircuitKind::RlSeries,
     " >>>>>          Leitwert-Ortskurve einer Reihenschaltung R - L           <<<<< ",
     CurveShape::AdmittanceHalfCircleBelow, Image::CircleBelow,
     "Halbgerade → Halbkreis durch den Ursprung"},
    {CircuitKind::RlcParallel,
     " >>>>>       Leitwert-Ortskurve einer Parallelschaltung R - L - C        <<<<< ",
     CurveShape::AdmittanceLineUpwards, Image::LineThrough, "Kreis durch den Ursprung → Gerade"},
    {CircuitKind::RlcSeries,
     " >>>>>        Leitwert-Ortskurve einer Reihenschaltung R - L - C         <<<<< ",
     CurveShape::AdmittanceCircle, Image::Circle, "Gerade → Kreis durch den Ursprung"},
};

const AdmittanceCircuit& CircuitOf(CircuitKind circuit) {
    const int i = static_cast<int>(circuit) - 1;
    return kCircuits[i >= 0 && i < 6 ? i : 0];
}

// The real axis's tick labels go below it where the curve lies above it only.
bool LabelsBelow(Image image) {
    return image == Image::LineAbove || image == Image::CircleAbove;
}

bool IsLine(Image image) {
    return image == Image::LineAbove || image == Image::LineBelow || image == Image::LineThrough;
}

const AdmittanceValues& ValuesOf(const LocusValues& v) {
    return std::get<AdmittanceValues>(v);
}

const LocusDescriptor& ImpedanceScreen(CircuitKind circuit) {
    return *LocusDescriptorFor(circuit);
}

// Y in double precision: the inverse of the impedance screen's own Z.
std::complex<double> ExactAdmittance(CircuitKind circuit, const ExactParts& z, double f) {
    return 1.0 / ImpedanceScreen(circuit).impedance(z, f);
}

// The decades a circle's sweep runs: from fc/100 to 100·fc, so that Y comes close to the origin
// and to G; within 1 mHz ... 100 MHz.
SweepPlan CirclePlan(float fc) {
    if (!(fc > 0) || !std::isfinite(fc)) return DecadePlan(1, 5);
    const int first = std::clamp(static_cast<int>(std::floor(std::log10(fc / 100))), -3, 7);
    const int last = std::clamp(static_cast<int>(std::ceil(std::log10(fc * 100))) - 1, first, 7);
    return DecadePlan(first, last);
}

// The decades of `plan` below and above `band`, with the band itself between them.
SweepPlan AroundBand(const SweepPlan& plan, const SweepBand& band) {
    SweepPlan out;
    for (SweepBand b : plan) {
        if (b.start >= band.start) break;
        b.end = std::min(b.end, band.start - b.step);
        if (b.start <= b.end) out.push_back(b);
    }
    out.push_back(band);
    for (SweepBand b : plan) {
        if (b.end <= band.end) continue;
        if (b.start <= band.end) b.start = band.end + b.step;
        if (b.start <= b.end) out.push_back(b);
    }
    return out;
}

// Where Y lies on the plane, in double precision.
Point PlaneOf(const AdmittanceValues& v, std::complex<double> y) {
    return ScaledPlanePoint(v.scale, static_cast<float>(y.real()), static_cast<float>(y.imag()));
}

// The inset: the impedance locus, scaled down into the box beside the plane.
constexpr float kInsetLeft = 455, kInsetTop = 185, kInsetRight = 630, kInsetBottom = 335;
constexpr float kInsetOriginX = 458, kInsetOriginY = 260;

Point InsetPoint(const Program& p, std::complex<double> z) {
    // The impedance plane's ±200 pixels in the inset's height.
    const float scale = p.ohmsPerPixel * 200 / (kInsetOriginY - kInsetTop - 2);
    return {kInsetOriginX + static_cast<float>(z.real()) / scale,
            kInsetOriginY - static_cast<float>(z.imag()) / scale};
}

bool InInset(Point at) {
    return at.x > kInsetLeft && at.x < kInsetRight && at.y > kInsetTop && at.y < kInsetBottom;
}

// The impedance locus over the sweep's range, 600 frequencies spaced evenly on a log scale,
// joined where both ends lie in the box; its marks as small circles.
void DrawInset(Program& p, const AdmittanceValues& v) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    const ExactParts parts = AsExactParts(p.values);
    Text(p, kInsetLeft, kInsetTop - 12, c.markerColor, font::kSmall, 0,
         Tr(p, "Impedanz-Ortskurve Z:"));
    m.DrawBox(kInsetLeft, kInsetTop, kInsetRight, kInsetBottom, c.frameColor);
    m.DrawLine(kInsetLeft, kInsetOriginY, kInsetRight, kInsetOriginY, c.frameColor);
    m.DrawLine(kInsetOriginX, kInsetTop, kInsetOriginX, kInsetBottom, c.frameColor, 0xAAAA);
    if (v.plan.empty()) return;
    const double lo = std::log10(static_cast<double>(v.plan.front().start));
    const double hi = std::log10(static_cast<double>(v.plan.back().end));
    constexpr int kSamples = 600;
    Point last{};
    bool lastIn = false;
    for (int i = 0; i <= kSamples; ++i) {
        const double f = std::pow(10.0, lo + (hi - lo) * i / kSamples);
        const Point at = InsetPoint(p, ImpedanceScreen(v.circuit).impedance(parts, f));
        const bool in = InInset(at);
        if (in && lastIn) m.DrawLine(last.x, last.y, at.x, at.y, c.curveColor);
        last = at;
        lastIn = in;
    }
    for (const AdmittanceMark& mark : v.marks) {
        const Point at =
            InsetPoint(p, ImpedanceScreen(v.circuit).impedance(parts, AsDecimal(mark.f)));
        if (InInset(at))
            m.DrawCircle(at.x, at.y, 1, mark.characteristic ? c.currentColor : c.markerColor);
    }
}

// The reading of the characteristic point, the shape in words and the range, under the inset.
void DrawReadings(Program& p, const LocusValues& values) {
    const AdmittanceValues& v = ValuesOf(values);
    DrawInset(p, v);
    const int frame = p.colours.frameColor;
    Text(p, 457, 345, p.colours.markerColor, font::kSmall, 0, "Inversion Y = 1/Z:");
    Text(p, 457, 357, frame, font::kSmall, 0, "G = 1/R = " + PrefixedText(v.G, "S"));
    if (v.markText.empty()) return;
    const double degrees = std::arg(v.yMark) * 180 / std::numbers::pi;
    const long rounded = std::lround(degrees);
    Text(p, 490, 385, frame, font::kFixed14, 14, std::string(v.markName) + " = " + v.markText);
    Text(p, 490, 400, frame, font::kFixed14, 14, "|Y| = " + PrefixedText(std::abs(v.yMark), "S"));
    Text(p, 490, 415, frame, font::kFixed14, 14,
         "phi = " + std::string(rounded > 0 ? "+" : "") + std::to_string(rounded) + "°");
}

// A mark on the plane: its circle, its label right of it (left of it near the right edge).
void DrawPlaneMark(Program& p, const AdmittanceValues& v, const AdmittanceMark& mark) {
    const Point at =
        PlaneOf(v, ExactAdmittance(v.circuit, AsExactParts(p.values), AsDecimal(mark.f)));
    if (!InPlane(at)) return;
    const int colour = mark.characteristic ? p.colours.currentColor : p.colours.markerColor;
    const Font* font = FontForSlot(font::kSmall);
    const float width =
        font ? static_cast<float>(FontTextWidth(*font, 0, Utf8ToGlyphs(mark.label))) : 0;
    const float x = at.x + 5 + width < 438 ? at.x + 5 : at.x - 5 - width;
    // On the axis (fres at G) the label goes to the side the tick labels leave free.
    float y = at.y - 4;
    if (std::fabs(at.y - kPlotOriginY) < 12)
        y = LabelsBelow(CircuitOf(v.circuit).image) ? kPlotOriginY - 12 : kPlotOriginY + 3;
    DrawMark(p, at, colour, {x, y}, mark.label);
}

void DrawMarks(Program& p, const LocusValues& values) {
    const AdmittanceValues& v = ValuesOf(values);
    for (const AdmittanceMark& mark : v.marks) DrawPlaneMark(p, v, mark);
}

// The construction: the point of Z nearest to the origin (R on a line) or farthest from it (R on
// a circle through the origin) becomes the point of Y farthest or nearest, G = 1/R; the image is
// the circle with that diameter, or the line through G across it, dotted, in arcColor.
void DrawConstruction(Program& p, const LocusValues& values) {
    const AdmittanceValues& v = ValuesOf(values);
    Machine& m = p.m;
    const int colour = p.colours.arcColor;
    const Image image = CircuitOf(v.circuit).image;
    const Point g = ScaledPlanePoint(v.scale, v.G, 0);
    if (!InPlane(g)) return;
    if (IsLine(image)) {
        const float top = image == Image::LineBelow ? kPlotOriginY : 41;
        const float bottom = image == Image::LineAbove ? kPlotOriginY : 439;
        m.DrawLine(g.x, top, g.x, bottom, colour, 0xCCCC);
    } else {
        const float r = (g.x - kPlotOriginX) / 2;
        const float cx = kPlotOriginX + r;
        const float pi = std::numbers::pi_v<float>;
        if (image == Image::CircleAbove)
            m.DrawArc(cx, kPlotOriginY, r, colour, 0, pi);
        else if (image == Image::CircleBelow)
            m.DrawArc(cx, kPlotOriginY, r, colour, pi, 2 * pi);
        else
            m.DrawCircle(cx, kPlotOriginY, r, colour);
    }
    // The diameter 1/R along the real axis, named at its middle on the side of the axis its
    // tick labels leave free, as the impedance screens name R.
    m.DrawLine(kPlotOriginX, kPlotOriginY + 1, g.x, kPlotOriginY + 1, colour);
    m.DrawCircle(g.x, kPlotOriginY, 2, colour);
    const float middle = kPlotOriginX + (g.x - kPlotOriginX) / 2 - 9;
    Text(p, middle, LabelsBelow(image) ? kPlotOriginY - 12 : kPlotOriginY + 3, colour, font::kSmall,
         0, "1/R");
}

template <CircuitKind K>
LocusValues Compute(const Program& p) {
    return LocusValues(ComputeAdmittanceValues(p, K));
}

template <CircuitKind K>
std::complex<double> ValueOf(const ExactParts& z, double f) {
    return ExactAdmittance(K, z, f);
}

constexpr ValueLabel kNoValueLabels[1] = {};

constexpr LocusStep kSteps[] = {
    LocusStep::Head,          LocusStep::Schematic,
    LocusStep::ValueLabels,   LocusStep::Readings,
    LocusStep::RangeCaption,  LocusStep::PlotFrame,
    LocusStep::Construction,  LocusStep::SpeedLegend,
    LocusStep::MarkersIfSlow, LocusStep::RunningLabelIfSlow,
    LocusStep::Sweep,         LocusStep::Markers,
    LocusStep::ClearReadouts,
};

template <CircuitKind K>
constexpr LocusDescriptor Describe(const LocusDescriptor& z) {
    const AdmittanceCircuit& a = kCircuits[static_cast<int>(K) - 1];
    return LocusDescriptor{
        .circuit = K,
        .title = a.title,
        .shape = a.shape,
        .axisLabels = LabelsBelow(a.image) ? AxisLabelSide::BelowAxis : AxisLabelSide::AboveAxis,
        .schematicOrigin = z.schematicOrigin,
        .drawSchematic = z.drawSchematic,
        .drawPhasors = nullptr,
        .valueLabels = z.valueLabels.empty() ? std::span<const ValueLabel>(kNoValueLabels).first(0)
                                             : z.valueLabels,
        .resistanceLabelY = 0,
        .compute = Compute<K>,
        .drawReadings = DrawReadings,
        .rangeCaptionAt = {80, 21},
        .rangeCaption =
            [](const Program& p, const LocusValues&) {
                return Tr(p, "Inversion:  ") + Tr(p, kCircuits[static_cast<int>(K) - 1].inversion);
            },
        .drawReactanceArrow = nullptr,
        .drawMarkers = DrawMarks,
        .drawEndMarkers = nullptr,
        .plan = [](const LocusValues& v) { return ValuesOf(v).plan; },
        .sweep = SweepLocus<AdmittanceValues, AdmittanceSweepPoint<K>>,
        .quantity = SweptQuantity::Admittance,
        .impedance = z.impedance,
        .steps = kSteps,
        .valueOf = ValueOf<K>,
        .drawPlane =
            [](Program& p, const LocusValues& v) {
                p.plane = ValuesOf(v).scale;  // measured points and the pointer take it
                DrawQuantityPlane(p, ValuesOf(v).scale,
                                  QuantityOf(SweptQuantity::Admittance).planeUnit, "Realteil G",
                                  "B",
                                  LabelsBelow(kCircuits[static_cast<int>(K) - 1].image)
                                      ? AxisLabelSide::BelowAxis
                                      : AxisLabelSide::AboveAxis);
            },
        .planePoint = AdmittancePlanePoint,
        .drawConstruction = DrawConstruction,
    };
}

}  // namespace

// The marks: the impedance screen's characteristic frequencies (fg; fres, fgu and fgo) and its
// decades within the sweep's range.
AdmittanceValues ComputeAdmittanceValues(const Program& p, CircuitKind circuit) {
    AdmittanceValues v;
    v.circuit = circuit;
    const LocusDescriptor& z = ImpedanceScreen(circuit);
    const LocusValues zv = z.compute(p);
    const Image image = CircuitOf(circuit).image;
    v.G = 1 / p.values.R;
    std::visit(
        [&](const auto& values) {
            using V = std::decay_t<decltype(values)>;
            if constexpr (std::is_base_of_v<ResonanceValues, V>) {
                v.markName = "fres";
                v.fMark = values.fres;
                v.markText = values.fresText;
                v.marks.push_back({values.fres, "fres = " + values.fresText, true});
                if (values.fgu > 0) v.marks.push_back({values.fgu, "fgu", true});
                v.marks.push_back({values.fgo, "fgo", true});
            } else if constexpr (!std::is_same_v<AdmittanceValues, V> &&
                                 !std::is_same_v<ComponentLocusValues, V>) {
                v.markName = "fg";
                v.fMark = values.fg;
                v.markText = values.fgText;
                v.marks.push_back({values.fg, "fg = " + values.fgText, true});
            }
        },
        zv);
    v.plan = IsLine(image) ? z.plan(zv) : CirclePlan(v.fMark);
    // A resonance circle runs the impedance screen's own band where Y passes G, which steps as
    // finely as the resonance is sharp, and the decades only outside it.
    if (image == Image::Circle) {
        const SweepPlan band = z.plan(zv);
        if (!band.empty()) v.plan = AroundBand(v.plan, band.front());
    }
    if (!v.plan.empty()) {
        const float lo = v.plan.front().start, hi = v.plan.back().end;
        for (int k = -3; k <= 8; ++k) {
            const float f = PowerOfTen(k);
            if (f >= lo && f <= hi) v.marks.push_back({f, FrequencyText(f), false});
        }
    }
    // The line at G reaches G above or below the axis at the cutoff or the half-power points, a
    // circle through the origin G/2: with a tenth to spare, their marks and labels stay inside.
    const double G = 1 / AsDecimal(p.values.R);
    v.scale = ChoosePlaneScale(IsLine(image) ? 2.2 * G : 1.1 * G);
    v.yMark = ExactAdmittance(circuit, AsExactParts(p.values), AsDecimal(v.fMark));
    return v;
}

std::complex<float> AdmittanceAt(CircuitKind circuit, const ComponentValues& values, float f) {
    const float G = 1 / values.R;
    switch (circuit) {
        case CircuitKind::RcParallel:
            return AdmittanceOf<CircuitKind::RcParallel>(values, G, f);
        case CircuitKind::RlParallel:
            return AdmittanceOf<CircuitKind::RlParallel>(values, G, f);
        case CircuitKind::RcSeries:
            return AdmittanceOf<CircuitKind::RcSeries>(values, G, f);
        case CircuitKind::RlSeries:
            return AdmittanceOf<CircuitKind::RlSeries>(values, G, f);
        case CircuitKind::RlcParallel:
            return AdmittanceOf<CircuitKind::RlcParallel>(values, G, f);
        case CircuitKind::RlcSeries:
            return AdmittanceOf<CircuitKind::RlcSeries>(values, G, f);
        default:
            break;
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    return {nan, nan};
}

Point AdmittancePlanePoint(const Program& p, std::complex<double> y) {
    return ScaledPlanePoint(p.plane, static_cast<float>(y.real()), static_cast<float>(y.imag()));
}

const LocusDescriptor kAdmittanceLoci[6] = {
    Describe<CircuitKind::RcParallel>(kRcParallelLocus),
    Describe<CircuitKind::RlParallel>(kRlParallelLocus),
    Describe<CircuitKind::RcSeries>(kRcSeriesLocus),
    Describe<CircuitKind::RlSeries>(kRlSeriesLocus),
    Describe<CircuitKind::RlcParallel>(kRlcParallelLocus),
    Describe<CircuitKind::RlcSeries>(kRlcSeriesLocus),
};

}  // namespace ok
