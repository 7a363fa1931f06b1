#!/bin/bash
# The window shows exactly the screen the program draws: pixel for pixel the headless screenshot
# of the same main menu, scaled up by a whole number, at the start and after the window has been
# made larger (then the picture stays whole-number scaled, centred in black bars). The blinking
# mark is left out of the comparison.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

"$BIN" --headless --keys '' --screenshot "$WORK/menu.png" || fail "headless run failed"
blink=(255 90 285 115)

start_xvfb
start_program --mute --scale 1
await_wait
compare_window "scale 1" "$WORK/menu.png" "${blink[@]}"
xdotool windowmove "$WID" 0 0
for size in "1000 700" "1280 1010"; do
    before=$SHOWNS
    # shellcheck disable=SC2086  # the width and the height
    xdotool windowsize "$WID" $size
    await "the window did not show the whole picture at $size" shown_after "$before" "$size"
    compare_window "resized to $size" "$WORK/menu.png" "${blink[@]}"
done

press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok"
