#!/bin/bash
# Speech is loaded only when the window speaks: without libspeechd, or without a speech service
# to reach, the window runs as ever, and says so in one line on stderr.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

start_xvfb
! LD_DEBUG=libs "$BIN" --version 2>&1 >/dev/null | grep -q libspeechd || fail "--version loads libspeechd"

# A libspeechd that is no library, found first; then a service that is not there.
mkdir -p "$WORK/lib"
echo "not a library" >"$WORK/lib/libspeechd.so.2"
for run in library service; do
    if [[ $run == library ]]; then
        LD_LIBRARY_PATH=$WORK/lib start_program --mute --scale 1 --speak
    else
        SPEECHD_ADDRESS=unix_socket:$WORK/nothing.sock start_program --mute --scale 1 --speak
    fi
    await_wait
    press 1
    press Return
    press Return
    send j
    wait_exit 10
    [[ $STATUS == 0 ]] || fail "without the $run: exit status $STATUS"
    cat "$WORK/program.err"
    [[ $(wc -l <"$WORK/program.err") == 1 ]] || fail "without the $run: expected one line on stderr"
    grep -q "keine Sprachausgabe" "$WORK/program.err" || fail "without the $run: the line does not say so"
done
echo "ok"
