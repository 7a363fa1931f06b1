/*
 * Turns a file's raw bytes into UTF-8 text and supplies what a table reader needs after that:
 * lines, trimmed cells, numbers, and quotes fit for a message. DecodeTableText settles the
 * encoding first, then walks the text with TextLines, so a fault carries the line it stands on.
 * Utf8Length decides what is well-formed for the decoder, Printable and Quoted alike, and they
 * step through text by its result. Lines and trimmed cells are views, so the text they came from
 * must outlive them.
 */
#include "program/measured_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace ok {

using namespace std::string_view_literals;

namespace {

// Changes ASCII letters only, whatever the locale, so the bytes of a multi-byte UTF-8 character
// pass through untouched.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// The number of the line that starts after `prefix` (from 1).
int LineAfter(std::string_view prefix) {
    // Counting with TextLines itself keeps these numbers in step with the ones it gives later. It
    // yields no line after a final line end, hence the 1 added below: "a\nb" and "a\n" both give
    // 2, and an empty prefix gives 1.
    TextLines lines(prefix);
    std::string_view line;
    while (lines.Next(line)) {
    }
    const bool ended = prefix.ends_with('\n') || prefix.ends_with('\r');
    return lines.Number() + (ended || prefix.empty() ? 1 : 0);
}

// Expects a code point up to 0x10FFFF that is no surrogate; DecodeUtf16 sees to both. The lead
// byte tells the length and each later byte carries six bits: U+03A9 becomes CE A9.
void AppendUtf8(std::string& out, uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// UTF-16 after its byte order mark, as UTF-8.
TableText DecodeUtf16(std::string_view bytes, bool bigEndian) {
    TableText t;
    const auto unit = [&](size_t i) {
        const auto a = static_cast<unsigned char>(bytes[i]),
                   b = static_cast<unsigned char>(bytes[i + 1]);
        return static_cast<uint32_t>(bigEndian ? (a << 8) | b : (b << 8) | a);
    };
    t.text.reserve(bytes.size());
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const uint32_t u = unit(i);
        // A low surrogate is legal only as the second half of a pair, and the pair branch below
        // steps over that half, so one met here stands alone.
        if (u >= 0xDC00 && u <= 0xDFFF) {
            t.fault = TextFault{LineAfter(t.text), "not UTF-16 text (a lone low surrogate)"};
            return t;
        }
        if (u >= 0xD800 && u <= 0xDBFF) {
            // At the end of the input 0 stands in for the missing unit; it fails the range test,
            // so a cut-off pair is refused like a broken one.
            const uint32_t low = i + 3 < bytes.size() ? unit(i + 2) : 0;
            if (low < 0xDC00 || low > 0xDFFF) {
                t.fault = TextFault{LineAfter(t.text), "not UTF-16 text (a lone high surrogate)"};
                return t;
            }
            // Each half gives ten bits above 0x10000: D835 DC00 is 0x10000 + (0x35 << 10) + 0 =
            // U+1D400. The extra step of 2 skips the low half.
            AppendUtf8(t.text, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
            i += 2;
            continue;
        }
        AppendUtf8(t.text, u);
    }
    // Tested after the loop, so a surrogate fault earlier in the text is the one told. The text
    // decoded so far stays in the result beside the fault.
    if (bytes.size() % 2 != 0)
        t.fault = TextFault{LineAfter(t.text), "not UTF-16 text (an odd number of bytes)"};
    return t;
}

// Whether bytes without a byte order mark look like UTF-16: nearly every other byte 0.
bool LooksLikeUtf16(std::string_view bytes) {
    // At most the first 1024 bytes are sampled. Fewer than two pairs prove nothing and count as no
    // UTF-16.
    const size_t pairs = std::min<size_t>(bytes.size(), 1024) / 2;
    if (pairs < 2) return false;
    size_t low = 0, high = 0;
    for (size_t i = 0; i < pairs; ++i) {
        const char a = bytes[2 * i], b = bytes[2 * i + 1];
        // A zero second byte points to little-endian ASCII, a zero first byte to big-endian. The
        // two are counted apart, so a mix of both does not add up to nine tenths; with 4 pairs all
        // 4 must agree, since 3 * 10 < 36.
        low += a != 0 && b == 0;
        high += a == 0 && b != 0;
    }
    return low * 10 >= pairs * 9 || high * 10 >= pairs * 9;
}

}  // namespace

// The order of the tests matters: each one relies on those before it having ruled something out.
// The caller must look at the fault before using the text, which may be filled even when a fault
// is set.
TableText DecodeTableText(std::string_view bytes) {
    TableText t;
    // Must come before the UTF-16 test, because the little-endian UTF-32 mark begins with the
    // UTF-16 one. The sv literals keep the zero bytes that a plain C string would end at.
    if (bytes.starts_with("\xFF\xFE\0\0"sv) || bytes.starts_with("\0\0\xFE\xFF"sv)) {
        t.fault = TextFault{1, "UTF-32 text, which is not read: save it as UTF-8 or UTF-16"};
        return t;
    }
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        t = DecodeUtf16(bytes.substr(2), bytes[0] == '\xFE');
        // Without this return the blank check below could replace the decoding fault with "the
        // file is empty".
        if (t.fault) return t;
    } else if (LooksLikeUtf16(bytes)) {
        t.fault = TextFault{1,
                            "UTF-16 text without a byte order mark: save it as UTF-8, or as UTF-16 "
                            "with its mark"};
        return t;
    } else {
        if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
        t.text = std::string(bytes);
    }
    if (t.text.starts_with("\xEF\xBB\xBF")) t.text.erase(0, 3);  // a mark decoded from UTF-16
    // Catches a file holding only a byte order mark too, as the mark is gone by now.
    if (t.text.find_first_not_of(" \t\r\n") == std::string::npos) {
        t.fault = TextFault{1, "the file is empty"};
        t.empty = true;
        return t;
    }
    // A control byte no text has calls it binary before anything else is looked at, then it
    // must be UTF-8.
    {
        TextLines lines(t.text);
        std::string_view line;
        while (lines.Next(line))
            for (const char ch : line) {
                const auto c = static_cast<unsigned char>(ch);
                // Line ends never reach this test, since TextLines has taken them out; tab is the
                // one control byte below 0x20 let through.
                if ((c < 0x20 && c != '\t') || c == 0x7F) {
                    t.fault =
                        TextFault{lines.Number(), "binary data, not a table of text (a byte " +
                                                      std::to_string(c) + ")"};
                    return t;
                }
            }
    }
    TextLines lines(t.text);
    std::string_view line;
    while (lines.Next(line))
        for (size_t i = 0; i < line.size();) {
            const size_t n = Utf8Length(line, i);
            if (n == 0) {
                t.fault = TextFault{lines.Number(), "not UTF-8 text"};
                return t;
            }
            i += n;
        }
    return t;
}

// The last line needs no line end, and a final line end opens no further empty line. On false,
// `line` keeps its old value.
bool TextLines::Next(std::string_view& line) {
    if (rest_.empty()) return false;
    ++number_;
    const size_t i = rest_.find_first_of("\r\n");
    if (i == std::string_view::npos) {
        line = rest_;
        rest_ = {};
        return true;
    }
    line = rest_.substr(0, i);
    size_t end = i + 1;
    if (rest_[i] == '\r') {
        if (i + 1 < rest_.size() && rest_[i + 1] == '\n')
            end = i + 2;
        else if (i + 2 < rest_.size() && rest_[i + 1] == '\r' && rest_[i + 2] == '\n')
            end = i + 3;
    }
    rest_.remove_prefix(end);
    return true;
}

std::string_view TrimBlanks(std::string_view s) {
    const size_t first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// The length in bytes of the character at `i`, or 0 if it is malformed or cut off. `i` must lie
// inside `s`. A caller stepping by the result has to handle 0 itself or it would never advance.
size_t Utf8Length(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    size_t n = 0;
    unsigned min = 0;
    if (c < 0x80) return 1;
    // C0 and C1 could only begin overlong forms and F5 upwards only codes past U+10FFFF, so they
    // fall through to 0.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, min = 0x10000;
    else
        return 0;
    if (i + n > s.size()) return 0;
    // The mask keeps the lead byte's payload: five bits for n = 2, four for 3, three for 4. C2 B5
    // gives (2 << 6) | 0x35 = 0xB5.
    unsigned code = c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Refuses overlong forms, such as E0 80 80 for code 0, and surrogates, such as ED A0 80.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}

std::string Printable(std::string_view s) {
    std::string out;
    char escape[8];
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = Utf8Length(s, i);
        if (n == 0 || c < 0x20 || c == 0x7F) {
            if (c == '\t')
                out += "\\t";
            else if (c == '\r')
                out += "\\r";
            else if (c == '\n')
                out += "\\n";
            else {
                std::snprintf(escape, sizeof escape, "\\x%02x", c);
                out += escape;
            }
            // Only one byte is passed over, so a well-formed character right after a bad byte is
            // still shown as itself.
            ++i;
            continue;
        }
        // C1 controls: U+0080 to U+009F, C2 80 to C2 9F.
        if (n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0) {
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(s[i + 1]));
            out += escape;
        } else {
            out.append(s.substr(i, n));
        }
        i += n;
    }
    return out;
}

// The limit counts bytes of the cell before escaping and never splits a character: 23 ASCII
// letters followed by a two-byte one are cut after the 23. A malformed byte counts as one.
std::string Quoted(std::string_view cell) {
    constexpr size_t kMost = 24;
    size_t end = 0;
    while (end < cell.size()) {
        const size_t n = std::max<size_t>(Utf8Length(cell, end), 1);
        if (end + n > kMost) break;
        end += n;
    }
    return "\"" + Printable(cell.substr(0, end)) + (end < cell.size() ? "...\"" : "\"");
}

// `quoted` is the cell as messages show it. `fault` is written only on failure, and for empty text
// it lacks a subject, which the caller has to supply. Blanks and a decimal comma are refused here.
std::optional<double> PlainNumber(std::string_view text, int powerOfTen, const std::string& quoted,
                                  std::string& fault) {
    if (text.empty()) {
        fault = "is empty";
        return std::nullopt;
    }
    const bool signed_ = text[0] == '+' || text[0] == '-';
    const std::string word = Lower(signed_ ? text.substr(1) : text);
    if (word == "nan" || word.starts_with("nan(")) {
        fault = quoted + " is no number (NaN)";
        return std::nullopt;
    }
    if (word == "inf" || word == "infinity" || word == "∞") {
        fault = quoted + " is infinite";
        return std::nullopt;
    }
    // Digits with at most one decimal point and an exponent: nothing else.
    size_t i = signed_ ? 1 : 0;
    bool digits = false;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, digits = true;
    }
    const size_t mantissaEnd = i;
    long exponent = 0;
    if (digits && i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t k = i + 1;
        const bool negative = k < text.size() && text[k] == '-';
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) ++k;
        const size_t first = k;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
            // Beyond a million the number is out of every range anyway.
            exponent = std::min(exponent * 10 + (text[k] - '0'), 1000000L);
            ++k;
        }
        // An "e" without digits is left unread, so "1e" fails the whole-text test below. "5." and
        // ".5" pass, a lone "." does not.
        if (k > first) i = k;
        if (negative) exponent = -exponent;
    }
    if (!digits || i != text.size()) {
        fault = quoted + " is not a number";
        return std::nullopt;
    }
    // Checked to be a plain decimal number: strtod reads all of it (in the C locale the program
    // runs in, with a decimal point).
    const std::string plain =
        std::string(text.substr(0, mantissaEnd)) + "e" + std::to_string(exponent + powerOfTen);
    const double value = std::strtod(plain.c_str(), nullptr);
    // Overflow gives infinity and is refused; a number too small for a double comes back as zero
    // or nearly so, without a fault.
    if (!std::isfinite(value)) {
        fault = quoted + " is out of the range of numbers";
        return std::nullopt;
    }
    return value;
}

}  // namespace ok
