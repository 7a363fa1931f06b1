#!/bin/bash
# A slow sweep in the window: circuit 1 with R = 1 kΩ and C = 100 nF, "j" and "l". The curve
# (magenta in the first colour scheme) must be seen growing on the screen while the sweep runs;
# F12 then finishes it fast, two keys close the sequence, Enter and "j" end the program.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

start_xvfb
start_program --mute
geometry
await_wait
press 1
press 1 Return k Return
press 1 0 0 Return n Return
press j
send l

curve_share() {
    python3 "$(dirname "$0")/xwd_pixels.py" "$WORK/fb/Xvfb_screen0" \
        "$X" "$Y" "$WIDTH" "$HEIGHT" 21 21 459 459 aa00aa || fail "cannot read the screen"
}
# The sweep plots a point a tick: the curve is looked at until it is there, then until it has
# grown.
growing() { # SECONDS ABOVE: waits until the curve's share is above ABOVE; prints it
    local share i
    for ((i = 0; i < $1 * 5; i++)); do
        share=$(curve_share)
        if python3 -c "import sys; sys.exit(0 if float('$share') > float('$2') else 1)"; then
            echo "$share"
            return
        fi
        sleep 0.2
    done
    echo "$share"
    return 1
}
first=$(growing 20 0) || fail "no curve on the screen while the slow sweep runs"
second=$(growing 10 "$first") || fail "the curve does not grow while the slow sweep runs ($first, then $second)"
echo "curve share of the plot: $first, later $second"
take_events
((!WAITING)) || fail "the sweep ended before its curve was seen growing"

press F12
press x
press y
press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok"
