#!/bin/bash
# SDL and Xlib are loaded only when a window opens: the program links neither, a headless run and
# --version load neither, and a window start that cannot load SDL says so in one line, status 2.
set -euo pipefail
BIN=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

! ldd "$BIN" | grep -E 'libSDL2|libX11' || fail "the program links SDL or Xlib"
for run in "--version" "--headless --keys 51{Enter}k{Enter}10{Enter}m{Enter}1{Enter}u{Enter}js"; do
    # shellcheck disable=SC2086  # the words of $run are the arguments
    LD_DEBUG=libs "$BIN" $run >/dev/null 2>"$work/libs"
    ! grep -E 'libSDL2|libX11' "$work/libs" || fail "$run loads SDL or Xlib"
done

# A libSDL2 that is no library, found first.
echo "not a library" >"$work/libSDL2-2.0.so.0"
status=0
LD_LIBRARY_PATH=$work "$BIN" 2>"$work/err" >/dev/null </dev/null || status=$?
cat "$work/err"
[[ $status == 2 ]] || fail "exit status $status, expected 2"
[[ $(wc -l <"$work/err") == 1 ]] || fail "expected one line on stderr"
grep -q "SDL" "$work/err" || fail "the line does not name SDL"
echo "ok"
