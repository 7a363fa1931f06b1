#include "entry/value_input.h"

#include <array>
#include <charconv>
#include <string>

#include "locus/plot_scale.h"
#include "platform/number_text.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/value_text.h"

namespace ok {

namespace {

// Font 31 character 22, the small arrow pointing down onto the field typed next.
constexpr std::string_view kFieldMarker = "\x16";
// The Enter-key symbol closing a quoted key name inside a prompt.
constexpr std::string_view kQuotedEnter = "┘ '";

struct UnitLetter {
    std::string_view letter, suffix;
};

// A field marker drawn at (x1, y1) and erased with the whole box.
struct MarkerBox {
    float x1, y1, x2, y2;
};

struct QuantityEntry {
    Quantity quantity;
    int numberRow, numberColumn;
    int letterRow, letterColumn;
    MarkerBox numberMarker, letterMarker;
    std::string_view firstPrompt;
    float firstSymbolX;
    std::string_view secondPrompt;
    float secondSymbolX;
    std::array<UnitLetter, 3> letters;
    int letterCount;
    std::optional<std::string> (*format)(float);
    float ComponentValues::*value;
    std::string ComponentValues::*text;
    std::string Program::*suffix;
    void (*ending)(Program&);
};

// After R: the scale of the impedance plots. The second prompt stays on the status line; the
// next step of the sequence clears it.
void EndResistance(Program& p) {
    ChoosePlotScale(p);
}

void ClearPromptArea(Program& p) {
    Erase(p, kStatusLine);
}

// In the order R, L, C of Quantity.
// clang-format off
const QuantityEntry kEntries[] = {
    {Quantity::Resistance, 4, 49, 4, 55, {393, 39, 403, 48}, {441, 39, 451, 48},
     "R-Wert eingeben (z.B. 2.2 => nicht 2,2)  =>  dann ' RETURN", 340,
     "R-Dimension eingeben =>  k - M  =>  dann ' RETURN", 305,
     {{{"", "E0"}, {"k", "E3"}, {"M", "E6"}}}, 3,
     FormatResistance, &ComponentValues::R, &ComponentValues::RText, &Program::rSuffix,
     EndResistance},
    {Quantity::Inductance, 6, 49, 6, 55, {393, 72, 403, 81}, {441, 72, 451, 81},
     "L-Wert eingeben  =>  dann ' RETURN", 215,
     "L-Dimension eingeben =>  m  =>  dann ' RETURN", 280,
     {{{"m", "E-3"}, {"u", "E-6"}}}, 2,
     FormatInductance, &ComponentValues::L, &ComponentValues::LText, &Program::lSuffix,
     ClearPromptArea},
    {Quantity::Capacitance, 8, 49, 8, 55, {393, 103, 403, 113}, {441, 103, 451, 113},
     "C-Wert eingeben => dann ' RETURN", 208,
     "C-Dimension eingeben =>  p - n - u  =>  dann ' RETURN", 320,
     {{{"u", "E-6"}, {"n", "E-9"}, {"p", "E-12"}}}, 3,
     FormatCapacitance, &ComponentValues::C, &ComponentValues::CText, &Program::cSuffix,
     ClearPromptArea},
};
// clang-format on

const QuantityEntry& EntryFor(Quantity q) {
    return kEntries[static_cast<int>(q)];
}

void Prompt(Program& p, std::string_view text, float symbolX) {
    Text(p, 4, 466, p.colours.promptColor, 31, 0, text);
    EnterKeySymbol(p, symbolX, kQuotedEnter);
}

void DrawMarker(Program& p, const MarkerBox& b) {
    Text(p, b.x1, b.y1, p.colours.promptColor, 31, 0, kFieldMarker);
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

int SuffixExponent(std::string_view suffix) {
    int exponent = 0;
    if (suffix.size() > 1 && (suffix[0] == 'E' || suffix[0] == 'e'))
        std::from_chars(suffix.data() + 1, suffix.data() + suffix.size(), exponent);
    return exponent;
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

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void RunEntry(Program& p, const QuantityEntry& q) {
    Machine& m = p.m;
    if (q.quantity == Quantity::Resistance) {
        m.SetColors(p.colours.frameColor);
        Erase(p, kWholeStatusLine);
        DrawVersionTag(p);
    } else {
        ClearPromptArea(p);
    }
    MenuKeyLegend(p);
    Prompt(p, q.firstPrompt, q.firstSymbolX);
    DrawMarker(p, q.numberMarker);

    m.PrintAt(q.numberRow, q.numberColumn, "");
    const std::string line = m.ReadNumberLine();
    const std::optional<float> number = ParseNumberPrefix(line);
    if (!number || *number == 0) Abandon(p, q.value);
    // The echo covers the "?" with its leading blank and no more: typed characters beyond it
    // stay visible (",2" after "2,2").
    const std::string numberText = NumberToText(*number);
    m.PrintAt(q.numberRow, q.numberColumn, numberText);
    EraseMarker(p, q.numberMarker);
    ClearPromptArea(p);

    Prompt(p, q.secondPrompt, q.secondSymbolX);
    DrawMarker(p, q.letterMarker);
    m.PrintAt(q.letterRow, q.letterColumn, "");
    const std::string unit = m.ReadText();
    PrintInRow(p, q.letterRow, q.letterColumn, " " + unit);
    EraseMarker(p, q.letterMarker);

    const std::string suffix(UnitSuffix(q.quantity, unit, p.*q.suffix));
    p.*q.suffix = suffix;
    // The value comes from the typed digits, not from the echo: the echo of a large or tiny
    // number carries an exponent and only seven digits.
    const std::optional<float> value = ComposeValue(line, suffix);
    // Beyond the largest float with its unit, or so small that it reads as 0: no usable value,
    // and the screens after the entries rely on never seeing a 0.
    if (!value || *value == 0) Abandon(p, q.value);
    p.values.*q.value = *value;
    const std::string composed = ComposeNumber(numberText, suffix).text;
    p.values.*q.text = q.format(*value).value_or(composed);
    q.ending(p);
}

}  // namespace

std::string_view UnitSuffix(Quantity q, std::string_view unitText, std::string_view previous) {
    const QuantityEntry& e = EntryFor(q);
    for (int i = 0; i < e.letterCount; ++i)
        if (e.letters[i].letter == unitText) return e.letters[i].suffix;
    return previous;
}

std::optional<float> ComposeValue(std::string_view line, std::string_view suffix) {
    // The extent of the number is read exactly as the line input reads it: blanks, sign, digits,
    // one decimal point, and an exponent only when it has digits.
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string mantissa;
    if (i < n && (line[i] == '+' || line[i] == '-')) {
        if (line[i] == '-') mantissa += '-';
        ++i;
    }
    int digits = 0;
    while (i < n && IsDigit(line[i])) {
        mantissa += line[i++];
        ++digits;
    }
    if (i < n && line[i] == '.') {
        mantissa += line[i++];
        while (i < n && IsDigit(line[i])) {
            mantissa += line[i++];
            ++digits;
        }
    }
    if (digits == 0) return std::nullopt;
    long exponent = 0;
    if (i < n && (line[i] == 'e' || line[i] == 'E')) {
        std::size_t j = i + 1;
        bool negative = false;
        if (j < n && (line[j] == '+' || line[j] == '-')) negative = line[j++] == '-';
        // Far beyond any float either way; the cap keeps the sum below from overflowing.
        while (j < n && IsDigit(line[j])) {
            if (exponent < 100000) exponent = exponent * 10 + (line[j] - '0');
            ++j;
        }
        if (negative) exponent = -exponent;
    }
    exponent += SuffixExponent(suffix);
    return ParseNumberPrefix(mantissa + "E" + std::to_string(exponent));
}

void EnterResistance(Program& p) {
    RunEntry(p, EntryFor(Quantity::Resistance));
}
void EnterInductance(Program& p) {
    RunEntry(p, EntryFor(Quantity::Inductance));
}
void EnterCapacitance(Program& p) {
    RunEntry(p, EntryFor(Quantity::Capacitance));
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

    m.PrintAt(10, 49, "");
    const float u1 = m.ReadNumber();  // a number beyond the largest float reads as none, 0
    if (u1 == 0) Abandon(p, &ComponentValues::U1);
    p.values.U1 = u1;
    EraseMarker(p, marker);
    // The picture's "Vss" falls on the label's "Vss".
    p.values.U1Text = FormatNumber(u1, "##.#Vss");
    PrintInRow(p, 10, 49, p.values.U1Text);
    ClearPromptArea(p);
}

}  // namespace ok
