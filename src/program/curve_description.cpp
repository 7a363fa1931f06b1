/*
 * Builds one sentence about a plotted curve out of fixed German fragments and the screen's own
 * number texts. DescribeCurve takes the shape's words from WordsFor, passes each fragment through
 * Translate, and joins them with the range and the mark, whose numbers first go through
 * WithBlankBeforeUnit. InSweptRange is the test for whether a frequency lies in the sweep;
 * DescribeCurve itself does not call it but relies on the markSwept flag in the facts.
 */
#include "program/curve_description.h"

#include <algorithm>
#include <cctype>

#include "program/languages.h"

namespace ok {

namespace {

// The shape in German; the language table translates it.
std::string_view WordsFor(CurveShape shape) {
    // Each text has to read on into " von " and the start of the range, so none ends in a full
    // stop.
    switch (shape) {
        case CurveShape::HalfCircleBelow:
            return "Halbkreis unterhalb der reellen Achse";
        case CurveShape::HalfCircleAbove:
            return "Halbkreis oberhalb der reellen Achse";
        case CurveShape::LineBelow:
            return "Gerade bei R unterhalb der reellen Achse, zur Achse hin";
        case CurveShape::LineAbove:
            return "Gerade bei R oberhalb der reellen Achse, von der Achse weg";
        case CurveShape::CircleDownwards:
            return "Kreis von oberhalb der reellen Achse über R nach unterhalb";
        case CurveShape::LineUpwards:
            return "Gerade bei R von unterhalb der reellen Achse nach oberhalb";
        case CurveShape::VoltageCircle:
            return "Kreis der Ausgangsspannung U2 durch den Ursprung";
        case CurveShape::PassBand:
            return "Durchlasskurve der Ausgangsspannung U2";
        case CurveShape::AdmittanceLineAbove:
            return "Gerade bei G = 1/R oberhalb der reellen Achse, von der Achse weg";
        case CurveShape::AdmittanceLineBelow:
            return "Gerade bei G = 1/R unterhalb der reellen Achse, zur Achse hin";
        case CurveShape::AdmittanceLineUpwards:
            return "Gerade bei G = 1/R von unterhalb der reellen Achse nach oberhalb";
        case CurveShape::AdmittanceHalfCircleAbove:
            return "Halbkreis oberhalb der reellen Achse vom Ursprung nach G = 1/R, Durchmesser "
                   "1/R";
        case CurveShape::AdmittanceHalfCircleBelow:
            return "Halbkreis unterhalb der reellen Achse von G = 1/R zum Ursprung, Durchmesser "
                   "1/R";
        case CurveShape::AdmittanceCircle:
            return "Kreis durch den Ursprung und G = 1/R, von oberhalb der reellen Achse nach "
                   "unterhalb";
        case CurveShape::LineAlongRealAxis:
            return "Gerade parallel zur reellen Achse";
        case CurveShape::LineAlongImaginaryAxis:
            return "Gerade parallel zur imaginären Achse";
        case CurveShape::ArcThroughOrigin:
            return "Kreisbogen durch den Ursprung, Mittelpunkt auf der imaginären Achse";
        case CurveShape::ArcOnRealAxis:
            return "Kreisbogen durch den Ursprung, Mittelpunkt auf der reellen Achse";
        case CurveShape::RatioHalfCircleBelow:
            // The comma at the end parts "von 1 nach 0" from the frequency range, which also
            // begins with "von"; the other ratio shapes end the same way.
            return "Halbkreis mit dem Durchmesser 1 unterhalb der reellen Achse, von 1 nach 0,";
        case CurveShape::RatioHalfCircleAbove:
            return "Halbkreis mit dem Durchmesser 1 oberhalb der reellen Achse, von 0 nach 1,";
        case CurveShape::RatioLowPassBand:
            return "Durchlasskurve eines Tiefpasses, U2/U1 von 1 fallend,";
        case CurveShape::RatioHighPassBand:
            return "Durchlasskurve eines Hochpasses, U2/U1 auf 1 steigend,";
    }
    // Reached only by a value outside the enumerators; the sentence then starts with the range.
    return "";
}

bool IsDigit(char c) {
    // isdigit is undefined for negative values, which the bytes of a UTF-8 "Ω" are where char is
    // signed; hence the cast.
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

// Taking min and max lets a sweep run downwards: 1000 lies in the range from 1000000 to 10. A NaN
// frequency is in no range.
bool InSweptRange(float f, float first, float last) {
    return f >= std::min(first, last) && f <= std::max(first, last);
}

std::string WithBlankBeforeUnit(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // In "1.59kHz" the point and the digits pass unchanged and only the "k" after the 9 gets a
        // blank. A blank already there is not doubled, and a comma after a digit stays attached. A
        // multi-byte unit such as "Ω" is not split, because its second byte no longer follows a
        // digit.
        if (i > 0 && IsDigit(text[i - 1]) && !IsDigit(c) && c != '.' && c != ' ' && c != ',')
            out += ' ';
        out += c;
    }
    return out;
}

std::string DescribeCurve(const CurveFacts& facts, Language language) {
    // Translate's result is copied into a string of its own, since the rest is appended to it.
    std::string s(Translate(language, WordsFor(facts.shape)));
    s += Translate(language, " von ");
    s += WithBlankBeforeUnit(facts.from);
    s += Translate(language, " bis ");
    s += WithBlankBeforeUnit(facts.to);
    // The value at the mark was not plotted here, so valueName and value are left out and the
    // sentence ends early.
    if (!facts.markSwept) {
        s += "; ";
        s += facts.markName;
        s += " = ";
        s += WithBlankBeforeUnit(facts.markFrequency);
        s += Translate(language, " liegt außerhalb des Bereichs");
        return s;
    }
    s += Translate(language, "; bei ");
    s += facts.markName;
    s += " = ";
    s += WithBlankBeforeUnit(facts.markFrequency);
    s += ", ";
    s += facts.valueName;
    s += " = ";
    s += WithBlankBeforeUnit(facts.value);
    return s;
}

}  // namespace ok
