/*
 * Asks for the fixed frequency and for the range of the varying component, and stores both with
 * their display texts in p.componentSweep. Each entry loops over ReadTypedValue until the input is
 * usable; an empty result leads to a refusal and another round, while BackToMenu passes through
 * and ends the sequence. The sweep's fields are written only after the checks have passed. The
 * varying component must be set before EnterComponentRange, which picks labels, letters and unit
 * function by it.
 */
#include "entry/component_sweep_input.h"

#include <optional>
#include <string>
#include <string_view>

#include "entry/value_input.h"
#include "entry/value_line.h"
#include "locus/component_locus.h"
#include "platform/number_text.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/value_text.h"

namespace ok {

namespace {

constexpr int kNumberColumn = 52, kLetterColumn = 61;

constexpr ValueCells Cells(int row) {
    return {row, kNumberColumn, kLetterColumn};
}

// The labels of the rows, per component: symbol and unit on the value panel.
constexpr std::string_view kFromLabels[] = {"R von =           Ω", "L von =           H",
                                            "C von =           F"};
constexpr std::string_view kToLabels[] = {"R bis =           Ω", "L bis =           H",
                                          "C bis =           F"};
constexpr std::string_view kRangeLetters[] = {"k - M", "m - u", "u - n - p"};

// The refusal: its reason in the lower panel, until the next entry is taken.
void Refuse(Program& p, std::string_view reason) {
    // Clears the previous reason first, since a second refusal may be shorter than the one before.
    Erase(p, kLowerPanelText);
    Text(p, 30, 370, p.colours.promptColor, font::kScreen, 1, reason);
}

// Indexed by the numeric value of Component, like the label and letter tables above, so all of
// them must keep the order R, L, C.
constexpr std::optional<int> (*kComponentPowers[])(std::string_view, std::optional<int>) = {
    ComponentPower<Component::Resistance>, ComponentPower<Component::Inductance>,
    ComponentPower<Component::Capacitance>};

}  // namespace

void EnterSweepFrequency(Program& p) {
    CellText(p, kFrequencyRow, 44, "f     =           Hz  (k - M)");
    ComponentSweep& s = p.componentSweep;
    for (;;) {
        const std::optional<TypedValue> f = ReadTypedValue(
            p, Cells(kFrequencyRow), "Frequenz eingeben (z.B. 1.5 => nicht 1,5) => dann ' RETURN",
            "f-Dimension eingeben =>  k - M  =>  dann ' RETURN", FrequencyPower,
            s.frequencyUnitPower);
        if (!f) {
            Refuse(p, "Die Frequenz muß größer als 0 sein.");
            continue;
        }
        s.frequency = f->value;
        // Remembered as the fallback for the next frequency entry, where an unknown letter takes
        // this power again.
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
        const std::optional<TypedValue> from =
            ReadTypedValue(p, Cells(kRangeFromRow), "Anfang des Bereichs eingeben => dann ' RETURN",
                           letters, kComponentPowers[c], s.rangeUnitPower);
        if (!from) {
            Refuse(p, "Der Wert muß größer als 0 sein.");
            continue;
        }
        // The power just taken for the start is handed over as the previous one, so the end falls
        // back on the start's unit and not on that of an earlier range.
        const std::optional<TypedValue> to =
            ReadTypedValue(p, Cells(kRangeToRow), "Ende des Bereichs eingeben => dann ' RETURN",
                           letters, kComponentPowers[c], from->power);
        if (!to) {
            Refuse(p, "Der Wert muß größer als 0 sein.");
            continue;
        }
        // Equal ends pass as a range of a single value. A refusal at any point of the loop asks
        // for the start again, even if only the end was wrong.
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
