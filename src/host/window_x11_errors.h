// Errors of the X server that the window program can safely let pass.
#pragma once

namespace ok {

// Installs, before SDL opens the display, an Xlib error handler that lets one harmless error
// pass and hands every other to the handler before it (Xlib's default ends the program with
// status 1). Does nothing where the program does not talk to an X server.
void TolerateLateWakeups();

}  // namespace ok
