#include "program/curve_description.h"

#include <algorithm>
#include <cctype>

namespace ok {

namespace {

struct ShapeWords {
    std::string_view german, english;
};

ShapeWords WordsFor(CurveShape shape) {
    switch (shape) {
        case CurveShape::HalfCircleBelow:
            return {"Halbkreis unterhalb der reellen Achse", "Half circle below the real axis"};
        case CurveShape::HalfCircleAbove:
            return {"Halbkreis oberhalb der reellen Achse", "Half circle above the real axis"};
        case CurveShape::LineBelow:
            return {"Gerade bei R unterhalb der reellen Achse, zur Achse hin",
                    "Straight line at R below the real axis, towards the axis"};
        case CurveShape::LineAbove:
            return {"Gerade bei R oberhalb der reellen Achse, von der Achse weg",
                    "Straight line at R above the real axis, away from the axis"};
        case CurveShape::CircleDownwards:
            return {"Kreis von oberhalb der reellen Achse über R nach unterhalb",
                    "Circle from above the real axis through R to below it"};
        case CurveShape::LineUpwards:
            return {"Gerade bei R von unterhalb der reellen Achse nach oberhalb",
                    "Straight line at R from below the real axis to above it"};
        case CurveShape::VoltageCircle:
            return {"Kreis der Ausgangsspannung U2 durch den Ursprung",
                    "Circle of the output voltage U2 through the origin"};
        case CurveShape::PassBand:
            return {"Durchlasskurve der Ausgangsspannung U2", "Pass band of the output voltage U2"};
    }
    return {"", ""};
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

bool InSweptRange(float f, float first, float last) {
    return f >= std::min(first, last) && f <= std::max(first, last);
}

std::string WithBlankBeforeUnit(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i > 0 && IsDigit(text[i - 1]) && !IsDigit(c) && c != '.' && c != ' ' && c != ',')
            out += ' ';
        out += c;
    }
    return out;
}

std::string DescribeCurve(const CurveFacts& facts, Language language) {
    const bool english = language == Language::English;
    const ShapeWords words = WordsFor(facts.shape);
    std::string s(english ? words.english : words.german);
    s += english ? " from " : " von ";
    s += WithBlankBeforeUnit(facts.from);
    s += english ? " to " : " bis ";
    s += WithBlankBeforeUnit(facts.to);
    if (!facts.markSwept) {
        s += "; ";
        s += facts.markName;
        s += " = ";
        s += WithBlankBeforeUnit(facts.markFrequency);
        s += english ? " lies outside the range" : " liegt außerhalb des Bereichs";
        return s;
    }
    s += english ? "; at " : "; bei ";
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
