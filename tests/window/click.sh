#!/bin/bash
# Clicks choose in the window as their keys do: a menu line, a line of the colour selection and
# an answer of "Recht so ?" give the pictures of the same keys in a headless run, and a click on
# the end question's "j" ends the program. The window is twice the picture's size, so that the
# click is found on the scaled picture. The blinking marks are left out of the comparisons.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

entry='1150{Enter}{Enter}1{Enter}u{Enter}'
"$BIN" --headless --keys 'ff' --screenshot "$WORK/colours.png" || fail "headless run failed"
"$BIN" --headless --keys "ff${entry}n" --screenshot "$WORK/answer.png" || fail "headless run failed"
blink=(255 90 285 115)

start_xvfb
start_program --mute --scale 2
await_wait
compare() {
    xdotool mousemove 1279 1023  # Xvfb draws the pointer into the picture it dumps
    compare_window "$2" "$1" "${blink[@]}"
}

click 80 195   # "Farbauswahl = f"
await_wait
click 100 395  # "* farbig - Hintergrund schwarz = f"
await_wait
compare "$WORK/colours.png" "ff"

press 1
for k in 1 5 0 Return Return 1 Return u Return; do press "$k"; done
click 108 470  # "n" of "Recht so ?"
await_wait
compare "$WORK/answer.png" "n on Recht so"

click 100 237  # "Programmende"
await_wait
click 433 446  # "j" of the end question
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok"
