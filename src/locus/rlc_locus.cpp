/*
 * Draws the phasor diagrams and the value list for the R/L/C locus screens. The diagrams come from
 * a table of turtle strings; pen position and angle carry over from one TurtleDraw call to the
 * next, so the order of the calls matters. SetResonanceTexts has to run on the values before
 * DrawResonanceValueList, which prints only the finished texts.
 */
#include "locus/rlc_locus.h"

#include "locus/locus_screen.h"
#include "platform/number_text.h"
#include "program/text.h"

namespace ok {

namespace {

// One diagram: the capacitive part `up` rises `rise` pixels, the inductive part `down` hangs
// from the origin and again, as `shifted`, from the capacitive part's tip; `sum` is the
// resulting phasor with its two barbs (empty at resonance).
struct ResonanceDiagram {
    int x;
    std::string_view up, upBack, down;
    int rise;
    // A length without an angle: the drawing loop sets TA270 just before it.
    std::string_view shifted;
    std::string_view sum, sumBarb1, sumBarb2;
};

// The sum follows from the 25-pixel real part and the difference of the vertical parts. In the
// first row 25 up and 75 down leave 50 down: √(25² + 50²) ≈ 55.9, cut to 55, at 360° − 63° = 297°,
// with the barbs 15° to either side.
constexpr ResonanceDiagram kDiagrams[] = {
    {480, "TA90R25", "TA90BL25", "TA270R75", 25, "R75", "TA297R55", "TA312NL7", "TA282NL7"},
    {530, "TA90R50", "TA90BL50", "TA270R50", 50, "R50", "", "", ""},
    {580, "TA90R75", "TA90BL75", "TA270R25", 75, "R25", "TA63R55", "TA78NL7", "TA48NL7"},
};

std::string MoveTo(int x, int y) {
    return "BM" + std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

void DrawResonancePhasorDiagrams(Program& p, int originY) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    for (const ResonanceDiagram& d : kDiagrams) {
        m.TurtleDraw(MoveTo(d.x, originY));
        m.SetTurtleColour(c.resistanceColor);
        // The pen stays at the arrow's tip, x + 25, so both vertical parts start there.
        for (std::string_view s : {"TA0R25", "TA15NL7", "TA345NL7"}) m.TurtleDraw(s);
        m.SetTurtleColour(c.triangleColor);
        for (std::string_view s :
             {d.up, std::string_view("TA105NL7"), std::string_view("TA75NL7"), d.upBack})
            m.TurtleDraw(s);
        m.SetTurtleColour(c.curveColor);
        for (std::string_view s :
             {d.down, std::string_view("TA285NL7"), std::string_view("TA255NL7")})
            m.TurtleDraw(s);
        // Two pixels beside the other vertical parts, so the repeated arrow does not cover them.
        m.TurtleDraw(MoveTo(d.x + 27, originY - d.rise));
        m.TurtleDraw("TA270");
        m.SetTurtleColour(c.curveColor);
        for (std::string_view s :
             {d.shifted, std::string_view("TA285NL7"), std::string_view("TA255NL7")})
            m.TurtleDraw(s);
        if (d.sum.empty()) continue;
        m.TurtleDraw(MoveTo(d.x, originY));
        m.SetTurtleColour(c.resultColor);
        for (std::string_view s : {d.sum, d.sumBarb1, d.sumBarb2}) m.TurtleDraw(s);
    }
}

void SetResonanceTexts(ResonanceValues& v) {
    v.fresText = FrequencyText(v.fres);
    v.QText = FormatNumber(v.Q, "###.#");
    v.bText = FrequencyText(v.b);
    v.fguText = FrequencyText(v.fgu);
    v.fgoText = FrequencyText(v.fgo);
    v.ZgText = FormatNumber(v.Zg / 1000, "###.##kΩ");
}

// Zg appears twice because the impedance has the same magnitude at fgu and fgo; only the phase
// differs.
void DrawResonanceValueList(Program& p, float top, const ResonanceValues& v, std::string_view phiU,
                            std::string_view phiO) {
    const int colour = p.colours.frameColor;
    struct Row {
        float dy;
        std::string text;
    };
    const Row rows[] = {
        {0, "fres = " + v.fresText}, {10, "Q = " + v.QText},    {20, "b = " + v.bText},
        {32, "fgu = " + v.fguText},  {42, "Zgu = " + v.ZgText}, {52, std::string(phiU)},
        {64, "fgo = " + v.fgoText},  {74, "Zgo = " + v.ZgText}, {84, std::string(phiO)},
    };
    Text(p, 460, top, colour, font::kSmall, 0, "aktuelle Werte:");
    for (const Row& row : rows) Text(p, 540, top + row.dy, colour, font::kSmall, 0, row.text);
}

}  // namespace ok
