/*
 * Maps a browser key press, or the name on a page button, to the KeyString the program receives.
 * For a key press the order of the tests matters: the special combinations come first, then the
 * named keys, then the modifier check, and last the plain characters. Both entry points share the
 * named key table and the character test, and keep no state between calls.
 */
#include "host/web/web_keys.h"

#include <string>

#include "platform/glyph_codes.h"

namespace ok {

namespace {

// Keys without a character: KeyboardEvent.key names them as key scripts do, but for these.
struct BrowserName {
    std::string_view browser, script;
};

const BrowserName kBrowserNames[] = {
    {"Escape", "Esc"},       {"ArrowUp", "Up"},     {"ArrowLeft", "Left"},
    {"ArrowRight", "Right"}, {"ArrowDown", "Down"},
};

// One UTF-8 character that the program can type (it has a glyph code, no control code).
bool TypableCharacter(std::string_view s) {
    if (s.empty()) return false;
    const unsigned char first = static_cast<unsigned char>(s[0]);
    // The lead byte gives the length of the sequence: "ä" starts with 0xC3, whose top three bits
    // are 6, so 2 bytes are expected. A stray continuation byte gives 0, which no non-empty text
    // matches.
    const size_t n = first < 0x80         ? 1
                     : (first >> 5) == 6  ? 2
                     : (first >> 4) == 14 ? 3
                     : (first >> 3) == 30 ? 4
                                          : 0;
    if (n != s.size() || first < 0x20 || first == 0x7f) return false;
    return HasGlyphCode(s);
}

}  // namespace

WebKey KeyOfBrowserKey(const BrowserKey& event) {
    WebKey out;
    if (event.key == "Enter" && event.alt) {
        out.handled = true;
        out.toggleFullScreen = !event.repeat;
        return out;
    }
    if (event.key == "PrintScreen" ||
        (event.ctrl && !event.alt && (event.key == "s" || event.key == "S"))) {
        out.handled = true;
        out.capture = !event.repeat;
        return out;
    }
    if (event.ctrl && !event.alt && (event.key == "e" || event.key == "E")) {
        // The extras key, which the classic program never receives.
        out.handled = true;
        // A held key stays handled, so the browser does not act on it, but types nothing more.
        if (!event.repeat) out.key = ScanKey(scan::Extras);
        return out;
    }
    std::string_view name = event.key;
    for (const BrowserName& n : kBrowserNames)
        if (n.browser == name) name = n.script;
    for (const NamedKey& k : kNamedKeys) {
        if (k.name == name) {
            out.key = k.key;
            out.handled = true;
            return out;
        }
    }
    // This comes after the named keys, so those work with modifiers held; here the result goes
    // back unhandled.
    if ((event.ctrl && !event.alt) || event.meta) return out;
    if (TypableCharacter(event.key)) {
        out.key = KeyString(event.key);
        out.handled = true;
    }
    return out;
}

std::optional<KeyString> KeyOfButton(std::string_view name) {
    for (const NamedKey& k : kNamedKeys)
        if (k.name == name) return k.key;
    if (TypableCharacter(name)) return KeyString(name);
    return std::nullopt;
}

}  // namespace ok
