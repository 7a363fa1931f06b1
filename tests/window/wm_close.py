#!/usr/bin/env python3
"""Asks a window to close the way a window manager does: a WM_PROTOCOLS client message carrying
WM_DELETE_WINDOW, sent to the window itself. (xdotool's windowclose destroys the window instead.)

    wm_close.py WINDOW_ID       on the display $DISPLAY

Prints the moment the server has the request (nanoseconds since the epoch, as `date +%s%N`).
Talks to the X server through libX11 itself, so that it needs nothing the program does not.
"""

import ctypes
import ctypes.util
import sys
import time

CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0
CURRENT_TIME = 0


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("l", ctypes.c_long * 5)]


class Event(ctypes.Union):
    # XEvent: any event, padded to 24 longs.
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


def main():
    window = int(sys.argv[1], 0)
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.POINTER(Event)]
    x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit("wm_close.py: cannot open the display")
    event = Event()
    m = event.xclient
    m.type = CLIENT_MESSAGE
    m.window = window
    m.message_type = x11.XInternAtom(display, b"WM_PROTOCOLS", 0)
    m.format = 32
    m.l[0] = x11.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
    m.l[1] = CURRENT_TIME
    if not x11.XSendEvent(display, window, 0, NO_EVENT_MASK, ctypes.byref(event)):
        sys.exit("wm_close.py: the event could not be sent")
    x11.XSync(display, 0)
    print(time.time_ns())
    x11.XCloseDisplay(display)


if __name__ == "__main__":
    main()
