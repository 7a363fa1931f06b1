#include "shell/circuit_sequences.h"

#include <iterator>
#include <optional>
#include <span>
#include <string>

#include "design/cutoff.h"
#include "design/hints.h"
#include "design/resonance.h"
#include "entry/value_input.h"
#include "locus/locus_descriptor.h"
#include "locus/plot_scale.h"
#include "locus/schematics.h"
#include "locus/sweep_speed.h"
#include "platform/table_check.h"
#include "program/key_wait.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "wien/wien_sequence.h"

namespace ok {

namespace {

using Screen = void (*)(Program&);

// The hint of the last entry goes before the next one.
void EraseLowerPanel(Program& p) {
    Erase(p, kLowerPanel);
}

// One step of a sequence: a routine to run, or (run == nullptr) the value text of R, L or C
// ("R = " + RText, ...) at (x, y). A step that is neither does not compile (kSequences' check).
struct SequenceStep {
    Screen run = nullptr;
    std::optional<Component> value;
    float x = 0, y = 0;
};

// A circuit's steps, each row as long as its steps: no room to run out of.
struct Sequence {
    CircuitKind circuit;
    Point origin;
    std::span<const SequenceStep> steps;
};

constexpr SequenceStep V(Component value, float x, float y) {
    return SequenceStep{nullptr, value, x, y};
}
constexpr SequenceStep S(Screen run) {
    return SequenceStep{run, std::nullopt, 0, 0};
}
constexpr Component kR = Component::Resistance;
constexpr Component kL = Component::Inductance;
constexpr Component kC = Component::Capacitance;

// Every R entry has the scale of the impedance plots chosen from R. After R the two-element
// circuits show the hint for the second component; each design screen's "j" leads on to the
// speed choice.
constexpr SequenceStep kRcParallelSteps[] = {S(DrawRcParallelSchematic),
                                             S(EnterResistance),
                                             S(ChoosePlotScale),
                                             S(ShowCHintCutoff),
                                             V(kR, 160, 210),
                                             S(EnterCapacitance),
                                             V(kC, 160, 222),
                                             S(ShowCutoffRC),
                                             S(ChooseSweepSpeed),
                                             S(ShowLocus<CircuitKind::RcParallel>)};
constexpr SequenceStep kRlParallelSteps[] = {S(DrawRlParallelSchematic),
                                             S(EnterResistance),
                                             S(ChoosePlotScale),
                                             S(ShowLHintCutoff),
                                             V(kR, 160, 210),
                                             S(EnterInductance),
                                             V(kL, 160, 222),
                                             S(ShowCutoffRL),
                                             S(ChooseSweepSpeed),
                                             S(ShowLocus<CircuitKind::RlParallel>)};
constexpr SequenceStep kRcSeriesSteps[] = {
    S(DrawRcSeriesSchematic), S(EnterResistance),
    S(ChoosePlotScale),       S(ShowCHintCutoff),
    V(kR, 160, 210),          S(EnterCapacitance),
    V(kC, 160, 222),          S(ShowCutoffRC),
    S(ChooseSweepSpeed),      S(ShowLocus<CircuitKind::RcSeries>)};
constexpr SequenceStep kRlSeriesSteps[] = {
    S(DrawRlSeriesSchematic), S(EnterResistance),
    S(ChoosePlotScale),       S(ShowLHintCutoff),
    V(kR, 160, 210),          S(EnterInductance),
    V(kL, 160, 222),          S(ShowCutoffRL),
    S(ChooseSweepSpeed),      S(ShowLocus<CircuitKind::RlSeries>)};
constexpr SequenceStep kRlcParallelSteps[] = {S(DrawRlcParallelSchematic),
                                              S(ShowRHintParallel),
                                              S(EnterResistance),
                                              S(ChoosePlotScale),
                                              V(kR, 90, 307),
                                              S(EraseLowerPanel),
                                              S(ShowLHintResonance),
                                              S(EnterInductance),
                                              V(kL, 90, 318),
                                              S(EraseLowerPanel),
                                              S(ShowCHintResonance),
                                              S(EnterCapacitance),
                                              V(kC, 90, 329),
                                              S(ShowResonanceParallel),
                                              S(ChooseSweepSpeed),
                                              S(ShowLocus<CircuitKind::RlcParallel>)};
constexpr SequenceStep kRlcSeriesSteps[] = {
    S(DrawRlcSeriesSchematic), S(ShowRHintSeries),
    S(EnterResistance),        S(ChoosePlotScale),
    V(kR, 150, 200),           S(EraseLowerPanel),
    S(ShowLHintResonance),     S(EnterInductance),
    V(kL, 210, 200),           S(EraseLowerPanel),
    S(ShowCHintResonance),     S(EnterCapacitance),
    V(kC, 270, 200),           S(ShowResonanceSeries),
    S(ChooseSweepSpeed),       S(ShowLocus<CircuitKind::RlcSeries>)};

constexpr Sequence kSequences[] = {
    {CircuitKind::RcParallel, {50, 210}, kRcParallelSteps},
    {CircuitKind::RlParallel, {50, 210}, kRlParallelSteps},
    {CircuitKind::RcSeries, {50, 210}, kRcSeriesSteps},
    {CircuitKind::RlSeries, {50, 210}, kRlSeriesSteps},
    {CircuitKind::RlcParallel, {50, 205}, kRlcParallelSteps},
    {CircuitKind::RlcSeries, {50, 200}, kRlcSeriesSteps},
};

// Every circuit has its one row but the Wien network, whose sequence is its own
// (RunWienSequence), and every step is a routine or a value text: a row left out or a step
// without either does not compile.
consteval bool EveryCircuitHasItsSequence() {
    for (const CircuitKind c : kCircuits) {
        int rows = 0;
        for (const Sequence& seq : kSequences) {
            if (seq.circuit != c) continue;
            ++rows;
            for (const SequenceStep& step : seq.steps)
                if (!step.run && !step.value) return false;
        }
        if (rows != (c == CircuitKind::Wien ? 0 : 1)) return false;
    }
    return std::size(kSequences) + 1 == std::size(kCircuits);
}
OK_TABLE_CHECK(EveryCircuitHasItsSequence(), "a circuit without its sequence, or a null step");

std::string ValueText(const ComponentValues& v, Component c) {
    switch (c) {
        case Component::Resistance:
            return "R = " + v.RText;
        case Component::Inductance:
            return "L = " + v.LText;
        case Component::Capacitance:
            return "C = " + v.CText;
    }
    return {};
}

void DrawValueText(Program& p, const SequenceStep& step) {
    Text(p, step.x, step.y, p.colours.frameColor, font::kSmall, 0,
         ValueText(p.values, *step.value));
}

// The steps that ask for the values, and the hints that go with them.
constexpr Screen kEntrySteps[] = {
    EnterResistance,   EnterInductance, EnterCapacitance,   ShowCHintCutoff,    ShowLHintCutoff,
    ShowRHintParallel, ShowRHintSeries, ShowLHintResonance, ShowCHintResonance, EraseLowerPanel};
constexpr Screen kDesignSteps[] = {ShowCutoffRC, ShowCutoffRL, ShowResonanceParallel,
                                   ShowResonanceSeries};

bool IsOneOf(Screen run, std::span<const Screen> steps) {
    for (const Screen step : steps)
        if (run == step) return true;
    return false;
}

// The steps of a sequence, the last one (its locus screen) replaced by `locus` unless null.
void RunSteps(Program& p, const Sequence& seq, Screen locus) {
    Erase(p, kSchematicArea);
    p.schematicOrigin = seq.origin;
    size_t last = 0;
    for (size_t i = 0; i < seq.steps.size(); ++i)
        if (seq.steps[i].run || seq.steps[i].value) last = i;
    for (size_t i = 0; i <= last; ++i) {
        const SequenceStep& step = seq.steps[i];
        if (i == last && locus)
            locus(p);
        else if (step.run)
            step.run(p);
        else if (step.value)
            DrawValueText(p, step);
    }
    CloseSequence(p);
}

}  // namespace

void RunCircuitSequence(Program& p, CircuitKind circuit) {
    if (circuit == CircuitKind::Wien) {
        RunWienSequence(p);  // draws and closes on its own
        return;
    }
    for (const Sequence& seq : kSequences)
        if (seq.circuit == circuit) return RunSteps(p, seq, nullptr);
}

void RunCircuitSequence(Program& p, CircuitKind circuit, Screen locus) {
    for (const Sequence& seq : kSequences)
        if (seq.circuit == circuit) return RunSteps(p, seq, locus);
}

void RunCircuitSequenceOnValues(Program& p, CircuitKind circuit, const SequenceScreen& design,
                                const SequenceScreen& locus) {
    for (const Sequence& seq : kSequences) {
        if (seq.circuit != circuit) continue;
        Erase(p, kSchematicArea);
        p.schematicOrigin = seq.origin;
        for (size_t i = 0; i < seq.steps.size(); ++i) {
            const SequenceStep& step = seq.steps[i];
            if (i + 1 == seq.steps.size() && locus)
                locus(p);
            else if (step.value)
                DrawValueText(p, step);
            else if (IsOneOf(step.run, kEntrySteps))
                continue;
            else if (design && IsOneOf(step.run, kDesignSteps))
                design(p);
            else
                step.run(p);
        }
        CloseSequence(p);
        return;
    }
}

}  // namespace ok
