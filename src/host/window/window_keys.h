// What a key press in the window means to the program: the KeyString it types, or one of the
// window's own keys, Alt+Enter and the capture key; and where the picture stands in the window,
// so that a pointer position is a picture point. Kept apart from the window so that the mappings
// can be checked without a display.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "host/pointer_readout.h"
#include "platform/host.h"
#include "platform/pointer.h"

namespace ok {

struct WindowKeys {
    std::vector<KeyString> keys;    // in the order typed
    bool toggleFullScreen = false;  // Alt+Enter
    bool capture = false;           // Print, or Ctrl+S where the desktop keeps Print for itself
    // Ctrl with an arrow, Page Up/Down, Home or End: a step along the curve on the screen, keys
    // the classic program never takes.
    std::optional<CurveStep> curveStep;
};

// The keys one SDL event brings. Characters come from text input only (as UTF-8 of characters
// the code page has; others cannot be typed into the program), keys without a character from key
// presses only, so that no key arrives twice.
WindowKeys KeysOfEvent(const SDL_Event& event);

// The picture in a window of `width` x `height` pixels: the largest whole-number scale that fits
// (at least 1), centred, black bars around it.
struct PicturePlace {
    int scale = 1;
    int x = 0, y = 0;  // the window pixel of the picture's top-left corner
};
PicturePlace PlacePicture(int width, int height);
// The picture point under window pixel (x, y); none in the bars around the picture.
std::optional<PicturePoint> PicturePointAt(const PicturePlace& place, int x, int y);

}  // namespace ok
