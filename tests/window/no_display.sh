#!/bin/bash
# Without a display the window start says so in one line, names the headless way, status 2.
set -euo pipefail
BIN=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$BIN" 2>"$err" >/dev/null </dev/null || status=$?
cat "$err"
[[ $status == 2 ]] || { echo "FAIL: exit status $status, expected 2" >&2; exit 1; }
[[ $(wc -l <"$err") == 1 ]] || { echo "FAIL: expected one line on stderr" >&2; exit 1; }
grep -q -- "--headless --keys" "$err" || { echo "FAIL: the line does not tell how to run headless" >&2; exit 1; }
echo "ok"
