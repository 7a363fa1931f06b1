#!/bin/bash
# The extras key in the window: Ctrl+E and a right click on the picture open the extras menu,
# Esc and Enter go back to the menu as it was, and the title names the key while the menu waits
# (and the extras menu and its prompt while that waits).
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

"$BIN" --headless --keys '{Extras}' --screenshot "$WORK/extras.png" || fail "headless run failed"
"$BIN" --headless --keys '' --screenshot "$WORK/menu.png" || fail "headless run failed"
menu_blink=(255 90 285 115)
extras_blink=(490 45 520 70)

start_xvfb
start_program --mute --scale 2
await_wait
[[ $(xdotool getwindowname "$WID") == "Ortskurven - Strg+E: Extras" ]] ||
    fail "the menu's title is '$(xdotool getwindowname "$WID")'"
press ctrl+e
compare_window "the extras menu after Ctrl+E" "$WORK/extras.png" "${extras_blink[@]}"
[[ $(xdotool getwindowname "$WID") == "Ortskurven - Extras: Esc / RETURN = zurück" ]] ||
    fail "the extras menu's title is '$(xdotool getwindowname "$WID")'"
press Escape
compare_window "the menu after Esc" "$WORK/menu.png" "${menu_blink[@]}"
[[ $(xdotool getwindowname "$WID") == "Ortskurven - Strg+E: Extras" ]] ||
    fail "the menu's title after Esc is '$(xdotool getwindowname "$WID")'"

# A right click anywhere on the picture is the extras key.
geometry
xdotool mousemove --window "$WID" 400 300 click 3
SENT=$((SENT + 1))
await "the program took no key for the right click" all_taken
await_wait
compare_window "the extras menu after a right click" "$WORK/extras.png" "${extras_blink[@]}"
press Return
compare_window "the menu after Enter" "$WORK/menu.png" "${menu_blink[@]}"

press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok"
