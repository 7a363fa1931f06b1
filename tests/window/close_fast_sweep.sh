# Closing the window in the middle of a fast sweep of millions of points ends the program at
# once: circuit 5 with R = 100 Ω, L = 1 H, C = 100 pF sweeps 6,039,210 points.
#
# A first run lets the sweep finish and measures how long it takes; the second closes the window
# (as a window manager does) as soon as the sweep is seen running. The program must end within a
# second, and well before the sweep would have finished (within a quarter of its time; the close
# goes out a little after the sweep began): a program that noticed the close only after its last
# point would take the rest of the sweep.
source "$(dirname "$0")/common.bash"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$PROG_PID/stat"; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

# From the main menu to the fast sweep; returns once the program is seen computing it.
start_fast_sweep() {
    press 1.5 5
    press 0.3 1 0 0 Return Return
    press 0.3 1 Return Return
    press 0.3 1 0 0 Return p Return
    press 1.5 j
    xdotool key --clearmodifiers s
    # Busy in three samples in a row: the sweep, not the drawing of the screen before it.
    local i rising=0 was now
    was=$(cpu_ticks)
    for ((i = 0; i < 1000; i++)); do
        sleep 0.01
        now=$(cpu_ticks)
        if ((now > was)); then rising=$((rising + 1)); else rising=0; fi
        was=$now
        ((rising >= 3)) && return 0
    done
    fail "the sweep did not start"
}

start_xvfb

# The whole sweep: until the program stops using the processor.
start_program --mute
start_fast_sweep
begin=$(now_ms) last=$(cpu_ticks) busy_until=$begin quiet=0
while ((quiet < 20)); do
    sleep 0.01
    ticks=$(cpu_ticks)
    if ((ticks != last)); then
        last=$ticks busy_until=$(now_ms) quiet=0
    else
        quiet=$((quiet + 1))
    fi
done
sweep_ms=$((busy_until - begin))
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
