#!/bin/bash
# The curve from the keyboard: after a sweep, Ctrl+Home puts the first swept point's values in the
# title bar (3 digits), Ctrl+Right the next one's, Ctrl+Page Up a decade up.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

start_xvfb
start_program --mute --scale 1
await_wait
# R/C in parallel, R = 1 kΩ, C = 100 nF, fast: the half circle from 10 Hz.
press 1
press 1 Return k Return 1 0 0 Return n Return j s
step() {
    local before=$TITLES
    xdotool key --clearmodifiers "$1"
    await "the title did not change after $1" title_after "$before" "Ortskurven - *"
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
