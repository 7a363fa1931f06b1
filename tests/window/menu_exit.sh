#!/bin/bash
# The real program in a window: Enter in the main menu asks, "j" ends it with status 0.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

start_xvfb
start_program
await_wait
press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok: ended with status 0"
