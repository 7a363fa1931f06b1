/*
 * Runs four kinds of exercise on the circuit and values already in Program; the user has to
 * predict something before the program shows it. RunExerciseExtra offers the kinds and hands the
 * chosen one to RunExercise, which refuses it unless the circuit fits and has its values. The
 * shape and hidden-value exercises drive the locus screen themselves, while cutoff and resonance
 * pass a design screen into the circuit's usual sequence and judge the answers there. Judgements
 * go through one helper that both draws and reports them. The stored component values serve as the
 * truth, so an exercise must not change them.
 */
#include "shell/exercise.h"

#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/cutoff.h"
#include "design/resonance.h"
#include "entry/value_line.h"
#include "locus/component_locus.h"
#include "locus/locus_descriptor.h"
#include "locus/plot_scale.h"
#include "platform/number_text.h"
#include "platform/pointer.h"
#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/value_text.h"
#include "shell/circuit_sequences.h"
#include "shell/explanations.h"
#include "shell/main_menu.h"

namespace ok {

namespace {

// The circuits' names as the menu writes them.
constexpr std::string_view kCircuitNames[] = {"R/C   parallel", "R/L   parallel", "R/C   in Reihe",
                                              "R/L   in Reihe", "R/L/C parallel", "R/L/C in Reihe"};

// The circuit's number minus one is the index, so number 3 gives the third name, and the table has
// to keep the order of CircuitKind. A number outside the table gives an empty string instead of
// reading past its end.
std::string CircuitName(const Program& p) {
    const int i = static_cast<int>(p.circuit) - 1;
    return i >= 0 && i < static_cast<int>(std::size(kCircuitNames)) ? Tr(p, kCircuitNames[i]) : "";
}

// Gives the German word untranslated; callers pass it through Tr. The last return covers a value
// outside the enumeration.
std::string_view VerdictWord(Verdict v) {
    switch (v) {
        case Verdict::Right:
            return "richtig";
        case Verdict::TooSmall:
            return "zu klein";
        case Verdict::TooLarge:
            return "zu groß";
    }
    return "";
}

// "+3.2 %": the deviation with its sign and one decimal.
std::string PercentText(double percent) {
    // The sign is taken off here and put back in front at the end, because the number field is
    // padded with spaces on the left that have to go first. So -5.8 is formatted as 5.8, stripped
    // and returned as -5.8 %. Zero gets a plus sign.
    const float magnitude = static_cast<float>(std::fabs(percent));
    // The pattern has three places before the point, so from 1000 on a fixed text takes over: 2500
    // becomes +>999 %.
    std::string digits = magnitude < 1000 ? FormatNumber(magnitude, "###.#") : ">999";
    while (!digits.empty() && digits.front() == ' ') digits.erase(0, 1);
    return (percent < 0 ? "-" : "+") + digits + " %";
}

std::string ToleranceText(const Program& p, float tolerance) {
    // The tolerance is a fraction and is shown as a percentage, so 0.05 reads 5.0 %.
    std::string digits = FormatNumber(tolerance * 100, "##.#");
    while (!digits.empty() && digits.front() == ' ') digits.erase(0, 1);
    return Tr(p, "Toleranz ± ") + digits + " %";
}

// A judgement on the screen: drawn where the screen has room for it, so that readers (the screen
// text, the page's live region) get it as they get the screen's other texts, and told to the
// capture.
void ShowJudgement(Program& p, float x, float y, int slot, const std::string& line) {
    Text(p, x, y, p.colours.promptColor, slot, slot == font::kScreen ? 1 : 0, line);
    // The string reported is the one just drawn, already translated, so screen and capture get the
    // same wording.
    ReportExerciseJudged(p, line);
}

// One answer against its true value: "fg = 1.5kHz: zu klein (-5.8 %)".
std::string AnswerLine(const Program& p, std::string_view name, const std::string& answer,
                       float value, float truth, float tolerance) {
    // Verdict and percentage both come from the numeric value and the truth. The answer text is
    // for display only, so rounding in it cannot change the verdict.
    return std::string(name) + " = " + answer + ": " +
           Tr(p, VerdictWord(Judge(value, truth, tolerance))) + " (" +
           PercentText(DeviationPercent(value, truth)) + ")";
}

// ---------------------------------------------------------------------------------------------
// The shape

int ShapeNumber(CurveShape shape) {
    // The place in LocusShapes, counted from 1, is the shape's number. The regions and the digits
    // drawn on the sketches count the same way, so the three must go on using one list. A shape
    // that is not in the list gives 0.
    const std::span<const ShapeSketch> shapes = LocusShapes();
    for (size_t i = 0; i < shapes.size(); ++i)
        if (shapes[i].shape == shape) return static_cast<int>(i) + 1;
    return 0;
}

// The keys of the six shapes, for their regions.
constexpr std::string_view kShapeKeys[] = {"1", "2", "3", "4", "5", "6"};

std::vector<PointerRegion> ShapeRegions() {
    std::vector<PointerRegion> regions;
    const std::span<const ShapeSketch> shapes = LocusShapes();
    for (size_t i = 0; i < shapes.size(); ++i) {
        const ShapeSketch& s = shapes[i];
        // The key is looked up by the sketch's index, so the list of shapes must not grow longer
        // than kShapeKeys.
        regions.push_back({s.x1, s.y1, s.x2, s.y2, kShapeKeys[i]});
    }
    regions.push_back({1, 464, 220, 478, "\x1b"});
    return regions;
}

// The six shapes with their numbers, and the question; returns the shape chosen (1 to 6).
int ChooseShape(Program& p) {
    const ColorScheme& c = p.colours;
    // The sketches come first, so that the title, the question and the digits are written over
    // them.
    DrawLocusShapeSketches(p);
    Text(p, 70, 2, c.titleColor, font::kScreen, 1,
         " >>>>>                 Übung: Form der Ortskurve                 <<<<< ");
    Text(p, 4, 22, c.frameColor, font::kScreen, 1,
         Tr(p, "Schaltung ") + CircuitKey(p.circuit) + ":  " + CircuitName(p));
    Text(p, 4, 40, c.frameColor, font::kScreen, 1,
         "Welche dieser Formen hat ihre Ortskurve? Erst wählen, dann läuft die Kurve.");
    Text(p, 4, 58, c.frameColor, font::kScreen, 1, "Form 1 ... 6 wählen (Taste oder Klick)");
    const std::span<const ShapeSketch> shapes = LocusShapes();
    for (size_t i = 0; i < shapes.size(); ++i)
        Text(p, static_cast<float>(shapes[i].x1 + 60), static_cast<float>(shapes[i].y1 + 40),
             c.promptColor, font::kMenuTitle, 1, std::string(1, static_cast<char>('1' + i)));
    Erase(p, kStatusLine);
    Text(p, 5, 466, c.frameColor, font::kScreen, 1, "Esc = zurück");
    const std::vector<PointerRegion> regions = ShapeRegions();
    for (;;) {
        KeyString key;
        {
            const PointerOffer offer(p, regions);
            key = BlinkPrompt(p, 420, 58, c.promptColor);
        }
        // Esc is the one key that leaves here; unlike at the menus, RETURN just prompts again.
        if (key == "\x1b") throw BackToMenu{};
        // Turns the digit character into its number, '4' - '0' being 4, which is the counting
        // ShapeNumber uses.
        if (key.size() == 1 && key[0] >= '1' && key[0] <= '6') return key[0] - '0';
    }
}

// The choice comes before the curve is drawn, as the finished locus would give the answer away.
// The scale is chosen between the two because ShowLocus needs it. The Exercise is not used, since
// a shape is either right or wrong and has no tolerance.
void RunShape(Program& p, const Exercise&) {
    const LocusDescriptor& d = *LocusDescriptorFor(p.circuit);
    const int chosen = ChooseShape(p);
    ChoosePlotScale(p);
    ShowLocus(p, d);
    const int right = ShapeNumber(d.shape);
    const std::string digit(1, static_cast<char>('0' + chosen));
    // The verdict shares the bottom line with the key legend, so the line is cleared first and
    // both are written after the locus has been drawn.
    Erase(p, kStatusLine);
    MenuKeyLegend(p);
    ShowJudgement(p, 4, 466, font::kScreen,
                  chosen == right ? Tr(p, "Ihre Wahl: Form ") + digit + " - " + Tr(p, "richtig")
                                  : Tr(p, "Ihre Wahl: Form ") + digit + " - " +
                                        Tr(p, "falsch, richtig ist Form ") +
                                        std::string(1, static_cast<char>('0' + right)));
    CloseSequence(p);
}

// ---------------------------------------------------------------------------------------------
// The cutoff and the resonance, asked before the design screen shows its formula

constexpr int kAnswerColumn = 52, kAnswerLetterColumn = 61, kAnswerLabelColumn = 44;

// An answer in two forms: the number that is judged and the text that is shown with the verdict.
struct Asked {
    float value = 0;
    std::string text;
};

// One answer on the value panel's row `row`: a number and, for a frequency, its letter.
Asked Ask(Program& p, int row, std::string_view label, std::string_view prompt, bool frequency) {
    CellText(p, row, kAnswerLabelColumn, label);
    for (;;) {
        // The power function decides whether a dimension letter counts: FrequencyPower for fg, fr
        // and b, a null pointer for Q, which is a plain number.
        const std::optional<TypedValue> typed =
            ReadTypedValue(p, {row, kAnswerColumn, kAnswerLetterColumn}, prompt,
                           "f-Dimension eingeben =>  k - M  =>  dann ' RETURN",
                           frequency ? FrequencyPower : nullptr, std::nullopt);
        if (!typed) continue;  // not above 0: asked again
        // The label's unit again after the letter, over the rest of what was typed there.
        const size_t unitAt = kAnswerLetterColumn + 1 - kAnswerLabelColumn;
        // unitAt is the place in the label that falls on the column after the letter: 61 + 1 - 44
        // = 18, where Hz begins in the frequency labels. The length test keeps substr within a
        // shorter label.
        if (frequency && label.size() > unitAt)
            CellText(p, row, kAnswerLetterColumn + 1, label.substr(unitAt));
        Erase(p, kStatusLine);
        // FormatFrequency can come back empty, and then the bare number is shown.
        return {typed->value,
                frequency ? FormatFrequency(typed->value).value_or(NumberToText(typed->value))
                          : NumberToText(typed->value)};
    }
}

// The menu's picture as the circuit's key left it, and what the exercise is about.
void Introduce(Program& p) {
    // Expects the main menu on the screen and writes the circuit's key at its prompt, as if it had
    // just been typed there.
    Text(p, 265, 98, p.colours.promptColor, font::kScreen, 0,
         KeyEchoText(std::string(1, CircuitKey(p.circuit))));
    Erase(p, kLowerPanelText);
    Text(p, 30, 360, p.colours.promptColor, font::kScreen, 1,
         "Übung: Rechnen Sie zuerst selbst. Die Formel kommt nach Ihrer Antwort.");
}

// The question is handed to the circuit's sequence as its design screen. The lambda keeps the
// exercise by reference, which is valid because the sequence finishes, or throws, before this
// function is left.
void RunCutoff(Program& p, const Exercise& e) {
    const bool rc = p.circuit == CircuitKind::RcParallel || p.circuit == CircuitKind::RcSeries;
    auto design = [&e, rc](Program& q) {
        Introduce(q);
        const Asked fg = Ask(q, 10, "fg    =           Hz  (k - M)",
                             "Grenzfrequenz fg eingeben (z.B. 1.5) => dann ' RETURN", true);
        // Worked out from the stored values once the answer is in, with the formula that belongs
        // to the circuit's second component.
        const float truth = rc ? CutoffFrequencyRC(q.values.R, q.values.C)
                               : CutoffFrequencyRL(q.values.R, q.values.L);
        // The note runs inside the cutoff screen, after the answer has been taken, so it carries
        // answer and truth as copies. It clears the panel first to remove the text that Introduce
        // left there.
        const DesignNote note = [&e, fg, truth](Program& r) {
            Erase(r, kLowerPanelText);
            ShowJudgement(r, 30, 360, font::kScreen,
                          AnswerLine(r, "fg", fg.text, fg.value, truth, e.tolerance));
            Text(r, 30, 378, r.colours.frameColor, font::kScreen, 1, ToleranceText(r, e.tolerance));
        };
        if (rc)
            ShowCutoffRCWithNote(q, note);
        else
            ShowCutoffRLWithNote(q, note);
    };
    // The empty last argument leaves the sequence its own locus screen.
    RunCircuitSequenceOnValues(p, p.circuit, design, {});
}

// Works like RunCutoff but with three answers. All of them are taken before any is judged, because
// the design screen's formulas and results would give the remaining ones away.
void RunResonance(Program& p, const Exercise& e) {
    const bool series = p.circuit == CircuitKind::RlcSeries;
    auto design = [&e, series](Program& q) {
        Introduce(q);
        const Asked fres = Ask(q, 10, "fr    =           Hz  (k - M)",
                               "Resonanzfrequenz fr eingeben => dann ' RETURN", true);
        const Asked Q = Ask(q, 11, "Q     =", "Güte Q eingeben => dann ' RETURN", false);
        const Asked b = Ask(q, 12, "b     =           Hz  (k - M)",
                            "Bandbreite b eingeben => dann ' RETURN", true);
        // A larger R lowers Q in a series circuit and raises it in a parallel one, so each has its
        // own formula. The same flag picks the matching screen below.
        const Resonance r = series ? ResonanceSeries(q.values.R, q.values.L, q.values.C)
                                   : ResonanceParallel(q.values.R, q.values.L, q.values.C);
        const DesignNote note = [&e, fres, Q, b, r](Program& s) {
            Erase(s, kLowerPanelText);
            ShowJudgement(s, 30, 352, font::kScreen,
                          AnswerLine(s, "fr", fres.text, fres.value, r.fres, e.tolerance));
            ShowJudgement(s, 30, 366, font::kScreen,
                          AnswerLine(s, "Q", Q.text, Q.value, r.Q, e.tolerance));
            ShowJudgement(s, 30, 380, font::kScreen,
                          AnswerLine(s, "b", b.text, b.value, r.b, e.tolerance));
            Text(s, 30, 398, s.colours.frameColor, font::kScreen, 1, ToleranceText(s, e.tolerance));
        };
        if (series)
            ShowResonanceSeriesWithNote(q, note);
        else
            ShowResonanceParallelWithNote(q, note);
    };
    RunCircuitSequenceOnValues(p, p.circuit, design, {});
}

// ---------------------------------------------------------------------------------------------
// The hidden values

// The locus screen without what names the values: their labels, the readings beside the plane,
// and the values fitted to measured points (no circuit to fit).
std::vector<LocusStep> HiddenSteps(const LocusDescriptor& d) {
    std::vector<LocusStep> steps;
    // Filtering keeps the remaining steps in their order, so the hidden screen is built up like
    // the normal one.
    for (const LocusStep step : d.steps)
        if (step != LocusStep::ValueLabels && step != LocusStep::Readings) steps.push_back(step);
    return steps;
}

// The components of the circuit, in the order of their rows.
std::vector<Component> ComponentsOf(CircuitKind circuit) {
    // The order returned is also the order in which RunMystery asks, labels and judges. The
    // default serves both R/L/C circuits, but a kind that is not listed lands there as well, so
    // the circuit has to be checked elsewhere.
    switch (circuit) {
        case CircuitKind::RcParallel:
        case CircuitKind::RcSeries:
            return {Component::Resistance, Component::Capacitance};
        case CircuitKind::RlParallel:
        case CircuitKind::RlSeries:
            return {Component::Resistance, Component::Inductance};
        default:
            return {Component::Resistance, Component::Inductance, Component::Capacitance};
    }
}

// What RunMystery needs to ask for one component and judge it. The member pointers pick the value
// and its text out of ComponentValues, so one loop serves R, L and C.
struct Guessed {
    std::string_view name, label, prompt, letters, unit;
    UnitPowerOf power;
    float ComponentValues::*value;
    std::string ComponentValues::*text;
};

// Indexed by the number of the Component, so the rows must stay in the order of that enumeration.
constexpr Guessed kGuessed[] = {
    {"R", "R =          Ω", "Ihre Schätzung für R => dann ' RETURN", "k - M", "Ω",
     ComponentPower<Component::Resistance>, &ComponentValues::R, &ComponentValues::RText},
    {"L", "L =          H", "Ihre Schätzung für L => dann ' RETURN", "m - u", "H",
     ComponentPower<Component::Inductance>, &ComponentValues::L, &ComponentValues::LText},
    {"C", "C =          F", "Ihre Schätzung für C => dann ' RETURN", "u - n - p", "F",
     ComponentPower<Component::Capacitance>, &ComponentValues::C, &ComponentValues::CText},
};

// The columns fit the labels: the label starts at 63, the number goes in at 67 just after "R = ",
// the letter at 75, and the unit stands at 76, which is place 13 of the label.
constexpr int kGuessFirstRow = 24, kGuessColumn = 63, kGuessNumberColumn = 67,
              kGuessLetterColumn = 75;
// The count stands at y 418 and up to three verdicts at 428, 438 and 448, all inside the box down
// to 461 that each round clears.
constexpr float kVerdictX = 496, kTriesY = 418, kFirstVerdictY = 428, kVerdictPitch = 10;

// Draws the locus of the true values without naming them, then asks for every component in rounds
// until all are within the tolerance. There is no limit on the tries; the count is only shown.
void RunMystery(Program& p, const Exercise& e) {
    const LocusDescriptor& shown = *LocusDescriptorFor(p.circuit);
    const std::vector<LocusStep> steps = HiddenSteps(shown);
    // The changes go into a copy, so the circuit's own descriptor keeps its labels and readings
    // for the normal locus screen.
    LocusDescriptor hidden = shown;
    hidden.circuit = CircuitKind::None;
    hidden.steps = steps;
    ChoosePlotScale(p);
    ShowLocus(p, hidden);
    const std::vector<Component> components = ComponentsOf(p.circuit);
    for (size_t i = 0; i < components.size(); ++i)
        CellText(p, kGuessFirstRow + static_cast<int>(i), kGuessColumn,
                 kGuessed[static_cast<int>(components[i])].label);
    // One slot per component, empty at first. It holds the power of the last guess and is passed
    // to the next reading of the same field, so the unit used before is known there.
    std::vector<std::optional<int>> powers(components.size());
    for (int tries = 1;; ++tries) {
        bool right = true;
        std::vector<std::string> verdicts;
        // Every component is asked in each round, even after a wrong one, so the user gets a
        // verdict on each. One miss makes the whole round wrong, and a component that was right
        // must be entered again.
        for (size_t i = 0; i < components.size(); ++i) {
            const Guessed& g = kGuessed[static_cast<int>(components[i])];
            const int row = kGuessFirstRow + static_cast<int>(i);
            const std::string letters = Tr(p, "Dimension eingeben =>  ") + std::string(g.letters) +
                                        Tr(p, "  =>  dann ' RETURN");
            std::optional<TypedValue> typed;
            // A refused entry gives nothing, and the same field is read again without counting as
            // a try.
            while (!typed)
                typed = ReadTypedValue(p, {row, kGuessNumberColumn, kGuessLetterColumn}, g.prompt,
                                       letters, g.power, powers[i]);
            powers[i] = typed->power;
            // The unit again after its letter, over the rest of what was typed there.
            CellText(p, row, kGuessLetterColumn + 1, std::string(g.unit) + "   ");
            const float truth = p.values.*g.value;
            const Verdict v = Judge(typed->value, truth, e.tolerance);
            right = right && v == Verdict::Right;
            verdicts.push_back(std::string(g.name) + ": " + Tr(p, VerdictWord(v)));
        }
        // The previous round's count and verdicts are wiped first, since a shorter word such as
        // richtig would not cover zu klein.
        p.m.FillBox(kVerdictX, kTriesY, 637, 461, p.colours.backgroundColor);
        Erase(p, kStatusLine);
        MenuKeyLegend(p);
        const std::string count = std::to_string(tries);
        if (right) {
            ShowJudgement(p, kVerdictX, kTriesY, font::kSmall,
                          Tr(p, "Richtig! Versuche: ") + count);
            // The stored texts are the solution, so they appear only after a round in which every
            // guess was right.
            for (size_t i = 0; i < components.size(); ++i) {
                const Guessed& g = kGuessed[static_cast<int>(components[i])];
                const std::string line = std::string(g.name) + " = " + p.values.*g.text;
                ShowJudgement(p, kVerdictX, kFirstVerdictY + kVerdictPitch * static_cast<float>(i),
                              font::kSmall, line);
            }
            break;
        }
        ShowJudgement(p, kVerdictX, kTriesY, font::kSmall, Tr(p, "Versuch ") + count);
        for (size_t i = 0; i < verdicts.size(); ++i)
            ShowJudgement(p, kVerdictX, kFirstVerdictY + kVerdictPitch * static_cast<float>(i),
                          font::kSmall, verdicts[i]);
    }
    // Reached only by the break after a right round; a wrong one goes back to the questions.
    CloseSequence(p);
}

// ---------------------------------------------------------------------------------------------
// The extras line

struct KindLine {
    ExerciseKind kind;
    std::string_view key, text;
};

// The order here sets the rows that DrawKinds prints and KindRegions covers.
constexpr KindLine kKinds[] = {
    {ExerciseKind::Shape, "1", "Form der Ortskurve"},
    {ExerciseKind::Cutoff, "2", "Grenzfrequenz fg"},
    {ExerciseKind::Resonance, "3", "Resonanz: fr, Q, b"},
    {ExerciseKind::Mystery, "4", "Verdeckte Werte"},
};

// The tolerance of the exercises chosen here: a lesson's, else the default.
float TheTolerance(const Program& p) {
    // A tolerance stored in Program goes first, and the default applies when there is none.
    return p.exerciseTolerance.value_or(kDefaultTolerance);
}

constexpr float kKindY = 23, kKindPitch = 14, kKindKeyX = 250;
constexpr float kKindPromptX = 330, kKindPromptY = 37;

void DrawKinds(Program& p) {
    const ColorScheme& c = p.colours;
    DrawMenuFrame(p, ">>>>>                    Übungen                    <<<<< ");
    float y = kKindY;
    for (const KindLine& line : kKinds) {
        Text(p, 38, y, c.frameColor, font::kScreen, 1, line.text);
        Text(p, kKindKeyX, y, c.frameColor, font::kScreen, 1, "= " + std::string(line.key));
        y += kKindPitch;
    }
    // After the loop y is one row past the last kind, 23 + 4 * 14 = 79, and one more pitch leaves
    // an empty row, so the way back stands at 93.
    Text(p, 38, y + kKindPitch, c.frameColor, font::kScreen, 1, "zurück");
    Text(p, kKindKeyX, y + kKindPitch, c.frameColor, font::kScreen, 1, "= Esc");
    // The circuit is named only if it is one of those with exercises; the Wien network and an
    // unset circuit are left out.
    if (IsCircuit(p.circuit) && p.circuit != CircuitKind::Wien)
        Text(p, 38, 134, c.frameColor, font::kScreen, 1,
             Tr(p, "Schaltung ") + CircuitKey(p.circuit) + ":  " + CircuitName(p));
    Text(p, 30, 360, c.frameColor, font::kScreen, 1,
         "Erst vorhersagen, dann prüfen: Die Übung verdeckt, was Sie herausfinden sollen,");
    Text(p, 30, 374, c.frameColor, font::kScreen, 1,
         "fragt danach und zeigt dann, ob Ihre Antwort stimmt.");
    Text(p, 30, 388, c.frameColor, font::kScreen, 1, ToleranceText(p, TheTolerance(p)));
    Text(p, 5, 466, c.frameColor, font::kScreen, 1, "Esc = zurück zu den Extras");
    Text(p, kKindPromptX, kKindPromptY - 14, c.promptColor, font::kScreen, 1, "Auswahl");
}

// Repeats the row arithmetic of DrawKinds, so the two must be changed together. The first kind,
// drawn at y 23, gets the area from 22 to 35, and the way back, drawn at 93, the one from 92 to
// 105.
std::vector<PointerRegion> KindRegions() {
    std::vector<PointerRegion> regions;
    float y = kKindY;
    for (const KindLine& line : kKinds) {
        regions.push_back({30, static_cast<int>(y) - 1, static_cast<int>(kKindKeyX) + 40,
                           static_cast<int>(y) + 12, line.key});
        y += kKindPitch;
    }
    regions.push_back({30, static_cast<int>(y + kKindPitch) - 1, static_cast<int>(kKindKeyX) + 40,
                       static_cast<int>(y + kKindPitch) + 12, "\x1b"});
    regions.push_back({1, 464, 220, 478, "\x1b"});
    return regions;
}

// Tells whether every component of the current circuit has a value above 0. R is tested first
// because each circuit has one; L and C count only where the circuit uses them, so a missing L
// does not stop an R/C exercise. The negated comparisons make a NaN fail too.
bool HasValues(const Program& p) {
    if (!(p.values.R > 0)) return false;
    for (const Component c : ComponentsOf(p.circuit)) {
        if (c == Component::Inductance && !(p.values.L > 0)) return false;
        if (c == Component::Capacitance && !(p.values.C > 0)) return false;
    }
    return true;
}

}  // namespace

// Gives false before anything is drawn if the kind does not suit the circuit or a value is
// missing, which lets the caller keep its screen and explain. True means that the exercise ran to
// its end; leaving one early throws past this function.
bool RunExercise(Program& p, const Exercise& exercise) {
    if (!ExerciseFits(exercise.kind, p.circuit) || !HasValues(p)) return false;
    switch (exercise.kind) {
        case ExerciseKind::Shape:
            RunShape(p, exercise);
            break;
        case ExerciseKind::Cutoff:
            DrawMainMenu(p);
            // The main menu is drawn here just as the background for the question, with no menu
            // choice waiting, so its F1 and F2 traps are switched off after the drawing and before
            // the sequence starts.
            p.m.SetKeyTrap(trap::F1, false);
            p.m.SetKeyTrap(trap::F2, false);
            RunCutoff(p, exercise);
            break;
        case ExerciseKind::Resonance:
            DrawMainMenu(p);
            p.m.SetKeyTrap(trap::F1, false);
            p.m.SetKeyTrap(trap::F2, false);
            RunResonance(p, exercise);
            break;
        case ExerciseKind::Mystery:
            RunMystery(p, exercise);
            break;
    }
    return true;
}

// Shows the kinds and runs the one chosen. It returns after a finished exercise or on Esc or
// RETURN, and after a refused one it stays on this screen with a message.
void RunExerciseExtra(Program& p) {
    // The sweep's speed as the screen the extras came from had it (the menu's frame forgets it).
    const float speed = p.sweepDelaySeconds;
    // Built once, as the layout of the rows depends on constants alone.
    const std::vector<PointerRegion> regions = KindRegions();
    for (;;) {
        DrawKinds(p);
        for (;;) {
            KeyString key;
            {
                const PointerOffer offer(p, regions);
                key = BlinkPrompt(p, kKindPromptX + 20, kKindPromptY, p.colours.promptColor);
            }
            if (key == "\x1b" || key == "\r") return;
            bool known = false;
            for (const KindLine& line : kKinds) {
                if (key != line.key) continue;
                known = true;
                Text(p, kKindPromptX + 20, kKindPromptY, p.colours.promptColor, font::kScreen, 0,
                     KeyEchoText(key));
                // Put back just before the exercise starts, because drawing the kinds has reset
                // it; without this the locus would not run at the speed chosen earlier.
                p.sweepDelaySeconds = speed;
                // A refusal comes back as false and falls through to the message below, with known
                // already set.
                if (RunExercise(p, Exercise{line.kind, TheTolerance(p)})) return;
            }
            // A key that names no kind leaves the screen as it is, without a message.
            if (!known) continue;
            Erase(p, kLowerPanelText);
            // Two reasons for a refusal are told apart: with a circuit 1 to 6 and all its values
            // present, the kind does not suit the circuit; otherwise a circuit has to be run
            // first.
            Text(p, 30, 360, p.colours.promptColor, font::kScreen, 1,
                 HasValues(p) && IsCircuit(p.circuit) && p.circuit != CircuitKind::Wien
                     ? "Diese Übung passt nicht zu dieser Schaltung."
                     : "Zuerst eine Schaltung 1 ... 6 mit ihren Werten durchlaufen.");
        }
    }
}

}  // namespace ok
