#include "entry/value_input.h"

#include <array>
#include <string>

#include "platform/number_text.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/value_text.h"

namespace ok {

namespace {

// The value panel the entries fill in, one text-cell row each from row 4 on, every other row.
constexpr std::string_view kValuePanel[] = {
    "R  =         Ω  (100Ω ... 10MΩ)",
    "L  =         H  (0.1mH ... 1H)",
    "C  =         F  (100p ... 1µF)",
};

// Font 31 character 22, the small arrow pointing down onto the field typed next.
constexpr std::string_view kFieldMarker = "\x16";
// The Enter-key symbol closing a quoted key name inside a prompt.
constexpr std::string_view kQuotedEnter = "┘ '";

// A unit letter and its power of ten.
struct UnitLetter {
    std::string_view letter;
    int power;
};

// A field marker drawn at (x1, y1) and erased with the whole box.
struct MarkerBox {
    float x1, y1, x2, y2;
};

struct ComponentEntry {
    Component component;
    int numberRow, numberColumn;
    int letterRow, letterColumn;
    MarkerBox numberMarker, letterMarker;
    std::string_view firstPrompt;
    float firstSymbolX;
    std::string_view secondPrompt;
    float secondSymbolX;
    // What a reader hears first while the number is asked, and while its unit is.
    std::string_view numberSummary, unitSummary;
    std::array<UnitLetter, 3> letters;
    int letterCount;
    std::optional<std::string> (*format)(float);
    float ComponentValues::*value;
    std::string ComponentValues::*text;
    std::optional<int> Program::*unitPower;
};

void ClearPromptArea(Program& p) {
    Erase(p, kStatusLine);
}

// In the order R, L, C of Component.
// clang-format off
const ComponentEntry kEntries[] = {
    {Component::Resistance, 4, 49, 4, 55, {393, 39, 403, 48}, {441, 39, 451, 48},
     "R-Wert eingeben (z.B. 2.2 => nicht 2,2)  =>  dann ' RETURN", 340,
     "R-Dimension eingeben =>  k - M  =>  dann ' RETURN", 305,
     "Widerstand R eingeben: eine Zahl mit Punkt statt Komma, dann Enter; Bereich 100 Ω bis "
     "10 MΩ. 0 oder Enter allein: zurück zum Hauptmenü.",
     "Einheit von R: k für Kiloohm, M für Megaohm, nichts für Ohm, dann Enter.",
     {{{"", 0}, {"k", 3}, {"M", 6}}}, 3,
     FormatResistance, &ComponentValues::R, &ComponentValues::RText, &Program::rUnitPower},
    {Component::Inductance, 6, 49, 6, 55, {393, 72, 403, 81}, {441, 72, 451, 81},
     "L-Wert eingeben  =>  dann ' RETURN", 215,
     "L-Dimension eingeben =>  m  =>  dann ' RETURN", 280,
     "Induktivität L eingeben: eine Zahl mit Punkt statt Komma, dann Enter; Bereich 0.1 mH bis "
     "1 H. 0 oder Enter allein: zurück zum Hauptmenü.",
     "Einheit von L: m für Millihenry, u für Mikrohenry, nichts für Henry, dann Enter.",
     {{{"m", -3}, {"u", -6}}}, 2,
     FormatInductance, &ComponentValues::L, &ComponentValues::LText, &Program::lUnitPower},
    {Component::Capacitance, 8, 49, 8, 55, {393, 103, 403, 113}, {441, 103, 451, 113},
     "C-Wert eingeben => dann ' RETURN", 208,
     "C-Dimension eingeben =>  p - n - u  =>  dann ' RETURN", 320,
     "Kapazität C eingeben: eine Zahl mit Punkt statt Komma, dann Enter; Bereich 100 pF bis "
     "1 µF. 0 oder Enter allein: zurück zum Hauptmenü.",
     "Einheit von C: u für Mikrofarad, n für Nanofarad, p für Pikofarad, dann Enter.",
     {{{"u", -6}, {"n", -9}, {"p", -12}}}, 3,
     FormatCapacitance, &ComponentValues::C, &ComponentValues::CText, &Program::cUnitPower},
};
// clang-format on

const ComponentEntry& EntryFor(Component c) {
    return kEntries[static_cast<int>(c)];
}

void Prompt(Program& p, std::string_view text, float symbolX) {
    Text(p, 4, 466, p.colours.promptColor, font::kScreen, 0, text);
    EnterKeySymbol(p, symbolX + LayoutShift(p, font::kScreen, 0, text, "'"), kQuotedEnter);
}

void DrawMarker(Program& p, const MarkerBox& b) {
    Text(p, b.x1, b.y1, p.colours.promptColor, font::kScreen, 0, kFieldMarker);
}

void EraseMarker(Program& p, const MarkerBox& b) {
    p.m.FillBox(b.x1, b.y1, b.x2, b.y2, p.colours.backgroundColor);
}

// 0, an empty line or no number: the sequence is given up and the menu drawn afresh; the
// display text stays as it was.
[[noreturn]] void Abandon(Program& p, float ComponentValues::*value) {
    p.values.*value = 0;
    throw BackToMenu{};
}

// Cell text that stops at the end of its row: an absurdly long echo must not run on over the
// rows of the value panel below.
void PrintInRow(Program& p, int row, int column, std::string_view text) {
    constexpr int kLastColumn = 80;
    int room = kLastColumn - column + 1;
    std::size_t end = 0;
    while (end < text.size()) {
        // One character is its first byte and the continuation bytes after it.
        if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80 && room-- == 0) break;
        ++end;
    }
    p.m.PrintAt(row, column, text.substr(0, end));
}

void RunEntry(Program& p, const ComponentEntry& e) {
    Machine& m = p.m;
    if (e.component == Component::Resistance) {
        m.SetColors(p.colours.frameColor);
        Erase(p, kWholeStatusLine);
        DrawVersionTag(p);
    } else {
        ClearPromptArea(p);
    }
    MenuKeyLegend(p);
    Prompt(p, e.firstPrompt, e.firstSymbolX);
    Summarize(p, e.numberSummary);
    DrawMarker(p, e.numberMarker);

    m.PrintAt(e.numberRow, e.numberColumn, "");
    const std::string line = m.ReadNumberLine();
    const std::optional<float> number = ParseNumberPrefix(line);
    if (!number || *number == 0) Abandon(p, e.value);
    // The echo covers the "?" with its leading blank and no more: typed characters beyond it
    // stay visible (",2" after "2,2").
    const std::string numberText = NumberToText(*number);
    m.PrintAt(e.numberRow, e.numberColumn, numberText);
    EraseMarker(p, e.numberMarker);
    ClearPromptArea(p);

    Prompt(p, e.secondPrompt, e.secondSymbolX);
    Summarize(p, e.unitSummary);
    DrawMarker(p, e.letterMarker);
    m.PrintAt(e.letterRow, e.letterColumn, "");
    const std::string unit = m.ReadText();
    PrintInRow(p, e.letterRow, e.letterColumn, " " + unit);
    EraseMarker(p, e.letterMarker);
    EndSummary(p);

    if (!StoreTypedValue(p, e.component, line, unit)) Abandon(p, e.value);
    // The R entry's second prompt stays on the status line; the next step of the sequence
    // clears it.
    if (e.component != Component::Resistance) ClearPromptArea(p);
}

}  // namespace

bool StoreTypedValue(Program& p, Component c, std::string_view line, std::string_view unit) {
    const ComponentEntry& e = EntryFor(c);
    const std::optional<float> number = ParseNumberPrefix(line);
    if (!number || *number == 0) return false;
    const std::optional<int> power = UnitPower(e.component, unit, p.*e.unitPower);
    p.*e.unitPower = power;
    // The value comes from the typed digits, not from the echo: the echo of a large or tiny
    // number carries an exponent and only seven digits.
    const std::optional<float> value = ParseNumberPrefix(line, power.value_or(0));
    // Beyond the largest float with its unit, or so small that it reads as 0: no usable value,
    // and the screens after the entries rely on never seeing a 0.
    if (!value || *value == 0) return false;
    p.values.*e.value = *value;
    // Outside the formatter's bands the text is the echo with the unit's power ("10" and "M"
    // give " 10E6"); before the first unit letter, the echo alone.
    const std::string composed = power ? NumberToText(*number, *power) : NumberToText(*number);
    p.values.*e.text = e.format(*value).value_or(composed);
    return true;
}

std::optional<int> UnitPower(Component c, std::string_view unitText, std::optional<int> previous) {
    const ComponentEntry& e = EntryFor(c);
    for (int i = 0; i < e.letterCount; ++i)
        if (e.letters[i].letter == unitText) return e.letters[i].power;
    return previous;
}

void DrawValuePanel(Program& p) {
    Text(p, 385, 23, p.colours.frameColor, font::kScreen, 1,
         "Wert  Dimension: M - k - m - u - n - p");
    for (size_t i = 0; i < std::size(kValuePanel); ++i)
        CellText(p, 4 + 2 * static_cast<int>(i), 44, kValuePanel[i]);
}

void EnterResistance(Program& p) {
    RunEntry(p, EntryFor(Component::Resistance));
}
void EnterInductance(Program& p) {
    RunEntry(p, EntryFor(Component::Inductance));
}
void EnterCapacitance(Program& p) {
    RunEntry(p, EntryFor(Component::Capacitance));
}

void EnterVoltageU1(Program& p) {
    Machine& m = p.m;
    m.SetColors(p.colours.frameColor);
    CellText(p, 10, 44, "U1 =     Vss (ca.3Vss...200Vss)");
    Erase(p, kWholeStatusLine);
    DrawVersionTag(p);
    Prompt(p, "Spannung U1 eingeben (z.B. 6.5 => nicht 6,5) => dann ' RETURN", 365);
    MenuKeyLegend(p);
    const MarkerBox marker{393, 136, 403, 145};
    DrawMarker(p, marker);
    Summarize(p,
              "Spannung U1 eingeben: eine Zahl mit Punkt statt Komma, dann Enter; etwa 3 bis 200 "
              "Volt von Spitze zu Spitze. 0 oder Enter allein: zurück zum Hauptmenü.");

    m.PrintAt(10, 49, "");
    const float u1 = m.ReadNumber();  // a number beyond the largest float reads as none, 0
    if (u1 == 0) Abandon(p, &ComponentValues::U1);
    p.values.U1 = u1;
    EraseMarker(p, marker);
    // The picture's "Vss" falls on the label's "Vss".
    p.values.U1Text = FormatNumber(u1, "##.#Vss");
    PrintInRow(p, 10, 49, WithUnits(p, p.values.U1Text));
    EndSummary(p);
    ClearPromptArea(p);
}

}  // namespace ok
