// The pieces the readers of measured points share: the file's text as UTF-8 whatever the
// instrument or spreadsheet saved it as, its lines whatever ends them, a cell as a message may
// quote it, and the decimal numbers of the cells. The text is untrusted: each piece says what is
// wrong rather than guess.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ok {

// A fault at a line of the text (from 1), as the readers report it.
struct TextFault {
    int line = 0;
    std::string fault;
};

// The text as UTF-8: UTF-8 with or without its byte order mark as it is, UTF-16 with its mark
// (little or big endian) decoded. Then every line must be text: no control byte but the tab
// (a byte no text has calls it binary), valid UTF-8. Nothing but blanks in it is `empty`.
struct TableText {
    std::string text;
    std::optional<TextFault> fault;
    bool empty = false;
};
TableText DecodeTableText(std::string_view bytes);

// The lines of a text, each without its end: LF, CRLF, CR alone and CR CR LF (a CRLF file
// converted once more) each end one line.
class TextLines {
  public:
    explicit TextLines(std::string_view text) : rest_(text) {}
    // The next line; false at the end of the text.
    bool Next(std::string_view& line);
    // The number of the line Next gave last (from 1).
    int Number() const { return number_; }

  private:
    std::string_view rest_;
    int number_ = 0;
};

// Blanks (spaces and tabs) off both ends.
std::string_view TrimBlanks(std::string_view s);

// The length of the UTF-8 character at s[i], or 0 if none starts there.
size_t Utf8Length(std::string_view s, size_t i);

// The text with every control character (C0, DEL, C1), tab included, and every byte that is no
// UTF-8 written as an escape (\t, \r, \n, \x1b, \u0085), so that a message never holds one.
std::string Printable(std::string_view s);

// A cell as a message quotes it: printable, not too long, never cut in a character.
std::string Quoted(std::string_view cell);

// A decimal number: [+-]digits[.digits][e[+-]digits] with a decimal point and nothing else (not
// even hex), times ten to `powerOfTen` (a unit's prefix: 3 for "k") taken into its exponent, so
// that the value is the nearest double to the decimal written. NaN, infinities and numbers out
// of the doubles' range are told as such; `fault` then says what is wrong after the quoted cell
// (`quoted` is how the message names it).
std::optional<double> PlainNumber(std::string_view text, int powerOfTen, const std::string& quoted,
                                  std::string& fault);

}  // namespace ok
