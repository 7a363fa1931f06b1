#!/bin/bash
# The speaker through SDL's disk audio driver: Enter in the main menu, then "j". The file must
# hold the square waves of the exit question (F5, A4, C6 for 3, 3, 5 ticks) and then the farewell
# tones (C6, A4, F5 = 1046, 440, 698 Hz for 3, 3, 5 ticks), each within 3 % of its frequency.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw"
start_xvfb
start_program
await_wait
press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
[[ -s $WORK/audio.raw ]] || fail "no audio was written"
grep -q "kein Ton" "$WORK/program.err" && fail "the disk audio device did not open"

# The program plays 16-bit mono at 44100 Hz.
found=$(python3 "$(dirname "$0")/find_tones.py" "$WORK/audio.raw" 44100) || fail "cannot analyse"
echo "tones found (Hz, ticks):"
echo "$found"
python3 - "$found" <<'PY' || fail "the tones are not the expected ones"
import sys
found = [tuple(map(float, line.split())) for line in sys.argv[1].splitlines() if line.strip()]
expected = [(698, 3), (440, 3), (1046, 5), (1046, 3), (440, 3), (698, 5)]
if len(found) != len(expected):
    sys.exit(f"{len(found)} tones, expected {len(expected)}")
for (hz, ticks), (want_hz, want_ticks) in zip(found, expected):
    if abs(hz - want_hz) > 0.03 * want_hz or abs(ticks - want_ticks) > 0.5:
        sys.exit(f"found {hz:.1f} Hz for {ticks:.2f} ticks, expected {want_hz} Hz for {want_ticks}")
PY
echo "ok"
