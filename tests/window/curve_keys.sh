# The curve from the keyboard: after a sweep, Ctrl+Home puts the first swept point's values in the
# title bar (3 digits), Ctrl+Right the next one's, Ctrl+Page Up a decade up.
source "$(dirname "$0")/common.bash"

start_xvfb
start_program --mute --scale 1
sleep 1.5
# R/C in parallel, R = 1 kΩ, C = 100 nF, fast: the half circle from 10 Hz.
press 0.3 1
for k in 1 Return k Return 1 0 0 Return n Return j s; do press 0.3 "$k"; done
sleep 2
step() {
    xdotool key "$1"
    sleep 0.3
    xdotool getwindowname "$WID"
}
title=$(step ctrl+Home)
[[ $title == "Ortskurven - 10.0 Hz: Re 1.00 kΩ, Im -6.28 Ω, |Z| 1.00 kΩ, phi -0.360°" ]] ||
    fail "Ctrl+Home: the title is '$title'"
next=$(step ctrl+Right)
[[ $next =~ ^Ortskurven\ -\ 1[0-9.]+\ Hz:\ Re\  && $next != "$title" ]] ||
    fail "Ctrl+Right: the title is '$next'"
decade=$(step ctrl+Page_Up)
[[ $decade =~ ^Ortskurven\ -\ 1[01][0-9.]*\ Hz:\  ]] || fail "Ctrl+Page Up: the title is '$decade'"
echo "ok"
