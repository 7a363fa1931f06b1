// What a key press in the window means to the program: the KeyString it types, or one of the
// window's own keys, Alt+Enter and the capture key. Kept apart from the window so that the mapping
// can be checked without a display.
#pragma once

#include <SDL.h>

#include <vector>

#include "platform/host.h"

namespace ok {

struct WindowKeys {
    std::vector<KeyString> keys;    // in the order typed
    bool toggleFullScreen = false;  // Alt+Enter
    bool capture = false;           // Print, or Ctrl+S where the desktop keeps Print for itself
};

// The keys one SDL event brings. Characters come from text input only (as UTF-8 of characters
// the code page has; others cannot be typed into the program), keys without a character from key
// presses only, so that no key arrives twice.
WindowKeys KeysOfEvent(const SDL_Event& event);

}  // namespace ok
