#include "host/window_x11_errors.h"

#if OK_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace ok {

#if OK_HAVE_X11
namespace {

XErrorHandler previous = nullptr;

// While SDL waits for events, every event it takes in makes it wake itself: it sends an event to
// its own window over a second connection to the X server. So does the window manager's request
// to close the window; the program then destroys the window at once, over the first connection.
// The server keeps no order between two connections, and when it takes the destruction first
// (a loaded machine, one core), it answers the wakeup with BadWindow, which Xlib reports when
// SDL closes the second connection at the end, by default ending the program with status 1.
// A wakeup for a window that is gone has nothing left to wake.
int LetLateWakeupsPass(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    return previous ? previous(display, error) : 0;
}

}  // namespace

void TolerateLateWakeups() {
    if (previous) return;
    previous = XSetErrorHandler(LetLateWakeupsPass);
}
#else
void TolerateLateWakeups() {}
#endif

}  // namespace ok
