# The extras key in the window: Ctrl+E and a right click on the picture open the extras menu,
# Esc goes back to the menu as it was, and the title names the key while the menu waits.
source "$(dirname "$0")/common.bash"

here=$(dirname "$0")
"$BIN" --headless --keys '{Extras}' --screenshot "$WORK/extras.png" || fail "headless run failed"
"$BIN" --headless --keys '' --screenshot "$WORK/menu.png" || fail "headless run failed"
menu_blink=(255 90 285 115)
extras_blink=(490 45 520 70)

start_xvfb
start_program --mute --scale 2
sleep 1.5
compare() {
    xdotool mousemove 1279 1023  # Xvfb draws the pointer into the picture it dumps
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    python3 "$here/compare_picture.py" "$WORK/fb/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" \
        "$@" || fail "the window does not show $1"
}

[[ $(xdotool getwindowname "$WID") == "Ortskurven - Ctrl+E: Extras" ]] ||
    fail "the menu's title is '$(xdotool getwindowname "$WID")'"
press 1 ctrl+e
compare "$WORK/extras.png" "${extras_blink[@]}"
[[ $(xdotool getwindowname "$WID") == "Ortskurven" ]] ||
    fail "the extras menu's title is '$(xdotool getwindowname "$WID")'"
press 1 Escape
compare "$WORK/menu.png" "${menu_blink[@]}"

eval "$(xdotool getwindowgeometry --shell "$WID")"
xdotool mousemove --window "$WID" 400 300 click 3
sleep 1
compare "$WORK/extras.png" "${extras_blink[@]}"
press 1 Return
compare "$WORK/menu.png" "${menu_blink[@]}"

press 0.5 Return
press 0 j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok"
