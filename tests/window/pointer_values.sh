# The point under the pointer: after a sweep, the pointer over the curve shows the nearest swept
# point's values in the title bar, beside the program's name; away from the curve the title is
# the name alone again.
source "$(dirname "$0")/common.bash"

start_xvfb
start_program --mute --scale 1
sleep 1.5
# R/C in parallel, R = 1 kΩ, C = 100 nF, fast: the half circle below the axis.
press 0.3 1
for k in 1 Return k Return 1 0 0 Return n Return j s; do press 0.3 "$k"; done
sleep 2
point() {
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    local ox=$(((WIDTH - 640) / 2)) oy=$(((HEIGHT - 480) / 2))
    xdotool mousemove --window "$WID" $((ox + $1)) $((oy + $2))
    sleep 0.3
    xdotool getwindowname "$WID"
}
# The curve: a half circle of radius 200 about (240, 240); fg at its lowest point.
found=""
for at in "240 438" "100 383" "380 385" "60 327"; do
    title=$(point $at)
    if [[ $title =~ ^Ortskurven\ -\ f\ =\ [^\ ]+\ Hz,\ Re\ =\ .+\ Ω,\ Im\ =\ -.+\ Ω ]]; then
        found=$title
        break
    fi
done
[[ -n $found ]] || fail "no values in the title over the curve (last: $title)"
title=$(point 620 30)
[[ $title == "Ortskurven" ]] || fail "the title away from the curve is '$title'"

echo "ok"
