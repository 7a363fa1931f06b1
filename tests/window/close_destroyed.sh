#!/bin/bash
# A window destroyed by another client (xdotool windowclose, which calls XDestroyWindow) ends the
# program at once with status 0, as every other close does, and no X error is reported: on every
# kind of screen, and again and again on the menu moments after it appeared.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"
# shellcheck source=close.bash
source "$(dirname "$0")/close.bash"
close_every_screen destroy
