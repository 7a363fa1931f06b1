// What a key press in the browser means to the program: the KeyString it types, the page's own
// Alt+Enter, or nothing (then the browser keeps the key for itself). Also the keys the page's
// buttons and touch keypad type. Kept apart from the browser so that it is checked natively.
#pragma once

#include <optional>
#include <string_view>

#include "platform/host.h"

namespace ok {

// The parts of a browser KeyboardEvent the mapping looks at.
struct BrowserKey {
    std::string_view key;  // KeyboardEvent.key: "a", "ä", "Enter", "F12", "ArrowLeft", "Dead", ...
    bool alt = false, ctrl = false, meta = false;
    bool repeat = false;  // the key is held down
};

struct WebKey {
    std::optional<KeyString> key;
    bool toggleFullScreen = false;  // Alt+Enter
    bool capture = false;           // Print or Ctrl+S: the picture and table as downloads
    bool handled = false;           // the browser must not act on it as well
};

// A character key types its character when code page 437 has it, unless Ctrl (without Alt, which
// would be AltGr) or the command key is held: those are the browser's shortcuts. Keys without a
// character type whatever the modifiers. Held keys repeat, except Alt+Enter, which switches once,
// and the capture keys (Print, Ctrl+S: the browser's "save page" is not wanted), which save once.
WebKey KeyOfBrowserKey(const BrowserKey& event);

// The key a page button types: a name of the key script ("F12", "Enter", "Backspace", "Esc") or
// one character. nullopt for anything else.
std::optional<KeyString> KeyOfButton(std::string_view name);

}  // namespace ok
