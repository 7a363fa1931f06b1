#include "design/cutoff.h"

#include <cmath>
#include <span>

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

// The values a formula line ends with, numbered as ShowCutoff hands them over.
constexpr int kFgText = 1, kRText = 2, kLText = 3, kRcValues = 4;

constexpr TextLine kCutoffRC[] = {
    {160, 240, "Damit wird die Grenzfrequenz:"},
    {204, 254, "1                   1"},
    {160, 260, "fg = -------- = ---------------- = ", kFgText},
    {187, 266, "2∙π∙R∙C"},
    {250, 266, "2∙π∙", kRcValues},
    {160, 283, "Die Grenzfrequenz ist die Frequenz, bei der R = Xc ist."},
};

constexpr TextLine kCutoffRL[] = {
    {160, 240, "Damit wird die Grenzfrequenz:"},
    {198, 254, "R"},
    {160, 260, "fg = ------ = ----------- = ", kFgText},
    {187, 266, "2∙π∙L"},
    {253, 254, "", kRText},
    {240, 266, "2∙π∙", kLText},
    {160, 283, "Die Grenzfrequenz ist die Frequenz, bei der R = XL ist."},
};

// What a reader hears first of the result: the cutoff frequency, then the answers.
constexpr std::string_view kCutoffSummary = "Ergebnis: Grenzfrequenz fg = ";

void ShowCutoff(Program& p, std::span<const TextLine> lines, float fg, const DesignNote& note) {
    Erase(p, kStatusLine);
    Erase(p, kLowerPanelText);
    const ComponentValues& v = p.values;
    const std::string tails[] = {CutoffFrequencyText(fg), v.RText, v.LText,
                                 v.RText + "∙" + v.CText};
    DrawTextLines(p, lines, {32, 0, role::kFrame}, tails);
    if (note) note(p);
    Summarize(p, kCutoffSummary, tails[0], kGoOnOrMenu);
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
    ShowCutoffRCWithNote(p, {});
}

void ShowCutoffRL(Program& p) {
    ShowCutoffRLWithNote(p, {});
}

void ShowCutoffRCWithNote(Program& p, const DesignNote& note) {
    ShowCutoff(p, kCutoffRC, CutoffFrequencyRC(p.values.R, p.values.C), note);
}

void ShowCutoffRLWithNote(Program& p, const DesignNote& note) {
    ShowCutoff(p, kCutoffRL, CutoffFrequencyRL(p.values.R, p.values.L), note);
}

}  // namespace ok
