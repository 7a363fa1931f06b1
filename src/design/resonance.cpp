/*
 * Computes the resonance frequency, Q and bandwidth of a parallel or series R-L-C circuit and
 * shows them as a screen of formulas, results and warnings. The public screen functions take R, L
 * and C from p.values, calculate a Resonance and hand it to ShowResonance with a flag for the
 * circuit. That function picks the lines to show from one table shared by both circuits, guided by
 * WarningsFor, then draws text, root signs and the optional note before it asks for confirmation.
 * The component values and their texts must be entered beforehand, since the formulas divide by
 * them.
 */
#include "design/resonance.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/number_text.h"
#include "program/confirmation.h"
#include "program/figure.h"
#include "program/text.h"
#include "program/value_text.h"

namespace ok {

namespace {

// When a line is shown.
enum class When { Always, QAtMostOne, QAbove70, WideBand };

// The values the lines end with, numbered as ShowResonance hands them over.
constexpr int kFresText = 1, kLcValues = 2, kQText = 3, kBText = 4;

// One line of the screen, at its parallel and at its series position. A series line without a
// text of its own shows the parallel text; the warnings are in promptColor, the rest in
// frameColor.
struct ResonanceLine {
    When when;
    TextLine parallel, series;
};

constexpr ColourRole kWarning = role::kPrompt;

// In drawing order: the Q warnings follow the Q line, the bandwidth warning the b line.
constexpr ResonanceLine kResonanceLines[] = {
    {When::Always,
     {170, 205,
      "Wird die R-L-C-Schaltung als Schwingkreis aufgefasst, so ergeben sich folgende "
      "Kenngrößen:"},
     {150, 215}},
    {When::Always,
     {170, 220, "Die Resonanzfrequenz fr => Das ist die Frequenz, bei der XL = Xc ."},
     {150, 230}},
    {When::Always, {220, 231, "1                      1"}, {200, 241}},
    {When::Always,
     {170, 237, "fr = ---------- = ------------------ = ", kFresText},
     {150, 247, "", kFresText}},
    {When::Always, {197, 245, "2∙π∙  L∙C"}, {177, 255}},
    {When::Always, {273, 245, "2∙π∙  ", kLcValues}, {253, 255, "", kLcValues}},
    {When::Always,
     {170, 275, "Güte Q = R/XL oder R/Xc bei fres  = ", kQText},
     {150, 275, "Güte Q = XL/R oder Xc/R bei fres  = ", kQText}},
    {When::QAtMostOne,
     {400, 275, "<= Eine Güte von <=1 ergibt keinen Sinn.", kNoTail, kWarning},
     {370, 275, "<= Eine Güte von Q<=1 ergibt keinen Sinn.", kNoTail, kWarning}},
    {When::QAbove70,
     {400, 275, "<= Eine Güte von Q>70 ist mit praktischen", kNoTail, kWarning},
     {400, 275, "", kNoTail, kWarning}},
    {When::QAbove70,
     {415, 285, "Bauelementen wegen der Spulenverluste", kNoTail, kWarning},
     {415, 285, "", kNoTail, kWarning}},
    {When::QAbove70,
     {415, 295, "nicht zu erreichen. R wird durch den parallel zu", kNoTail, kWarning},
     {415, 295, "nicht zu erreichen. R wird durch den in Reihe zu", kNoTail, kWarning}},
    {When::QAbove70,
     {415, 305, "L liegenen Verlustwiderstand Rvp von L vermindert.", kNoTail, kWarning},
     {415, 305, "L liegenen Verlustwiderstand Rv von L vergrößert.", kNoTail, kWarning}},
    {When::Always, {170, 295, "Bandbreite b = fres/Q  = ", kBText}, {150, 295, "", kBText}},
    {When::WideBand,
     {370, 295, "<= Eine Bandbreite von b>=2∙fres ergibt keinen Sinn.", kNoTail, kWarning},
     {370, 295, "", kNoTail, kWarning}},
};

// The root signs over L∙C in the formula: over the 2∙π∙ of the denominator and over the values.
constexpr FigureStep kRootSignsParallel[] = {
    Turtle("BM221,247TA10D6TA75R11TA0R25"),
    Turtle("BM298,247TA10D6TA75R11TA0R63"),
};
// Each sign sits 20 to the left of and 10 below its parallel counterpart, the same shift as the
// formula lines it covers. Moving those lines means moving these start points as well.
constexpr FigureStep kRootSignsSeries[] = {
    Turtle("BM201,257TA10D6TA75R11TA0R25"),
    Turtle("BM278,257TA10D6TA75R11TA0R63"),
};

bool Shown(When when, const ResonanceWarnings& w) {
    switch (when) {
        case When::Always:
            return true;
        case When::QAtMostOne:
            return w.qAtMostOne;
        case When::QAbove70:
            return w.qAbove70;
        case When::WideBand:
            return w.wideBand;
    }
    // Reached only by a value outside the enumerators; such a line stays hidden.
    return false;
}

void ShowResonance(Program& p, const Resonance& r, bool series, const DesignNote& note) {
    const ComponentValues& v = p.values;
    const ResonanceWarnings warnings = WarningsFor(r);
    std::vector<TextLine> shown;
    for (const ResonanceLine& line : kResonanceLines) {
        if (!Shown(line.when, warnings)) continue;
        TextLine at = series ? line.series : line.parallel;
        // Only the text is borrowed from the parallel line. Position, tail number and colour come
        // from the series entry, which is why the entries without text still repeat kFresText or
        // kWarning.
        if (at.text.empty()) at.text = line.parallel.text;
        shown.push_back(at);
    }
    // The order must match the tail constants, which count from 1: tails[0] belongs to kFresText,
    // tails[3] to kBText. A frequency without a formatted text leaves its tail empty, while the
    // line itself is still drawn.
    const std::string tails[] = {FormatFrequency(r.fres).value_or(""), v.LText + "∙" + v.CText,
                                 FormatNumber(r.Q, "###.#"), FormatFrequency(r.b).value_or("")};
    DrawTextLines(p, shown, {32, 0, role::kFrame}, tails);
    DrawFigure(p, series ? kRootSignsSeries : kRootSignsParallel);
    if (note) note(p);
    Summarize(p, "Ergebnis: Resonanzfrequenz fres = ", tails[0], kGoOnOrMenu);
    AskRechtSo(p, "Recht so ?    j  /  n oder ' RETURN '", "┘");
}

}  // namespace

// With R = 10 kΩ, L = 0.1 H and C = 100 nF, √(C·L) is 1e-4, so fres is about 1592 Hz; Q = 0.001 ·
// 10000 = 10 and b is about 159 Hz.
Resonance ResonanceParallel(float R, float L, float C) {
    Resonance r;
    r.fres = 1.0f / ((kPi * 2.0f) * sqrtf(C * L));
    r.Q = sqrtf(C / L) * R;
    r.b = r.fres / r.Q;
    return r;
}

// Q is the reciprocal of the parallel one, so here a small R gives a high Q: L = 0.1 H and C = 100
// nF make √(L/C) = 1000, and R = 100 Ω gives Q = 10.
Resonance ResonanceSeries(float R, float L, float C) {
    Resonance r;
    r.fres = 1.0f / ((kPi * 2.0f) * sqrtf(C * L));
    r.Q = sqrtf(L / C) * (1.0f / R);
    r.b = r.fres / r.Q;
    return r;
}

// The initialisers follow the field order of ResonanceWarnings. The two Q warnings exclude each
// other, so their lines can share a place on the screen. As b = fres / Q, the bandwidth warning
// amounts to Q ≤ 0.5 and comes along with the first one: Q = 0.4 gives b = 2.5·fres and both, Q =
// 0.8 gives b = 1.25·fres and the Q warning alone.
ResonanceWarnings WarningsFor(const Resonance& r) {
    return {r.Q <= 1.0f, r.Q > 70.0f, r.b / 2.0f >= r.fres};
}

void ShowResonanceParallel(Program& p) {
    ShowResonanceParallelWithNote(p, {});
}

void ShowResonanceSeries(Program& p) {
    ShowResonanceSeriesWithNote(p, {});
}

void ShowResonanceParallelWithNote(Program& p, const DesignNote& note) {
    // The flag and the formula must name the same circuit: ShowResonance takes the layout and
    // wording from the flag and only the numbers from the Resonance.
    ShowResonance(p, ResonanceParallel(p.values.R, p.values.L, p.values.C), false, note);
}

void ShowResonanceSeriesWithNote(Program& p, const DesignNote& note) {
    ShowResonance(p, ResonanceSeries(p.values.R, p.values.L, p.values.C), true, note);
}

}  // namespace ok
