#include "wien/wien_sequence.h"

#include <string>
#include <string_view>

#include "design/hints.h"
#include "entry/value_input.h"
#include "locus/plot_scale.h"
#include "locus/sweep_speed.h"
#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "wien/pass_band.h"
#include "wien/wien_design.h"
#include "wien/wien_locus.h"
#include "wien/wien_schematic.h"

namespace ok {

namespace {

// One entry of R1, C1 or R2, C2: its row of the value panel is renamed first, the value is
// copied into the Wien values and shown on the value line. Like every R entry, R1 and R2 have
// the scale of the impedance plots chosen from them.
void EnterComponent(Program& p, int row, std::string_view name, float WienValues::*value,
                    std::string WienValues::*text, float lineX) {
    p.m.PrintAt(row, 44, name, true);
    const bool resistance = name[0] == 'R';
    if (resistance) {
        EnterResistance(p);
        ChoosePlotScale(p);
    } else {
        EnterCapacitance(p);
    }
    p.wien.*value = resistance ? p.values.R : p.values.C;
    p.wien.*text = resistance ? p.values.RText : p.values.CText;
    Text(p, lineX, 180, p.colours.frameColor, font::kSmall, 0,
         std::string(name) + " = " + p.wien.*text);
}

// Where the question stands on the status line: its text, the Enter symbol after it and the
// blinking mark.
constexpr float kQuestionX = 4, kQuestionY = 466, kSymbolX = 285, kMarkX = 320;
constexpr std::string_view kClosing = "┘ '";
constexpr std::string_view kQuestion = "weiter zur Ortskurve = j / n oder 'RETURN";

// The symbol and the mark follow the question's own length in each language.
float Shift(const Program& p) {
    return LayoutShift(p, font::kScreen, 1, kQuestion, "'");
}

}  // namespace

std::vector<PointerRegion> LocusQuestionAnswerRegions(const Program& p) {
    // The menu legend on the status line, between its dividers.
    constexpr PointerRegion kMenuLegendRegion = {448, 464, 550, 478, "\r"};
    const std::vector<DrawnWord> words =
        WordsOf(kQuestionX, font::kScreen, 1, InLanguage(p, kQuestion));
    const size_t yes = FindWord(words, YesLetter(p));
    const size_t no = FindWord(words, NoLetter(p));
    if (yes >= no || no + 1 >= words.size()) return {kMenuLegendRegion};
    // "j" goes on with the words that lead to it; "n" and "oder 'RETURN" with its symbol lead
    // back to the menu, as the legend does.
    const Answer answers[] = {
        {"j", {words[0].at.first, words[yes].at.last}},
        {"n", words[no].at},
        {"\r", {words[no + 1].at.first, EnterSymbolColumns(kSymbolX + Shift(p), 0, kClosing).last}},
    };
    std::vector<PointerRegion> regions =
        ShareLine(answers, 0, static_cast<int>(kMarkX + Shift(p)), kQuestionY, font::kScreen);
    regions.push_back(kMenuLegendRegion);
    return regions;
}

void AskForLocus(Program& p) {
    const ColorScheme& c = p.colours;
    Erase(p, kStatusLine);
    Text(p, kQuestionX, kQuestionY, c.promptColor, font::kScreen, 1, kQuestion);
    // The Enter symbol stands one pixel higher here than on the other prompts.
    DrawEnterSymbol(p, kSymbolX + Shift(p), kQuestionY, c.promptColor, 0, kClosing);
    MenuKeyLegend(p);
    std::string key;
    {
        const PointerOffer offer(p, LocusQuestionAnswerRegions(p));
        Summarize(p,
                  "Der Durchlassbereich ist fertig. j: weiter zur Ortskurve, n oder Enter: zurück "
                  "zum Hauptmenü.");
        key = BlinkPrompt(p, kMarkX + Shift(p), kQuestionY, c.promptColor);
        EndSummary(p);
    }
    if (!IsYesKey(p, key)) throw BackToMenu{};
}

void RunWienSequence(Program& p) {
    Machine& m = p.m;
    const ColorScheme& c = p.colours;
    // The sweeps of the pass band and the locus switch the speed with these.
    m.SetKeyTrap(trap::F11, true);
    m.SetKeyTrap(trap::F12, true);

    Erase(p, kSchematicArea);
    p.schematicOrigin = {20, 180};
    DrawWienSchematic(p);
    ShowWienChoiceHint(p);

    EnterComponent(p, 4, "R1", &WienValues::R1, &WienValues::R1Text, 190);
    DrawWienValueLabel(p, WienLabel::R1);
    Erase(p, kLowerPanel);
    ShowCHintCutoff(p);

    EnterComponent(p, 8, "C1", &WienValues::C1, &WienValues::C1Text, 270);
    DrawWienValueLabel(p, WienLabel::C1);
    Erase(p, kLowerPanel);
    ShowWienFgHint(p);

    // The second pair is typed over the echoes of the first.
    m.FillBox(385, 48, 447, 63, c.backgroundColor);
    EnterComponent(p, 4, "R2", &WienValues::R2, &WienValues::R2Text, 350);
    DrawWienValueLabel(p, WienLabel::R2);
    m.FillBox(385, 112, 447, 127, c.backgroundColor);
    EnterComponent(p, 8, "C2", &WienValues::C2, &WienValues::C2Text, 430);
    DrawWienValueLabel(p, WienLabel::C2);

    ShowWienFo(p);

    EnterVoltageU1(p);
    Text(p, 510, 180, c.frameColor, font::kSmall, 0, WithUnits(p, "U1 = " + p.values.U1Text));
    DrawWienValueLabel(p, WienLabel::U1);

    ShowWienOutputAtFo(p);
    ChooseSweepSpeed(p);
    ShowWienPassBand(p);
    AskForLocus(p);
    ShowWienLocus(p);
    CloseSequence(p);
}

}  // namespace ok
