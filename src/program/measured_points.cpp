/*
 * Turns the text of a measurement file into points of frequency and complex value, or into a fault
 * with its line number. ReadMeasuredPoints decodes the text and hands it to the Touchstone reader
 * or to ReadCsv. ReadCsv first settles what each column means from its header, then which decimal
 * mark the numbers use, and only then converts the rows, because a number like 1.592 can depend on
 * cells further down. The first fault ends the reading, and no partial table is returned. Gains
 * stay relative to U1 until WithU1 multiplies them by a voltage.
 */
#include "program/measured_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "platform/complex_arithmetic.h"
#include "program/measured_text.h"
#include "program/measured_touchstone.h"

namespace ok {

const char* const kMeasuredFormsRead =
    "read are CSV tables whose first line names the columns (f in Hz with Re Z and Im Z in Ohm, "
    "R and X, Rs and Xs, |Z| and phase, or Rs with Cs or Ls; for the Wien network U2 in Vpp, or "
    "the gain U2/U1 in dB with the phase; for the admittance locus Re Y and Im Y in S, or |Y| "
    "and phase) and Touchstone one-port files (.s1p)";

namespace {

enum class Column { Frequency, Real, Imag, Magnitude, Phase, Capacitance, Inductance };

// The quantity a column's name says: Any where its unit decides.
enum class Says { Any, Z, U2, Gain, Y };

// What a column holds, by the names its header may give it (lower case, blanks removed).
struct ColumnName {
    std::string_view key;
    Column column;
    Says says;
};

// Searched with the result of Key, so an entry must be lower case, without blanks and with small
// Greek letters, or it can never match. Says::Any leaves the quantity to the unit: "Re in Vpp" is
// a voltage, while "Re Z in Vpp" is refused.
const ColumnName kColumnNames[] = {
    {"f", Column::Frequency, Says::Any},
    {"freq", Column::Frequency, Says::Any},
    {"frequency", Column::Frequency, Says::Any},
    {"frequenz", Column::Frequency, Says::Any},
    {"stimulus", Column::Frequency, Says::Any},
    {"re", Column::Real, Says::Any},
    {"real", Column::Real, Says::Any},
    {"realteil", Column::Real, Says::Any},
    {"rez", Column::Real, Says::Z},
    {"re(z)", Column::Real, Says::Z},
    {"r", Column::Real, Says::Z},
    {"rs", Column::Real, Says::Z},
    {"reu2", Column::Real, Says::U2},
    {"re(u2)", Column::Real, Says::U2},
    {"im", Column::Imag, Says::Any},
    {"imag", Column::Imag, Says::Any},
    {"imaginary", Column::Imag, Says::Any},
    {"imaginärteil", Column::Imag, Says::Any},
    {"imz", Column::Imag, Says::Z},
    {"im(z)", Column::Imag, Says::Z},
    {"x", Column::Imag, Says::Z},
    {"xs", Column::Imag, Says::Z},
    {"imu2", Column::Imag, Says::U2},
    {"im(u2)", Column::Imag, Says::U2},
    // The admittance Y in siemens (the admittance locus); G and B of a parallel equivalent.
    {"rey", Column::Real, Says::Y},
    {"re(y)", Column::Real, Says::Y},
    {"g", Column::Real, Says::Y},
    {"gp", Column::Real, Says::Y},
    {"imy", Column::Imag, Says::Y},
    {"im(y)", Column::Imag, Says::Y},
    {"b", Column::Imag, Says::Y},
    {"bp", Column::Imag, Says::Y},
    {"|y|", Column::Magnitude, Says::Y},
    {"y", Column::Magnitude, Says::Y},
    {"|z|", Column::Magnitude, Says::Z},
    {"z", Column::Magnitude, Says::Z},
    {"|u2|", Column::Magnitude, Says::U2},
    {"u2", Column::Magnitude, Says::U2},
    {"mag", Column::Magnitude, Says::Any},
    {"magnitude", Column::Magnitude, Says::Any},
    {"amplitude", Column::Magnitude, Says::Any},
    {"betrag", Column::Magnitude, Says::Any},
    {"gain", Column::Magnitude, Says::Gain},
    {"u2/u1", Column::Magnitude, Says::Gain},
    {"|u2/u1|", Column::Magnitude, Says::Gain},
    {"|u2|/|u1|", Column::Magnitude, Says::Gain},
    {"phase", Column::Phase, Says::Any},
    {"phi", Column::Phase, Says::Any},
    {"φ", Column::Phase, Says::Any},
    {"ϕ", Column::Phase, Says::Any},
    {"θ", Column::Phase, Says::Any},
    {"theta", Column::Phase, Says::Any},
    {"arg", Column::Phase, Says::Any},
    {"cs", Column::Capacitance, Says::Z},
    {"c", Column::Capacitance, Says::Z},
    {"ls", Column::Inductance, Says::Z},
    {"l", Column::Inductance, Says::Z},
};

// Columns of the admittance Y, which no screen shows yet.
enum class UnitKind { None, Hertz, Ohm, Vpp, Siemens, Degree, Radian, Decibel, Farad, Henry };

struct Unit {
    UnitKind kind = UnitKind::None;
    int power = 0;  // of ten, the prefix's
};

// Changes ASCII letters only and leaves the bytes of UTF-8 characters alone. The length stays the
// same, so a position found in the lowered text is also valid in the original; ColumnOf relies on
// that.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A unit that takes a prefix, without one.
std::optional<UnitKind> LinearUnit(std::string_view s) {
    // The one-letter units are compared in their own case, so "s", "f" and "h" are not taken for
    // siemens, farad and henry. The longer names may be written in either case.
    const std::string lower = Lower(s);
    if (lower == "hz") return UnitKind::Hertz;
    // The Greek capital omega and the ohm sign.
    if (lower == "ohm" || lower == "ohms" || s == "\u03A9" || s == "\u2126") return UnitKind::Ohm;
    if (lower == "vpp" || lower == "vss") return UnitKind::Vpp;
    if (s == "S" || lower == "siemens") return UnitKind::Siemens;
    if (s == "F") return UnitKind::Farad;
    if (s == "H") return UnitKind::Henry;
    return std::nullopt;
}

std::optional<Unit> ParseUnit(std::string_view s) {
    s = TrimBlanks(s);
    // No unit is a valid answer, different from the nullopt that an unknown unit gives. ColumnOf
    // decides what a missing unit means for each column.
    if (s.empty()) return Unit{};
    const std::string lower = Lower(s);
    if (s == "°" || lower == "deg" || lower == "degree" || lower == "degrees" || lower == "grad")
        return Unit{UnitKind::Degree, 0};
    if (lower == "rad" || lower == "radian" || lower == "radians") return Unit{UnitKind::Radian, 0};
    if (lower == "db") return Unit{UnitKind::Decibel, 0};
    // Tried before the prefixes, so that a unit standing alone is taken whole. Degrees, radians
    // and decibels were settled above and take no prefix: "mrad" is unknown here.
    if (const std::optional<UnitKind> k = LinearUnit(s)) return Unit{*k, 0};
    struct Prefix {
        std::string_view text;
        int power;
    };
    // Case counts for m and M: "mOhm" is 10^-3 and "MOhm" is 10^6. Micro is listed as the micro
    // sign, as the Greek letter mu, which looks the same but has other bytes, and as a plain u.
    static constexpr Prefix kPrefixes[] = {{"p", -12}, {"n", -9}, {"µ", -6}, {"μ", -6}, {"u", -6},
                                           {"m", -3},  {"k", 3},  {"K", 3},  {"M", 6},  {"G", 9}};
    // A prefix counts only when a linear unit follows it. "kHz" splits into k and Hz and gives
    // Hertz with power 3; when the rest is no unit, the search goes on to the next prefix.
    for (const Prefix& prefix : kPrefixes)
        if (s.starts_with(prefix.text))
            if (const std::optional<UnitKind> k = LinearUnit(s.substr(prefix.text.size())))
                return Unit{*k, prefix.power};
    return std::nullopt;
}

// A header name as the table looks it up: lower case, Greek capitals as small, no blanks.
std::string Key(std::string_view name) {
    // Makes spellings meet in one form: "Re Z" and "RE z" both become "rez", and "Θ" becomes "θ".
    // The replacing loop ends because the small letter never contains the capital it searches for.
    std::string key = Lower(name);
    for (const auto& [capital, small] :
         {std::pair<std::string_view, std::string_view>{"Θ", "θ"}, {"Φ", "φ"}})
        for (size_t at; (at = key.find(capital)) != std::string::npos;)
            key.replace(at, capital.size(), small);
    std::erase(key, ' ');
    std::erase(key, '\t');
    return key;
}

// The pointer leads into the constant table, so it stays valid after the local key is gone. A null
// pointer means the name is unknown.
const ColumnName* Known(std::string_view name) {
    const std::string key = Key(name);
    for (const ColumnName& c : kColumnNames)
        if (c.key == key) return &c;
    return nullptr;
}

struct HeaderColumn {
    Column column = Column::Frequency;
    Says quantity = Says::Any;  // Z, U2 or Gain for the values; Any for f and the phase
    int power = 0;              // the unit's prefix
    bool radians = false;
    bool decibels = false;
    int channel = 0;       // "Channel N ..." (0: none)
    bool ignored = false;  // an instrument's input channel beside its output's
    std::string title;     // as the header writes it, printable
};

// What the unit of a column must be, for its message.
std::string UnitsFor(Column column, Says says) {
    // Frequency, phase, capacitance and inductance have one kind of unit whatever the name says.
    // For the other columns the quantity in the name narrows the list, and a name that leaves it
    // open gets the list of those possible, with dB for a magnitude only.
    switch (column) {
        case Column::Frequency:
            return "Hz (or kHz, MHz, GHz)";
        case Column::Phase:
            return "degrees or rad";
        case Column::Capacitance:
            return "F (or pF, nF, µF)";
        case Column::Inductance:
            return "H (or µH, mH)";
        default:
            break;
    }
    if (says == Says::Z) return "Ohm (or mOhm, kOhm, MOhm)";
    if (says == Says::U2) return "Vpp (or mVpp)";
    if (says == Says::Gain) return "dB (or none, for the ratio)";
    if (says == Says::Y) return "S (or mS, µS)";
    return column == Column::Magnitude ? "Ohm, Vpp, S or dB" : "Ohm, Vpp or S";
}

// The column of a header cell with its unit, or what is wrong with them.
std::optional<HeaderColumn> ColumnOf(std::string_view cell, size_t index, std::string& fault) {
    // Peels a cell from the outside in: a leading "Trace", then the channel, then the unit, until
    // a known name is left. "CH2 Amplitude in mVpp" becomes channel 2, a magnitude, quantity U2
    // and power -3. The full cell is kept in the title and in the fault, so that messages show
    // what the file says.
    const std::string where = "column " + std::to_string(index + 1) + " " + Quoted(cell);
    HeaderColumn h;
    h.title = Printable(cell);
    std::string_view t = TrimBlanks(cell);
    if (Lower(t.substr(0, 6)) == "trace ") t = TrimBlanks(t.substr(6));
    // "Channel 2 Phase", "CH1 Amplitude": an instrument's channel before the name.
    {
        const std::string lower = Lower(t.substr(0, 8));
        const size_t word = lower.starts_with("channel") ? 7 : lower.starts_with("ch") ? 2 : 0;
        size_t i = word;
        while (i < t.size() && t[i] == ' ') ++i;
        const size_t digits = i;
        int channel = 0;
        // The limit of 1000 keeps a long run of digits from overflowing the int. Such a run leaves
        // a digit where the blank is required, so it is not taken for a channel.
        while (i < t.size() && t[i] >= '0' && t[i] <= '9' && channel < 1000)
            channel = channel * 10 + (t[i++] - '0');
        // A channel needs the word, a number and a blank after it. "CH1" alone therefore stays as
        // it is and is looked up as a name.
        if (word > 0 && i > digits && i < t.size() && t[i] == ' ') {
            h.channel = channel;
            t = TrimBlanks(t.substr(i));
        }
    }
    // The name alone, or the name and its unit after " in ", in brackets or after a slash.
    const ColumnName* known = Known(t);
    std::string_view unitText;
    const std::string lower = Lower(t);
    if (!known) {
        std::string_view name;
        if (const size_t in = lower.find(" in "); in != std::string::npos) {
            name = t.substr(0, in);
            unitText = t.substr(in + 4);
        } else if (!t.empty() && (t.back() == ')' || t.back() == ']')) {
            // The last opening bracket starts the unit, so that a name may have brackets of its
            // own: "Re(Z) (Ohm)" gives the name "Re(Z) " and the unit "Ohm".
            const size_t open = t.rfind(t.back() == ')' ? '(' : '[');
            if (open != std::string_view::npos) {
                name = t.substr(0, open);
                unitText = t.substr(open + 1, t.size() - open - 2);
            }
        }
        // The slash is tried only when the forms above gave no known name. Splitting at the last
        // slash keeps a ratio together: "U2/U1/dB" is the name "U2/U1" with the unit "dB".
        if (name.empty() || !Known(name)) {
            if (const size_t slash = t.rfind('/'); slash != std::string_view::npos) {
                name = t.substr(0, slash);
                unitText = t.substr(slash + 1);
            }
        }
        if (!name.empty()) known = Known(name);
        if (!known) {
            fault = where + " is none of the columns read here; " + kMeasuredFormsRead;
            return std::nullopt;
        }
    }
    h.column = known->column;
    const std::optional<Unit> unit = ParseUnit(unitText);
    // Fills in the fault and yields the empty result at once, so that each refusal below is a
    // single return.
    const auto wrongUnit = [&] {
        fault = where + ": the unit must be " + UnitsFor(known->column, known->says);
        return std::nullopt;
    };
    if (!unit) return wrongUnit();
    h.power = unit->power;
    switch (known->column) {
        case Column::Frequency:
            // A frequency without a unit is in hertz; the missing unit carries power 0, so its
            // numbers are taken as they stand.
            if (unit->kind != UnitKind::None && unit->kind != UnitKind::Hertz) return wrongUnit();
            return h;
        case Column::Phase:
            if (unit->kind != UnitKind::None && unit->kind != UnitKind::Degree &&
                unit->kind != UnitKind::Radian)
                return wrongUnit();
            h.radians = unit->kind == UnitKind::Radian;
            return h;
        case Column::Capacitance:
            if (unit->kind != UnitKind::None && unit->kind != UnitKind::Farad) return wrongUnit();
            // Capacitance and inductance are turned into a reactance later, so they count as
            // impedance. ReadHeader then refuses them beside a column of U2 or Y.
            h.quantity = Says::Z;
            return h;
        case Column::Inductance:
            if (unit->kind != UnitKind::None && unit->kind != UnitKind::Henry) return wrongUnit();
            h.quantity = Says::Z;
            return h;
        default:
            break;
    }
    const Says says = known->says;
    switch (unit->kind) {
        case UnitKind::None:
            // With neither a unit nor a telling name the column counts as impedance: a bare "Re"
            // is read as Re Z in Ohm.
            h.quantity = says == Says::Any ? Says::Z : says;
            return h;
        case UnitKind::Ohm:
            if (says != Says::Any && says != Says::Z) return wrongUnit();
            h.quantity = Says::Z;
            return h;
        case UnitKind::Vpp:
            if (says != Says::Any && says != Says::U2) return wrongUnit();
            h.quantity = Says::U2;
            return h;
        case UnitKind::Siemens:
            if (says != Says::Any && says != Says::Y) return wrongUnit();
            h.quantity = Says::Y;
            return h;
        case UnitKind::Decibel:
            // Decibels are accepted for a magnitude whose name says gain or leaves the quantity
            // open. "Mag in dB" becomes a gain, while "U2 in dB" is refused.
            if (known->column != Column::Magnitude || (says != Says::Any && says != Says::Gain))
                return wrongUnit();
            h.quantity = Says::Gain;
            h.decibels = true;
            return h;
        default:
            return wrongUnit();
    }
}

// The header's columns, or what is wrong with it.
std::optional<std::vector<HeaderColumn>> ReadHeader(const std::vector<std::string>& cells,
                                                    std::string& fault) {
    std::vector<HeaderColumn> columns;
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].empty()) {
            fault = "column " + std::to_string(i + 1) + " has no name";
            return std::nullopt;
        }
        std::optional<HeaderColumn> c = ColumnOf(cells[i], i, fault);
        if (!c) return std::nullopt;
        columns.push_back(std::move(*c));
    }
    // An instrument's input channel (1) is not read beside another: the output's gain and
    // phase are measured against it.
    bool otherChannel = false;
    // Channel 1 is dropped only when a higher channel is there too. In a table that has channel 1
    // alone, its columns are the measurement and are read.
    for (const HeaderColumn& c : columns) otherChannel = otherChannel || c.channel > 1;
    for (HeaderColumn& c : columns) c.ignored = otherChannel && c.channel == 1;
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].ignored) continue;
        const std::string where = "column " + std::to_string(i + 1) + " " + Quoted(cells[i]);
        // Each column is compared with the earlier ones that are read. Two columns of one kind
        // clash even when their quantities differ, so "|Z|" beside "|Y|" is refused as a second
        // magnitude. Frequency and phase are Says::Any and go with every quantity.
        for (size_t k = 0; k < i; ++k) {
            if (columns[k].ignored) continue;
            if (columns[k].column == columns[i].column) {
                fault = where + " holds what column " + std::to_string(k + 1) + " holds";
                return std::nullopt;
            }
            const Says a = columns[k].quantity, b = columns[i].quantity;
            if (a != Says::Any && b != Says::Any && a != b) {
                fault = where + ((a == Says::Gain || b == Says::Gain)
                                     ? ": a table holds one of Z, U2 and the gain U2/U1, not two"
                                     : ": a table holds one of Z, U2 and Y, not two");
                return std::nullopt;
            }
        }
    }
    return columns;
}

int IndexOf(const std::vector<HeaderColumn>& columns, Column c) {
    // ReadHeader lets no kind appear twice among the columns that are read, so the first match is
    // the only one. The result is -1 when the table has no such column.
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].column == c && !columns[i].ignored) return static_cast<int>(i);
    return -1;
}

// The cells of a line, split at `separator` outside double quotes ("" inside quotes is one).
// False when a quote is not closed.
bool SplitCells(std::string_view line, char separator, std::vector<std::string>& cells) {
    cells.clear();
    // With tabs as the separator a tab must not be skipped as a blank, or empty cells would vanish
    // and the later ones move to the left.
    const auto blank = [separator](char c) { return c == ' ' || (c == '\t' && separator != '\t'); };
    size_t i = 0;
    for (;;) {
        std::string cell;
        while (i < line.size() && blank(line[i])) ++i;
        // A quote opens a quoted cell only as its first character after blanks; further in, it is
        // an ordinary character. With semicolons, the line "a;b";2 gives the cells a;b and 2.
        if (i < line.size() && line[i] == '"') {
            for (++i;; ++i) {
                if (i >= line.size()) return false;
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        cell += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i];
            }
        }
        while (i < line.size() && line[i] != separator) cell += line[i++];
        cells.emplace_back(TrimBlanks(cell));
        // Checked after the cell is stored, so a separator at the end of the line still yields a
        // last empty cell: 1;2; gives three cells. An empty line gives one empty cell.
        if (i >= line.size()) return true;
        ++i;  // the separator
    }
}

// A line no table reads: blank, or a comment an instrument wrote ("#" or "!" first).
bool Skipped(std::string_view line) {
    const std::string_view t = TrimBlanks(line);
    return t.empty() || t.front() == '#' || t.front() == '!';
}

// Whether a cell looks like a number rather than a name: a header it starts is none.
bool LooksNumeric(std::string_view cell) {
    // Needs a start that fits a number, no foreign characters and at least one digit: "-1.5e3"
    // passes, while "-" and "f in Hz" do not.
    if (cell.empty()) return false;
    const char c = cell[0];
    if (!(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.' && c != ',') return false;
    return cell.find_first_not_of("0123456789+-.,eE ") == std::string_view::npos &&
           cell.find_first_of("0123456789") != std::string_view::npos;
}

// Decimal marks. In a comma-separated table the decimal point is the only one. With semicolons
// the comma is the decimal comma, and a point is a decimal point or (beside a decimal comma, or
// in a number like 1.592) a thousands separator; with tabs either mark may be either.
enum class Mark { None, Point, Comma };

char MarkChar(Mark m) {
    return m == Mark::Point ? '.' : ',';
}

// Digits grouped by threes with `mark` ("1.592", "10.000.000"): a thousands separator there, or
// a decimal mark; nothing else tells.
bool Grouped(std::string_view s, char mark) {
    // The sign is no part of the first group, which has one to three digits and does not begin
    // with 0; each later group has exactly three. "1.592" passes, but "0.592", "12.34" and "1592"
    // do not.
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    size_t group = 0, groups = 0;
    for (size_t i = 0; i <= s.size(); ++i) {
        // The end of the text closes the last group just as a mark does. For an empty text the
        // test group < 1 comes first, so s[0] is not read.
        if (i == s.size() || s[i] == mark) {
            if (groups == 0 ? (group < 1 || group > 3 || s[0] == '0') : group != 3) return false;
            ++groups;
            group = 0;
        } else if (s[i] >= '0' && s[i] <= '9') {
            ++group;
        } else {
            return false;
        }
    }
    return groups >= 2;
}

// What a cell says of its decimal mark: one it shows (decimal), or one that may be either
// (ambiguous, digits grouped by threes).
struct CellMarks {
    Mark decimal = Mark::None;
    Mark ambiguous = Mark::None;
};

CellMarks Classify(std::string_view cell, char separator) {
    // The exponent is cut off, so that the marks are searched in the mantissa alone.
    const std::string_view mantissa = cell.substr(0, cell.find_first_of("eE"));
    const size_t comma = mantissa.rfind(','), point = mantissa.rfind('.');
    if (comma == std::string_view::npos && point == std::string_view::npos) return {};
    // With both marks present the later one is the decimal mark: "1.234,5" has a decimal comma and
    // "1,234.5" a decimal point.
    if (comma != std::string_view::npos && point != std::string_view::npos)
        return {comma > point ? Mark::Comma : Mark::Point, Mark::None};
    const Mark m = comma != std::string_view::npos ? Mark::Comma : Mark::Point;
    if (separator == ';' && m == Mark::Comma) return {Mark::Comma, Mark::None};
    // A cell with an exponent is not ambiguous: "1.592e3" shows a decimal point, while "1.592"
    // alone could also mean 1592.
    if (mantissa.size() == cell.size() && Grouped(cell, MarkChar(m))) return {Mark::None, m};
    return {m, Mark::None};
}

// The cell with `decimal` as its decimal mark and the other mark as thousands separators (only
// the point with semicolons), written with a decimal point and no separators; none when the
// separators do not group the integer digits by threes.
std::optional<std::string> Normalized(std::string_view cell, Mark decimal, char separator) {
    const char d = MarkChar(decimal);
    // With a decimal comma the point groups the digits. With a decimal point the comma does,
    // except in a table with semicolons, where '\0' stands for no grouping mark.
    const char g = decimal == Mark::Comma ? '.' : separator == ';' ? '\0' : ',';
    const size_t exponent = std::min(cell.find_first_of("eE"), cell.size());
    const std::string_view mantissa = cell.substr(0, exponent);
    // A number has at most one decimal mark. "10.000.000" is therefore refused when the point is
    // the decimal mark, but becomes 10000000 when the comma is.
    const size_t at = mantissa.find(d);
    if (at != std::string_view::npos && mantissa.find(d, at + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view integer = mantissa.substr(0, at);
    const std::string_view fraction =
        at == std::string_view::npos ? std::string_view{} : mantissa.substr(at + 1);
    // Grouping marks belong before the decimal mark only. With a decimal comma, "1.234,5" becomes
    // "1234.5", while "1,234.5" is refused.
    if (g != 0 && fraction.find(g) != std::string_view::npos) return std::nullopt;
    std::string out;
    if (g != 0 && integer.find(g) != std::string_view::npos) {
        if (!Grouped(integer, g)) return std::nullopt;
        for (const char c : integer)
            if (c != g) out += c;
    } else {
        out = integer;
    }
    if (at != std::string_view::npos) out += "." + std::string(fraction);
    out += cell.substr(exponent);
    return out;
}

// The marks a column's cells show: how many a decimal point, how many a decimal comma.
struct MarkCount {
    size_t point = 0, comma = 0;

    // Gives an answer only when the counted cells agree. None means either that no cell showed its
    // mark or that both marks were found.
    Mark Says() const {
        if (point > 0 && comma == 0) return Mark::Point;
        if (comma > 0 && point == 0) return Mark::Comma;
        return Mark::None;
    }
};

// The table's header lines exactly as the capture writes them: such a table reads back whole,
// thinned evenly to kMaxMeasuredPoints when it has more.
constexpr std::array<std::string_view, 3> kCaptureHeaders = {
    "f in Hz,Re Z in Ohm,Im Z in Ohm,|Z| in Ohm,phase in degrees",
    "f in Hz,Re U2 in Vpp,Im U2 in Vpp,|U2| in Vpp,phase in degrees",
    "f in Hz,U2 in Vpp,phase in degrees",
};

// The points from `from`, evenly `most` of them, the first and the last kept.
std::vector<MeasuredPoint> Thinned(const std::vector<MeasuredPoint>& from, size_t most) {
    std::vector<MeasuredPoint> out;
    out.reserve(most);
    const uint64_t n = from.size(), k = most;
    // Spreads the indices from 0 to n - 1 and rounds to the nearest: 10 points thinned to 4 keep
    // indices 0, 3, 6 and 9. The product is formed in 64 bits. At least 2 points must be asked
    // for, because k - 1 is the divisor.
    for (uint64_t i = 0; i < k; ++i) out.push_back(from[(i * (n - 1) + (k - 1) / 2) / (k - 1)]);
    return out;
}

// A name's Touchstone port count from its ".sNp" ending, 0 for none.
int TouchstonePorts(std::string_view name) {
    const std::string lower = Lower(name);
    const size_t dot = lower.rfind(".s");
    if (dot == std::string::npos || !lower.ends_with('p')) return 0;
    // What follows ".s" must be digits and a final p: "probe.s2p" leaves "2p" and gives 2. A name
    // ending in ".sp" has no digits and gives 0, and the limit inside the loop keeps a long number
    // from overflowing.
    const std::string_view digits = std::string_view(lower).substr(dot + 2);
    int ports = 0;
    for (size_t i = 0; i + 1 < digits.size(); ++i) {
        if (digits[i] < '0' || digits[i] > '9' || ports > 1000) return 0;
        ports = ports * 10 + (digits[i] - '0');
    }
    return digits.size() > 1 ? ports : 0;
}

MeasuredRead Fail(int line, std::string fault) {
    MeasuredRead r;
    r.line = line;
    r.fault = std::move(fault);
    return r;
}

// Goes through the text twice below the header when the separator is not a comma: once to count
// the decimal marks, once to convert the cells. Row and cell are buffers reused by both passes, so
// what is needed of the header is taken before the passes begin.
MeasuredRead ReadCsv(std::string_view text) {
    // The header: the first line that is neither blank nor a comment.
    TextLines lines(text);
    std::string_view row;
    while (lines.Next(row) && Skipped(row)) {
    }
    const int headerLine = lines.Number();
    // A row that is still to be skipped here means that the loop ran out of lines without finding
    // a header.
    if (Skipped(row)) return Fail(1, "the file holds comments only, no table");

    // The header line alone decides. A semicolon goes before a comma, because the comma may then
    // be a decimal mark, and a comma goes before a tab. A header with none of them is one cell,
    // split as if by commas.
    const char separator = row.find(';') != std::string_view::npos    ? ';'
                           : row.find(',') != std::string_view::npos  ? ','
                           : row.find('\t') != std::string_view::npos ? '\t'
                                                                      : ',';
    std::vector<std::string> cells;
    if (!SplitCells(row, separator, cells)) return Fail(headerLine, "a quote is not closed");
    // Spreadsheets end lines with empty cells of their own.
    while (cells.size() > 1 && cells.back().empty()) cells.pop_back();
    if (LooksNumeric(cells[0]))
        return Fail(headerLine,
                    std::string("no header: the first line names the columns, e.g. \"f in Hz,Re "
                                "Z in Ohm,Im Z in Ohm\"; ") +
                        kMeasuredFormsRead);
    std::string fault;
    const std::optional<std::vector<HeaderColumn>> header = ReadHeader(cells, fault);
    if (!header) return Fail(headerLine, fault);
    const std::vector<HeaderColumn>& columns = *header;
    const int fCol = IndexOf(columns, Column::Frequency), reCol = IndexOf(columns, Column::Real),
              imCol = IndexOf(columns, Column::Imag), magCol = IndexOf(columns, Column::Magnitude),
              phaseCol = IndexOf(columns, Column::Phase),
              cCol = IndexOf(columns, Column::Capacitance),
              lCol = IndexOf(columns, Column::Inductance);
    if (fCol < 0) return Fail(headerLine, "the header names no frequency column (\"f in Hz\")");
    enum class Form { ReIm, Polar, Capacitor, Coil } form;
    // The order sets which columns give the value when a table has several forms. One with Re, Im,
    // magnitude and phase uses Re and Im; the cells of the other two must still be numbers,
    // because every column that is read gets converted.
    if (reCol >= 0 && imCol >= 0)
        form = Form::ReIm;
    else if (magCol >= 0 && phaseCol >= 0)
        form = Form::Polar;
    else if (reCol >= 0 && cCol >= 0)
        form = Form::Capacitor;
    else if (reCol >= 0 && lCol >= 0)
        form = Form::Coil;
    else
        return Fail(headerLine,
                    std::string("the header names neither the real and imaginary part (\"Re Z in "
                                "Ohm,Im Z in Ohm\") nor the magnitude and phase (\"|Z| in Ohm,"
                                "phase in degrees\") nor Rs with Cs or Ls; ") +
                        kMeasuredFormsRead);
    Says quantity = Says::Z;
    // ReadHeader has made sure that the columns agree, so it does not matter which of them sets
    // the quantity.
    for (const HeaderColumn& c : columns)
        if (!c.ignored && c.quantity != Says::Any) quantity = c.quantity;
    // Compared here because row still holds the header; the passes below overwrite it.
    const bool captureForm =
        std::find(kCaptureHeaders.begin(), kCaptureHeaders.end(), row) != kCaptureHeaders.end();

    // Which mark each column, and the whole table, takes for its decimal mark.
    std::vector<MarkCount> marks(columns.size());
    MarkCount all;
    // Between commas the decimal point is the only mark, so there is nothing to count.
    if (separator != ',') {
        TextLines pass(text);
        while (pass.Next(row)) {
            if (pass.Number() <= headerLine || Skipped(row)) continue;
            // Unclosed quotes and rows of the wrong length are passed over in this pass. The
            // second pass meets them again and reports them with their line.
            if (!SplitCells(row, separator, cells)) continue;
            for (size_t i = 0; i < std::min(cells.size(), columns.size()); ++i) {
                if (columns[i].ignored) continue;
                // Only cells that show their mark clearly are counted, so an ambiguous number
                // cannot decide about itself or others like it.
                const Mark m = Classify(cells[i], separator).decimal;
                marks[i].point += m == Mark::Point;
                marks[i].comma += m == Mark::Comma;
                all.point += m == Mark::Point;
                all.comma += m == Mark::Comma;
            }
        }
    }

    MeasuredPoints points;
    points.quantity = quantity == Says::Z   ? SweptQuantity::Impedance
                      : quantity == Says::Y ? SweptQuantity::Admittance
                                            : SweptQuantity::OutputVoltage;
    // A gain is kept as the ratio U2/U1 under the output voltage. The flag tells that it still has
    // to be multiplied by U1.
    points.perU1 = quantity == Says::Gain;
    int line = headerLine;
    // Indexed like the columns of the header. Ignored columns are not converted, but keep their
    // place so that the indices match.
    std::vector<double> values(columns.size());
    while (lines.Next(row)) {
        line = lines.Number();
        if (Skipped(row)) continue;
        if (!SplitCells(row, separator, cells)) return Fail(line, "a quote is not closed");
        while (cells.size() > columns.size() && cells.back().empty()) cells.pop_back();
        // A row with separators and no content counts as blank, not as a short row. This is tested
        // before the number of cells for that reason.
        bool blank = true;
        for (const std::string& cell : cells) blank = blank && cell.empty();
        if (blank) continue;
        const std::string counts = std::to_string(cells.size()) +
                                   (cells.size() == 1 ? " cell" : " cells") +
                                   ", the header names " + std::to_string(columns.size());
        if (cells.size() < columns.size()) return Fail(line, "a short row: " + counts);
        if (cells.size() > columns.size()) return Fail(line, "a long row: " + counts);
        // Other tables stop at the limit. One with the capture's own header is read to its end and
        // thinned afterwards.
        if (points.points.size() >= kMaxMeasuredPoints && !captureForm)
            return Fail(line, "more than " + std::to_string(kMaxMeasuredPoints) + " points");

        for (size_t i = 0; i < cells.size(); ++i) {
            if (columns[i].ignored) continue;
            const std::string where =
                "column " + std::to_string(i + 1) + " (" + columns[i].title + ") ";
            const std::string quoted = Quoted(cells[i]);
            std::string number = cells[i];
            if (separator != ',') {
                const CellMarks m = Classify(cells[i], separator);
                Mark decimal = m.decimal;
                // The column's own clear cells are asked first, then those of the whole table. In
                // a table with tabs, "1.592" stays 1.592 when "12.5" stands in its column, but
                // becomes 1592 when "3,7" does. Without any such help the read ends, because a
                // guess could be wrong by a factor of 1000.
                if (m.ambiguous != Mark::None) {
                    decimal = marks[i].Says() != Mark::None ? marks[i].Says() : all.Says();
                    if (decimal == Mark::None)
                        return Fail(line, where + quoted +
                                              " is ambiguous: no other number of the "
                                              "table says whether \"" +
                                              std::string(1, MarkChar(m.ambiguous)) +
                                              "\" is its decimal mark or a thousands separator");
                }
                // A cell without a mark needs no rewriting and goes to PlainNumber as it stands,
                // as do the cells of a table with commas.
                if (decimal != Mark::None) {
                    const std::optional<std::string> plain =
                        Normalized(cells[i], decimal, separator);
                    if (!plain) return Fail(line, where + quoted + " is not a number");
                    number = *plain;
                }
            }
            const int power = columns[i].decibels ? 0 : columns[i].power;
            const std::optional<double> v = PlainNumber(number, power, quoted, fault);
            if (!v) return Fail(line, where + fault);
            values[i] = *v;
        }
        const auto where = [&](int column) {
            return "column " + std::to_string(column + 1) + " (" + columns[column].title + ")";
        };
        MeasuredPoint point;
        point.f = values[fCol];
        // A frequency out of range ends the read before omega is used in the formulas below.
        if (std::string range = FrequencyRangeFault(point.f, where(fCol)); !range.empty())
            return Fail(line, range);
        const double omega = 2 * std::numbers::pi * point.f;
        switch (form) {
            case Form::ReIm:
                point.value = {values[reCol], values[imCol]};
                break;
            case Form::Polar: {
                const HeaderColumn& m = columns[magCol];
                double magnitude = values[magCol];
                // Decibels become a ratio, 20 dB giving 10 and -20 dB giving 0.1. Negative
                // decibels are therefore normal, and only a magnitude given directly is refused
                // below 0.
                if (m.decibels)
                    magnitude = std::pow(10.0, magnitude / 20);
                else if (magnitude < 0)
                    return Fail(line, where(magCol) + " is below 0");
                const double phase = values[phaseCol];
                // The same digits in every build (no library's cos and sin).
                point.value = PolarDegrees(
                    magnitude, columns[phaseCol].radians ? phase * 180 / std::numbers::pi : phase);
                break;
            }
            case Form::Capacitor:
                // The reactance is -1 / (omega C): 1 µF at 1 kHz gives about -159 Ohm. A
                // capacitance of 0 would divide by 0, so it gets a fault of its own.
                if (values[cCol] == 0) return Fail(line, where(cCol) + " is 0");
                point.value = {values[reCol], -1 / (omega * values[cCol])};
                break;
            case Form::Coil:
                // The reactance of the coil is omega L: 10 mH at 1 kHz gives about 62.8 Ohm. An
                // inductance of 0 is accepted and leaves the resistance alone.
                point.value = {values[reCol], omega * values[lCol]};
                break;
        }
        // Finite cells can still give a value too large for a double: 10000 dB would be a ratio of
        // 10^500.
        if (!std::isfinite(point.value.real()) || !std::isfinite(point.value.imag()))
            return Fail(line, "the point's value is out of the range of numbers");
        points.points.push_back(point);
    }
    // The variable line holds the last line read, or the header's when nothing followed, so the
    // fault points to where the first point was expected.
    if (points.points.empty()) return Fail(line + 1, "no points below the header");
    MeasuredRead r;
    // Only a table with the capture's header gets here with too many points. The original number
    // is noted before the thinning replaces the list.
    if (points.points.size() > kMaxMeasuredPoints) {
        r.thinnedFrom = points.points.size();
        points.points = Thinned(points.points, kMaxMeasuredPoints);
    }
    r.points = std::move(points);
    r.ok = true;
    return r;
}

}  // namespace

MeasuredPoints WithU1(const MeasuredPoints& measured, double U1) {
    MeasuredPoints out = measured;
    // Values that are not relative to U1 come back unchanged. Clearing the flag below keeps a
    // second call from multiplying again. A gain of 0.5 with a U1 of 4 Vpp becomes 2 Vpp.
    if (!out.perU1) return out;
    for (MeasuredPoint& p : out.points) p.value *= U1;
    out.perU1 = false;
    return out;
}

MeasuredRead ReadMeasuredPoints(std::string_view text, std::string_view name) {
    const TableText decoded = DecodeTableText(text);
    if (decoded.fault) {
        // The decoder's line and message are passed on, and so is its empty mark, which Fail does
        // not set.
        MeasuredRead r = Fail(decoded.fault->line, decoded.fault->fault);
        r.empty = decoded.empty;
        return r;
    }
    // A file named for several ports is refused by its name alone, before its content is looked
    // at.
    if (const int ports = TouchstonePorts(name); ports > 1)
        return Fail(1, "a Touchstone file of " + std::to_string(ports) +
                           " ports: only one-port files (.s1p) are read");
    // Either sign is enough: the ending .s1p, or a text that starts like Touchstone under another
    // name. Everything else is read as a table.
    if (TouchstonePorts(name) == 1 || StartsAsTouchstone(decoded.text))
        return ReadTouchstone(decoded.text);
    return ReadCsv(decoded.text);
}

std::string MeasuredFaultLine(std::string_view file, const MeasuredRead& read) {
    // Gives file, line and fault in one line, such as "data.csv:3: a short row: 2 cells, the
    // header names 3". The file name goes through Printable, as the column titles do.
    return Printable(file) + ":" + std::to_string(read.line) + ": " + read.fault;
}

}  // namespace ok
