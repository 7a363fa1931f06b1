#include "host/measured_capture.h"

#include <cmath>
#include <complex>

#include "host/atomic_file.h"
#include "platform/complex_arithmetic.h"
#include "program/circuit_fit.h"
#include "program/languages.h"
#include "program/quantities.h"

namespace ok {

namespace {

// ",Re,Im" of the fitted curve at the point's frequency and of the point's residual from it.
std::string FittedCells(const CircuitFit& fit, const MeasuredPoint& point) {
    if (!fit.Fitted()) return ",,,,";
    const std::complex<double> curve = FittedImpedance(fit, point.f);
    const std::complex<double> residual = point.value - curve;
    std::string cells;
    for (double v : {curve.real(), curve.imag(), residual.real(), residual.imag()})
        cells += ',' + DoubleText(v);
    return cells;
}

}  // namespace

bool MeasuredMatches(const MeasuredPoints& measured, const SweptPoints& swept) {
    if (!measured.Loaded() || !swept.OnScreen()) return false;
    return QuantityOf(swept.quantity).measuredAs == measured.quantity;
}

namespace {

// |Δ| in per cent of the computed magnitude, its limits where the division has none: 0 where
// the two agree (both 0), 100 where the computed value is infinite and the measured one not.
double PerCent(double difference, double computed) {
    if (difference == 0) return 0;
    if (std::isinf(computed)) return std::isinf(difference) ? 100 : 0;
    return difference / computed * 100;
}

}  // namespace

std::string MeasuredTable(const MeasuredPoints& measured, const SweptPoints& swept) {
    const QuantityRow& row = QuantityOf(measured.quantity);
    const std::string q(row.symbol), unit = " in " + std::string(row.tableUnit);
    std::string text = ColumnHeader(swept.variable) + ",Re " + q + " measured" + unit + ",Im " + q +
                       " measured" + unit + ",Re " + q + " computed" + unit + ",Im " + q +
                       " computed" + unit + ",|d" + q + "|" + unit + ",|d" + q + "|/|" + q +
                       "| in %";
    // On the screen of a circuit 1 to 6, the curve of the values fitted to the points and each
    // point's residual from it (empty cells when the points give no values).
    const bool fitted = HasFitModel(swept.circuit) && MeasuredMatches(measured, swept);
    if (fitted)
        text += ",Re " + q + " fitted" + unit + ",Im " + q + " fitted" + unit + ",Re " + q +
                " residual" + unit + ",Im " + q + " residual" + unit;
    text += '\n';
    if (!MeasuredMatches(measured, swept)) return text;
    const CircuitFit fit = fitted ? FitCircuit(swept.circuit, measured.points) : CircuitFit{};
    for (const MeasuredPoint& point : measured.points) {
        const std::complex<double> computed = swept.valueAt(point.f);
        const double difference = Magnitude(point.value - computed);
        text += DoubleText(point.f);
        for (double v : {point.value.real(), point.value.imag(), computed.real(), computed.imag(),
                         difference, PerCent(difference, Magnitude(computed))})
            text += ',' + DoubleText(v);
        if (fitted) text += FittedCells(fit, point);
        text += '\n';
    }
    return text;
}

void SaveMeasuredTable(const MeasuredPoints& measured, const SweptPoints& swept,
                       CaptureResult& saved, Language language) {
    auto tr = [language](std::string_view german) {
        return std::string(Translate(language, german));
    };
    if (!saved.saved || !MeasuredMatches(measured, swept)) return;
    const std::string stem = saved.png.substr(0, saved.png.size() - 4);  // without ".png"
    const std::string path = stem + "-measured.csv";
    AtomicFile table(path, AtomicFile::Mode::New);
    table.Write(MeasuredTable(measured, swept));
    if (!table.CommitNew(path)) {
        saved.message += tr("; die Messpunkte nicht gespeichert (") +
                         (table.NameTaken() ? tr("der Name ist vergeben") : table.Error()) + ")";
        return;
    }
    saved.measuredCsv = path;
    const size_t n = measured.points.size();
    saved.message += tr(" und ") + path.substr(path.rfind('/') + 1) + " (" + std::to_string(n) +
                     (n == 1 ? tr(" Messpunkt)") : tr(" Messpunkte)"));
}

}  // namespace ok
