# The window shows exactly the screen the program draws: pixel for pixel the headless screenshot
# of the same main menu, scaled up by a whole number, at the start and after the window has been
# made larger (then the picture stays whole-number scaled, centred in black bars). The blinking
# mark is left out of the comparison.
source "$(dirname "$0")/common.bash"

here=$(dirname "$0")
"$BIN" --headless --keys '' --screenshot "$WORK/menu.png" || fail "headless run failed"
blink=(255 90 285 115)

start_xvfb
start_program --mute --scale 1
sleep 2
compare() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    python3 "$here/compare_picture.py" "$WORK/fb/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" \
        "$WORK/menu.png" "${blink[@]}" || fail "the window does not show the screen ($1)"
}
compare "scale 1"
xdotool windowmove "$WID" 0 0
for size in "1000 700" "1280 1010"; do
    xdotool windowsize "$WID" $size
    sleep 1.5
    compare "resized to $size"
done

press 1.5 Return
press 0 j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok"
