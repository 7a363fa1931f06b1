#!/bin/bash
# The capture key in the window. With no --capture-dir the pictures go to the user's pictures
# folder (XDG user-dirs). Print in the menu saves the menu's picture (the headless screenshot's
# pixels, blinking mark aside); Print and Ctrl+S in the middle of a slow sweep save the picture
# and the table of the points drawn so far: the picture is the headless capture with as many
# points, the table's values are the impedance worked out independently. The title says what was
# saved, the screen and the run go on as before. Then, in a folder that cannot take the files,
# the title and stderr say why, and the program goes on.
# shellcheck source=common.bash
source "$(dirname "$0")/common.bash"

here=$(dirname "$0")
check() { python3 "$here/check_capture.py" "$@"; }
keys_rc='11{Enter}k{Enter}100{Enter}n{Enter}'  # R = 1 kΩ, C = 100 nF
blink=(255 90 285 115)

export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config
pictures=$HOME/Bilder
mkdir -p "$pictures" "$XDG_CONFIG_HOME"
# shellcheck disable=SC2016  # the file names $HOME itself
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
"$BIN" --headless --keys '' --screenshot "$WORK/menu.png" || fail "headless run failed"

start_xvfb
start_program --mute
await_wait
# The files in the order they were saved.
saved() { find "$pictures" -name "ortskurven-*.$1" -printf '%T@ %p\n' | sort -n | cut -d' ' -f2-; }
pngs() { saved png; }
csvs() { saved csv; }

press_window_key Print "Ortskurven - gespeichert: *"
[[ $(pngs | wc -l) == 1 && $(csvs | wc -l) == 0 ]] || fail "Print in the menu saved: $(ls "$pictures")"
menu=$(pngs)
[[ $(basename "$menu") =~ ^ortskurven-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "named $(basename "$menu")"
check same "$WORK/menu.png" "$menu" "${blink[@]}" || fail "the menu's capture is not the menu"
title=$(xdotool getwindowname "$WID")
[[ $title == "Ortskurven - gespeichert: $menu" ]] || fail "title: $title"
# The answer stays a few seconds; then the title is the menu's again.
EVENT_SECONDS=10 await_title "Ortskurven - Strg+E: Extras"
[[ $(xdotool getwindowname "$WID") == "Ortskurven - Strg+E: Extras" ]] ||
    fail "the title did not come back to the menu's"
# Ctrl+S saves as well, and types no "s": the menu would take that for its colour choice.
press_window_key ctrl+s "Ortskurven - gespeichert: *"
[[ $(pngs | wc -l) == 2 ]] || fail "Ctrl+S in the menu saved: $(ls "$pictures")"
expect_no_key "Ctrl+S in the menu"
compare_window "the menu after Ctrl+S" "$WORK/menu.png" "${blink[@]}"

# A slow sweep: two captures while it runs, Print and Ctrl+S, then F12 finishes it fast. The
# sweep plots a point a tick: the pauses let it plot some 40 points, then some 20 more.
press 1
press 1 Return k Return
press 1 0 0 Return n Return
press j
send l
sleep 2.5
press_window_key Print "Ortskurven - gespeichert: *"
sleep 1.2
press_window_key ctrl+s "Ortskurven - gespeichert: *"
take_events
((!WAITING)) || fail "the slow sweep ended before its captures"
mapfile -t tables < <(csvs)
[[ ${#tables[@]} == 2 && $(pngs | wc -l) == 4 ]] || fail "the sweep's captures saved: $(ls "$pictures")"
first=$(check rows "${tables[0]}")
second=$(check rows "${tables[1]}")
echo "points in the tables: $first, then $second"
((first > 20 && second > first + 10 && second < 400)) || fail "tables of $first and $second points"
for table in "${tables[@]}"; do
    check rc-parallel "$table" 1000 100e-9 || fail "$(basename "$table"): the values are wrong"
done
grep -c '^ortskurven: gespeichert: ' "$WORK/program.err" | grep -qx 4 || fail "stderr: $(cat "$WORK/program.err")"

# The same moment headless: the capture with as many points, found by its time after "l" (one
# point a tick), has the same pixels.
headless_capture() { # POINTS PICTURE
    local wait=3 n got dir=$WORK/headless
    for ((n = 0; n < 8; n++)); do
        rm -rf "$dir" && mkdir -p "$dir"
        "$BIN" --headless --keys "${keys_rc}jl{wait:$wait}{Print}" --capture-dir "$dir" 2>/dev/null ||
            fail "headless capture failed"
        got=$(check rows "$dir"/*.csv)
        ((got == $1)) && { check same "$dir"/*.png "$2"; return; }
        wait=$(python3 -c "print(round($wait + ($1 - $got) / 18.20648, 4))")
    done
    fail "no headless capture with $1 points"
}
headless_capture "$first" "${tables[0]%.csv}.png" || fail "the first sweep capture is not the screen of its moment"
headless_capture "$second" "${tables[1]%.csv}.png" || fail "the second sweep capture is not the screen of its moment"

press F12
press x
press y
press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"

# A folder that is not there: nothing is saved, the title and stderr say why, the program goes on.
start_program --mute --capture-dir "$WORK/missing"
await_wait
press_window_key Print "Ortskurven - nicht gespeichert *"
title=$(xdotool getwindowname "$WID")
[[ $title == "Ortskurven - nicht gespeichert in $WORK/missing (kein solcher Ordner)" ]] || fail "title: $title"
grep -qx "ortskurven: Aufnahme nicht gespeichert in $WORK/missing (kein solcher Ordner); es geht weiter" \
    "$WORK/program.err" || fail "stderr: $(cat "$WORK/program.err")"
press Return
send j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
[[ ! -e $WORK/missing ]] || fail "the missing folder was made"
echo "ok"
