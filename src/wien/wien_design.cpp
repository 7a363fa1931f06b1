#include "wien/wien_design.h"

#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "design/cutoff.h"
#include "design/hints.h"
#include "program/confirmation.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/value_text.h"
#include "wien/wien_network.h"

namespace ok {

namespace {

// The values the lines end with, numbered as the screens hand them over: the head of the fg
// hint with R1 and C1, its fg line, and fo with the values under the root of the formula.
constexpr int kFgHintHead = 1, kFgHintFg = 2, kFoText = 3, kFoValues = 4;

constexpr TextLine kChoiceHint[] = {
    {30, 360, "* Hinweis zur Wahl der Bauelemente R1/R2 und C1/C2:"},
    {34, 375, "  In der Regel sind die Werte von R1 und R2 gleich   =>   R1 = R2 ."},
    {34, 387, "  Das gilt auch für die Werte von C1 und C2   =>   C1 = C2 ."},
    {34, 399, "  Dann wird die Ausgangsspannung   =>    U2 = 1/3∙U1 ."},
    {34, 411, "  Grundsätzlich können Sie aber auch alle Werte verschieden wählen."},
    {26, 430, "=> Mehr über das Wienglied erfahren Sie im Programm 'filtr.exe' ."},
};

// The head line is completed with the R1 and C1 texts, the second line with fg.
constexpr TextLine kFgHint[] = {
    {30, 360, "* Hinweis nach der Wahl von R1 = ", kFgHintHead},
    {34, 387, "  Die Grenzfrequenz fg = ", kFgHintFg},
    {34, 399,
     "  Wählen Sie R2 = R1  und C2 = C1  oder die Werte zumindest im gleichen Bereich. Das ist "
     "dann sinnvoll."},
    {34, 411, "  Grundsätzlich können Sie aber auch alle Werte ganz verschieden wählen."},
    {26, 430, "=> Mehr über das Wienglied erfahren Sie im Programm 'filtr.exe' ."},
};

// The empty lines keep the rows of the other hints; they show nothing.
constexpr TextLine kCurveHint[] = {
    {30, 360,
     "* Hier wird nachfolgend die Durchlasskurve des Wiengliedes mit den gewählten Werten "
     "dargestellt."},
    {34, 375, ""},
    {64, 387,
     "  Die Berechnung und Darstellung kann schnell oder langsam ablaufen.   =>   Wählen Sie !"},
    {34, 411, ""},
    {26, 430, ""},
};

constexpr TextLine kFoFormula[] = {
    {190, 195,
     "Die Schaltung hat ein ähnliches Verhalten wie ein Schwingkreis mit sehr kleiner Güte."},
    {190, 210, "Die Frequenz fo ist die Frequenz, bei der U2 ein Maximum hat."},
    {260, 221, "1                                       1"},
    {190, 227, "fo = ------------------ = ----------------------------- = ", kFoText},
    {217, 235, "2∙π∙  R1∙C1∙R2∙C2"},
    {338, 235, "2∙π∙  ", kFoValues},
    {190, 251,
     "Bei der Frequenz fo ist die Phasenverschiebung U2 => U1 gleich Null.   phi(U2) = 0°"},
};

// The root signs over the symbols and over the values: a short tick down, a rising stroke, then
// the bar over the product.
constexpr std::string_view kRootSigns[] = {
    "BM241,237TA10D6TA75R11TA0R70",
    "BM363,237TA10D6TA75R11TA0R135",
};

// The tails of every line of the Wien screens, in the order of their numbers.
std::array<std::string, 4> Tails(const Program& p, const std::string& fgText) {
    const WienValues& w = p.wien;
    return {
        w.R1Text + Tr(p, "  und C1 = ") + w.C1Text + ":",
        fgText +
            Tr(p, " .  Bei dieser liegt etwa dann auch die maximal durchgelassene Frequenz fo."),
        w.foText, w.R1Text + "∙" + w.C1Text + "∙" + w.R2Text + "∙" + w.C2Text};
}

// A value beside the schematic, offset from the SchematicOrigin; in the order of WienLabel.
struct ValueLabel {
    float dx, dy;
    std::string WienValues::*text;  // nullptr: U1Text of the entered values
    bool title;                     // titleColor, else frameColor
};

constexpr ValueLabel kValueLabels[] = {
    {72, 40, &WienValues::R1Text, false},
    {75, 15, &WienValues::C1Text, false},
    {86, 100, &WienValues::R2Text, false},
    {17, 100, &WienValues::C2Text, false},
    {3, 62, nullptr, true},
    {127, 94, &WienValues::U2oText, true},
};

}  // namespace

void ShowWienChoiceHint(Program& p) {
    DrawHint(p, kChoiceHint, Tails(p, {}));
}

void ShowWienFgHint(Program& p) {
    const float fg = CutoffFrequencyRC(p.wien.R1, p.wien.C1);
    DrawHint(p, kFgHint, Tails(p, FormatFrequency(fg).value_or("")));
}

namespace {

void ShowWienCurveHint(Program& p) {
    Erase(p, kLowerPanelAndDivider);
    DrawHint(p, kCurveHint, Tails(p, {}));
}

}  // namespace

void ShowWienFo(Program& p) {
    WienValues& w = p.wien;
    w.fo = WienFo(w.R1, w.C1, w.R2, w.C2);
    w.foText = FormatFrequency(w.fo).value_or("");
    DrawTextLines(p, kFoFormula, {32, 0, role::kFrame}, Tails(p, {}));
    p.m.SetTurtleColour(p.colours.frameColor);
    for (std::string_view sign : kRootSigns) p.m.TurtleDraw(sign);
}

float WienOutputAtFo(const WienValues& w, float U1) {
    return WienAt(w, U1, w.fo).U2;
}

void ShowWienOutputAtFo(Program& p) {
    WienValues& w = p.wien;
    w.U2o = WienOutputAtFo(w, p.values.U1);
    w.U2oText = U2oText(w.U2o);
    DrawWienValueLabel(p, WienLabel::U2o);
    Text(p, 190, 263, p.colours.frameColor, font::kSmall, 0,
         Tr(p, "Bei der Frequenz fo ist die Ausgangsspannung U2 = ") + WithUnits(p, w.U2oText) +
             " .");
    Summarize(p, "Ergebnis: Frequenz fo = ", w.foText, kGoOnOrMenu);
    // Any answer but Enter first announces the pass band below; "j" then goes on to it.
    AskRechtSo(p, "Recht so ?    j  /  n oder ' RETURN", "┘ '", ShowWienCurveHint);
}

void DrawWienValueLabel(Program& p, WienLabel which) {
    const ValueLabel& label = kValueLabels[static_cast<int>(which)];
    const Point o = p.schematicOrigin;
    const std::string& text = label.text ? p.wien.*label.text : p.values.U1Text;
    const int colour = label.title ? p.colours.titleColor : p.colours.frameColor;
    Text(p, o.x + label.dx, o.y + label.dy, colour, font::kSmall, 0, WithUnits(p, text));
    if (which == WienLabel::U2o) Text(p, o.x + 129, o.y + 104, colour, font::kSmall, 0, "bei fo");
}

void DrawWienValueLabels(Program& p) {
    for (WienLabel which : {WienLabel::R1, WienLabel::C1, WienLabel::R2, WienLabel::C2,
                            WienLabel::U1, WienLabel::U2o})
        DrawWienValueLabel(p, which);
}

}  // namespace ok
