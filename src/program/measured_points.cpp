#include "program/measured_points.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>

namespace ok {

namespace {

enum class Column { Frequency, Real, Imag, Magnitude, Phase };

// What a column holds, by the names its header may give it (lower case, blanks removed).
struct ColumnName {
    std::string_view name;
    Column column;
    std::optional<SweptQuantity> quantity;  // none for the frequency and the phase
};

constexpr SweptQuantity kZ = SweptQuantity::Impedance;
constexpr SweptQuantity kU2 = SweptQuantity::OutputVoltage;
constexpr SweptQuantity kY = SweptQuantity::Admittance;

const ColumnName kColumnNames[] = {
    {"f", Column::Frequency, {}},        {"frequency", Column::Frequency, {}},
    {"frequenz", Column::Frequency, {}}, {"rez", Column::Real, kZ},
    {"re(z)", Column::Real, kZ},         {"imz", Column::Imag, kZ},
    {"im(z)", Column::Imag, kZ},         {"|z|", Column::Magnitude, kZ},
    {"z", Column::Magnitude, kZ},        {"reu2", Column::Real, kU2},
    {"re(u2)", Column::Real, kU2},       {"imu2", Column::Imag, kU2},
    {"im(u2)", Column::Imag, kU2},       {"|u2|", Column::Magnitude, kU2},
    {"u2", Column::Magnitude, kU2},      {"rey", Column::Real, kY},
    {"re(y)", Column::Real, kY},         {"imy", Column::Imag, kY},
    {"im(y)", Column::Imag, kY},         {"|y|", Column::Magnitude, kY},
    {"y", Column::Magnitude, kY},        {"phase", Column::Phase, {}},
    {"phi", Column::Phase, {}},          {"φ", Column::Phase, {}},
};

// The units a column may name (lower case); the first is the one a message names. A column
// without a unit is taken to be in these.
struct UnitNames {
    std::array<std::string_view, 5> names;
};
const UnitNames kHertz{{"Hz", "hz"}};
const UnitNames kOhms{{"Ohm", "ohm", "ohms", "Ω"}};
const UnitNames kVoltsPp{{"Vpp", "vpp", "vss"}};
// Y's units as the quantity table names them.
const UnitNames kSiemens{QuantityOf(SweptQuantity::Admittance).real.units};
const UnitNames kDegrees{{"degrees", "degrees", "degree", "deg", "°"}};

const UnitNames& UnitsOf(Column column, std::optional<SweptQuantity> quantity) {
    if (column == Column::Frequency) return kHertz;
    if (column == Column::Phase) return kDegrees;
    if (quantity == kY) return kSiemens;
    return quantity == kU2 ? kVoltsPp : kOhms;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view Trim(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The length of the UTF-8 character at s[i], or 0 if none starts there.
size_t Utf8Length(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    size_t n = 0;
    unsigned min = 0;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, min = 0x10000;
    else
        return 0;
    if (i + n > s.size()) return 0;
    unsigned code = c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

// A cell as a message quotes it: not too long, and never cut in the middle of a character.
std::string Quoted(std::string_view cell) {
    constexpr size_t kMost = 24;
    size_t end = 0;
    while (end < cell.size()) {
        const size_t n = std::max<size_t>(Utf8Length(cell, end), 1);
        if (end + n > kMost) break;
        end += n;
    }
    return "\"" + std::string(cell.substr(0, end)) + (end < cell.size() ? "...\"" : "\"");
}

// The cells of a line, split at `separator` outside double quotes ("" inside quotes is one).
// False when a quote is not closed.
bool SplitCells(std::string_view line, char separator, std::vector<std::string>& cells) {
    cells.clear();
    size_t i = 0;
    for (;;) {
        std::string cell;
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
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
            while (i < line.size() && line[i] != separator) cell += line[i++];
        } else {
            while (i < line.size() && line[i] != separator) cell += line[i++];
        }
        cells.emplace_back(Trim(cell));
        if (i >= line.size()) return true;
        ++i;  // the separator
    }
}

// The number in a cell, or what is wrong with it. A decimal comma is taken where the cells are
// separated by semicolons.
std::optional<double> Number(std::string_view cell, bool decimalComma, std::string& fault) {
    if (cell.empty()) {
        fault = "is empty";
        return std::nullopt;
    }
    std::string text(cell);
    const std::string word = Lower(text[0] == '+' || text[0] == '-' ? text.substr(1) : text);
    if (word == "nan" || word.starts_with("nan(")) {
        fault = Quoted(cell) + " is no number (NaN)";
        return std::nullopt;
    }
    if (word == "inf" || word == "infinity" || word == "∞") {
        fault = Quoted(cell) + " is infinite";
        return std::nullopt;
    }
    if (decimalComma) {
        const size_t comma = text.find(',');
        if (comma != std::string::npos && text.find('.') == std::string::npos) text[comma] = '.';
    }
    // Digits with at most one decimal point and an exponent: nothing else, not even hex.
    size_t i = text[0] == '+' || text[0] == '-' ? 1 : 0;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    }
    if (digits && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t k = i + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        const size_t exponent = k;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') ++k;
        if (k > exponent) i = k;
    }
    if (!digits || i != text.size()) {
        fault = Quoted(cell) + " is not a number";
        return std::nullopt;
    }
    // The text is checked to be a plain decimal number, so strtod reads all of it (in the C
    // locale the program runs in: a decimal point).
    const double value = std::strtod(text.c_str(), nullptr);
    if (!std::isfinite(value)) {
        fault = Quoted(cell) + " is out of the range of numbers";
        return std::nullopt;
    }
    return value;
}

struct HeaderColumn {
    Column column;
    std::optional<SweptQuantity> quantity;
    std::string title;  // as the header writes it
};

// The header's columns, or what is wrong with it.
std::optional<std::vector<HeaderColumn>> ReadHeader(const std::vector<std::string>& cells,
                                                    bool decimalComma, std::string& fault) {
    std::string ignored;
    if (!cells.empty() && Number(cells[0], decimalComma, ignored)) {
        fault =
            "no header: the first line names the columns, e.g. \"f in Hz,Re Z in Ohm,Im Z in Ohm\"";
        return std::nullopt;
    }
    std::vector<HeaderColumn> columns;
    for (size_t i = 0; i < cells.size(); ++i) {
        const std::string where = "column " + std::to_string(i + 1) + " " + Quoted(cells[i]);
        const std::string lower = Lower(cells[i]);
        std::string name = lower, unit;
        if (const size_t in = lower.find(" in "); in != std::string::npos) {
            name = lower.substr(0, in);
            unit = lower.substr(in + 4);
        } else if (const size_t open = lower.rfind('[');
                   open != std::string::npos && lower.back() == ']') {
            name = lower.substr(0, open);
            unit = lower.substr(open + 1, lower.size() - open - 2);
        } else if (const size_t slash = lower.rfind('/'); slash != std::string::npos) {
            name = lower.substr(0, slash);
            unit = lower.substr(slash + 1);
        }
        std::erase(name, ' ');
        std::erase(name, '\t');
        unit = std::string(Trim(unit));
        if (cells[i].empty()) {
            fault = "column " + std::to_string(i + 1) + " has no name";
            return std::nullopt;
        }
        const ColumnName* known = nullptr;
        for (const ColumnName& c : kColumnNames)
            if (c.name == name) known = &c;
        if (!known) {
            fault = where +
                    " is none of the columns read here: f in Hz, Re Z and Im Z or |Z| in Ohm and "
                    "phase in degrees (U2 in Vpp for the Wien network)";
            return std::nullopt;
        }
        const UnitNames& units = UnitsOf(known->column, known->quantity);
        bool unitKnown = unit.empty();
        for (std::string_view u : units.names)
            if (!u.empty() && u == unit) unitKnown = true;
        if (!unitKnown) {
            fault = where + ": the unit must be " + std::string(units.names[0]);
            return std::nullopt;
        }
        for (size_t k = 0; k < columns.size(); ++k) {
            if (columns[k].column == known->column) {
                fault = where + " holds what column " + std::to_string(k + 1) + " holds";
                return std::nullopt;
            }
            if (known->quantity && columns[k].quantity &&
                *columns[k].quantity != *known->quantity) {
                fault = where + ": a table holds either Z or U2, not both";
                return std::nullopt;
            }
        }
        columns.push_back({known->column, known->quantity, cells[i]});
    }
    return columns;
}

int IndexOf(const std::vector<HeaderColumn>& columns, Column c) {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].column == c) return static_cast<int>(i);
    return -1;
}

}  // namespace

MeasuredRead ReadMeasuredPoints(std::string_view text) {
    MeasuredRead r;
    auto fail = [&r](int line, std::string fault) {
        r = MeasuredRead{};
        r.line = line;
        r.fault = std::move(fault);
        return r;
    };
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        fail(1, "the file is empty");
        r.empty = true;
        return r;
    }
    // A table is text: a control byte no text has calls it binary before anything else is
    // looked at, then it must be UTF-8.
    int line = 1;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '\n') ++line;
        if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F)
            return fail(line,
                        "binary data, not a table of text (a byte " + std::to_string(c) + ")");
    }
    line = 1;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '\n') ++line;
        const size_t n = Utf8Length(text, i);
        if (n == 0) return fail(line, "not UTF-8 text");
        i += n;
    }

    char separator = ',';
    bool decimalComma = false;
    std::optional<std::vector<HeaderColumn>> columns;
    int fCol = -1, reCol = -1, imCol = -1, magCol = -1, phaseCol = -1;
    std::vector<std::string> cells;
    MeasuredPoints points;
    line = 0;
    while (!text.empty()) {
        ++line;
        const size_t end = text.find('\n');
        std::string_view row = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (row.ends_with('\r')) row.remove_suffix(1);
        if (Trim(row).empty()) continue;

        if (!columns) {
            separator = row.find(';') != std::string_view::npos ? ';' : ',';
            decimalComma = separator == ';';
            if (!SplitCells(row, separator, cells)) return fail(line, "a quote is not closed");
            std::string fault;
            columns = ReadHeader(cells, decimalComma, fault);
            if (!columns) return fail(line, fault);
            fCol = IndexOf(*columns, Column::Frequency);
            reCol = IndexOf(*columns, Column::Real);
            imCol = IndexOf(*columns, Column::Imag);
            magCol = IndexOf(*columns, Column::Magnitude);
            phaseCol = IndexOf(*columns, Column::Phase);
            if (fCol < 0) return fail(line, "the header names no frequency column (\"f in Hz\")");
            if (!(reCol >= 0 && imCol >= 0) && !(magCol >= 0 && phaseCol >= 0))
                return fail(line,
                            "the header names neither the real and imaginary part (\"Re Z in "
                            "Ohm,Im Z in Ohm\") nor the magnitude and phase (\"|Z| in Ohm,phase "
                            "in degrees\")");
            points.quantity = kZ;
            for (const HeaderColumn& c : *columns)
                if (c.quantity) points.quantity = *c.quantity;
            continue;
        }

        if (!SplitCells(row, separator, cells)) return fail(line, "a quote is not closed");
        // Spreadsheets end rows with empty cells of their own.
        while (cells.size() > columns->size() && cells.back().empty()) cells.pop_back();
        if (cells.size() == 1 && cells[0].empty()) continue;
        bool blank = true;
        for (const std::string& cell : cells) blank = blank && cell.empty();
        if (blank) continue;
        const std::string counts = std::to_string(cells.size()) +
                                   (cells.size() == 1 ? " cell" : " cells") +
                                   ", the header names " + std::to_string(columns->size());
        if (cells.size() < columns->size()) return fail(line, "a short row: " + counts);
        if (cells.size() > columns->size()) return fail(line, "a long row: " + counts);
        if (points.points.size() >= kMaxMeasuredPoints)
            return fail(line, "more than " + std::to_string(kMaxMeasuredPoints) + " points");

        std::vector<double> values(cells.size());
        for (size_t i = 0; i < cells.size(); ++i) {
            std::string fault;
            const std::optional<double> v = Number(cells[i], decimalComma, fault);
            if (!v)
                return fail(line, "column " + std::to_string(i + 1) + " (" + (*columns)[i].title +
                                      ") " + fault);
            values[i] = *v;
        }
        MeasuredPoint point;
        point.f = values[fCol];
        if (!(point.f > 0))
            return fail(line, "column " + std::to_string(fCol + 1) + " (" + (*columns)[fCol].title +
                                  ") is not above 0 Hz");
        if (reCol >= 0 && imCol >= 0) {
            point.value = {values[reCol], values[imCol]};
        } else {
            const double magnitude = values[magCol];
            if (magnitude < 0)
                return fail(line, "column " + std::to_string(magCol + 1) + " (" +
                                      (*columns)[magCol].title + ") is below 0");
            point.value = std::polar(magnitude, values[phaseCol] * std::numbers::pi / 180);
        }
        points.points.push_back(point);
    }
    if (!columns) return fail(1, "the file is empty");
    if (points.points.empty()) return fail(line + 1, "no points below the header");
    r.points = std::move(points);
    r.ok = true;
    return r;
}

std::string MeasuredFaultLine(std::string_view file, const MeasuredRead& read) {
    return std::string(file) + ":" + std::to_string(read.line) + ": " + read.fault;
}

}  // namespace ok
