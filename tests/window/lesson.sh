#!/bin/bash
# A lesson in the window: `ortskurven FILE` types the lesson's keys itself and shows the locus
# exactly as the headless run of the same keys does (the status line with its blinking mark left
# out of the comparison); the student goes on from there.
source "$(dirname "$0")/common.bash"

here=$(dirname "$0")
lesson=$WORK/rc.ortskurven
printf '# circuit 1\ncircuit = 1\nR = 1k\nC = 100n\ncolours = BlackOnWhite\n' >"$lesson"
"$BIN" --headless --keys 'fs11{Enter}k{Enter}100{Enter}n{Enter}js' --screenshot "$WORK/locus.png" ||
    fail "headless run failed"

start_xvfb
start_program --mute --scale 1 "$lesson"
await_wait  # the lesson's keys taken, its sweep at its end
eval "$(xdotool getwindowgeometry --shell "$WID")"
python3 "$here/compare_picture.py" "$WORK/fb/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" \
    "$WORK/locus.png" 0 463 639 479 || fail "the window does not show the lesson's locus"

press Return
press Return
press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"

# A locus of the extras menu: the lesson presses the extras key as a student would.
printf 'circuit = Y1\nR = 1k\nC = 100n\ncolours = BlackOnWhite\n' >"$lesson"
"$BIN" --headless --keys 'fs{Extras}111{Enter}k{Enter}100{Enter}n{Enter}js' \
    --screenshot "$WORK/admittance.png" || fail "headless run failed"
start_program --mute --scale 1 "$lesson"
await_wait
eval "$(xdotool getwindowgeometry --shell "$WID")"
python3 "$here/compare_picture.py" "$WORK/fb/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" \
    "$WORK/admittance.png" 0 463 639 479 || fail "the window does not show the lesson's Y locus"
press Return
press Return
press Escape
press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok"
