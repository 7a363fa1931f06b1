/*
 * Blinks a prompt until a key comes, turns keys into text or a circuit, and runs the waits that
 * end a sequence. A wait lends the pointer its own choices through PointerOffer, whose destructor
 * puts the earlier ones back, so nested offers must end innermost first. CloseSequence plays the
 * jingle, then CloseWaits takes a key before and after drawing the brand line and clears the
 * handlers.
 */
#include "program/key_wait.h"

#include "platform/glyph_codes.h"
#include "program/screen_frame.h"
#include "program/text.h"
#include "program/tones.h"

namespace ok {

std::string BlinkPrompt(Program& p, float x, float y, int markColour, int invertedColour) {
    for (;;) {
        // Read before the blink but judged after it, so a key already waiting still gets one whole
        // blink, and both marks are erased before the return.
        std::string k = p.m.ReadKey();
        Text(p, x, y, markColour, font::kScreen, 0, "?");
        p.m.Delay(0.2f);
        Text(p, x, y, p.colours.backgroundColor, font::kScreen, 0, "?");
        Text(p, x, y, invertedColour, font::kScreen, 0, "¿");
        p.m.Delay(0.2f);
        Text(p, x, y, p.colours.backgroundColor, font::kScreen, 0, "¿");
        if (!k.empty()) return k;
    }
}

std::string KeyEchoText(const KeyString& key) {
    if (key.size() == 2 && key[0] == '\0')
        return std::string(1, '\0') + GlyphsToUtf8(std::u16string(1, static_cast<uint8_t>(key[1])));
    return key;
}

CircuitKind CircuitForKey(const KeyString& key) {
    const bool digit = key.size() == 1 && key[0] >= '0' && key[0] <= '9';
    return digit ? static_cast<CircuitKind>(key[0] - '0') : CircuitKind::None;
}

PointerOffer::PointerOffer(Program& p, std::span<const PointerRegion> regions)
    : m_(p.m), before_(m_.PointerChoices().begin(), m_.PointerChoices().end()) {
    m_.SetPointerChoices(regions);
}

PointerOffer::~PointerOffer() {
    m_.SetPointerChoices(before_);
}

namespace {

// Waits for any key (a press of the pointer anywhere is one), then discards it and everything
// typed ahead.
void WaitAnyKey(Program& p) {
    const PointerOffer offer(p, kAnyKeyRegions);
    while (!p.m.KeyWaiting()) {
    }
    // An empty key means nothing is left to read, so keys typed ahead cannot answer the next wait.
    while (!p.m.ReadKey().empty()) {
    }
}

}  // namespace

void ResetKeyHandlers(Program& p) {
    for (int key : trap::kAll) p.m.SetKeyHandler(key, [] {});
}

void CloseWaits(Program& p) {
    WaitAnyKey(p);
    Erase(p, kStatusLine);
    DrawBrandLine(p);
    WaitAnyKey(p);
    ResetKeyHandlers(p);
}

void CloseSequence(Program& p) {
    PlayEndJingle(p);
    CloseWaits(p);
}

}  // namespace ok
