#!/bin/bash
# Started with stderr closed (and with stdin and stdout closed as well), the window program does
# not let its X connection or a capture's file take the place of stderr: Print saves a clean
# picture, the title says so, the program goes on taking keys, and the window manager's close
# ends it at once with status 0.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"
# shellcheck source=close.bash
source "$(dirname "$0")/close.bash"

start_xvfb
for closing in "2" "0 1 2"; do
    pictures=$WORK/pictures
    rm -rf "$pictures" && mkdir -p "$pictures"
    reset_events
    case $closing in
        2) env --default-signal=INT -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$BIN" --mute --capture-dir "$pictures" \
               </dev/null >"$WORK/program.out" 2>&- {EVENTS}>&- & ;;
        *) env --default-signal=INT -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$BIN" --mute --capture-dir "$pictures" \
               <&- >&- 2>&- {EVENTS}>&- & ;;
    esac
    PROG_PID=$!
    await_window
    await_wait
    press_window_key Print "Ortskurven - gespeichert: *"
    saved=$(find "$pictures" -name 'ortskurven-*.png')
    [[ -n $saved ]] || fail "closed $closing: Print saved nothing"
    [[ $(head -c 8 "$saved" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] ||
        fail "closed $closing: the picture does not begin as a PNG: $(head -c 40 "$saved" | cat -v)"
    title=$(timeout 5 xdotool getwindowname "$WID") || fail "closed $closing: the window is gone"
    [[ $title == "Ortskurven - gespeichert: "* ]] || fail "closed $closing: the title says '$title'"
    # It still takes keys: F1 opens the notes page, Esc goes back to the menu.
    press F1
    press Escape
    kill -0 "$PROG_PID" 2>/dev/null || fail "closed $closing: the program ended"
    close_program wm
    printf 'descriptors %-5s closed: status %s after %4d ms\n' "$closing" "$STATUS" "$MILLIS"
    [[ $STATUS == 0 ]] || fail "closed $closing: exit status $STATUS, expected 0"
    ((MILLIS < CLOSE_LIMIT_MS)) || fail "closed $closing: took $MILLIS ms to end"
done
echo "ok"
