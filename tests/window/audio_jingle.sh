#!/bin/bash
# The end jingle through SDL's disk audio driver: "w" opens the explanations page, which closes
# like a circuit sequence with the jingle C5, G5, C5, E5 (523, 784, 523, 659 Hz, 5 ticks each);
# two keys bring the menu back, Enter and "j" end the program with its exit tones.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/audio.raw"
start_xvfb
start_program
await_wait
press w
# The page closes with the jingle and waits; the exit question's tones must not follow on without
# a pause, or they could not be told apart from the jingle's.
await "the jingle did not end" quiet
press x
press y
press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
[[ -s $WORK/audio.raw ]] || fail "no audio was written"

found=$(python3 "$(dirname "$0")/find_tones.py" "$WORK/audio.raw" 44100) || fail "cannot analyse"
echo "tones found (Hz, ticks):"
echo "$found"
python3 - "$found" <<'PY' || fail "the tones are not the expected ones"
import sys
found = [tuple(map(float, line.split())) for line in sys.argv[1].splitlines() if line.strip()]
expected = [(523, 5), (784, 5), (523, 5), (659, 5),
            (698, 3), (440, 3), (1046, 5), (1046, 3), (440, 3), (698, 5)]
if len(found) != len(expected):
    sys.exit(f"{len(found)} tones, expected {len(expected)}")
for (hz, ticks), (want_hz, want_ticks) in zip(found, expected):
    if abs(hz - want_hz) > 0.03 * want_hz or abs(ticks - want_ticks) > 0.5:
        sys.exit(f"found {hz:.1f} Hz for {ticks:.2f} ticks, expected {want_hz} Hz for {want_ticks}")
PY
echo "ok"
