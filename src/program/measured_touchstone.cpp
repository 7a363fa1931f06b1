/*
 * Turns the text of a one-port file into impedance points in ohms, one line at a time. Both public
 * readers strip comments through Content and parse the option line through ReadOptions, so a text
 * that StartsAsTouchstone accepts has an option line that ReadTouchstone accepts too. The options
 * then decide how each later data line is scaled, brought to real and imaginary parts and passed
 * to ImpedanceOf. The first fault ends the reading with its line number and drops the points
 * gathered so far.
 */
#include "program/measured_touchstone.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "platform/complex_arithmetic.h"
#include "platform/float_text.h"
#include "program/measured_text.h"

namespace ok {

namespace {

// Changes ASCII letters only, whatever the locale; other bytes pass through as they are.
std::string Upper(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

// The words of a line, split at blanks.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        const size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
        // After trailing blanks, start stands at the end of the line, and this check keeps an
        // empty word out.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// A line without its comment ("!" to the end) and blanks.
std::string_view Content(std::string_view line) {
    // Without a "!", find gives npos and substr keeps the whole line.
    return TrimBlanks(line.substr(0, line.find('!')));
}

enum class Parameter { S, Y, Z };
enum class Format { RI, MA, DB };

// ReadOptions overwrites only what the option line names, so these values hold for the rest, and
// for a file with no option line.
struct Options {
    int powerOfTen = 9;  // GHz
    Parameter parameter = Parameter::S;
    Format format = Format::MA;
    double R = 50;
};

// The option line's words after "#" into `o`, or what is wrong with them.
std::optional<std::string> ReadOptions(std::string_view rest, Options& o) {
    const std::vector<std::string_view> words = Words(rest);
    // The words may come in any order, and a repeated setting replaces the earlier one. On a
    // fault, `o` may already be partly changed, so callers must not go on with it.
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string w = Upper(words[i]);
        if (w == "HZ" || w == "KHZ" || w == "MHZ" || w == "GHZ") {
            o.powerOfTen = w == "HZ" ? 0 : w == "KHZ" ? 3 : w == "MHZ" ? 6 : 9;
        } else if (w == "S" || w == "Y" || w == "Z") {
            o.parameter = w == "S" ? Parameter::S : w == "Y" ? Parameter::Y : Parameter::Z;
        } else if (w == "G" || w == "H") {
            return "the option line names " + w +
                   "-parameters, which belong to two-ports: a one-port file holds S, Y or Z";
        } else if (w == "RI" || w == "MA" || w == "DB") {
            o.format = w == "RI" ? Format::RI : w == "MA" ? Format::MA : Format::DB;
        } else if (w == "R") {
            if (i + 1 >= words.size()) return "the option line's R names no resistance";
            std::string fault;
            const std::optional<double> r =
                PlainNumber(words[i + 1], 0, Quoted(words[i + 1]), fault);
            if (!r) return "the option line's R: " + fault;
            if (!(*r > 0)) return "the option line's R " + Quoted(words[i + 1]) + " is not above 0";
            o.R = *r;
            // Steps over the resistance, which would otherwise be read as an option word of its
            // own and refused.
            ++i;
        } else {
            return "the option line's " + Quoted(words[i]) +
                   " is none of Hz, kHz, MHz, GHz, S, Y, Z, RI, MA, DB and R <ohms>";
        }
    }
    return std::nullopt;
}

// Z in ohms of a one-port's S11, Y or Z (normalized to R, as version 1 writes them); none where
// there is no finite Z.
std::optional<std::complex<double>> ImpedanceOf(Parameter parameter, double a, double b, double R) {
    std::complex<double> z;
    if (parameter == Parameter::S) {
        // Z = R (1 + S) / (1 - S), in real arithmetic.
        const double d = (1 - a) * (1 - a) + b * b;
        if (d == 0) return std::nullopt;
        // For S = 0.5 and R = 50, d is 0.25 and the real part is 50 * (0.75 / 0.25) = 150 ohms.
        z = {R * ((1 - a * a - b * b) / d), R * (2 * b / d)};
    } else if (parameter == Parameter::Y) {
        // Z = R / y.
        const double d = a * a + b * b;
        if (d == 0) return std::nullopt;
        // For y = 0.5 + 0.5j and R = 50, d is 0.5 and Z is 50 - 50j ohms.
        z = {R * (a / d), R * (-b / d)};
    } else {
        z = {R * a, R * b};
    }
    // The checks for d == 0 catch only an exact zero; a tiny d can still overflow the division,
    // which shows up here.
    if (!std::isfinite(z.real()) || !std::isfinite(z.imag())) return std::nullopt;
    return z;
}

}  // namespace

std::string FrequencyRangeFault(double f, const std::string& what) {
    // Written as a negation so that NaN fails here too.
    if (!(f > 0)) return what + " is not above 0 Hz";
    if (f < kLeastMeasuredHz || f > kMostMeasuredHz) {
        std::string value;
        AppendShortestText(value, f);
        // The limits stand here as fixed text, so they must change together with the two
        // constants.
        return what + " " + value + " Hz lies outside 1e-06 Hz to 1e+15 Hz, the frequencies read";
    }
    return {};
}

bool StartsAsTouchstone(std::string_view text) {
    TextLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        const std::string_view content = Content(line);
        if (content.empty()) continue;
        // A bare "#" is more likely a table's comment than an option line of defaults only.
        if (!content.starts_with('#') || Words(content.substr(1)).empty()) return false;
        Options o;
        // ReadOptions returns a fault or nothing, hence the negation. The first line with content
        // decides; later lines are not looked at.
        return !ReadOptions(content.substr(1), o);
    }
    return false;
}

MeasuredRead ReadTouchstone(std::string_view text) {
    MeasuredRead r;
    // Resets the whole result first, so a failed read carries nothing but its line and fault.
    auto fail = [&r](int line, std::string fault) {
        r = MeasuredRead{};
        r.line = line;
        r.fault = std::move(fault);
        return r;
    };
    Options options;
    bool optionLine = false;
    MeasuredPoints points;
    TextLines lines(text);
    std::string_view line;
    while (lines.Next(line)) {
        const int n = lines.Number();
        const std::string_view content = Content(line);
        if (content.empty()) continue;
        if (content.starts_with('#')) {
            // Options apply to the lines below them, so a change after a point would leave the
            // points in mixed units. This comes before the check for a repeated option line, which
            // is skipped only while there are no points.
            if (!points.points.empty())
                return fail(n, "an option line after the data: it comes before the first point");
            // Only the first option line counts, as the format has it.
            if (optionLine) continue;
            optionLine = true;
            if (std::optional<std::string> fault = ReadOptions(content.substr(1), options))
                return fail(n, *fault + " (" + kMeasuredFormsRead + ")");
            continue;
        }
        if (content.starts_with('['))
            return fail(n, "a keyword of Touchstone 2 (" + Quoted(content) +
                               "): only version 1.1 one-port files are read");
        const std::vector<std::string_view> words = Words(content);
        if (words.size() != 3) {
            if (words.size() == 9)
                return fail(n, "two-port data (9 numbers): only one-port files (.s1p) are read");
            return fail(n,
                        "a point of a one-port file is 3 numbers (the frequency and S11, Y or "
                        "Z as RI, MA or DB), this line has " +
                            std::to_string(words.size()));
        }
        const bool ri = options.format == Format::RI;
        const char* names[3] = {"the frequency", ri ? "the real part" : "the magnitude",
                                ri ? "the imaginary part" : "the angle"};
        if (options.format == Format::DB) names[1] = "the magnitude in dB";
        double v[3];
        for (size_t i = 0; i < 3; ++i) {
            std::string fault;
            // Only the frequency takes the unit's power: "2.4" under GHz becomes 2.4e9 Hz, so the
            // range check below works in hertz.
            const std::optional<double> x =
                PlainNumber(words[i], i == 0 ? options.powerOfTen : 0, Quoted(words[i]), fault);
            if (!x) return fail(n, std::string(names[i]) + " " + fault);
            v[i] = *x;
        }
        if (std::string fault = FrequencyRangeFault(v[0], "the frequency " + Quoted(words[0]));
            !fault.empty())
            return fail(n, fault);
        double a = v[1], b = v[2];
        if (options.format != Format::RI) {
            if (options.format == Format::MA && a < 0)
                return fail(n, "the magnitude " + Quoted(words[1]) + " is below 0");
            // Decibels of a magnitude divide by 20: -20 dB gives 0.1. A negative value is
            // therefore normal in DB, while MA refuses it above.
            const double magnitude = options.format == Format::DB ? std::pow(10.0, a / 20) : a;
            // The same digits in every build (no library's cos and sin).
            const std::complex<double> polar = PolarDegrees(magnitude, b);
            a = polar.real();
            b = polar.imag();
        }
        const std::optional<std::complex<double>> z =
            ImpedanceOf(options.parameter, a, b, options.R);
        if (!z)
            return fail(n, options.parameter == Parameter::S
                               ? "S11 = 1 or near it, an open circuit: Z is too large for a number"
                           : options.parameter == Parameter::Y
                               ? "Y = 0 or near it, an open circuit: Z is too large for a number"
                               : "Z is out of the range of numbers");
        // Checked before adding, so exactly kMaxMeasuredPoints points are still accepted.
        if (points.points.size() >= kMaxMeasuredPoints)
            return fail(n, "more than " + std::to_string(kMaxMeasuredPoints) + " points");
        points.points.push_back({v[0], *z});
    }
    if (points.points.empty())
        return fail(lines.Number() + 1, optionLine ? "no points below the option line"
                                                   : "no points in the Touchstone file");
    r.points = std::move(points);
    r.ok = true;
    return r;
}

}  // namespace ok
