#!/bin/bash
# Closing the window as a window manager does (WM_DELETE_WINDOW) ends the program at once with
# status 0, on every kind of screen: menu, notes page, value entry, sweeps, the Wien screens.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"
# shellcheck source=close.bash
source "$(dirname "$0")/close.bash"
close_every_screen wm
