# A slow sweep in the window: circuit 1 with R = 1 kΩ and C = 100 nF, "j" and "l". The curve
# (magenta in the first colour scheme) must be seen growing on the screen while the sweep runs;
# F12 then finishes it fast, two keys close the sequence, Enter and "j" end the program.
source "$(dirname "$0")/common.bash"

start_xvfb
start_program --mute
eval "$(xdotool getwindowgeometry --shell "$WID")"
press 1.5 1
press 0.3 1 Return k Return
press 0.3 1 0 0 Return n Return
press 1.5 j
press 1.5 l

curve_share() {
    python3 "$(dirname "$0")/xwd_pixels.py" "$WORK/fb/Xvfb_screen0" \
        "$X" "$Y" "$WIDTH" "$HEIGHT" 21 21 459 459 aa00aa || fail "cannot read the screen"
}
sleep 3
first=$(curve_share)
sleep 4
second=$(curve_share)
echo "curve share of the plot: $first, 4 s later $second"
python3 -c "import sys; sys.exit(0 if float('$first') < float('$second') else 1)" ||
    fail "the curve does not grow while the slow sweep runs ($first, then $second)"

press 1.5 F12
press 1.0 x
press 1.5 y
press 1.5 Return
press 0 j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok"
