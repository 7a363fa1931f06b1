#!/usr/bin/env bash
# Figures of the window program under a private X server (Xvfb):
#  - CPU share of the program idling 10 s in the main menu (target: under 2 % of one core),
#  - time from start to the first frame on the screen (target: under 300 ms),
#  - the Google benchmarks, among them Delay(0.2) on the window host's tick clock
#    (target: 4 ticks = 219.7 ms, within 10 ms) and a headless run "start, then exit".
# usage: tools/bench_window.sh [BUILD_DIR]
set -euo pipefail

BUILD=${1:-build/default}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/window/common.bash" "$BUILD/ortskurven"

start_xvfb

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)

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

echo "== benchmarks"
"$BUILD/bench/ok_bench"
