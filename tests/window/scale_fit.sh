#!/bin/bash
# --scale on a 1280 x 1024 desktop: a scale that fits is taken as asked; one too large for the
# desktop takes the largest that fits (2: 1280 x 960, wholly on the desktop) and says so in one
# line on stderr, in the program's language (German here); without --scale that largest one is
# taken silently.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

start_xvfb
CASES=(
    "--scale 1|640|480|"
    "--scale 2|1280|960|"
    "|1280|960|"
    "--scale 3|1280|960|ein Fenster mit Maßstab 3 (1920 x 1440) ist zu groß für den Desktop (1280 x 1024); Maßstab 2 stattdessen"
    "--scale 99|1280|960|ein Fenster mit Maßstab 99 (63360 x 47520) ist zu groß für den Desktop (1280 x 1024); Maßstab 2 stattdessen"
)
for entry in "${CASES[@]}"; do
    IFS='|' read -r args width height said <<<"$entry"
    # shellcheck disable=SC2086 # the options split into words
    start_program --mute $args
    geometry
    echo "${args:-no --scale}: window ${WIDTH}x$HEIGHT at $X,$Y"
    [[ $WIDTH == "$width" && $HEIGHT == "$height" ]] ||
        fail "${args:-no --scale}: window is ${WIDTH}x$HEIGHT, expected ${width}x$height"
    ((X >= 0 && Y >= 0 && X + WIDTH <= 1280 && Y + HEIGHT <= 1024)) ||
        fail "${args:-no --scale}: the window is partly off the desktop"
    kill -TERM "$PROG_PID"
    wait_exit 10
    [[ $STATUS == 0 ]] || fail "${args:-no --scale}: exit status $STATUS, expected 0"
    lines=$(grep -c "Maßstab" "$WORK/program.err" || true)
    if [[ -n $said ]]; then
        { [[ $lines == 1 ]] && grep -qxF "ortskurven: $said" "$WORK/program.err"; } ||
            fail "$args: expected the one line \"ortskurven: $said\""
    else
        [[ $lines == 0 ]] || fail "${args:-no --scale}: said something about the scale"
    fi
done
echo "ok"
