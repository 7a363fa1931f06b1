// What the X server says about the window: errors the window program can safely let pass, and
// the word that another client destroyed the window.
#pragma once

#include <SDL.h>

namespace ok {

// Installs, before SDL opens the display, an Xlib error handler that lets harmless errors pass
// and hands every other to the handler before it (Xlib's default ends the program with status
// 1). Does nothing where the program does not talk to an X server.
void TolerateLateWakeups();

// Remembers the program's window, so that the X server's errors and events about it are known
// for what they are, and asks SDL for the X events (as SDL_SYSWMEVENT) among them.
void WatchWindow(SDL_Window* window);
// True when `e` is the X server's word that the watched window was destroyed (by another client:
// the program destroys its own window only at its end).
bool DestroysWindow(const SDL_Event& e);
// True once an error of the X server said that the watched window no longer exists.
bool WindowGone();

}  // namespace ok
