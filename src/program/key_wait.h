// The key waits every screen shares: the blinking "?" of a key prompt, the echo of a key, the
// wait for any key, and the closing waits of a sequence; the choices a wait offers the pointer.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pointer.h"
#include "program/program.h"

namespace ok {

// The choices of a key wait for the pointer (mouse, touch), from the moment the screen has drawn
// them until its wait has taken its key: a press in one of the regions is its key. Afterwards the
// choices of the wait around it count again (the menu's, after an information page opened from
// its wait), or none.
class PointerOffer {
  public:
    PointerOffer(Program& p, std::span<const PointerRegion> regions);
    ~PointerOffer();
    PointerOffer(const PointerOffer&) = delete;
    PointerOffer& operator=(const PointerOffer&) = delete;

  private:
    Machine& m_;
    std::vector<PointerRegion> before_;
};

// The key a press anywhere gives while a screen waits for any key, and the region it fills.
inline constexpr std::string_view kAnyKeyPress = " ";
inline constexpr PointerRegion kAnyKeyRegions[] = {
    {0, 0, kPictureRight, kPictureBottom, kAnyKeyPress},
};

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

// The circuit of a key: its digit 0..9 (only 1..7 name a circuit), CircuitKind::None for
// anything else.
CircuitKind CircuitForKey(const KeyString& key);

// Whether `regions` offer the key of every circuit (kCircuits): the menu and the overview check
// their tables with it, so that a circuit without its region does not compile.
consteval bool OffersEveryCircuit(std::span<const PointerRegion> regions) {
    for (const CircuitKind c : kCircuits) {
        bool offered = false;
        for (const PointerRegion& r : regions)
            offered = offered || (r.key.size() == 1 && r.key[0] == CircuitKey(c));
        if (!offered) return false;
    }
    return true;
}

// Attaches a handler that does nothing to every trappable key (traps stay as they are).
void ResetKeyHandlers(Program& p);
// The closing waits: key wait, brand line, key wait, handler reset. Returns; the caller goes
// back to the menu.
void CloseWaits(Program& p);
// The closing of a circuit sequence: the jingle, then the closing waits.
void CloseSequence(Program& p);

}  // namespace ok
