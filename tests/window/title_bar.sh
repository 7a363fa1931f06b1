#!/bin/bash
# The main menu in a window, as the eye sees it: in the first colour scheme the title bar is light
# blue (#5555FF) and the bottom bar white; the picture fills the largest whole-number scale that
# fits the desktop (1280 x 1024 here: twice, 1280 x 960).
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

start_xvfb
start_program --mute
await_wait  # the menu draws itself
geometry
[[ $WIDTH == 1280 && $HEIGHT == 960 ]] || fail "window is ${WIDTH}x$HEIGHT, expected 1280x960"

# Inside the frame line: rows 1..15 of the title bar, rows 464..478 of the bottom bar.
shares=$(python3 "$(dirname "$0")/xwd_pixels.py" "$WORK/fb/Xvfb_screen0" \
    "$X" "$Y" "$WIDTH" "$HEIGHT" 1 1 638 15 5555ff 1 464 638 478 ffffff) ||
    fail "cannot read the screen"
title=$(sed -n 1p <<<"$shares")
bottom=$(sed -n 2p <<<"$shares")
echo "title bar light blue: $title; bottom bar white: $bottom"
# Texts stand on both bars, so most pixels, not all, have the bar's colour.
python3 -c "import sys; sys.exit(0 if float('$title') >= 0.6 else 1)" ||
    fail "title bar is not light blue (share $title)"
python3 -c "import sys; sys.exit(0 if float('$bottom') >= 0.6 else 1)" ||
    fail "bottom bar is not white (share $bottom)"

press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok"
