#include "entry/component_sweep_input.h"

#include <optional>
#include <string>
#include <string_view>

#include "entry/value_input.h"
#include "locus/component_locus.h"
#include "platform/number_text.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/value_text.h"

namespace ok {

namespace {

constexpr int kNumberColumn = 52, kLetterColumn = 61;

// The labels of the rows, per component: symbol and unit on the value panel.
constexpr std::string_view kFromLabels[] = {"R von =           Ω", "L von =           H",
                                            "C von =           F"};
constexpr std::string_view kToLabels[] = {"R bis =           Ω", "L bis =           H",
                                          "C bis =           F"};
constexpr std::string_view kRangeLetters[] = {"k - M", "m - u", "u - n - p"};

void Prompt(Program& p, std::string_view text) {
    Erase(p, kStatusLine);
    MenuKeyLegend(p);
    Text(p, 4, 466, p.colours.promptColor, font::kScreen, 0, text);
}

// The refusal: its reason in the lower panel, until the next entry is taken.
void Refuse(Program& p, std::string_view reason) {
    Erase(p, kLowerPanelText);
    Text(p, 30, 370, p.colours.promptColor, font::kScreen, 1, reason);
}

struct Typed {
    float value = 0;
    std::optional<int> power;
};

// A number at (row, kNumberColumn), then its unit letter at (row, kLetterColumn). Leaves the
// sequence on an empty line or one without a number; nullopt for a value that is not above 0.
std::optional<Typed> ReadValue(Program& p, int row, std::string_view numberPrompt,
                               std::string_view letterPrompt,
                               std::optional<int> (*power)(std::string_view, std::optional<int>),
                               std::optional<int> previous) {
    Machine& m = p.m;
    Prompt(p, numberPrompt);
    m.PrintAt(row, kNumberColumn, "          ");
    m.PrintAt(row, kNumberColumn, "");
    const std::string line = m.ReadNumberLine();
    const std::optional<float> number = ParseNumberPrefix(line);
    if (!number) throw BackToMenu{};
    m.PrintAt(row, kNumberColumn, NumberToText(*number));
    if (!(*number > 0)) return std::nullopt;
    Prompt(p, letterPrompt);
    m.PrintAt(row, kLetterColumn, "");
    const std::string unit = m.ReadText();
    m.PrintAt(row, kLetterColumn, unit.empty() ? " " : unit.substr(0, 1));
    Typed typed;
    typed.power = power(unit, previous);
    const std::optional<float> value = ParseNumberPrefix(line, typed.power.value_or(0));
    if (!value || !(*value > 0)) return std::nullopt;
    typed.value = *value;
    return typed;
}

std::optional<int> FrequencyPower(std::string_view unit, std::optional<int> previous) {
    if (unit.empty()) return 0;
    if (unit == "k") return 3;
    if (unit == "M") return 6;
    return previous;
}

template <Component C>
std::optional<int> ComponentPower(std::string_view unit, std::optional<int> previous) {
    return UnitPower(C, unit, previous);
}

constexpr std::optional<int> (*kComponentPowers[])(std::string_view, std::optional<int>) = {
    ComponentPower<Component::Resistance>, ComponentPower<Component::Inductance>,
    ComponentPower<Component::Capacitance>};

}  // namespace

void EnterSweepFrequency(Program& p) {
    CellText(p, kFrequencyRow, 44, "f     =           Hz  (k - M)");
    ComponentSweep& s = p.componentSweep;
    for (;;) {
        const std::optional<Typed> f = ReadValue(
            p, kFrequencyRow, "Frequenz eingeben (z.B. 1.5 => nicht 1,5) => dann ' RETURN",
            "f-Dimension eingeben =>  k - M  =>  dann ' RETURN", FrequencyPower,
            s.frequencyUnitPower);
        if (!f) {
            Refuse(p, "Die Frequenz muß größer als 0 sein.");
            continue;
        }
        s.frequency = f->value;
        s.frequencyUnitPower = f->power;
        s.frequencyText = FormatFrequency(f->value).value_or(NumberToText(f->value));
        break;
    }
    Erase(p, kLowerPanelText);
    Erase(p, kStatusLine);
}

void EnterComponentRange(Program& p) {
    ComponentSweep& s = p.componentSweep;
    const int c = static_cast<int>(s.varying);
    CellText(p, kRangeFromRow, 44, kFromLabels[c]);
    CellText(p, kRangeToRow, 44, kToLabels[c]);
    const std::string letters = Tr(p, "Dimension eingeben =>  ") + std::string(kRangeLetters[c]) +
                                Tr(p, "  =>  dann ' RETURN");
    for (;;) {
        const std::optional<Typed> from =
            ReadValue(p, kRangeFromRow, "Anfang des Bereichs eingeben => dann ' RETURN", letters,
                      kComponentPowers[c], s.rangeUnitPower);
        if (!from) {
            Refuse(p, "Der Wert muß größer als 0 sein.");
            continue;
        }
        const std::optional<Typed> to =
            ReadValue(p, kRangeToRow, "Ende des Bereichs eingeben => dann ' RETURN", letters,
                      kComponentPowers[c], from->power);
        if (!to) {
            Refuse(p, "Der Wert muß größer als 0 sein.");
            continue;
        }
        if (from->value > to->value) {
            Refuse(p, "Der Anfang des Bereichs liegt über seinem Ende.");
            continue;
        }
        s.from = from->value;
        s.to = to->value;
        s.rangeUnitPower = to->power;
        break;
    }
    s.fromText = ComponentValueText(s.varying, s.from);
    s.toText = ComponentValueText(s.varying, s.to);
    Erase(p, kLowerPanelText);
    Erase(p, kStatusLine);
}

}  // namespace ok
