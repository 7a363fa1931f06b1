#!/bin/bash
# The window speaks. With --speak, or while a screen reader (Orca) runs, it tells the desktop's
# speech service (here fake_ssip.py, a stand-in speaking SSIP where SPEECHD_ADDRESS points) what
# the page's live region gets, in the program's language: a new screen's title and prompt as a
# text that the next one may cut short, what comes later (the design's result, the curve's
# sentence) as a message said to its end even when keys follow at once, the answers of the
# title, the curve's points stepped through, the colour scheme chosen. Without either it says
# nothing. The title names the screen and its prompt.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

SPEECH_PID=
ORCA_PID=
stop_helpers() {
    if [[ -n $SPEECH_PID ]]; then kill "$SPEECH_PID" 2>/dev/null || true; fi
    if [[ -n $ORCA_PID ]]; then kill "$ORCA_PID" 2>/dev/null || true; fi
    cleanup
}
trap stop_helpers EXIT

SAID=$WORK/said.log
: >"$SAID"
python3 "$(dirname "$0")/fake_ssip.py" "$WORK/speech.sock" "$SAID" {EVENTS}>&- &
SPEECH_PID=$!
for ((i = 0; i < 100; i++)); do
    [[ -S $WORK/speech.sock ]] && break
    sleep 0.05
done
[[ -S $WORK/speech.sock ]] || fail "the stand-in speech service did not start"
export SPEECHD_ADDRESS=unix_socket:$WORK/speech.sock

# Whether the service was told a line that matches the regular expression (after line `from`).
said() { tail -n +"${2:-1}" "$SAID" | grep -Eq -- "$1"; }
await_said() { await "the window did not say '$1'; it said: $(cat "$SAID")" said "$@"; }
# The number of the first line told that matches.
said_at() { grep -En -- "$1" "$SAID" | head -n 1 | cut -d: -f1; }
# The title as the program came to wait.
title_is() { [[ $TITLE == "$1" ]] || fail "the title says '$TITLE', not '$1'"; }
finish() {
    press Return
    press Return
    send j
    wait_exit 10
}

start_xvfb

# Neither --speak nor a screen reader: not a word.
start_program --mute --scale 1
await_wait
press 1
finish
[[ ! -s $SAID ]] || fail "the window spoke without being asked to: $(cat "$SAID")"

start_program --mute --scale 1 --speak
await_wait
await_said '^language de$'
# The menu's summary first, then its title.
await_said '^say text Hauptmenü\. .*Programm\. Ortskurven$'
press 1
title_is "Ortskurven - R/C parallel: R-Wert eingeben"
# The values typed ahead as fast as xdotool types: the result is said all the same, and cut by
# nothing that follows.
send 1 Return k Return 1 0 0 Return n Return
await_wait
title_is "Ortskurven - R/C parallel: Recht so ?"
send j s
await_wait
await_said '^say message .*fg = .*1\.59kHz'
await_said '^say message .*Halbkreis unterhalb der reellen Achse'
xdotool key --clearmodifiers ctrl+Home
await_said '^say text 10\.0 Hz: Re 1\.00 kΩ, Im -6\.28 Ω'
press_window_key ctrl+s "Ortskurven - gespeichert: *"
await_said '^say message gespeichert: .*ortskurven-'
result=$(said_at 'fg = .*1\.59kHz') curve=$(said_at Halbkreis) point=$(said_at '10\.0 Hz')
saved=$(said_at "gespeichert: .*ortskurven-")
((result < curve && curve < point && point < saved)) ||
    fail "not said in order: $(cat "$SAID")"
! said '^say (text|message) .*(Version|¿)' || fail "said what is no help: $(cat "$SAID")"
# The window closed: what is still said stops.
kill "$PROG_PID"
wait_exit 10
await_said '^cancel$' "$saved"

# A screen reader runs (a program of the user named orca): the window speaks by itself, here in
# English, and tells the colour scheme chosen.
mkdir -p "$WORK/bin"
cp "$(command -v sleep)" "$WORK/bin/orca"
"$WORK/bin/orca" 600 {EVENTS}>&- &
ORCA_PID=$!
from=$(($(wc -l <"$SAID") + 1))
WINDOW_TITLE='^Ortskurven - locus diagrams( - Ctrl\+E: Extras)?$' start_program --mute --scale 1 --lang en
await_wait
await_said '^language en$' "$from"
press f
press s
await_said '^say message .*Colour scheme: black on white' "$from"
# Another language chosen in the extras menu: the speech goes on in it.
from=$(($(wc -l <"$SAID") + 1))
press ctrl+e
press s
press 1
await_said '^language de$' "$from"
kill "$PROG_PID"
wait_exit 10
echo "ok"
