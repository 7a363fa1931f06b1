#include "design/cutoff.h"

#include <cmath>

#include "platform/number_text.h"
#include "program/confirmation.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/value_text.h"

namespace ok {

namespace {

// The screen's own fg pictures: unlike FormatFrequency it keeps three digit places below 100 Hz,
// so that the result lines up under the formula.
struct FgBand {
    float lower, upper;
    std::string_view mask;
    int powerOfTen;
};

constexpr FgBand kFgBands[] = {
    {-INFINITY, 1000.0f, "###Hz", 0},
    {1000.0f, 10000.0f, "#.##kHz", -3},
    {10000.0f, 100000.0f, "##.#kHz", -3},
    {100000.0f, 1000000.0f, "###kHz", -3},
};

// Which value a formula line ends with.
enum class Tail { None, FgText, RText, LValue, RCValues };

struct FormulaLine {
    float x, y;
    std::string_view text;
    Tail tail;
};

constexpr FormulaLine kCutoffRC[] = {
    {160, 240, "Damit wird die Grenzfrequenz:", Tail::None},
    {204, 254, "1                   1", Tail::None},
    {160, 260, "fg = -------- = ---------------- = ", Tail::FgText},
    {187, 266, "2∙π∙R∙C", Tail::None},
    {250, 266, "2∙π∙", Tail::RCValues},
    {160, 283, "Die Grenzfrequenz ist die Frequenz, bei der R = Xc ist.", Tail::None},
};

constexpr FormulaLine kCutoffRL[] = {
    {160, 240, "Damit wird die Grenzfrequenz:", Tail::None},
    {198, 254, "R", Tail::None},
    {160, 260, "fg = ------ = ----------- = ", Tail::FgText},
    {187, 266, "2∙π∙L", Tail::None},
    {253, 254, "", Tail::RText},
    {240, 266, "2∙π∙", Tail::LValue},
    {160, 283, "Die Grenzfrequenz ist die Frequenz, bei der R = XL ist.", Tail::None},
};

template <size_t N>
void ShowCutoff(Program& p, const FormulaLine (&lines)[N], float fg) {
    const ColorScheme& c = p.colours;
    Erase(p, kStatusLine);
    Erase(p, kLowerPanelText);
    const std::string fgText = CutoffFrequencyText(fg);
    const ComponentValues& v = p.values;
    for (const FormulaLine& line : lines) {
        std::string text(line.text);
        switch (line.tail) {
            case Tail::None:
                break;
            case Tail::FgText:
                text += fgText;
                break;
            case Tail::RText:
                text += v.RText;
                break;
            case Tail::LValue:
                text += v.LText;
                break;
            case Tail::RCValues:
                text += v.RText + "∙" + v.CText;
                break;
        }
        Text(p, line.x, line.y, c.frameColor, 32, 0, text);
    }
    AskRechtSo(p, "Recht so ?    j  /  n oder ' RETURN", "┘ '");
}

}  // namespace

float CutoffFrequencyRC(float R, float C) {
    return 1.0f / (((kPi * 2.0f) * R) * C);
}

float CutoffFrequencyRL(float R, float L) {
    return R / ((kPi * 2.0f) * L);
}

std::string CutoffFrequencyText(float fg) {
    for (const FgBand& band : kFgBands)
        if (band.lower <= fg && fg < band.upper)
            return FormatNumberScaled(fg, band.powerOfTen, band.mask);
    // From 1 MHz upward the kHz picture would overflow: take the megahertz texts.
    return FormatFrequency(fg).value_or("");
}

void ShowCutoffRC(Program& p) {
    ShowCutoff(p, kCutoffRC, CutoffFrequencyRC(p.values.R, p.values.C));
}

void ShowCutoffRL(Program& p) {
    ShowCutoff(p, kCutoffRL, CutoffFrequencyRL(p.values.R, p.values.L));
}

}  // namespace ok
