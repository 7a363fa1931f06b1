#!/bin/bash
# shellcheck disable=SC2034  # STATUS, X, Y, WIDTH, HEIGHT and more are for the tests that source it
# Shared by the window tests: a private X server, the real program in it, and typing at it.
# Sourced by each test script; $1 of the script is the program binary.
#
# The tests wait on the program, not on the clock: the program tells a named pipe (OK_EVENTS,
# see src/host/window/window_events.h) when it waits for a key, which key it took, what its title says.
# `press` types keys and returns once the program has taken them and waits for the next; every
# wait gives up after EVENT_SECONDS with a message saying what did not happen. Each test has an X
# server of its own, so the tests can run side by side.

set -euo pipefail

BIN=$1
WORK=$(mktemp -d)
# A home and runtime folder of the test's own, removed with it: what the program and the system
# libraries it loads keep there (sound servers' cookies and sockets, settings) stays out of the
# user's.
export HOME=$WORK/home XDG_RUNTIME_DIR=$WORK/runtime
export XDG_CONFIG_HOME=$HOME/.config XDG_CACHE_HOME=$HOME/.cache XDG_DATA_HOME=$HOME/.local/share
export XDG_STATE_HOME=$HOME/.local/state
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
XVFB_PID=
PROG_PID=
STATUS=
WID=
X=0 Y=0 WIDTH=0 HEIGHT=0  # the window's place and size, as `geometry` found them

# How long the program may take for what a test waits for: far more than it needs, even on a
# loaded machine, so that only a fault runs into it.
EVENT_SECONDS=${EVENT_SECONDS:-30}

# What the program told so far: keys SENT by the test and TAKEN by the program; WAITING 1 once it
# looked for a key after the last one it took; TITLE, the window's title, and TITLES, how many it
# has had; POINTER, where the window last took the pointer in ("X Y" or "none"), and POINTERS, how
# many moves it took; SHOWN, the window size of the last whole picture ("W H"), and SHOWNS, how
# many; BANDS, how many bands of sweeps have started; QUIET 1 once the speaker has fallen silent since the program last came to wait. Every
# line read goes to events.log.
mkfifo "$WORK/events"
exec {EVENTS}<>"$WORK/events"
export OK_EVENTS=$WORK/events
SENT=0 TAKEN=0 WAITING=0 TITLE='' TITLES=0 POINTER='' POINTERS=0 SHOWN='' SHOWNS=0 QUIET=0 BANDS=0

cleanup() {
    if [[ -n $PROG_PID ]] && kill -0 "$PROG_PID" 2>/dev/null; then kill "$PROG_PID" 2>/dev/null || true; fi
    if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    # KEEP_EVENTS=FILE keeps what the program told, for a look after the test.
    [[ -z ${KEEP_EVENTS:-} ]] || cp "$WORK/events.log" "$KEEP_EVENTS" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    local f
    for f in "$WORK"/program.err "$WORK"/xvfb.err; do
        if [[ -s $f ]]; then
            echo "--- $f:" >&2
            cat "$f" >&2
        fi
    done
    if [[ -s $WORK/events.log ]]; then
        echo "--- the program's last events:" >&2
        tail -n 20 "$WORK/events.log" >&2
    fi
    exit 1
}

# Microseconds of the wall clock.
micros() { echo "${EPOCHREALTIME//[!0-9]/}"; }

# Reads one event within `micros` microseconds (at least 1 ms: read's timeout 0 would only look),
# if one comes; false if none did. A read that runs out of time in the middle of a line keeps
# what it got: the rest of the line follows.
EVENT_START=''
read_event() {
    local line seconds micros=$(($1 > 1000 ? $1 : 1000))
    printf -v seconds '%d.%06d' $((micros / 1000000)) $((micros % 1000000))
    if ! IFS= read -r -t "$seconds" -u "$EVENTS" line; then
        EVENT_START+=$line
        return 1
    fi
    line=$EVENT_START$line
    EVENT_START=''
    printf '%s %s\n' "$EPOCHREALTIME" "$line" >>"$WORK/events.log"
    case $line in
        wait) WAITING=1 QUIET=0 ;;
        quiet) QUIET=1 ;;
        band) BANDS=$((BANDS + 1)) ;;
        "key "*) TAKEN=$((TAKEN + 1)) WAITING=0 ;;
        "title "*) TITLE=${line#title } TITLES=$((TITLES + 1)) ;;
        "pointer "*) POINTER=${line#pointer } POINTERS=$((POINTERS + 1)) ;;
        "shown "*) SHOWN=${line#shown } SHOWNS=$((SHOWNS + 1)) ;;
    esac
}

# Reads the program's events until the command "$@" is true. Fails with "`what` within ... s"
# when EVENT_SECONDS have passed, and at once when the program has ended.
await() {
    local what=$1 now deadline
    shift
    now=$(micros)
    deadline=$((now + EVENT_SECONDS * 1000000))
    until "$@"; do
        ((now < deadline)) || fail "$what within $EVENT_SECONDS s"
        if ! read_event $((deadline - now < 200000 ? deadline - now : 200000)); then
            [[ -n $PROG_PID ]] && ! kill -0 "$PROG_PID" 2>/dev/null &&
                fail "$what: the program ended"
        fi
        now=$(micros)
    done
}

# Conditions for `await`.
all_taken() { ((TAKEN >= SENT)); }
waiting() { ((TAKEN >= SENT && WAITING)); }
# shellcheck disable=SC2053  # $2 is a pattern
title_after() { ((TITLES > $1)) && [[ $TITLE == $2 ]]; }  # COUNT GLOB: a new title like GLOB
pointer_after() { ((POINTERS > $1)) && [[ $POINTER == "$2" ]]; }
quiet() { ((QUIET)); }
band_after() { ((BANDS > $1)); }
shown_after() { ((SHOWNS > $1)) && [[ $SHOWN == "$2" ]]; }

# Reads the events that have come, waiting for none.
take_events() {
    while read_event 1000; do :; done
}

# Forgets what an earlier program told (it has ended); before a program starts.
reset_events() {
    take_events
    SENT=0 TAKEN=0 WAITING=0 TITLE='' TITLES=0 POINTER='' POINTERS=0 SHOWN='' SHOWNS=0 QUIET=0 BANDS=0
    echo "$EPOCHREALTIME --- a program starts" >>"$WORK/events.log"
}

# Starts Xvfb on a display number it picks itself; its frame buffer is the XWD file
# $WORK/fb/Xvfb_screen0, always current.
start_xvfb() {
    mkdir -p "$WORK/fb"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -fbdir "$WORK/fb" \
        3>"$WORK/display" 2>"$WORK/xvfb.err" {EVENTS}>&- &
    XVFB_PID=$!
    local i
    for ((i = 0; i < 200; i++)); do
        if [[ -s $WORK/display ]] && [[ $(cat "$WORK/display") == *$'\n'* || -S /tmp/.X11-unix/X$(cat "$WORK/display") ]]; then
            break
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start"
        sleep 0.05
    done
    DISPLAY=":$(tr -dc 0-9 <"$WORK/display")"
    export DISPLAY
    [[ $DISPLAY != ":" ]] || fail "Xvfb gave no display number"
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}

# Starts the program with the given options; waits for its window and gives it the keyboard.
# As from a terminal, SIGINT reaches it (bash lets commands it puts in the background ignore it).
# The window follows the locale: it runs in PROGRAM_LANG (default C.UTF-8, German) whatever the
# user's is, and is found by its title WINDOW_TITLE (a regular expression).
start_program() {
    reset_events
    env --default-signal=INT -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="${PROGRAM_LANG:-C.UTF-8}" \
        "$BIN" "$@" >"$WORK/program.out" 2>"$WORK/program.err" {EVENTS}>&- &
    PROG_PID=$!
    await_window
}

# Waits for the window of the program started as PROG_PID (titled WINDOW_TITLE), gives it the
# keyboard and takes the pointer off it.
await_window() {
    WID=$(timeout "$EVENT_SECONDS" xdotool search --sync --name "${WINDOW_TITLE:-^Ortskurven( - Strg\\+E: Extras)?\$}" | head -n 1) ||
        fail "no program window appeared"
    [[ -n $WID ]] || fail "no program window appeared"
    xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
    # Xvfb draws the pointer into the picture it dumps: it waits in the screen's corner, off the
    # window (over a choice of the screen it would be a hand, drawn over the picture).
    xdotool mousemove 1279 1023
}

# Waits until the program has taken every key sent and looks for the next one: it has drawn all
# that they asked for (a sweep started by a key has run to its end), and its picture is in the
# X server's frame buffer.
await_wait() { await "the program did not come to wait for a key" waiting; }

# Types keys (xdotool key names) one after the other, as fast as a key script would come, and
# waits until the program has taken them all. The key that ends the program, or starts a slow
# sweep, is sent so.
send() {
    xdotool key --clearmodifiers "$@"
    SENT=$((SENT + $#))
    await "the program did not take the keys $*" all_taken
}

# Types keys as `send` does, then waits until the program waits for the next one.
press() {
    send "$@"
    await_wait
}

# A key of the window's own that the program never sees (the capture's Print or Ctrl+S): types
# it and waits until the title becomes what GLOB matches.
press_window_key() { # KEY GLOB
    local before=$TITLES
    xdotool key --clearmodifiers "$1"
    await "the title did not come to say '$2' after $1" title_after "$before" "$2"
}

# Waits until the title becomes what GLOB matches.
await_title() {
    local before=$TITLES
    await "the title did not come to say '$1'" title_after "$before" "$1"
}

# Takes what the program told for a moment: it must not have taken a key it was not sent (the
# window's own keys type nothing).
expect_no_key() {
    local until=$(($(micros) + 300000)) now
    while now=$(micros) && ((now < until)); do read_event $((until - now)) || true; done
    ((TAKEN == SENT)) || fail "$1: the program took a key: $(grep '^key' "$WORK/events.log" | tail -n 1)"
}

# The window's place and size: X, Y, WIDTH, HEIGHT.
geometry() {
    local key value
    while IFS='=' read -r key value; do
        case $key in
            X) X=$value ;;
            Y) Y=$value ;;
            WIDTH) WIDTH=$value ;;
            HEIGHT) HEIGHT=$value ;;
        esac
    done < <(xdotool getwindowgeometry --shell "$WID")
}

# Checks that the window shows PICTURE (a headless screenshot) pixel for pixel, the boxes
# (x1 y1 x2 y2 ...) left out; `what` names the moment in the message. The X server draws the
# pointer into its frame buffer a moment after it was moved: a picture that differs is looked at
# again for a little while before the test fails.
compare_window() { # WHAT PICTURE [BOX...]
    local what=$1 picture=$2 tries
    shift 2
    geometry
    for ((tries = 0; tries < 20; tries++)); do
        python3 "$(dirname "${BASH_SOURCE[0]}")/compare_picture.py" "$WORK/fb/Xvfb_screen0" \
            "$X" "$Y" "$WIDTH" "$HEIGHT" "$picture" "$@" >"$WORK/compare.out" && {
            cat "$WORK/compare.out"
            return
        }
        sleep 0.1
    done
    cat "$WORK/compare.out"
    fail "the window does not show the screen ($what)"
}

# Waits up to `seconds` for the program to end; sets STATUS.
wait_exit() {
    local seconds=$1
    timeout "$seconds" tail --pid="$PROG_PID" -f -s 0.01 /dev/null ||
        fail "the program did not end within $seconds s"
    STATUS=0
    wait "$PROG_PID" || STATUS=$?
    PROG_PID=
}

# Clicks the left button on picture point (x, y) of the window's picture and waits until the
# program has taken the key of the choice there. The picture stands in the window as the program
# places it: the largest whole scale that fits, centred.
click() {
    local x=$1 y=$2
    geometry
    local s=$((WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480))
    ((s >= 1)) || s=1
    local ox=$(((WIDTH - 640 * s) / 2)) oy=$(((HEIGHT - 480 * s) / 2))
    xdotool mousemove --window "$WID" $((ox + x * s + s / 2)) $((oy + y * s + s / 2)) click 1
    SENT=$((SENT + 1))
    await "the program took no key for the click at $x, $y" all_taken
}
