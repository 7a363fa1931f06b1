// Pieces every screen shares: the screen frame, the blinking key wait, the closing waits of a
// sequence, the jingle, the brand line and the Enter-key symbol.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "program/program.h"

namespace ok {

// Pixel text in font `slot` (31, 32, 34, 35; 2 = 8 x 14 fixed font, spacing then 14).
inline void Text(Program& p, float x, float y, int colour, int slot, int spacing,
                 std::string_view text) {
    p.m.PixelText(x, y, colour, slot, spacing, text);
}

// One line of a text table: position and text; the table's caller gives colour, font, spacing.
struct TextLine {
    float x, y;
    std::string_view text;
};

template <size_t N>
void DrawTextLines(Program& p, const TextLine (&lines)[N], int colour, int slot, int spacing) {
    for (const TextLine& line : lines) Text(p, line.x, line.y, colour, slot, spacing, line.text);
}

// A screen that starts from scratch: ClearScreen, frameColor on backgroundColor, the outline,
// the lines at y 16 and y 463 and the VersionTag at (555, 466).
void DrawScreenFrame(Program& p);
void DrawVersionTag(Program& p);

// The blinking wait of every key prompt: take a key without waiting, show "?" in `markColour`
// for 0.2 s and "¿" in `invertedColour` for 0.2 s (each erased in backgroundColor), font 31,
// spacing 0, at (x, y); repeat until a key was taken; return it.
std::string BlinkPrompt(Program& p, float x, float y, int markColour, int invertedColour);
inline std::string BlinkPrompt(Program& p, float x, float y, int colour) {
    return BlinkPrompt(p, x, y, colour, colour);
}

// A key as text to draw: a character key as it is, a key without a character as the two
// characters 0 and its scan code (code page 437), as the screen shows them.
std::string KeyEchoText(const KeyString& key);

// Waits for any key, then discards it and everything typed ahead.
void WaitAnyKey(Program& p);

// The Enter-key symbol drawn in three pieces of font 31: character 7 (the arrow head) at
// (x, y+3), "─" at (x+4, y), `closing` at (x+10, y-1).
void DrawEnterSymbol(Program& p, float x, float y, int colour, int spacing,
                     std::string_view closing = "┘");
// The Enter-key symbol at base x on the status line, promptColor, spacing 0: character 7 at
// (x, 470), "─" at (x+4, 467), `closing` ("┘", or "┘ '" inside a quoted key name) at (x+10, 466).
void EnterKeySymbol(Program& p, float x, std::string_view closing = "┘");
// The "= zum Menü" box of the status line.
void MenuKeyLegend(Program& p);
// The same box as one text, "<┘ = zum Menü" at (451, 466) between its dividers, as the pages
// and the locus screens show it.
void MenuKeyTextLegend(Program& p);

// The circuit of a key: its digit 0..9 (only 1..7 name a circuit), Circuit::None for anything
// else.
Circuit CircuitForKey(const KeyString& key);

// Queues one note of the tone table for `ticks` timer ticks.
void PlayNote(Program& p, float hz, int ticks);
void PlayEndJingle(Program& p);
void DrawBrandLine(Program& p);
// Attaches a handler that does nothing to every trappable key (traps stay as they are).
void ResetKeyHandlers(Program& p);
// The closing waits: key wait, brand line, key wait, handler reset. Returns; the caller goes
// back to the menu.
void CloseWaits(Program& p);
// The closing of a circuit sequence: the jingle, then the closing waits.
void CloseSequence(Program& p);

}  // namespace ok
