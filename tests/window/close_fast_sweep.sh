#!/bin/bash
# Closing the window in the middle of a fast sweep of millions of points ends the program at
# once: circuit 5 with R = 100 Ω, L = 1 H, C = 100 pF sweeps 6,039,210 points.
#
# A first run lets the sweep finish and measures how long it takes; the second closes the window
# (as a window manager does) as soon as the sweep is seen running. The program must end within a
# second, and well before the sweep would have finished (within a quarter of its time; the close
# goes out a little after the sweep began): a program that noticed the close only after its last
# point would take the rest of the sweep.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# From the main menu to the fast sweep; returns once the program is seen computing it.
start_fast_sweep() {
    await_wait
    press 5
    press 1 0 0 Return Return
    press 1 Return Return
    press 1 0 0 Return p Return
    press j
    send s
    # Its first band: the sweep, not the drawing of the screen before it.
    await "the sweep did not start" band_after 0
}

start_xvfb

# The whole sweep: until the program waits for a key after it.
start_program --mute
start_fast_sweep
begin=$(now_ms)
EVENT_SECONDS=60 await_wait
sweep_ms=$(($(now_ms) - begin))
kill "$PROG_PID"
wait_exit 5

start_program --mute
start_fast_sweep
sent=$(python3 "$(dirname "$0")/wm_close.py" "$WID") || fail "cannot send the close request"
timeout 20 tail --pid="$PROG_PID" -f -s 0.001 /dev/null || fail "the program did not end in 20 s"
ended=$(date +%s%N)
STATUS=0
wait "$PROG_PID" || STATUS=$?
PROG_PID=
close_ms=$(((ended - sent) / 1000000))
echo "the sweep takes ${sweep_ms} ms; closed during it, the program ended after ${close_ms} ms"
[[ $STATUS == 0 ]] || fail "exit status $STATUS after the close, expected 0"
((close_ms < 1000)) || fail "the program took ${close_ms} ms to end after the close"
if ((sweep_ms >= 200)); then
    ((close_ms < sweep_ms / 4)) ||
        fail "the program ended ${close_ms} ms after the close, as if the sweep had run to its end"
fi
echo "ok"
