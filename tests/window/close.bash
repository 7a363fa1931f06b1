#!/bin/bash
# Shared by the close tests: on each screen in the table, the program is ended from outside and
# must end at once with status 0. Sourced after common.bash; `close_every_screen HOW` runs them.

CLOSE_LIMIT_MS=2000  # "at once": generous for a loaded machine, far below what a slow sweep lasts

# Keys from the main menu to each screen, as xdotool names, typed ahead up to a "," or a "+" and
# then taken by the program; "," waits until the program waits for a key (it has drawn the next
# prompt, or a fast sweep has run to its end), "+" lets a slow sweep run on for a second. Circuit
# 5 with R = 100 Ω, L = 1 H, C = 100 pF sweeps millions of points.
RLC="5 , 1 0 0 Return Return , 1 Return Return , 1 0 0 Return p Return , j ,"
WIEN="7 , 1 Return k Return , 1 0 0 Return n Return , 1 Return k Return , 1 0 0 Return n Return ,
      1 0 Return ,"
CLOSE_SCREENS=(
    "main menu|"
    "notes page|F1 ,"
    "value entry|5 ,"
    "slow sweep of millions of points|$RLC l +"
    "fast sweep of millions of points|$RLC s"
    "Wien fo screen|$WIEN"
    "Wien pass band, slow|$WIEN j , l +"
    "Wien locus, slow|$WIEN j , s , j , l +"
)

# Types a key list of the table.
type_keys() {
    local key group=()
    for key in $1 .; do
        case $key in
            [,+.])
                ((${#group[@]} == 0)) || send "${group[@]}"
                group=()
                ;;&
            ,) await_wait ;;
            +) sleep 1 ;;
            .) ;;
            *) group+=("$key") ;;
        esac
    done
}

# Ends the program as `how` says: "wm" the window manager's close request, "destroy" another
# client destroying the window, TERM or INT that signal. Waits for the end; sets STATUS and
# MILLIS, the time from the request to the end.
close_program() {
    local how=$1 sent ended
    if [[ $how == wm ]]; then
        sent=$(python3 "$(dirname "${BASH_SOURCE[0]}")/wm_close.py" "$WID") ||
            fail "cannot send the close request"
    elif [[ $how == destroy ]]; then
        sent=$(date +%s%N)
        xdotool windowclose "$WID" || fail "cannot destroy the window"
    else
        sent=$(date +%s%N)
        kill -s "$how" "$PROG_PID"
    fi
    timeout 20 tail --pid="$PROG_PID" -f -s 0.001 /dev/null ||
        fail "the program did not end within 20 s"
    ended=$(date +%s%N)
    STATUS=0
    wait "$PROG_PID" || STATUS=$?
    PROG_PID=
    MILLIS=$(((ended - sent) / 1000000))
}

# Puts this shell and all it starts (the X server, the program) on one processor core. Then the
# X server takes the requests of the program's two connections in the order the processes are
# scheduled, not as they were written: a close that leaves a request of one connection behind
# the other's shows up within a few tries. Tests running side by side take different cores.
one_core() {
    local list range cores=() n
    list=$(taskset -cp $$) || return 0
    list=${list##*: }
    for range in ${list//,/ }; do
        for ((n = ${range%-*}; n <= ${range#*-}; n++)); do cores+=("$n"); done
    done
    taskset -cp "${cores[$$ % ${#cores[@]}]}" $$ >/dev/null
}

# Checks how one close ended.
check_close() {
    local name=$1
    printf '%-34s status %s after %4d ms\n' "$name:" "$STATUS" "$MILLIS"
    [[ $STATUS == 0 ]] || fail "$name: exit status $STATUS, expected 0"
    ((MILLIS < CLOSE_LIMIT_MS)) || fail "$name: took $MILLIS ms to end"
    ! grep -q "X Error" "$WORK/program.err" || fail "$name: an X error was reported"
}

close_every_screen() {
    local how=$1 entry name keys i
    one_core
    start_xvfb
    for entry in "${CLOSE_SCREENS[@]}"; do
        name=${entry%%|*}
        keys=${entry#*|}
        start_program --mute
        await_wait  # the menu draws itself
        type_keys "$keys"
        if [[ $name == fast* ]]; then
            # The fast sweep lasts well under a second: the close goes out as soon as it computes
            # its points.
            await "$name: the sweep did not start" band_after 0
        fi
        close_program "$how"
        check_close "$name"
    done
    # The close again and again on the menu, moments after it appeared.
    [[ $how == wm || $how == destroy ]] || { echo "ok"; return; }
    for ((i = 1; i <= 8; i++)); do
        start_program --mute
        sleep 0.$((3 + i % 5))
        close_program "$how"
        check_close "main menu, try $i"
    done
    echo "ok"
}
