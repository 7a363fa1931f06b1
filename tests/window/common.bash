# Shared by the window tests: a private X server, the real program in it, and typing at it.
# Sourced by each test script; $1 of the script is the program binary.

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

cleanup() {
    if [[ -n $PROG_PID ]] && kill -0 "$PROG_PID" 2>/dev/null; then kill "$PROG_PID" 2>/dev/null || true; fi
    if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for f in "$WORK"/program.err "$WORK"/xvfb.err; do
        [[ -s $f ]] && { echo "--- $f:" >&2; cat "$f" >&2; }
    done
    exit 1
}

# Starts Xvfb on a display number it picks itself; its frame buffer is the XWD file
# $WORK/fb/Xvfb_screen0, always current.
start_xvfb() {
    mkdir -p "$WORK/fb"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -fbdir "$WORK/fb" \
        3>"$WORK/display" 2>"$WORK/xvfb.err" &
    XVFB_PID=$!
    local i
    for ((i = 0; i < 100; i++)); do
        if [[ -s $WORK/display ]] && [[ $(cat "$WORK/display") == *$'\n'* || -S /tmp/.X11-unix/X$(cat "$WORK/display") ]]; then
            break
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start"
        sleep 0.1
    done
    export DISPLAY=":$(tr -dc 0-9 <"$WORK/display")"
    [[ $DISPLAY != ":" ]] || fail "Xvfb gave no display number"
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}

# Starts the program with the given options; waits for its window and gives it the keyboard.
# As from a terminal, SIGINT reaches it (bash lets commands it puts in the background ignore it).
# The window follows the locale: it runs in PROGRAM_LANG (default C.UTF-8, German) whatever the
# user's is, and is found by its title WINDOW_TITLE (a regular expression).
start_program() {
    env --default-signal=INT -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="${PROGRAM_LANG:-C.UTF-8}" \
        "$BIN" "$@" >"$WORK/program.out" 2>"$WORK/program.err" &
    PROG_PID=$!
    await_window
}

# Waits for the window of the program started as PROG_PID (titled WINDOW_TITLE), gives it the
# keyboard and takes the pointer off it.
await_window() {
    WID=$(timeout 20 xdotool search --sync --name "${WINDOW_TITLE:-^Ortskurven( - Ctrl\\+E: Extras)?\$}" | head -n 1) ||
        fail "no program window appeared"
    [[ -n $WID ]] || fail "no program window appeared"
    xdotool windowfocus --sync "$WID" 2>/dev/null || xdotool windowfocus "$WID"
    # Xvfb draws the pointer into the picture it dumps: it waits in the screen's corner, off the
    # window (over a choice of the screen it would be a hand, drawn over the picture).
    xdotool mousemove 1279 1023
}

# Types keys (xdotool key names) one after the other, then waits `pause` seconds.
press() {
    local pause=$1
    shift
    local key
    for key in "$@"; do xdotool key --clearmodifiers "$key"; done
    sleep "$pause"
}

# Waits up to `seconds` for the program to end; sets STATUS.
wait_exit() {
    local seconds=$1 i
    for ((i = 0; i < seconds * 10; i++)); do
        kill -0 "$PROG_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$PROG_PID" 2>/dev/null && fail "the program did not end within $seconds s"
    STATUS=0
    wait "$PROG_PID" || STATUS=$?
    PROG_PID=
}

# Clicks the left button on picture point (x, y) of the window's picture, then waits `pause`
# seconds. The picture stands in the window as the program places it: the largest whole scale
# that fits, centred.
click() {
    local pause=$1 x=$2 y=$3
    eval "$(xdotool getwindowgeometry --shell "$WID")"
    local s=$((WIDTH / 640 < HEIGHT / 480 ? WIDTH / 640 : HEIGHT / 480))
    ((s >= 1)) || s=1
    local ox=$(((WIDTH - 640 * s) / 2)) oy=$(((HEIGHT - 480 * s) / 2))
    xdotool mousemove --window "$WID" $((ox + x * s + s / 2)) $((oy + y * s + s / 2)) click 1
    sleep "$pause"
}
