#!/usr/bin/env bash
# Figures of the window program under a private X server (Xvfb):
#  - CPU share of the program idling 10 s in the main menu (target: under 2 % of one core),
#  - time from start to the first frame on the screen (target: under 300 ms),
#  - the fast sweep of circuit 5 with R = 100 Ω, L = 1 H, C = 100 pF (6,039,210 points): whole
#    process headless (target: 0.2 s) and, in the window, from the key "s" to the end of the
#    sweep (target: at most twice the headless time),
#  - the capture of that sweep's 507 MB table (target: at most 3 times the sweep): headless, the
#    run with {Print} beside the run without; in the window, from the key Print until the title
#    says it is saved, and how soon the title answers the key meanwhile,
#  - circuit 5 with the worked example and --screenshot, whole process (target: 6 ms),
#  - the Google benchmarks, among them Delay(0.2) on the window host's tick clock
#    (target: 4 ticks = 219.7 ms, within 10 ms), a headless run "start, then exit", the sweep's
#    own cost a point (target: 10 ns) and the PNG encoder.
# With a second program given, the sweeps and the screenshot are timed for both, side by side.
# usage: tools/bench_window.sh [BUILD_DIR [OTHER_PROGRAM]]
#        SECTIONS="sweep screenshot" tools/bench_window.sh ...   only these of
#        idle frame sweep capture screenshot benchmarks
set -euo pipefail

BUILD=${1:-build/default}
OTHER=${2:-}
SECTIONS=${SECTIONS:-idle frame sweep capture screenshot benchmarks}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/window/common.bash" "$BUILD/ortskurven"
want() { [[ " $SECTIONS " == *" $1 "* ]]; }
PROGRAMS=("$BUILD/ortskurven")
[[ -n $OTHER ]] && PROGRAMS=("$OTHER" "$BUILD/ortskurven")

start_xvfb

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

if want idle; then
echo "== idle in the main menu, 10 s"
for mode in "--mute" ""; do
    SDL_AUDIODRIVER=dummy start_program $mode
    sleep 1
    a=$(cpu_ticks "$PROG_PID") x=$(cpu_ticks "$XVFB_PID")
    sleep 10
    b=$(cpu_ticks "$PROG_PID") y=$(cpu_ticks "$XVFB_PID")
    awk -v p=$((b - a)) -v x=$((y - x)) -v hz="$hz" -v m="${mode:-with sound (dummy driver)}" \
        'BEGIN { printf "  %-28s program %.2f %% of a core, X server %.2f %%\n", m, 100 * p / hz / 10, 100 * x / hz / 10 }'
    kill "$PROG_PID"
    wait_exit 5
done
fi

if want frame; then
echo "== start to first frame (5 starts)"
times=()
for i in 1 2 3 4 5; do
    t0=$(date +%s.%N)
    OK_REPORT_FIRST_FRAME=1 start_program --mute
    for ((j = 0; j < 50; j++)); do
        grep -q "first frame at" "$WORK/program.err" && break
        sleep 0.1
    done
    t1=$(sed -n 's/.*first frame at \([0-9.]*\) s.*/\1/p' "$WORK/program.err")
    [[ -n $t1 ]] || fail "no first-frame report"
    times+=("$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }')")
    kill "$PROG_PID"
    wait_exit 5
done
printf '  %s ms\n' "${times[*]}"
fi

RLC_KEYS='5100{Enter}{Enter}1{Enter}{Enter}100{Enter}p{Enter}js'
WORKED_KEYS='51{Enter}k{Enter}10{Enter}m{Enter}1{Enter}u{Enter}js'

# Types keys (xdotool names), then waits `pause` seconds.
paced() {
    local pause=$1
    shift
    xdotool key --clearmodifiers "$@"
    sleep "$pause"
}

# The window sweep: from the key "s" until the program stops using the processor (sampled every
# 10 ms; the sweep is all computing).
window_sweep_ms() {
    local bin=$1 begin last ticks busy_until quiet=0
    BIN=$bin start_program --mute
    # Paced by the clock, not by the program's events: the other program may tell none.
    paced 1.5 5
    paced 0.3 1 0 0 Return Return
    paced 0.3 1 Return Return
    paced 0.3 1 0 0 Return p Return
    paced 1.5 j
    xdotool key --clearmodifiers s
    # Busy in three samples in a row: the sweep, not the drawing of the screen before it.
    local rising=0 was now
    was=$(cpu_ticks "$PROG_PID")
    while ((rising < 3)); do
        sleep 0.01
        now=$(cpu_ticks "$PROG_PID")
        if ((now > was)); then rising=$((rising + 1)); else rising=0; fi
        was=$now
    done
    begin=$(($(date +%s%N) - 30000000)) last=$now busy_until=$begin
    while ((quiet < 20)); do
        sleep 0.01
        ticks=$(cpu_ticks "$PROG_PID")
        if ((ticks != last)); then
            last=$ticks busy_until=$(date +%s%N) quiet=0
        else
            quiet=$((quiet + 1))
        fi
    done
    kill "$PROG_PID"
    wait_exit 5
    echo $(((busy_until - begin) / 1000000))
}

if want sweep; then
echo "== fast sweep of 6,039,210 points (circuit 5, R = 100 Ω, L = 1 H, C = 100 pF)"
cmds=()
for p in "${PROGRAMS[@]}"; do cmds+=("$p --headless --keys '$RLC_KEYS'"); done
hyperfine -N -w 1 -r 10 "${cmds[@]}" | grep -E 'Benchmark|Time|faster|±' || true
for p in "${PROGRAMS[@]}"; do
    runs=3
    [[ -n $OTHER && $p == "$OTHER" ]] && runs=1  # the other program may take many seconds
    times=()
    for ((i = 0; i < runs; i++)); do times+=("$(window_sweep_ms "$p")"); done
    echo "  in the window, key s to the end of the sweep: ${times[*]} ms  ($p)"
done
fi

# The window capture: from the key Print until the title says what was saved; and how long the
# title took to say that it is being saved (the window answers while the table is written).
window_capture_ms() {
    local bin=$1 pictures=$WORK/pictures t0 t1 t2 title
    rm -rf "$pictures" && mkdir -p "$pictures"
    BIN=$bin start_program --mute --capture-dir "$pictures"
    press 1.5 5
    press 0.3 1 0 0 Return Return
    press 0.3 1 Return Return
    press 0.3 1 0 0 Return p Return
    press 1.5 j
    press 3 s
    t0=$(date +%s%N)
    xdotool key --clearmodifiers Print
    t1=
    for ((i = 0; i < 3000; i++)); do
        title=$(xdotool getwindowname "$WID")
        [[ -z $t1 && $title == *"saving"* ]] && t1=$(date +%s%N)
        [[ $title == *"saved "* ]] && break
        sleep 0.005
    done
    t2=$(date +%s%N)
    [[ $title == *"saved "* ]] || fail "the capture was not saved: $title"
    kill "$PROG_PID"
    wait_exit 5
    rm -rf "$pictures"
    echo "$(((t2 - t0) / 1000000)) ms (the title answered the key after $(((${t1:-$t2} - t0) / 1000000)) ms)"
}

if want capture; then
echo "== capture of the 6,039,210-point sweep (507 MB table)"
cmds=()
for p in "${PROGRAMS[@]}"; do
    cmds+=("$p --headless --keys '$RLC_KEYS'" "$p --headless --keys '$RLC_KEYS{Print}' --capture-dir $WORK/cap")
done
hyperfine -w 1 -r 5 --prepare "rm -rf $WORK/cap; mkdir -p $WORK/cap" "${cmds[@]}" |
    grep -E 'Benchmark|Time|±' || true
rm -rf "$WORK/cap"
for p in "${PROGRAMS[@]}"; do
    for i in 1 2; do echo "  in the window, Print to saved: $(window_capture_ms "$p")  ($p)"; done
done
fi

if want screenshot; then
echo "== circuit 5, worked example, --screenshot (whole process)"
cmds=()
for p in "${PROGRAMS[@]}"; do
    cmds+=("$p --headless --keys '$WORKED_KEYS' --screenshot $WORK/shot.png")
done
hyperfine -N -w 3 -r 50 "${cmds[@]}" | grep -E 'Benchmark|Time|faster|±' || true
fi

if want benchmarks; then
echo "== benchmarks"
"$BUILD/bench/ok_bench"
fi
