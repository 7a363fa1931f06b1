#!/bin/bash
# The point under the pointer: after a sweep, the pointer over the curve shows the nearest swept
# point's values in the title bar, beside the program's name; away from the curve the title is
# the name with the screen and its prompt again.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

start_xvfb
start_program --mute --scale 1
await_wait
# R/C in parallel, R = 1 kΩ, C = 100 nF, fast: the half circle below the axis.
press 1
for k in 1 Return k Return 1 0 0 Return n Return j s; do press "$k"; done
# Moves the pointer to picture point (x, y); sets `title` to what the title bar then says.
point() {
    geometry
    local ox=$(((WIDTH - 640) / 2)) oy=$(((HEIGHT - 480) / 2)) before=$POINTERS
    xdotool mousemove --window "$WID" $((ox + $1)) $((oy + $2))
    await "the window did not take the pointer to $1, $2" pointer_after "$before" "$1 $2"
    title=$(xdotool getwindowname "$WID")
}
# The curve: a half circle of radius 200 about (240, 240); fg at its lowest point.
found=""
for at in "240 438" "100 383" "380 385" "60 327"; do
    # shellcheck disable=SC2086  # x and y
    point $at
    if [[ $title =~ ^Ortskurven\ -\ f\ =\ [^\ ]+\ Hz,\ Re\ =\ .+\ Ω,\ Im\ =\ -.+\ Ω ]]; then
        found=$title
        break
    fi
done
[[ -n $found ]] || fail "no values in the title over the curve (last: $title)"
point 620 30
[[ $title == "Ortskurven - Ortskurve einer Parallelschaltung R - C: Enter = zum Menü" ]] ||
    fail "the title away from the curve is '$title'"

echo "ok"
