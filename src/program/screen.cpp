/*
 * Draws the parts that the screens share and runs the key waits that hold a sequence until the
 * user goes on. Drawing goes through Text and the Machine in `p`, with colours from its current
 * scheme, so nothing is remembered here between calls. A finished sequence goes through
 * CloseSequence, which plays the jingle and hands over to CloseWaits for two key waits with the
 * brand line between them. The waits rely on ReadKey giving an empty string when no key is there.
 */
#include "program/screen.h"

#include <cmath>

#include "platform/cp437.h"

namespace ok {

void DrawVersionTag(Program& p) {
    Text(p, 555, 466, p.colors.frameColor, 31, 1, kVersionTag);
}

void DrawScreenFrame(Program& p) {
    Machine& m = p.m;
    // Clearing comes first because it would wipe the frame; a screen therefore calls this before
    // it draws anything of its own.
    m.ClearScreen();
    m.SetColors(p.colors.frameColor, p.colors.backgroundColor);
    m.DrawBox(0, 0, 639, 479, p.colors.frameColor);
    m.DrawLine(0, 16, 639, 16, p.colors.frameColor);
    m.DrawLine(0, 463, 639, 463, p.colors.frameColor);
    DrawVersionTag(p);
}

// The key is taken at the start of a pass but returned after both marks were shown and erased, so
// the place is blank again on return and even a key typed ahead costs one full blink of 0.4 s. A
// key pressed just after ReadKey waits for the next pass and comes back after about 0.8 s. One key
// is taken per pass; later ones stay queued for the next prompt.
std::string BlinkPrompt(Program& p, float x, float y, int markColour, int invertedColour) {
    for (;;) {
        std::string k = p.m.ReadKey();
        Text(p, x, y, markColour, 31, 0, "?");
        p.m.Delay(0.2f);
        Text(p, x, y, p.colors.backgroundColor, 31, 0, "?");
        Text(p, x, y, invertedColour, 31, 0, "¿");
        p.m.Delay(0.2f);
        Text(p, x, y, p.colors.backgroundColor, 31, 0, "¿");
        if (!k.empty()) return k;
    }
}

void WaitAnyKey(Program& p) {
    while (!p.m.KeyWaiting()) {
    }
    // Empties the queue, so that the key which ended this wait, or a repeat of it, does not also
    // answer the next one.
    while (!p.m.ReadKey().empty()) {
    }
}

std::string KeyEchoText(const KeyString& key) {
    // The leading 0 is built with a count because the literal "\0" would convert to an empty
    // string. The result can be longer than two bytes: a second byte of 0x85 is "à" in code page
    // 437, which takes two bytes in UTF-8.
    if (key.size() == 2 && key[0] == '\0') return std::string(1, '\0') + Cp437ToUtf8(key.substr(1));
    return key;
}

void DrawEnterSymbol(Program& p, float x, float y, int colour, int spacing,
                     std::string_view closing) {
    Text(p, x, y + 3, colour, 31, spacing, "\x07");
    Text(p, x + 4, y, colour, 31, spacing, "─");
    Text(p, x + 10, y - 1, colour, 31, spacing, closing);
}

void EnterKeySymbol(Program& p, float x, std::string_view closing) {
    DrawEnterSymbol(p, x, 467, p.colors.promptColor, 0, closing);
}

void MenuKeyLegend(Program& p) {
    p.m.DrawLine(447, 463, 447, 479, p.colors.frameColor);
    EnterKeySymbol(p, 451);
    Text(p, 473, 466, p.colors.legendColor, 31, 1, "= zum Menü");
    p.m.DrawLine(551, 463, 551, 479, p.colors.frameColor);
}

void MenuKeyTextLegend(Program& p) {
    p.m.DrawLine(447, 463, 447, 479, p.colors.frameColor);
    Text(p, 451, 466, p.colors.legendColor, 31, 1, "<┘ = zum Menü");
    p.m.DrawLine(551, 463, 551, 479, p.colors.frameColor);
}

Circuit CircuitForKey(const KeyString& key) {
    // The size test keeps out the empty key and the two-character keys. "5" gives 5 - 0 = circuit
    // 5, while "8" gives the value 8, which names no circuit, so a caller checks the range before
    // using the result as one.
    const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
    return digit ? static_cast<Circuit>(key[0] - '0') : Circuit::None;
}

void PlayNote(Program& p, float hz, int ticks) {
    p.m.PlayTone(static_cast<int>(std::lrint(hz)), ticks);
}

void PlayEndJingle(Program& p) {
    for (float hz : {note::C5, note::G5, note::C5, note::E5}) PlayNote(p, hz, 5);
}

void DrawBrandLine(Program& p) {
    Text(p, 222, 466, p.colors.frameColor, 31, 1, "ein »Zeigerfix\x0d« -Programm");
}

void ResetKeyHandlers(Program& p) {
    for (int key : trap::kAll) p.m.SetKeyHandler(key, [] {});
}

void CloseWaits(Program& p) {
    WaitAnyKey(p);
    // The box stays inside the frame lines at y 463 and 479 and stops at x 550, short of the
    // version tag at 555, so neither has to be drawn again.
    p.m.FillBox(1, 464, 550, 478, p.colors.backgroundColor);
    DrawBrandLine(p);
    WaitAnyKey(p);
    // Comes after the second wait, so the handlers of the finished sequence still answer during
    // both waits and are gone when the menu takes over.
    ResetKeyHandlers(p);
}

void CloseSequence(Program& p) {
    PlayEndJingle(p);
    CloseWaits(p);
}

}  // namespace ok
