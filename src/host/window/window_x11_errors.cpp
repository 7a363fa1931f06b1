#include "host/window/window_x11_errors.h"

#include <atomic>

#if OK_HAVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include "host/os.h"
#include "host/window/window_sdl.h"
#endif

namespace ok {

#if OK_HAVE_X11
namespace {

XErrorHandler previous = nullptr;
std::atomic<unsigned long> watched{0};  // the window's X id; 0: none yet
std::atomic<bool> gone{false};

// While SDL waits for events, every event it takes in makes it wake itself: it sends an event to
// its own window over a second connection to the X server. So does the window manager's request
// to close the window; the program then destroys the window at once, over the first connection.
// The server keeps no order between two connections, and when it takes the destruction first
// (a loaded machine, one core), it answers the wakeup with BadWindow, which Xlib reports when
// SDL closes the second connection at the end, by default ending the program with status 1.
// A wakeup for a window that is gone has nothing left to wake.
//
// Another client may destroy the window (xdotool windowclose): then SDL's next requests about it
// (the input extension's, drawing, at the end its own destruction) fail with BadWindow or
// BadDrawable. That is the window closed, which ends the program as any close does; the errors
// about the window that follow have nothing left to report.
int LetHarmlessErrorsPass(Display* display, XErrorEvent* error) {
    if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
    const unsigned long window = watched;
    if (window != 0 && error->resourceid == window &&
        (error->error_code == BadWindow || error->error_code == BadDrawable || gone)) {
        gone = true;
        return 0;
    }
    return previous ? previous(display, error) : 0;
}

}  // namespace

// Xlib is loaded at run time, as SDL loads it: a run without a window loads no X library.
// Without it there is no X connection to guard.
void TolerateLateWakeups() {
    static bool done = false;
    if (done) return;
    done = true;
    void* xlib = os::LoadLibrary("libX11.so.6");
    if (!xlib) return;
    using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
    const auto set = reinterpret_cast<SetErrorHandler>(os::LibrarySymbol(xlib, "XSetErrorHandler"));
    if (set) previous = set(LetHarmlessErrorsPass);
}

void WatchWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !sdl::SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    watched = info.info.x11.window;
    sdl::SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool DestroysWindow(const SDL_Event& e) {
    if (e.type != SDL_SYSWMEVENT || !e.syswm.msg || e.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const XEvent& x = e.syswm.msg->msg.x11.event;
    return x.type == DestroyNotify && watched != 0 && x.xdestroywindow.window == watched;
}

bool WindowGone() {
    return gone;
}
#else
void TolerateLateWakeups() {}
void WatchWindow(SDL_Window*) {}
bool DestroysWindow(const SDL_Event&) {
    return false;
}
bool WindowGone() {
    return false;
}
#endif

}  // namespace ok
