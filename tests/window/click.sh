# Clicks choose in the window as their keys do: a menu line, a line of the colour selection and
# an answer of "Recht so ?" give the pictures of the same keys in a headless run, and a click on
# the end question's "j" ends the program. The window is twice the picture's size, so that the
# click is found on the scaled picture. The blinking marks are left out of the comparisons.
source "$(dirname "$0")/common.bash"

here=$(dirname "$0")
entry='1150{Enter}{Enter}1{Enter}u{Enter}'
"$BIN" --headless --keys 'ff' --screenshot "$WORK/colours.png" || fail "headless run failed"
"$BIN" --headless --keys "ff${entry}n" --screenshot "$WORK/answer.png" || fail "headless run failed"
blink=(255 90 285 115)

start_xvfb
start_program --mute --scale 2
sleep 1.5
compare() {
    xdotool mousemove 1279 1023  # Xvfb draws the pointer into the picture it dumps
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    python3 "$here/compare_picture.py" "$WORK/fb/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" \
        "$1" "${blink[@]}" || fail "the window does not show the screen of the keys ($2)"
}

click 1 80 195   # "Farbauswahl = f"
click 1.5 100 395  # "* farbig - Hintergrund schwarz = f"
compare "$WORK/colours.png" "ff"

press 0.3 1
for k in 1 5 0 Return Return 1 Return u Return; do press 0.3 "$k"; done
sleep 1
click 1.5 108 470  # "n" of "Recht so ?"
compare "$WORK/answer.png" "n on Recht so"

click 1 100 237  # "Programmende"
click 0 433 446  # "j" of the end question
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok"
