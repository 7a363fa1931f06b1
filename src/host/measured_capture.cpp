#include "host/measured_capture.h"

#include <complex>

#include "host/atomic_file.h"
#include "platform/complex_arithmetic.h"

namespace ok {

bool MeasuredMatches(const MeasuredPoints& measured, const SweptPoints& swept) {
    if (!measured.Loaded() || !swept.OnScreen()) return false;
    if (measured.quantity == SweptQuantity::Impedance)
        return swept.quantity == SweptQuantity::Impedance;
    return swept.quantity == SweptQuantity::OutputVoltage ||
           swept.quantity == SweptQuantity::PassBand;
}

std::string MeasuredTable(const MeasuredPoints& measured, const SweptPoints& swept) {
    const bool z = measured.quantity == SweptQuantity::Impedance;
    const std::string q = z ? "Z" : "U2", unit = z ? " in Ohm" : " in Vpp";
    std::string text = "f in Hz,Re " + q + " measured" + unit + ",Im " + q + " measured" + unit +
                       ",Re " + q + " computed" + unit + ",Im " + q + " computed" + unit + ",|d" +
                       q + "|" + unit + ",|d" + q + "|/|" + q + "| in %\n";
    if (!MeasuredMatches(measured, swept)) return text;
    for (const MeasuredPoint& point : measured.points) {
        const std::complex<double> computed = swept.valueAt(point.f);
        const double difference = Magnitude(point.value - computed);
        text += DoubleText(point.f);
        for (double v : {point.value.real(), point.value.imag(), computed.real(), computed.imag(),
                         difference, difference / Magnitude(computed) * 100})
            text += ',' + DoubleText(v);
        text += '\n';
    }
    return text;
}

void SaveMeasuredTable(const MeasuredPoints& measured, const SweptPoints& swept,
                       CaptureResult& saved) {
    if (!saved.saved || !MeasuredMatches(measured, swept)) return;
    const std::string stem = saved.png.substr(0, saved.png.size() - 4);  // without ".png"
    const std::string path = stem + "-measured.csv";
    AtomicFile table(path, AtomicFile::Mode::New);
    table.Write(MeasuredTable(measured, swept));
    if (!table.CommitNew(path)) {
        saved.message += "; the measured points not saved (" +
                         (table.NameTaken() ? std::string("the name is taken") : table.Error()) +
                         ")";
        return;
    }
    saved.measuredCsv = path;
    const size_t n = measured.points.size();
    saved.message += " and " + path.substr(path.rfind('/') + 1) + " (" + std::to_string(n) +
                     (n == 1 ? " measured point)" : " measured points)");
}

}  // namespace ok
