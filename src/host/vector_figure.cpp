#include "host/vector_figure.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string_view>

#include "host/atomic_file.h"
#include "host/measured_capture.h"
#include "locus/divider.h"
#include "locus/locus_descriptor.h"
#include "program/languages.h"
#include "program/quantities.h"
#include "wien/pass_band.h"
#include "wien/wien_locus.h"

namespace ok {

namespace {

// The phasor plane where the screen has it: 400 x 400 points, 0 at the left edge's middle.
constexpr double kPlaneLeft = 40, kPlaneTop = 40, kPlaneRight = 440, kPlaneBottom = 440;
constexpr double kPlaneOriginY = 240;
// The pass band's plane: four decades from 10 Hz, magnitude and phase over one frame.
constexpr double kBandLeft = 50, kBandTop = 60, kBandRight = 590, kBandBottom = 420;
constexpr double kBandDecade = (kBandRight - kBandLeft) / 4;
constexpr double kTextSize = 9, kSmallSize = 7, kTitleSize = 12;
constexpr double kInfoX = 460;  // the column of circuit and values right of the plane

// A number for an axis label: six digits at most, no trailing zeros.
std::string LabelNumber(double v) {
    if (std::fabs(v) < 1e-12) v = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

// The unit prefix that writes the values up to `full` with one to three digits before the point.
struct UnitPrefix {
    double factor;
    std::string_view letter;
};
UnitPrefix PrefixFor(double full) {
    constexpr UnitPrefix kPrefixes[] = {{1e9, "G"}, {1e6, "M"},  {1e3, "k"},
                                        {1, ""},    {1e-3, "m"}, {1e-6, "µ"}};
    for (const UnitPrefix& prefix : kPrefixes)
        if (full >= prefix.factor) return prefix;
    return kPrefixes[std::size(kPrefixes) - 1];
}

// "1 kHz", "0.01 Hz", "10 kΩ": a decade of the swept variable as a mark's label, a frequency or
// a resistance from 1 up with a prefix, anything else with the prefix that fits.
std::string MarkLabel(int k, std::string_view unit = "Hz") {
    const std::string_view shown = unit == "Ohm" ? "Ω" : unit;
    const UnitPrefix prefix = PrefixFor(std::pow(10.0, k) * 1.0000001);
    const UnitPrefix fit =
        prefix.factor < 1 && (shown == "Hz" || shown == "Ω") ? UnitPrefix{1, ""} : prefix;
    return LabelNumber(std::pow(10.0, k) / fit.factor) + " " + std::string(fit.letter) +
           std::string(shown);
}

FigurePath Line(double x1, double y1, double x2, double y2, double width, bool dashed = false) {
    FigurePath path;
    path.strokes.push_back({{x1, y1}, {x2, y2}});
    path.width = width;
    path.dashed = dashed;
    return path;
}

void Box(VectorFigure& f, double left, double top, double right, double bottom) {
    FigurePath path;
    path.strokes.push_back(
        {{left, top}, {right, top}, {right, bottom}, {left, bottom}, {left, top}});
    path.width = 0.8;
    f.paths.push_back(std::move(path));
}

void Add(VectorFigure& f, double x, double y, double size, TextAnchor anchor, std::string text,
         bool bold = false, bool vertical = false) {
    f.texts.push_back({x, y, size, anchor, std::move(text), bold, vertical});
}

// The screen's title without its arrows, in the program's language.
std::string TitleOf(const Program& p, std::string_view german) {
    std::string title = Tr(p, german);
    const size_t first = title.find_first_not_of(" ><");
    const size_t last = title.find_last_not_of(" ><");
    return first == std::string::npos ? title : title.substr(first, last - first + 1);
}

// Where the points of the sweep go and how a value becomes the path's (x, y) in its units.
struct Mapping {
    double sx, sy, tx, ty;
    std::array<double, 4> clip;
};

// The frequencies swept so far, at most kFigureMostPoints of them (every n-th of more, the last
// one always), with their values.
template <class Fn>
void ForEachFigurePoint(const SweptPoints& swept, Fn&& fn) {
    const long total = swept.Points();
    const long every = (total + kFigureMostPoints - 1) / kFigureMostPoints;
    long i = 0;
    swept.ForEachFrequency([&](float f) {
        if (i % every == 0 || i + 1 == total) {
            const double hz = AsDecimal(f);
            fn(hz, swept.valueAt(hz));
        }
        ++i;
    });
}

// Adds a curve of the points `at` gives in the mapping's units; a point off the page (far off
// it: the clip cuts the rest) or not finite ends a stroke.
template <class At>
void AddCurve(VectorFigure& f, const SweptPoints& swept, const Mapping& m, bool dashed, At&& at) {
    FigurePath path;
    path.sx = m.sx;
    path.sy = m.sy;
    path.tx = m.tx;
    path.ty = m.ty;
    path.clip = m.clip;
    path.width = 1.2;
    path.dashed = dashed;
    path.curve = true;
    path.solution = true;
    bool open = false;
    ForEachFigurePoint(swept, [&](double hz, std::complex<double> v) {
        const std::array<double, 2> xy = at(hz, v);
        const double px = m.sx * xy[0] + m.tx, py = m.sy * xy[1] + m.ty;
        const bool near = std::isfinite(xy[0]) && std::isfinite(xy[1]) && px > -kFigureWidth &&
                          px < 2 * kFigureWidth && py > -kFigureHeight && py < 2 * kFigureHeight;
        if (!near) {
            open = false;
            return;
        }
        if (!open) path.strokes.emplace_back();
        open = true;
        path.strokes.back().push_back(xy);
    });
    f.paths.push_back(std::move(path));
}

// The lowest and highest frequency swept so far (compared as floats: a sweep may have millions).
std::array<double, 2> SweptRange(const SweptPoints& swept) {
    float low = std::numeric_limits<float>::infinity(), high = -low;
    swept.ForEachFrequency([&](float f) {
        low = std::min(low, f);
        high = std::max(high, f);
    });
    return {AsDecimal(low), AsDecimal(high)};
}

// A small cross for each measured point shown, where `at` puts its value on the page.
template <class At>
void AddMeasured(VectorFigure& f, const Program& p, const SweptPoints& swept, At&& at) {
    if (!MeasuredMatches(swept.measured, swept)) return;
    FigurePath crosses;
    crosses.width = 0.8;
    for (const MeasuredPoint& point : swept.measured.points) {
        const std::array<double, 2> xy = at(point.f, point.value);
        if (!std::isfinite(xy[0]) || !std::isfinite(xy[1])) continue;
        crosses.strokes.push_back({{xy[0] - 3, xy[1] - 3}, {xy[0] + 3, xy[1] + 3}});
        crosses.strokes.push_back({{xy[0] - 3, xy[1] + 3}, {xy[0] + 3, xy[1] - 3}});
    }
    crosses.clip = {kPlaneLeft - 4, kPlaneTop - 4, kBandRight + 4, kPlaneBottom + 4};
    f.paths.push_back(std::move(crosses));
    Add(f, kInfoX, 400, kTextSize, TextAnchor::Start,
        "\u00d7 " + Tr(p, "Messpunkte: ") + std::to_string(swept.measured.points.size()));
}

// The phasor plane: frame, grid, the real axis, both axes' numbers and captions, in `unit`
// with `perUnit` points per unit.
void AddPhasorPlane(VectorFigure& f, const QuantityRow& row, double perUnit) {
    const double full = (kPlaneRight - kPlaneLeft) / perUnit;
    const UnitPrefix prefix = PrefixFor(full);
    const std::string unit = std::string(prefix.letter) + std::string(row.planeUnit);
    for (int i = 1; i < 10; ++i) {
        const double d = 40.0 * i;
        f.paths.push_back(Line(kPlaneLeft + d, kPlaneTop, kPlaneLeft + d, kPlaneBottom, 0.3, true));
        f.paths.push_back(Line(kPlaneLeft, kPlaneTop + d, kPlaneRight, kPlaneTop + d, 0.3, true));
    }
    Box(f, kPlaneLeft, kPlaneTop, kPlaneRight, kPlaneBottom);
    f.paths.push_back(Line(kPlaneLeft, kPlaneOriginY, kPlaneRight, kPlaneOriginY, 0.8));
    for (int i = 0; i <= 10; ++i) {
        const double d = 40.0 * i;
        Add(f, kPlaneLeft + d, kPlaneBottom + 11, kSmallSize, TextAnchor::Middle,
            LabelNumber(d / perUnit / prefix.factor));
        Add(f, kPlaneLeft - 3, kPlaneTop + d + 2.5, kSmallSize, TextAnchor::End,
            LabelNumber((kPlaneOriginY - kPlaneTop - d) / perUnit / prefix.factor));
    }
    const std::string symbol(row.symbol);
    // A ratio has no unit (the tables' "1").
    const std::string in = row.planeUnit == "1" ? "" : " in " + unit;
    Add(f, (kPlaneLeft + kPlaneRight) / 2, kPlaneBottom + 24, kTextSize, TextAnchor::Middle,
        "Re " + symbol + in);
    Add(f, 12, kPlaneOriginY, kTextSize, TextAnchor::Middle, "Im " + symbol + in, false, true);
}

// The decade marks on a phasor curve: a dot and its frequency (or the component's value) where
// the curve is in the plane.
void AddDecadeMarks(VectorFigure& f, const SweptPoints& swept, const Mapping& m) {
    const std::array<double, 2> range = SweptRange(swept);
    for (int k = -15; k <= 12; ++k) {
        const double hz = std::pow(10.0, k);
        if (hz < range[0] || hz > range[1]) continue;
        const std::complex<double> v = swept.valueAt(hz);
        const double x = m.sx * v.real() + m.tx, y = m.sy * v.imag() + m.ty;
        if (!(x >= kPlaneLeft && x <= kPlaneRight && y >= kPlaneTop && y <= kPlaneBottom)) continue;
        f.circles.push_back({x, y, 2, true, true});
        Add(f, x + 4, y - 4, kSmallSize, TextAnchor::Start, MarkLabel(k, swept.variable.unit));
        f.texts.back().solution = true;
    }
}

// The right-hand column: the circuit's values and, from line `readings` on, what the screen
// reads off the curve.
void AddInfo(VectorFigure& f, const std::vector<std::string>& lines, size_t readings) {
    double y = 60;
    for (size_t i = 0; i < lines.size(); ++i) {
        Add(f, kInfoX, y, kTextSize, TextAnchor::Start, lines[i]);
        f.texts.back().solution = i >= readings;
        y += 14;
    }
}

// "R = 1 kΩ": a value label as the screen draws it beside the schematic, the name added where
// the screen has it in the schematic instead.
std::string ValueLine(const Program& p, const ValueLabel& label) {
    const std::string text = p.values.*label.text;
    if (!label.prefix.empty()) return Tr(p, label.prefix) + text;
    const std::string_view name = label.text == &ComponentValues::RText   ? "R"
                                  : label.text == &ComponentValues::LText ? "L"
                                  : label.text == &ComponentValues::CText ? "C"
                                                                          : "U1";
    return std::string(name) + " = " + text;
}

// Points per unit of the screen's plane: its scale as the screen chose it (the impedance planes'
// ohms per pixel, or the plane the screen says it drew, read off two of its points at the size
// of the curve), the figure's plane standing where the screen's does.
double PlanePerUnit(const Program& p, const SweptPoints& swept) {
    if (swept.quantity == SweptQuantity::Impedance || !p.planeOf)
        return 1 / AsDecimal(p.ohmsPerPixel);
    double size = 0;
    ForEachFigurePoint(swept, [&size](double, std::complex<double> v) {
        if (std::isfinite(std::abs(v))) size = std::max(size, std::abs(v));
    });
    if (!(size > 0)) size = 1;
    const double across = AsDecimal(p.planeOf(p, {size, 0}).x) - AsDecimal(p.planeOf(p, 0).x);
    const double perUnit = across / size;
    if (!(perUnit > 0) || !std::isfinite(perUnit)) return 1;
    // The screens' scales are short decimals (1-2-5 steps): four digits give back the screen's
    // own from its 32-bit points.
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", 1 / perUnit);
    return 1 / std::strtod(text, nullptr);
}

// What the screen's descriptor says beside the plane: its values, then (from line `readings` on)
// the facts of its curve.
std::vector<std::string> DescriptorInfo(const Program& p, const LocusDescriptor* d,
                                        size_t& readings) {
    std::vector<std::string> info;
    readings = 0;
    if (!d) return info;
    for (const ValueLabel& label : d->valueLabels) info.push_back(ValueLine(p, label));
    readings = info.size();
    if (d->plan && d->compute) {
        const LocusValues values = d->compute(p);
        const CurveFacts facts = CurveFactsOf(p, *d, values, d->plan(values));
        if (!facts.markName.empty())
            info.push_back(std::string(facts.markName) + " = " +
                           WithBlankBeforeUnit(facts.markFrequency));
        if (!facts.value.empty())
            info.push_back(std::string(facts.valueName) + " = " + WithBlankBeforeUnit(facts.value));
        if (!facts.from.empty())
            info.push_back(WithBlankBeforeUnit(facts.from) + " … " + WithBlankBeforeUnit(facts.to));
    }
    return info;
}

// The screen's descriptor: the one it named as it started, else its circuit's impedance screen.
const LocusDescriptor* ScreenDescriptor(const Program& p, const SweptPoints& swept) {
    if (p.sweepScreen) return p.sweepScreen;
    const LocusDescriptor* d = LocusDescriptorFor(swept.circuit);
    return d ? d : LocusDescriptorFor(p.circuit);
}

// Any phasor on the screen's plane (Z, Y, U2/U1): the same frame, origin and scale.
VectorFigure PhasorFigure(const Program& p, const SweptPoints& swept) {
    VectorFigure f;
    const LocusDescriptor* d = ScreenDescriptor(p, swept);
    const QuantityRow& row = QuantityOf(swept.quantity);
    f.title = d ? TitleOf(p, d->title) : std::string(row.symbol);
    Add(f, kFigureWidth / 2, 24, kTitleSize, TextAnchor::Middle, f.title, true);
    const double perUnit = PlanePerUnit(p, swept);
    AddPhasorPlane(f, row, perUnit);
    const Mapping m{perUnit,
                    -perUnit,
                    kPlaneLeft,
                    kPlaneOriginY,
                    {kPlaneLeft, kPlaneTop, kPlaneRight, kPlaneBottom}};
    AddCurve(f, swept, m, false, [](double, std::complex<double> v) {
        return std::array<double, 2>{v.real(), v.imag()};
    });
    AddDecadeMarks(f, swept, m);
    size_t readings = 0;
    const std::vector<std::string> info = DescriptorInfo(p, d, readings);
    AddInfo(f, info, readings);
    AddMeasured(f, p, swept, [&m](double, std::complex<double> v) {
        return std::array<double, 2>{m.sx * v.real() + m.tx, m.sy * v.imag() + m.ty};
    });
    return f;
}

std::vector<std::string> WienInfo(const Program& p) {
    const WienValues& w = p.wien;
    return {"R1 = " + w.R1Text,        "C1 = " + w.C1Text, "R2 = " + w.R2Text,  "C2 = " + w.C2Text,
            "U1 = " + p.values.U1Text, "fo = " + w.foText, "U2o = " + w.U2oText};
}

VectorFigure WienLocusFigure(const Program& p, const SweptPoints& swept) {
    VectorFigure f;
    f.title = TitleOf(
        p, " >>>>>      Ortskurve eines Wiengliedes für die Ausgangsspanung U2      <<<<< ");
    Add(f, kFigureWidth / 2, 24, kTitleSize, TextAnchor::Middle, f.title, true);
    const double perUnit = LocusVoltsScale(p.wien.U2o);
    AddPhasorPlane(f, QuantityOf(SweptQuantity::OutputVoltage), perUnit);
    const Mapping m{perUnit,
                    -perUnit,
                    kPlaneLeft,
                    kPlaneOriginY,
                    {kPlaneLeft, kPlaneTop, kPlaneRight, kPlaneBottom}};
    AddCurve(f, swept, m, false, [](double, std::complex<double> v) {
        return std::array<double, 2>{v.real(), v.imag()};
    });
    AddDecadeMarks(f, swept, m);
    AddInfo(f, WienInfo(p), 5);  // fo and U2o are read off the curve
    AddMeasured(f, p, swept, [&m](double, std::complex<double> v) {
        return std::array<double, 2>{m.sx * v.real() + m.tx, m.sy * v.imag() + m.ty};
    });
    return f;
}

double Degrees(std::complex<double> v) {
    return v == 0.0 ? 90 : std::arg(v) * 180 / std::numbers::pi;
}

// A Bode diagram's frame: `decades` decades of `decade` points each from 10^low Hz, the
// magnitude's six steps up to `upper` on the left, the phase's -90..90° on the right, the axes'
// captions (the magnitude's as `magnitude`).
void AddBandFrame(VectorFigure& f, int decades, double decade, int low, double upper,
                  const std::string& magnitude) {
    const double height = kBandBottom - kBandTop;
    for (int k = 0; k < decades; ++k)
        for (int i = 1; i <= 10; ++i) {
            const double x = kBandLeft + decade * (k + std::log10(i));
            f.paths.push_back(Line(x, kBandTop, x, kBandBottom, i == 1 ? 0.5 : 0.2, i != 1));
        }
    for (int j = 1; j < 6; ++j) {
        const double y = kBandTop + height * j / 6;
        f.paths.push_back(Line(kBandLeft, y, kBandRight, y, 0.3, true));
    }
    Box(f, kBandLeft, kBandTop, kBandRight, kBandBottom);
    for (int j = 0; j <= 6; ++j) {
        const double y = kBandBottom - height * j / 6;
        Add(f, kBandLeft - 3, y + 2.5, kSmallSize, TextAnchor::End, LabelNumber(upper * j / 6));
        Add(f, kBandRight + 3, y + 2.5, kSmallSize, TextAnchor::Start, LabelNumber(-90 + 30.0 * j));
    }
    for (int k = 0; k <= decades; ++k)
        Add(f, kBandLeft + decade * k, kBandBottom + 11, kSmallSize, TextAnchor::Middle,
            MarkLabel(low + k));
    Add(f, (kBandLeft + kBandRight) / 2, kBandBottom + 24, kTextSize, TextAnchor::Middle,
        "f in Hz");
    Add(f, 14, (kBandTop + kBandBottom) / 2, kTextSize, TextAnchor::Middle, magnitude, false, true);
    Add(f, kFigureWidth - 12, (kBandTop + kBandBottom) / 2, kTextSize, TextAnchor::Middle,
        "phi in ° (- -)", false, true);
}

VectorFigure PassBandFigure(const Program& p, const SweptPoints& swept) {
    VectorFigure f;
    f.title = Tr(p, "Durchlasskurve = Bode-Diagramm für das Wienglied");
    Add(f, kFigureWidth / 2, 24, kTitleSize, TextAnchor::Middle, f.title, true);
    // The screen's scale: 144 pixels hold the label set's largest voltage.
    const double upper = 144.0 / BodeVoltsScale(p.wien.U2o);
    const double height = kBandBottom - kBandTop;
    const std::array<double, 4> clip{kBandLeft, kBandTop, kBandRight, kBandBottom};
    // x: log10 of the frequency, 10 Hz at the left edge.
    const Mapping volts{kBandDecade, -height / upper, kBandLeft - kBandDecade, kBandBottom, clip};
    const Mapping phase{kBandDecade, -height / 180, kBandLeft - kBandDecade,
                        (kBandTop + kBandBottom) / 2, clip};
    AddBandFrame(f, 4, kBandDecade, 1, upper,
                 "|U2| in " + std::string(QuantityOf(SweptQuantity::PassBand).planeUnit) + " (—)");
    AddCurve(f, swept, volts, false, [](double hz, std::complex<double> v) {
        return std::array<double, 2>{std::log10(hz), std::abs(v)};
    });
    AddCurve(f, swept, phase, true, [](double hz, std::complex<double> v) {
        return std::array<double, 2>{std::log10(hz), Degrees(v)};
    });
    const double fo = 1 / (2 * std::numbers::pi *
                           std::sqrt(AsDecimal(p.wien.R1) * AsDecimal(p.wien.C1) *
                                     AsDecimal(p.wien.R2) * AsDecimal(p.wien.C2)));
    const double xo = volts.sx * std::log10(fo) + volts.tx;
    if (xo >= kBandLeft && xo <= kBandRight) {
        f.paths.push_back(Line(xo, kBandTop, xo, kBandBottom, 0.6, true));
        f.paths.back().solution = true;
        Add(f, xo, kBandTop - 4, kSmallSize, TextAnchor::Middle, "fo = " + p.wien.foText);
        f.texts.back().solution = true;
    }
    // The values stand under the plane: the band takes the page's width.
    const std::vector<std::string> info = WienInfo(p);
    std::string line;
    for (const std::string& value : info) line += (line.empty() ? "" : ",  ") + value;
    Add(f, kBandLeft, 468, kTextSize, TextAnchor::Start, line);
    AddMeasured(f, p, swept, [&volts](double hz, std::complex<double> v) {
        return std::array<double, 2>{volts.sx * std::log10(hz) + volts.tx,
                                     volts.sy * std::abs(v) + volts.ty};
    });
    // The note of the measured points has no room in a column here: under the title.
    if (MeasuredMatches(swept.measured, swept)) {
        f.texts.back().x = kBandLeft;
        f.texts.back().y = 44;
    }
    return f;
}

// A divider's Bode diagram: |U2/U1| and its phase over the decades swept, the magnitude from 0
// to 1.2 (or a multiple of it above the curve's highest), the phase from −90° to +90°.
VectorFigure RatioBodeFigure(const Program& p, const SweptPoints& swept) {
    VectorFigure f;
    const LocusDescriptor* d = ScreenDescriptor(p, swept);
    f.title = d ? TitleOf(p, d->title) : "U2/U1";
    Add(f, kFigureWidth / 2, 24, kTitleSize, TextAnchor::Middle, f.title, true);
    const std::array<double, 2> range = SweptRange(swept);
    const int low = static_cast<int>(std::floor(std::log10(range[0]) + 1e-9));
    const int high = std::max(low + 1, static_cast<int>(std::ceil(std::log10(range[1]) - 1e-9)));
    const int decades = high - low;
    double peak = 1;
    ForEachFigurePoint(swept, [&peak](double, std::complex<double> v) {
        if (std::isfinite(std::abs(v))) peak = std::max(peak, std::abs(v));
    });
    // Six steps of 0.2 (or of a multiple of it): 1.2 holds a divider's whole curve.
    const double upper = 1.2 * std::ceil(peak / 1.2 - 1e-9);
    const double decade = (kBandRight - kBandLeft) / decades;
    const double height = kBandBottom - kBandTop;
    const std::array<double, 4> clip{kBandLeft, kBandTop, kBandRight, kBandBottom};
    const Mapping ratio{decade, -height / upper, kBandLeft - decade * low, kBandBottom, clip};
    const Mapping phase{decade, -height / 180, kBandLeft - decade * low,
                        (kBandTop + kBandBottom) / 2, clip};
    AddBandFrame(f, decades, decade, low, upper, "|U2/U1| (—)");
    AddCurve(f, swept, ratio, false, [](double hz, std::complex<double> v) {
        return std::array<double, 2>{std::log10(hz), std::abs(v)};
    });
    AddCurve(f, swept, phase, true, [](double hz, std::complex<double> v) {
        return std::array<double, 2>{std::log10(hz), Degrees(v)};
    });
    // The values under the plane, what the curve gives beside them (a solution).
    size_t readings = 0;
    const std::vector<std::string> info = DescriptorInfo(p, d, readings);
    std::string values, facts;
    for (size_t i = 0; i < info.size(); ++i) {
        std::string& line = i < readings ? values : facts;
        line += (line.empty() ? "" : ",  ") + info[i];
    }
    Add(f, kBandLeft, 456, kTextSize, TextAnchor::Start, values);
    Add(f, kBandLeft, 470, kTextSize, TextAnchor::Start, facts);
    f.texts.back().solution = true;
    AddMeasured(f, p, swept, [&ratio](double hz, std::complex<double> v) {
        return std::array<double, 2>{ratio.sx * std::log10(hz) + ratio.tx,
                                     ratio.sy * std::abs(v) + ratio.ty};
    });
    if (MeasuredMatches(swept.measured, swept)) {
        f.texts.back().x = kBandLeft;
        f.texts.back().y = 44;
    }
    return f;
}

// The text of `s` with &, <, > and " written as SVG reads them.
std::string Escaped(std::string_view s) {
    std::string out;
    for (const char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string Num(double v) {
    return DoubleText(v);
}

}  // namespace

std::optional<VectorFigure> BuildFigure(const Program& p, const SweptPoints& swept) {
    if (!swept.OnScreen()) return std::nullopt;
    switch (swept.quantity) {
        case SweptQuantity::Impedance:
        case SweptQuantity::Admittance:
        case SweptQuantity::VoltageRatio:
            return PhasorFigure(p, swept);
        case SweptQuantity::OutputVoltage:
            return WienLocusFigure(p, swept);
        case SweptQuantity::PassBand:
            return PassBandFigure(p, swept);
        case SweptQuantity::RatioPassBand:
            return RatioBodeFigure(p, swept);
    }
    return std::nullopt;
}

std::string FigureSvg(const VectorFigure& figure, double width, double height) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    s += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width) + "pt\" height=\"" +
         Num(height) + "pt\" viewBox=\"0 0 " + Num(width) + " " + Num(height) + "\">\n";
    s += "<title>" + Escaped(figure.title) + "</title>\n";
    s += "<rect width=\"" + Num(width) + "\" height=\"" + Num(height) + "\" fill=\"white\"/>\n";
    int clipId = 0;
    for (const FigurePath& path : figure.paths) {
        const std::array<double, 4>& c = path.clip;
        const std::string id = "clip" + std::to_string(clipId++);
        s += "<clipPath id=\"" + id + "\"><rect x=\"" + Num(c[0]) + "\" y=\"" + Num(c[1]) +
             "\" width=\"" + Num(c[2] - c[0]) + "\" height=\"" + Num(c[3] - c[1]) +
             "\"/></clipPath>\n";
        // The points scaled, not moved, so that each keeps its value's every digit (a value
        // is x / data-scale-x); the translation places them on the page.
        s += "<g clip-path=\"url(#" + id + ")\"><path";
        if (path.curve)
            s += " class=\"curve\" data-scale-x=\"" + Num(path.sx) + "\" data-scale-y=\"" +
                 Num(path.sy) + "\"";
        s += " transform=\"translate(" + Num(path.tx) + " " + Num(path.ty) +
             ")\" fill=\"none\" stroke=\"black\" stroke-width=\"" + Num(path.width) +
             "\" stroke-linejoin=\"round\"";
        if (path.dashed) s += " stroke-dasharray=\"2 2\"";
        s += " d=\"";
        for (const auto& stroke : path.strokes) {
            char verb = 'M';
            for (const std::array<double, 2>& xy : stroke) {
                s += verb;
                s += Num(path.sx * xy[0]) + " " + Num(path.sy * xy[1]) + " ";
                verb = 'L';
            }
        }
        if (!s.empty() && s.back() == ' ') s.pop_back();
        s += "\"/></g>\n";
    }
    for (const FigureCircle& circle : figure.circles)
        s += "<circle cx=\"" + Num(circle.x) + "\" cy=\"" + Num(circle.y) + "\" r=\"" +
             Num(circle.r) + "\" fill=\"" + (circle.filled ? "black" : "none") +
             "\" stroke=\"black\" stroke-width=\"0.6\"/>\n";
    for (const FigureText& text : figure.texts) {
        s += "<text x=\"" + Num(text.x) + "\" y=\"" + Num(text.y) +
             "\" font-family=\"DejaVu Sans, sans-serif\" font-size=\"" + Num(text.size) + "\"";
        if (text.anchor == TextAnchor::Middle) s += " text-anchor=\"middle\"";
        if (text.anchor == TextAnchor::End) s += " text-anchor=\"end\"";
        if (text.bold) s += " font-weight=\"bold\"";
        if (text.vertical)
            s += " transform=\"rotate(-90 " + Num(text.x) + " " + Num(text.y) + ")\"";
        s += " fill=\"black\">" + Escaped(text.text) + "</text>\n";
    }
    s += "</svg>\n";
    return s;
}

std::span<const std::string_view> HostTexts() {
    static constexpr std::string_view kTexts[] = {
        "Messpunkte: ",
        // The answer of a lesson kept beside the captures (host/session.cpp).
        "Gespeichert: ",
        "Nicht gespeichert in ",
        "jeder Name dieser Sekunde ist vergeben",
        // The worksheets' pages, and the extras line's answer when one was kept.
        "Arbeitsblatt: ",
        "Lösung: ",
        "Arbeitsblatt mit Lösung der Kurve auf dem Bildschirm:",
        // Why a lesson file is not read (host/lesson_file.cpp), and the page's word for a link
        // that is no lesson.
        "kann nicht geöffnet werden (",
        "ein Ordner, keine Lektion",
        "keine gewöhnliche Datei",
        "größer als 64 KiB, zu groß für eine Lektion",
        "kann nicht gelesen werden (",
        "Lektion nicht gestartet: ",
    };
    return kTexts;
}

void SaveFigure(const std::optional<VectorFigure>& figure, CaptureResult& saved,
                Language language) {
    if (!saved.saved || !figure) return;
    auto tr = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    const std::string stem = saved.png.substr(0, saved.png.size() - 4);  // without ".png"
    const std::string path = stem + "-figure.svg";
    AtomicFile file(path, AtomicFile::Mode::New);
    file.Write(FigureSvg(*figure));
    if (!file.CommitNew(path)) {
        saved.message += tr("; das Vektorbild nicht gespeichert (") +
                         (file.NameTaken() ? tr("der Name ist vergeben") : file.Error()) + ")";
        return;
    }
    saved.figureSvg = path;
    saved.message += tr(" und ") + path.substr(path.rfind('/') + 1);
}

}  // namespace ok

namespace ok {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// The frequency the screen marks (fg, fres or fo) from the entered values in double precision;
// none for a sweep over another variable than the frequency, or a kind without a circuit.
std::optional<std::pair<std::string, double>> MarkFrequency(const Program& p,
                                                            const SweptPoints& swept) {
    const double R = AsDecimal(p.values.R), L = AsDecimal(p.values.L), C = AsDecimal(p.values.C);
    const WienValues& w = p.wien;
    if (swept.variable.symbol != kFrequency.symbol) return std::nullopt;
    // A divider: R with C (its kinds 1 and 2) or with L.
    if (swept.quantity == SweptQuantity::VoltageRatio ||
        swept.quantity == SweptQuantity::RatioPassBand) {
        for (const DividerKind kind : {DividerKind::RcLowPass, DividerKind::RcHighPass})
            if (p.sweepScreen == &DividerLocus(kind) || p.sweepScreen == &DividerBode(kind))
                return std::pair<std::string, double>{"fg", 1 / (kTwoPi * R * C)};
        return std::pair<std::string, double>{"fg", R / (kTwoPi * L)};
    }
    const bool wien =
        swept.quantity == SweptQuantity::OutputVoltage || swept.quantity == SweptQuantity::PassBand;
    const CircuitKind c = wien                                 ? CircuitKind::Wien
                          : swept.circuit != CircuitKind::None ? swept.circuit
                                                               : p.circuit;
    switch (c) {
        case CircuitKind::RcParallel:
        case CircuitKind::RcSeries:
            return std::pair<std::string, double>{"fg", 1 / (kTwoPi * R * C)};
        case CircuitKind::RlParallel:
        case CircuitKind::RlSeries:
            return std::pair<std::string, double>{"fg", R / (kTwoPi * L)};
        case CircuitKind::RlcParallel:
        case CircuitKind::RlcSeries:
            return std::pair<std::string, double>{"fres", 1 / (kTwoPi * std::sqrt(L * C))};
        case CircuitKind::Wien:
            return std::pair<std::string, double>{
                "fo", 1 / (kTwoPi * std::sqrt(AsDecimal(w.R1) * AsDecimal(w.C1) * AsDecimal(w.R2) *
                                              AsDecimal(w.C2)))};
        case CircuitKind::None:
            break;
    }
    return std::nullopt;
}

// The figure `f` (640 x 480 points) on `page`, scaled by k with its corner at (x0, y0); without
// what the student works out unless `solution`.
void PlaceOn(VectorFigure& page, const VectorFigure& f, double k, double x0, double y0,
             bool solution) {
    for (const FigurePath& path : f.paths) {
        if (path.solution && !solution) continue;
        FigurePath placed = path;
        placed.sx = k * path.sx;
        placed.sy = k * path.sy;
        placed.tx = x0 + k * path.tx;
        placed.ty = y0 + k * path.ty;
        placed.clip = {x0 + k * path.clip[0], y0 + k * path.clip[1], x0 + k * path.clip[2],
                       y0 + k * path.clip[3]};
        placed.width = k * path.width;
        page.paths.push_back(std::move(placed));
    }
    for (const FigureCircle& circle : f.circles)
        if (!circle.solution || solution)
            page.circles.push_back(
                {x0 + k * circle.x, y0 + k * circle.y, k * circle.r, circle.filled});
    for (const FigureText& text : f.texts) {
        if (text.solution && !solution) continue;
        FigureText placed = text;
        placed.x = x0 + k * text.x;
        placed.y = y0 + k * text.y;
        placed.size = k * text.size;
        page.texts.push_back(std::move(placed));
    }
}

// A number of the table: four digits, as a student writes them.
std::string TableNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", std::fabs(v) < 1e-300 ? 0.0 : v);
    return text;
}

}  // namespace

std::optional<std::vector<VectorFigure>> BuildWorksheet(const Program& p,
                                                        const SweptPoints& swept) {
    const std::optional<VectorFigure> figure = BuildFigure(p, swept);
    if (!figure) return std::nullopt;
    const QuantityRow& row = QuantityOf(swept.quantity);
    // The table's rows: each decade the sweep ran through (of the frequency, or of the component
    // a locus runs over), and the marked frequency.
    const std::array<double, 2> range = SweptRange(swept);
    std::vector<std::pair<std::string, double>> frequencies;
    for (int k = -15; k <= 12; ++k) {
        const double x = std::pow(10.0, k);
        if (x >= range[0] * (1 - 1e-9) && x <= range[1] * (1 + 1e-9))
            frequencies.emplace_back("", x);
    }
    if (const auto mark = MarkFrequency(p, swept))
        if (mark->second >= range[0] && mark->second <= range[1]) frequencies.push_back(*mark);
    std::sort(frequencies.begin(), frequencies.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    const std::string symbol(row.symbol);
    // A ratio has no unit (the tables' "1").
    const std::string in = row.planeUnit == "1" ? "" : " in " + std::string(row.planeUnit);
    std::vector<std::string> header = {ColumnHeader(swept.variable)};
    if (row.phasor) {
        header.push_back("Re " + symbol + in);
        header.push_back("Im " + symbol + in);
    }
    header.push_back("|" + symbol + "|" + in);
    header.push_back("phi in °");

    std::vector<VectorFigure> pages;
    for (const bool solution : {false, true}) {
        VectorFigure page;
        page.title = Tr(p, solution ? "Lösung: " : "Arbeitsblatt: ") + figure->title;
        Add(page, 40, 40, 14, TextAnchor::Start, page.title, true);
        constexpr double kScale = 0.8, kFigureTop = 56;
        PlaceOn(page, *figure, kScale, (kA4Width - kScale * kFigureWidth) / 2, kFigureTop,
                solution);
        // The table under the figure: a column per value, a row per frequency.
        const double top = kFigureTop + kScale * kFigureHeight + 24, rowHeight = 20;
        const double left = 40, right = kA4Width - 40;
        const double column = (right - left) / static_cast<double>(header.size());
        const double bottom = top + rowHeight * static_cast<double>(frequencies.size() + 1);
        for (size_t i = 0; i <= frequencies.size() + 1; ++i) {
            const double y = top + rowHeight * static_cast<double>(i);
            page.paths.push_back(Line(left, y, right, y, i == 1 ? 0.8 : 0.4));
        }
        for (size_t j = 0; j <= header.size(); ++j) {
            const double x = left + column * static_cast<double>(j);
            page.paths.push_back(Line(x, top, x, bottom, 0.4));
        }
        for (size_t j = 0; j < header.size(); ++j)
            Add(page, left + column * (static_cast<double>(j) + 0.5), top + 14, kTextSize,
                TextAnchor::Middle, header[j], true);
        for (size_t i = 0; i < frequencies.size(); ++i) {
            const auto& [name, hz] = frequencies[i];
            const double y = top + rowHeight * static_cast<double>(i + 1) + 14;
            // A frequency of a million and more in whole hertz, as the capture's table has it.
            char number[32];
            std::snprintf(number, sizeof number, hz >= 1e6 && hz < 1e15 ? "%.0f" : "%.6g", hz);
            Add(page, left + column / 2, y, kTextSize, TextAnchor::Middle,
                (name.empty() ? "" : name + " = ") + number);
            if (!solution) continue;
            const std::complex<double> v = swept.valueAt(hz);
            std::vector<double> cells;
            if (row.phasor) cells = {v.real(), v.imag()};
            cells.push_back(std::abs(v));
            cells.push_back(Degrees(v));
            for (size_t j = 0; j < cells.size(); ++j)
                Add(page, left + column * (static_cast<double>(j) + 1.5), y, kTextSize,
                    TextAnchor::Middle, TableNumber(cells[j]));
        }
        pages.push_back(std::move(page));
    }
    return pages;
}

}  // namespace ok
