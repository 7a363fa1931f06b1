#!/bin/bash
# A capture of millions of points in the window: circuit 5 with R = 100 Ω, L = 1 H, C = 100 pF
# sweeps 6,039,210 points, a table of about 500 MB. The table is written beside the program: the
# title says at once that it is being saved and later what was saved, with the table's size, and
# the window goes on taking its events meanwhile (the later answer comes through them). Closed
# while the table is written, the program ends at once and leaves no file behind.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

pictures=$WORK/pictures
mkdir -p "$pictures"
title() { xdotool getwindowname "$WID"; }

# From the main menu to the end of the fast sweep, when the program waits for a key.
sweep() {
    await_wait
    press 5
    press 1 0 0 Return Return
    press 1 Return Return
    press 1 0 0 Return p Return
    press j
    EVENT_SECONDS=60 press s
}

start_xvfb
start_program --mute --capture-dir "$pictures"
sweep
press_window_key Print "Ortskurven - Bild und Tabelle von *"
[[ $(title) == "Ortskurven - Bild und Tabelle von 6039210 Punkten werden gespeichert in $pictures ..." ]] ||
    fail "title after Print: $(title)"
EVENT_SECONDS=60 await_title "*gespeichert: *"
answer=$(title)
table=$(find "$pictures" -name 'ortskurven-*.csv')
[[ -n $table && $answer == "Ortskurven - gespeichert: ${table%.csv}.png und $(basename "$table") (6039210 Punkte, "*" MB) und $(basename "${table%.csv}")-figure.svg" ]] ||
    fail "title once saved: $answer"
echo "$answer"
[[ $(wc -l <"$table") == 6039211 ]] || fail "the table has $(wc -l <"$table") lines"
[[ $(find "$pictures" -type f | wc -l) == 3 ]] || fail "the folder holds: $(ls -a "$pictures")"
press x
press y
press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"

# Closed while the table is written: the program ends within a second, nothing is saved.
rm -f "$pictures"/*
start_program --mute --capture-dir "$pictures"
sweep
press_window_key Print "Ortskurven - Bild und Tabelle von *"
sent=$(python3 "$(dirname "$0")/wm_close.py" "$WID") || fail "cannot send the close request"
timeout 20 tail --pid="$PROG_PID" -f -s 0.001 /dev/null || fail "the program did not end in 20 s"
ended=$(date +%s%N)
STATUS=0
wait "$PROG_PID" || STATUS=$?
PROG_PID=
close_ms=$(((ended - sent) / 1000000))
echo "closed while the table was written, the program ended after ${close_ms} ms"
[[ $STATUS == 0 ]] || fail "exit status $STATUS after the close, expected 0"
((close_ms < 1000)) || fail "the program took ${close_ms} ms to end after the close"
[[ -z $(ls -A "$pictures") ]] || fail "left behind: $(ls -A "$pictures")"
grep -q "Aufnahme nicht gespeichert in $pictures (das Fenster wurde geschlossen, während ihre Tabelle geschrieben wurde)" \
    "$WORK/program.err" || fail "stderr: $(cat "$WORK/program.err")"
echo "ok"
