# A window in an English locale speaks English: its title, and a picture pixel for pixel the
# headless screenshot with --lang en; "y" answers the end question as "j" does. --lang de keeps
# it German in the same locale.
source "$(dirname "$0")/common.bash"

here=$(dirname "$0")
"$BIN" --headless --lang en --keys '' --screenshot "$WORK/menu.png" || fail "headless run failed"
blink=(255 90 285 115)
compare() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    python3 "$here/compare_picture.py" "$WORK/fb/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" \
        "$WORK/menu.png" "${blink[@]}" || fail "the window does not show the screen ($1)"
}

start_xvfb
PROGRAM_LANG=en_GB.UTF-8 WINDOW_TITLE='^Ortskurven - locus diagrams( - Ctrl\+E: Extras)?$' start_program --mute --scale 1
sleep 2
compare "English locale"
press 1.5 Return
press 0 y
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"

PROGRAM_LANG=en_GB.UTF-8 start_program --mute --scale 1 --lang de
sleep 2
press 1.5 Return
press 0 j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS with --lang de, expected 0"
echo "ok"
