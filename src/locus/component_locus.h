// The locus over a component at a fixed frequency: circuits 1 to 6 with one of R, L or C swept
// over a range while the frequency and the other parts stay. The values its screens work out
// once, the 32-bit point formula of their sweep, the exact values the capture writes, the marks
// and what the student is told when the range keeps the curve off the plane.
//
// A circuit's own quantity is linear in its parts: Z = R + jX of a series circuit, Y = G + jB of a
// parallel one. Each part is a·x, b/x or a constant in the swept value x, so the sweep computes
// that quantity as p·x + q/x + c in its real and its imaginary part and inverts it for the other
// plane (Z of a parallel circuit, Y of a series one). Sweeping R of a series circuit gives a line
// parallel to the real axis; its inversion a circle through the origin.
#pragma once

#include <complex>
#include <optional>
#include <string>
#include <vector>

#include "locus/plot_frame.h"
#include "locus/sweep.h"
#include "program/curve_description.h"
#include "program/program.h"
#include "program/quantities.h"

namespace ok {

// Whether `circuit` (1 to 6) has the component `c`; whether it is one of the series circuits.
bool CircuitHas(CircuitKind circuit, Component c);
bool IsSeriesCircuit(CircuitKind circuit);

// The swept variable of a component: "R in Ohm", "L in H", "C in F".
const SweptVariable& ComponentVariable(Component c);

// A component value with its unit prefix as the marks and readouts write it: "2.20kΩ", "15.9mH".
std::string ComponentValueText(Component c, float value);

// The circuit's own quantity as re + j·im with re = reX·x + reInv/x + re0 and im likewise;
// `invert`: the plotted quantity is its inverse.
struct ComponentForm {
    float reX = 0, reInv = 0, re0 = 0;
    float imX = 0, imInv = 0, im0 = 0;
    bool invert = false;
};

struct ComponentLocusValues {
    CircuitKind circuit = CircuitKind::None;
    Component varying = Component::Resistance;
    SweptQuantity quantity = SweptQuantity::Impedance;
    CurveShape shape = CurveShape::LineAlongRealAxis;
    ComponentForm form;
    SweepPlan plan;
    std::vector<float> decades;  // the powers of ten in the range, marked on the curve
    float characteristic = 0;    // where the resistance equals the reactance, or resonance
    std::string_view markName;   // "R = |X|", "XL = R", "Resonanz"; empty: no such point
    bool characteristicInRange = false;
    bool curveAbove = false;  // the curve lies above the real axis (the labels go below)
};

// The values of the screen of `quantity` (Z or Y) over p.componentSweep's component of p.circuit.
// Its plane's scale must have been chosen (ChooseComponentLocusScale).
ComponentLocusValues ComputeComponentLocusValues(const Program& p, SweptQuantity quantity);

// Chooses the scale of the plane of `quantity` so that the curve fills it: the impedance plane's
// label set (scaleIndex, ohmsPerPixel) or the admittance plane's siemensPerPixel.
void ChooseComponentLocusScale(Program& p, SweptQuantity quantity);

// The swept values: each decade of the range from ⌊from⌋'s power of ten on, a band with 50 steps
// of a tenth of its start (its start and end cut to the range).
SweepPlan ComponentSweepPlan(Component c, float from, float to);

// The plotted quantity at the swept value x in 32-bit floats, in the order written.
inline std::complex<float> ComponentLocusValueAt(const ComponentForm& f, float x) {
    const float re = f.reX * x + f.reInv / x + f.re0;
    const float im = f.imX * x + f.imInv / x + f.im0;
    if (!f.invert) return {re, im};
    const float d = re * re + im * im;
    return {re / d, -im / d};
}

// The screen point of the swept value x on the plane of the screen's quantity.
inline Point ComponentLocusPoint(const Program& p, const ComponentLocusValues& v, float x) {
    const std::complex<float> q = ComponentLocusValueAt(v.form, x);
    if (v.quantity == SweptQuantity::Admittance)
        return {kPlotOriginX + q.real() / p.siemensPerPixel,
                kPlotOriginY - q.imag() / p.siemensPerPixel};
    if (q.imag() < 0) return PlotPoint(p, q.real(), -q.imag(), Reactance::Capacitive);
    return PlotPoint(p, q.real(), q.imag(), Reactance::Inductive);
}

// The plotted quantity (Z in ohms or Y in siemens) at the swept value x in double precision from
// the entered values as typed (AsDecimal): what the capture and the readout write.
std::complex<double> ExactComponentLocusValue(const Program& p, SweptQuantity quantity, double x);

// How much of the curve the plane shows, from the points of the sweep.
enum class PlaneCoverage { Whole, Partly, None, OnePoint };
PlaneCoverage ComponentLocusCoverage(const Program& p, const ComponentLocusValues& v);

}  // namespace ok
