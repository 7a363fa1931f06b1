# Closing the window as a window manager does (WM_DELETE_WINDOW) ends the program at once with
# status 0, on every kind of screen: menu, notes page, value entry, sweeps, the Wien screens.
source "$(dirname "$0")/common.bash"
source "$(dirname "$0")/close.bash"
close_every_screen wm
