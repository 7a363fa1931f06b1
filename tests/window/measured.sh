#!/bin/bash
# Measured points in the window: started with --measured, the locus screen shows the points
# exactly as the headless run with the same table does (the status line with its blinking mark
# left out of the comparison).
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

table=$WORK/bench.csv
printf 'f in Hz;Re Z in Ohm;Im Z in Ohm\r\n200;960,3;-190,7\r\n1591,5;503,75;-497,2\r\n5000;91,1;-288,9\r\n' >"$table"
keys='11{Enter}k{Enter}100{Enter}n{Enter}js'
"$BIN" --headless --keys "$keys" --measured "$table" --screenshot "$WORK/locus.png" ||
    fail "headless run failed"
"$BIN" --headless --keys "$keys" --screenshot "$WORK/plain.png" || fail "headless run failed"
cmp -s "$WORK/locus.png" "$WORK/plain.png" && fail "the headless run shows no measured points"

start_xvfb
start_program --mute --scale 1 --measured "$table"
await_wait
press 1
press 1 Return k Return
press 1 0 0 Return n Return
press j
press s
compare_window "the measured points" "$WORK/locus.png" 0 463 639 479

press Return
press Return
press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok"
