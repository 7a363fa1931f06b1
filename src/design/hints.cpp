/*
 * Fills the lower part of the screen with advice on choosing R, L or C, partly fixed text and
 * partly figures worked out from the values already entered. The cutoff hints read R and its text,
 * compute five corner frequencies and erase the lower panel before drawing; the other hints draw
 * without erasing. Fixed tables go through DrawHint, which gives heading and body their styles.
 * The capacitance hint for resonance builds its own lines from L and also writes to the program's
 * C, so it is more than a drawing routine. R or L and its text must therefore be set before the
 * hint that uses it.
 */
#include "design/hints.h"

#include <iterator>
#include <span>
#include <string>
#include <string_view>

#include "platform/number_text.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/value_text.h"

namespace ok {

namespace {

// The values a cutoff hint's lines end with, numbered as ShowCutoffHint hands them over: the R
// text of the head line, then for each decade line the frequencies at its two ends
// ("<lower component> ..... <upper component>").
constexpr int kRText = 1, kDecade1 = 2, kDecade2 = 3, kDecade3 = 4, kDecade4 = 5;

constexpr TextLine kRHintSeries[] = {
    {30, 360, "* Hinweis zur Wahl des Widerstandes R:"},
    {34, 375,
     "  Wenn Sie die RLC-Reihenschaltung als Schwingkreis betreiben wollen, so dürfen Sie R nur "
     "bis ca. 1kΩ wählen,"},
    {34, 387,
     "  oder besser noch nur bis ca. 500Ω. Sonst sind die Verluste zu groß und der Kreis gerät "
     "kaum in Resonanz."},
    {34, 399, "  Die Güte Q ist sonst zu klein und die Bandbreite b wird sehr groß."},
    {26, 420, "=> Mehr über Schwingkreise erfahren Sie im Programm 'resolab.exe' ."},
};

constexpr TextLine kRHintParallel[] = {
    {30, 360, "* Hinweis zur Wahl des Widerstandes R:"},
    {34, 375,
     "  Wenn Sie die RLC-Parallelschaltung als Schwingkreis betreiben wollen, so müssen Sie R "
     "größer als ca. 10kΩ wählen,"},
    {34, 387, "  sonst wird der Schwingkreis zu stark bedämpft und gerät kaum in Resonanz."},
    {34, 399, "  Die Güte Q ist sonst zu klein und die Bandbreite b wird sehr groß."},
    {26, 420, "=> Mehr über Schwingkreise erfahren Sie im Programm 'resolab.exe' ."},
};

// Fixed text, not built from kInductanceBands: a change to the bands has to be made here by hand
// as well.
constexpr TextLine kLHintResonance[] = {
    {30, 345, "* Hinweis zur Wahl der Induktivitäten für bestimmte Resonanzfrequenzen:      x)"},
    {30, 359, "  für fres ≈ 1kHz  =>  L ca. 100mH ... 200mH"},
    {30, 370, "  für fres ≈ 5kHz  =>  L ca. 50mH ... 100mH"},
    {30, 381, "  für fres ≈ 10kHz  =>  L ca. 20mH ... 50mH"},
    {30, 392, "  für fres ≈ 50kHz  =>  L ca. 5mH ... 10mH"},
    {30, 403, "  für fres ≈ 100kHz  =>  L ca. 1mH ... 2mH"},
    {30, 414, "  für fres ≈ 500kHz  =>  L ca. 0.2mH ... 0.5mH"},
    {30, 425, "  für fres ≈ 1MHz  =>  L ca. 0.1mH ... 0.2mH"},
    {30, 436, "  für fres ≈ 5MHz  =>  L ca. 10µH ... 50µH"},
    {25, 450,
     "x) Diese Werte ergeben sich aus der in der Praxis herstellbaren Induktivitäten mit den nicht "
     "zu vermeidenden Verlusten."},
};

// The ranges printed here are the neighbouring pairs of kCDecades, so the two must change
// together.
constexpr TextLine kCHintCutoff[] = {
    {30, 360, "* Hinweis zur Wahl der Kapazität für R = ", kRText},
    {30, 375,
     "  Wenn Sie C zwischen 100pF und 1nF wählen, => dann ist die Grenzfrequenz fg = ", kDecade1},
    {30, 390,
     "  Wenn Sie C zwischen 1nF  und 10nF wählen, => dann ist die Grenzfrequenz fg = ", kDecade2},
    {30, 405,
     "  Wenn Sie C zwischen 10nF und 100nF wählen, => dann ist die Grenzfrequenz fg = ", kDecade3},
    {30, 420,
     "  Wenn Sie C zwischen 100nF und 1µF wählen, => dann ist die Grenzfrequenz fg = ", kDecade4},
    {30, 440, "=> Die Grenzfrequenz ist die Frequenz, bei der Xc = R ist."},
};

constexpr TextLine kLHintCutoff[] = {
    {30, 360, "* Hinweis zur Wahl der Induktivität für R = ", kRText},
    {30, 375,
     "  Wenn Sie L zwischen 0,1mH und 1mH wählen, => dann ist die Grenzfrequenz fg = ", kDecade1},
    {30, 390,
     "  Wenn Sie L zwischen 1mH  und 10mH wählen, => dann ist die Grenzfrequenz fg = ", kDecade2},
    {30, 405,
     "  Wenn Sie L zwischen 10mH und 100mH wählen, => dann ist die Grenzfrequenz fg = ", kDecade3},
    {30, 420,
     "  Wenn Sie L zwischen 100mH und 1H wählen, => dann ist die Grenzfrequenz fg = ", kDecade4},
    {30, 440, "=> Die Grenzfrequenz ist die Frequenz, bei der XL = R ist."},
};

// In farad, 100 pF to 1 µF: five edges bound the four ranges of the hint.
constexpr float kCDecades[] = {1e-10f, 1e-9f, 1e-8f, 1e-7f, 1e-6f};
// In henry, 0.1 mH to 1 H, matching the ranges printed in kLHintCutoff.
constexpr float kLDecades[] = {1e-4f, 1e-3f, 1e-2f, 0.1f, 1.0f};

// Bands of L (above `lower`, up to and including `upper`) and the resonance frequencies that
// practical coils of that size reach.
struct InductanceBand {
    float lower, upper;
    // In hertz, with f1 below f2; f1 therefore leads to the larger capacitance.
    float f1, f2;
};

// Rows run from the largest coil to the smallest, and each `lower` is the same literal as the next
// row's `upper`, so no L falls between two rows. ResonanceTargetsFor relies on the first row being
// the top and the last the bottom.
constexpr InductanceBand kInductanceBands[] = {
    {0.5f, 1.0f, 100.0f, 500.0f},
    {0.2f, 0.5f, 500.0f, 800.0f},
    {0.1f, 0.2f, 800.0f, 1000.0f},
    {0.05f, 0.1f, 1000.0f, 5000.0f},
    {0.02f, 0.05f, 5000.0f, 10000.0f},
    {0.01f, 0.02f, 10000.0f, 20000.0f},
    {0.005f, 0.01f, 20000.0f, 50000.0f},
    {0.002f, 0.005f, 50000.0f, 100000.0f},
    {0.001f, 0.002f, 100000.0f, 200000.0f},
    {0.0005f, 0.001f, 200000.0f, 500000.0f},
    {0.0002f, 0.0005f, 500000.0f, 1000000.0f},
    {0.0001f, 0.0002f, 1000000.0f, 2000000.0f},
    {0.00005f, 0.0001f, 2000000.0f, 5000000.0f},
    {0.00002f, 0.00005f, 5000000.0f, 8000000.0f},
    {0.00001f, 0.00002f, 8000000.0f, 10000000.0f},
};

void ShowCutoffHint(Program& p, std::span<const TextLine> lines, const std::array<float, 5>& fg) {
    std::string texts[5];
    // A frequency without a picture becomes an empty text, and its line is still drawn.
    for (size_t i = 0; i < fg.size(); ++i) texts[i] = FormatFrequency(fg[i]).value_or("");
    // Tail numbers count from 1, so kRText takes tails[0] and kDecade1 takes tails[1].
    std::string tails[5] = {p.values.RText + " :"};
    // Each inner frequency serves twice, as the end of one range and the start of the next;
    // stopping one short keeps i + 1 inside the array.
    for (size_t i = 0; i + 1 < fg.size(); ++i) tails[i + 1] = texts[i] + " ..... " + texts[i + 1];
    Erase(p, kLowerPanelText);
    DrawHint(p, lines, tails);
}

// The suggested capacitance goes through C and CText as the C entry would store it. A C outside
// the capacitance pictures (only for an absurd L) shows as its plain number in farad rather than
// as whatever text an earlier entry left.
std::string SuggestCapacitance(Program& p, float C) {
    p.values.C = C;
    p.values.CText = FormatCapacitance(C).value_or(NumberToText(C) + "F");
    // Returns a copy, so the caller keeps this text when the next suggestion overwrites CText.
    return p.values.CText;
}

}  // namespace

void DrawHint(Program& p, std::span<const TextLine> lines, std::span<const std::string> tails) {
    // first(1) and subspan(1) both need at least one line.
    if (lines.empty()) return;
    DrawTextLines(p, lines.first(1), {32, 1, role::kPrompt}, tails);
    // The body gets the full tails again, because tail numbers count over the whole table and not
    // from the second line.
    DrawTextLines(p, lines.subspan(1), {32, 0, role::kPrompt}, tails);
}

// R stands in the divisor and has to be above 0. The results fall as C grows: R = 1000 gives about
// 1.59 MHz at 100 pF, 159 kHz at 1 nF and so on down to 159 Hz at 1 µF, so each printed range
// starts with its higher frequency.
std::array<float, 5> CutoffFrequenciesPerCDecade(float R) {
    std::array<float, 5> fg{};
    for (size_t i = 0; i < fg.size(); ++i) fg[i] = 1.0f / (((kPi * 2.0f) * R) * kCDecades[i]);
    return fg;
}

std::array<float, 5> CutoffFrequenciesPerLDecade(float R) {
    std::array<float, 5> fg{};
    for (size_t i = 0; i < fg.size(); ++i) fg[i] = R / ((kPi * 2.0f) * kLDecades[i]);
    return fg;
}

// A value on an edge belongs to the band it closes: L = 0.1 fails 0.1 < L in the third row and
// matches the fourth, giving 1 kHz and 5 kHz.
ResonanceTargets ResonanceTargetsFor(float L) {
    const InductanceBand& top = kInductanceBands[0];
    // Checked before the loop, since no row matches an L above 1 H and it would otherwise end up
    // with the smallest coils.
    if (L > top.upper) return {top.f1, top.f2};
    for (const InductanceBand& band : kInductanceBands)
        if (band.lower < L && L <= band.upper) return {band.f1, band.f2};
    // At or below the smallest coil (and a NaN): the band of the smallest coils.
    const InductanceBand& bottom = kInductanceBands[std::size(kInductanceBands) - 1];
    return {bottom.f1, bottom.f2};
}

// The resonance condition f = 1 / (2·π·√(L·C)) solved for C. For L = 0.1 H, 1 kHz needs about 253
// nF and 5 kHz about 10.1 nF. Neither f nor L may be 0.
float ResonantCapacitance(float f, float L) {
    return 1.0f / ((((kPi * kPi) * 4.0f) * (f * f)) * L);
}

void ShowCHintCutoff(Program& p) {
    ShowCutoffHint(p, kCHintCutoff, CutoffFrequenciesPerCDecade(p.values.R));
}

void ShowLHintCutoff(Program& p) {
    ShowCutoffHint(p, kLHintCutoff, CutoffFrequenciesPerLDecade(p.values.R));
}

void ShowRHintParallel(Program& p) {
    DrawHint(p, kRHintParallel);
}

void ShowRHintSeries(Program& p) {
    DrawHint(p, kRHintSeries);
}

void ShowLHintResonance(Program& p) {
    DrawHint(p, kLHintResonance);
}

// Afterwards p.values holds the C and CText of the second suggestion, the one for the higher
// frequency; whatever C was there before is gone.
void ShowCHintResonance(Program& p) {
    const int colour = p.colours.promptColor;
    Text(p, 30, 355, colour, 32, 1,
         Tr(p, "* Sie haben L = ") + p.values.LText + Tr(p, " gewählt."));
    const ResonanceTargets f = ResonanceTargetsFor(p.values.L);
    const std::string c1 = SuggestCapacitance(p, ResonantCapacitance(f.f1, p.values.L));
    const std::string c2 = SuggestCapacitance(p, ResonantCapacitance(f.f2, p.values.L));
    const std::string f1 = FormatFrequency(f.f1).value_or("");
    const std::string f2 = FormatFrequency(f.f2).value_or("");
    // Only the fixed pieces pass through Tr; values and units are joined in between as they are.
    Text(p, 30, 369, colour, 32, 0,
         Tr(p, "  Wählen Sie nun ") + c1 + Tr(p, " für fres ≈ ") + f1 + Tr(p, " und ") + c2 +
             Tr(p, " für fres ≈ ") + f2 + Tr(p, " oder einen anderen Wert dazwischen."));
}

}  // namespace ok
