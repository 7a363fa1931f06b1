# The real program in a window: Enter in the main menu asks, "j" ends it with status 0.
source "$(dirname "$0")/common.bash"

start_xvfb
start_program
press 1.5 Return
press 0 j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
echo "ok: ended with status 0"
