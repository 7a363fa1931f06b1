/*
 * Turns SDL events into keys for the program or actions of the window, and window pixels into
 * picture points. KeysOfEvent keeps no state between events and tests the window's shortcuts
 * before the key table, returning at once, so that a shortcut's key never reaches the program as
 * well. PicturePointAt undoes the scaling and offset that PlacePicture worked out, so it needs the
 * place computed for the window's current size.
 */
#include "host/window/window_keys.h"

#include <algorithm>
#include <string>

#include "platform/glyph_codes.h"

namespace ok {

namespace {

// Keys without a character, by their place on the keyboard. Enter, Backspace and Esc are
// characters for the program but arrive as key presses, not as text.
struct KeyMapping {
    SDL_Scancode code;
    KeyString key;
};

const KeyMapping kKeyMap[] = {
    {SDL_SCANCODE_RETURN, "\r"},
    {SDL_SCANCODE_KP_ENTER, "\r"},
    {SDL_SCANCODE_BACKSPACE, "\b"},
    {SDL_SCANCODE_ESCAPE, "\x1b"},
    {SDL_SCANCODE_F1, ScanKey(59)},
    {SDL_SCANCODE_F2, ScanKey(60)},
    {SDL_SCANCODE_F3, ScanKey(61)},
    {SDL_SCANCODE_F4, ScanKey(62)},
    {SDL_SCANCODE_F5, ScanKey(63)},
    {SDL_SCANCODE_F6, ScanKey(64)},
    {SDL_SCANCODE_F7, ScanKey(65)},
    {SDL_SCANCODE_F8, ScanKey(66)},
    {SDL_SCANCODE_F9, ScanKey(67)},
    {SDL_SCANCODE_F10, ScanKey(68)},
    {SDL_SCANCODE_F11, ScanKey(scan::F11)},
    {SDL_SCANCODE_F12, ScanKey(scan::F12)},
    {SDL_SCANCODE_UP, ScanKey(scan::Up)},
    {SDL_SCANCODE_LEFT, ScanKey(scan::Left)},
    {SDL_SCANCODE_RIGHT, ScanKey(scan::Right)},
    {SDL_SCANCODE_DOWN, ScanKey(scan::Down)},
};

// The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4 is 14, so
// three. A stray continuation byte counts as one, which keeps the caller moving forward.
size_t Utf8Length(const char* s) {
    const unsigned char c = static_cast<unsigned char>(*s);
    const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    // A sequence cut short by the terminator ends before it, so the caller cannot step past the
    // end of the text.
    for (size_t i = 1; i < n; ++i)
        if (s[i] == '\0') return i;
    return n;
}

}  // namespace

WindowKeys KeysOfEvent(const SDL_Event& event) {
    WindowKeys out;
    if (event.type == SDL_KEYDOWN) {
        const SDL_Scancode code = event.key.keysym.scancode;
        const bool enter = code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER;
        if (enter && (event.key.keysym.mod & KMOD_ALT)) {
            // The window's own key: the program never sees this Enter. Held down, it switches
            // once.
            out.toggleFullScreen = !event.key.repeat;
            return out;
        }
        const SDL_Keymod mod = static_cast<SDL_Keymod>(event.key.keysym.mod);
        // Goes by the key's symbol, so it follows the keyboard layout, while Print goes by its
        // place.
        const bool ctrlS = event.key.keysym.sym == SDLK_s && (mod & KMOD_CTRL) && !(mod & KMOD_ALT);
        if (code == SDL_SCANCODE_PRINTSCREEN || ctrlS) {
            // Neither reaches the program (Ctrl+S brings no text either: a control character).
            // Held down, it saves once.
            out.capture = !event.key.repeat;
            return out;
        }
        if (event.key.keysym.sym == SDLK_e && (mod & KMOD_CTRL) && !(mod & KMOD_ALT)) {
            // The extras key, which the classic program never receives.
            if (!event.key.repeat) out.keys.push_back(ScanKey(scan::Extras));
            return out;
        }
        // Must come before the key table, which would send a plain arrow for Ctrl+arrow. Repeats
        // are not filtered, so a held key keeps stepping. Other Ctrl presses fall through: Ctrl+F1
        // still gives ScanKey(59).
        if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT)) {
            static constexpr std::pair<SDL_Scancode, CurveStep> kCurveKeys[] = {
                {SDL_SCANCODE_RIGHT, CurveStep::Next},
                {SDL_SCANCODE_UP, CurveStep::Next},
                {SDL_SCANCODE_LEFT, CurveStep::Previous},
                {SDL_SCANCODE_DOWN, CurveStep::Previous},
                {SDL_SCANCODE_PAGEUP, CurveStep::DecadeUp},
                {SDL_SCANCODE_PAGEDOWN, CurveStep::DecadeDown},
                {SDL_SCANCODE_HOME, CurveStep::First},
                {SDL_SCANCODE_END, CurveStep::Last},
            };
            for (const auto& [key, step] : kCurveKeys)
                if (key == code) {
                    out.curveStep = step;
                    return out;
                }
        }
        for (const KeyMapping& k : kKeyMap) {
            if (k.code == code) {
                out.keys.push_back(k.key);
                break;
            }
        }
    } else if (event.type == SDL_TEXTINPUT) {
        const char* end = event.text.text + sizeof event.text.text;
        for (const char* s = event.text.text; s < end && *s;) {
            const size_t n = Utf8Length(s);
            const std::string ch(s, n);
            // Moves on before the checks below, whose `continue` would otherwise loop on the same
            // character forever.
            s += n;
            const unsigned char first = static_cast<unsigned char>(ch[0]);
            if (first < 0x20 || first == 0x7f) continue;  // control characters come as keys
            if (!HasGlyphCode(ch)) continue;
            out.keys.push_back(ch);
        }
    }
    return out;
}

PicturePlace PlacePicture(int width, int height) {
    PicturePlace place;
    // The tighter side decides the scale. The minimum of 1 also keeps PicturePointAt from dividing
    // by zero.
    place.scale = std::max(1, std::min(width / kScreenWidth, height / kScreenHeight));
    // An odd pixel left over goes to the right or bottom bar: 5 spare give 2 and 3. In a window
    // smaller than the picture the offset is negative or zero.
    place.x = (width - kScreenWidth * place.scale) / 2;
    place.y = (height - kScreenHeight * place.scale) / 2;
    return place;
}

std::optional<PicturePoint> PicturePointAt(const PicturePlace& place, int x, int y) {
    const int dx = x - place.x, dy = y - place.y;
    // Needed before the division, which rounds toward zero: at scale 3, a dx of -1 would become
    // column 0.
    if (dx < 0 || dy < 0) return std::nullopt;
    const PicturePoint at{dx / place.scale, dy / place.scale};
    // Catches the right and bottom bars, where the division gives a point beyond the picture.
    if (!Surface::Inside(at.x, at.y)) return std::nullopt;
    return at;
}

}  // namespace ok
