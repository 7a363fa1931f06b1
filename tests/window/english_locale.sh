#!/bin/bash
# A window in an English locale speaks English: its title, and a picture pixel for pixel the
# headless screenshot with --lang en; "y" answers the end question as "j" does. --lang de keeps
# it German in the same locale.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

"$BIN" --headless --lang en --keys '' --screenshot "$WORK/menu.png" || fail "headless run failed"
blink=(255 90 285 115)

start_xvfb
PROGRAM_LANG=en_GB.UTF-8 WINDOW_TITLE='^Ortskurven - locus diagrams( - Ctrl\+E: Extras)?$' start_program --mute --scale 1
await_wait
compare_window "English locale" "$WORK/menu.png" "${blink[@]}"
press Return
send y
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"

PROGRAM_LANG=en_GB.UTF-8 start_program --mute --scale 1 --lang de
await_wait
press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS with --lang de, expected 0"
echo "ok"
