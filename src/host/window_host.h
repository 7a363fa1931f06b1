// The SDL2 window host: the screen scaled up with nearest-neighbour pixels, the keyboard, the
// square-wave tones and the tick clock of the real machine.
#pragma once

namespace ok {

// Runs the program in a window; `scale` 0 picks the largest integer scale that fits the desktop.
// Returns the exit status (2 when no display can be opened).
int WindowMain(int scale, bool mute);

}  // namespace ok
