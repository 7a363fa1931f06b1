#include "design/resonance.h"

#include <cmath>
#include <string_view>

#include "platform/number_text.h"
#include "program/confirmation.h"
#include "program/text.h"
#include "program/value_text.h"

namespace ok {

namespace {

// When a line is shown, and what it ends with.
enum class When { Always, QAtMostOne, QAbove70, WideBand };
enum class Tail { None, FresText, LCValues, QText, BText };

// One element of the screen, at its parallel and its series position. A root sign is a turtle
// string instead of a text. An empty series text means the same text as in parallel.
struct ResonanceItem {
    When when;
    float px, py, sx, sy;
    std::string_view parallel, series;
    Tail tail = Tail::None;
    bool rootSign = false;
};

// In drawing order: the Q warnings follow the Q line, the bandwidth warning the b line.
constexpr ResonanceItem kResonanceScreen[] = {
    {When::Always, 170, 205, 150, 215,
     "Wird die R-L-C-Schaltung als Schwingkreis aufgefasst, so ergeben sich folgende Kenngrößen:",
     ""},
    {When::Always, 170, 220, 150, 230,
     "Die Resonanzfrequenz fr => Das ist die Frequenz, bei der XL = Xc .", ""},
    {When::Always, 220, 231, 200, 241, "1                      1", ""},
    {When::Always, 170, 237, 150, 247, "fr = ---------- = ------------------ = ", "",
     Tail::FresText},
    {When::Always, 197, 245, 177, 255, "2∙π∙  L∙C", ""},
    {When::Always, 0, 0, 0, 0, "BM221,247TA10D6TA75R11TA0R25", "BM201,257TA10D6TA75R11TA0R25",
     Tail::None, true},
    {When::Always, 273, 245, 253, 255, "2∙π∙  ", "", Tail::LCValues},
    {When::Always, 0, 0, 0, 0, "BM298,247TA10D6TA75R11TA0R63", "BM278,257TA10D6TA75R11TA0R63",
     Tail::None, true},
    {When::Always, 170, 275, 150, 275,
     "Güte Q = R/XL oder R/Xc bei fres  = ", "Güte Q = XL/R oder Xc/R bei fres  = ", Tail::QText},
    {When::QAtMostOne, 400, 275, 370, 275, "<= Eine Güte von <=1 ergibt keinen Sinn.",
     "<= Eine Güte von Q<=1 ergibt keinen Sinn."},
    {When::QAbove70, 400, 275, 400, 275, "<= Eine Güte von Q>70 ist mit praktischen", ""},
    {When::QAbove70, 415, 285, 415, 285, "Bauelementen wegen der Spulenverluste", ""},
    {When::QAbove70, 415, 295, 415, 295, "nicht zu erreichen. R wird durch den parallel zu",
     "nicht zu erreichen. R wird durch den in Reihe zu"},
    {When::QAbove70, 415, 305, 415, 305, "L liegenen Verlustwiderstand Rvp von L vermindert.",
     "L liegenen Verlustwiderstand Rv von L vergrößert."},
    {When::Always, 170, 295, 150, 295, "Bandbreite b = fres/Q  = ", "", Tail::BText},
    {When::WideBand, 370, 295, 370, 295, "<= Eine Bandbreite von b>=2∙fres ergibt keinen Sinn.",
     ""},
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
    return false;
}

void ShowResonance(Program& p, const Resonance& r, bool series) {
    const ColorScheme& c = p.colours;
    const ComponentValues& v = p.values;
    const ResonanceWarnings warnings = WarningsFor(r);
    const std::string fresText = FormatFrequency(r.fres).value_or("");
    const std::string qText = FormatNumber(r.Q, "###.#");
    const std::string bText = FormatFrequency(r.b).value_or("");
    p.m.SetTurtleColor(c.frameColor);
    for (const ResonanceItem& item : kResonanceScreen) {
        if (!Shown(item.when, warnings)) continue;
        std::string text(series && !item.series.empty() ? item.series : item.parallel);
        if (item.rootSign) {
            p.m.TurtleDraw(text);
            continue;
        }
        switch (item.tail) {
            case Tail::None:
                break;
            case Tail::FresText:
                text += fresText;
                break;
            case Tail::LCValues:
                text += v.LText + "∙" + v.CText;
                break;
            case Tail::QText:
                text += qText;
                break;
            case Tail::BText:
                text += bText;
                break;
        }
        const int colour = item.when == When::Always ? c.frameColor : c.promptColor;
        Text(p, series ? item.sx : item.px, series ? item.sy : item.py, colour, 32, 0, text);
    }
    AskRechtSo(p, "Recht so ?    j  /  n oder ' RETURN '", "┘");
}

}  // namespace

Resonance ResonanceParallel(float R, float L, float C) {
    Resonance r;
    r.fres = 1.0f / ((kPi * 2.0f) * sqrtf(C * L));
    r.Q = sqrtf(C / L) * R;
    r.b = r.fres / r.Q;
    return r;
}

Resonance ResonanceSeries(float R, float L, float C) {
    Resonance r;
    r.fres = 1.0f / ((kPi * 2.0f) * sqrtf(C * L));
    r.Q = sqrtf(L / C) * (1.0f / R);
    r.b = r.fres / r.Q;
    return r;
}

ResonanceWarnings WarningsFor(const Resonance& r) {
    return {r.Q <= 1.0f, r.Q > 70.0f, r.b / 2.0f >= r.fres};
}

void ShowResonanceParallel(Program& p) {
    ShowResonance(p, ResonanceParallel(p.values.R, p.values.L, p.values.C), false);
}

void ShowResonanceSeries(Program& p) {
    ShowResonance(p, ResonanceSeries(p.values.R, p.values.L, p.values.C), true);
}

}  // namespace ok
