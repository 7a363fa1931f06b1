#include "host/web/web_keys.h"

#include <string>

#include "platform/cp437.h"

namespace ok {

namespace {

// Keys without a character, by their KeyboardEvent.key names.
struct KeyName {
    std::string_view name;
    KeyString key;
};

const KeyName kBrowserKeys[] = {
    {"Enter", "\r"},
    {"Backspace", "\b"},
    {"Escape", "\x1b"},
    {"ArrowUp", ScanKey(scan::Up)},
    {"ArrowLeft", ScanKey(scan::Left)},
    {"ArrowRight", ScanKey(scan::Right)},
    {"ArrowDown", ScanKey(scan::Down)},
    {"F1", ScanKey(59)},
    {"F2", ScanKey(60)},
    {"F3", ScanKey(61)},
    {"F4", ScanKey(62)},
    {"F5", ScanKey(63)},
    {"F6", ScanKey(64)},
    {"F7", ScanKey(65)},
    {"F8", ScanKey(66)},
    {"F9", ScanKey(67)},
    {"F10", ScanKey(68)},
    {"F11", ScanKey(scan::F11)},
    {"F12", ScanKey(scan::F12)},
};

// One UTF-8 character that the program can type (code page 437 has it, no control code).
bool TypableCharacter(std::string_view s) {
    if (s.empty()) return false;
    const unsigned char first = static_cast<unsigned char>(s[0]);
    const size_t n = first < 0x80         ? 1
                     : (first >> 5) == 6  ? 2
                     : (first >> 4) == 14 ? 3
                     : (first >> 3) == 30 ? 4
                                          : 0;
    if (n != s.size() || first < 0x20 || first == 0x7f) return false;
    return s == "?" || Utf8ToCp437(s) != "?";
}

}  // namespace

WebKey KeyOfBrowserKey(const BrowserKey& event) {
    WebKey out;
    if (event.key == "Enter" && event.alt) {
        out.handled = true;
        out.toggleFullScreen = !event.repeat;
        return out;
    }
    for (const KeyName& k : kBrowserKeys) {
        if (k.name == event.key) {
            out.key = k.key;
            out.handled = true;
            return out;
        }
    }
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
