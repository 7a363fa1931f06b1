# The capture key in the window. With no --capture-dir the pictures go to the user's pictures
# folder (XDG user-dirs). Print in the menu saves the menu's picture (the headless screenshot's
# pixels, blinking mark aside); Print and Ctrl+S in the middle of a slow sweep save the picture
# and the table of the points drawn so far: the picture is the headless capture with as many
# points, the table's values are the impedance worked out independently. The title says what was
# saved, the screen and the run go on as before. Then, in a folder that cannot take the files,
# the title and stderr say why, and the program goes on.
source "$(dirname "$0")/common.bash"

here=$(dirname "$0")
check() { python3 "$here/check_capture.py" "$@"; }
keys_rc='11{Enter}k{Enter}100{Enter}n{Enter}'  # R = 1 kΩ, C = 100 nF
blink=(255 90 285 115)

export HOME=$WORK/home XDG_CONFIG_HOME=$WORK/config
pictures=$HOME/Bilder
mkdir -p "$pictures" "$XDG_CONFIG_HOME"
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$XDG_CONFIG_HOME/user-dirs.dirs"
"$BIN" --headless --keys '' --screenshot "$WORK/menu.png" || fail "headless run failed"

start_xvfb
start_program --mute
sleep 2
pngs() { find "$pictures" -name 'ortskurven-*.png' | sort; }
csvs() { find "$pictures" -name 'ortskurven-*.csv' | sort; }

press 1 Print
[[ $(pngs | wc -l) == 1 && $(csvs | wc -l) == 0 ]] || fail "Print in the menu saved: $(ls "$pictures")"
menu=$(pngs)
[[ $(basename "$menu") =~ ^ortskurven-[0-9]{8}-[0-9]{6}\.png$ ]] || fail "named $(basename "$menu")"
check same "$WORK/menu.png" "$menu" "${blink[@]}" || fail "the menu's capture is not the menu"
title=$(xdotool getwindowname "$WID")
[[ $title == "Ortskurven - saved $menu" ]] || fail "title: $title"
sleep 4.5
[[ $(xdotool getwindowname "$WID") == "Ortskurven - Ctrl+E: Extras" ]] ||
    fail "the title did not come back to the menu's"
# Ctrl+S saves as well, and types no "s": the menu would take that for its colour choice.
press 1 ctrl+s
[[ $(pngs | wc -l) == 2 ]] || fail "Ctrl+S in the menu saved: $(ls "$pictures")"
eval "$(xdotool getwindowgeometry --shell "$WID")"
python3 "$here/compare_picture.py" "$WORK/fb/Xvfb_screen0" "$X" "$Y" "$WIDTH" "$HEIGHT" \
    "$WORK/menu.png" "${blink[@]}" || fail "the menu changed after Ctrl+S"

# A slow sweep: two captures while it runs, Print and Ctrl+S, then F12 finishes it fast.
press 1.5 1
press 0.3 1 Return k Return
press 0.3 1 0 0 Return n Return
press 1.5 j
press 3 l
press 1.5 Print
press 1.5 ctrl+s
mapfile -t tables < <(csvs)
[[ ${#tables[@]} == 2 && $(pngs | wc -l) == 4 ]] || fail "the sweep's captures saved: $(ls "$pictures")"
first=$(check rows "${tables[0]}")
second=$(check rows "${tables[1]}")
echo "points in the tables: $first, then $second"
((first > 20 && second > first + 10 && second < 400)) || fail "tables of $first and $second points"
for table in "${tables[@]}"; do
    check rc-parallel "$table" 1000 100e-9 || fail "$(basename "$table"): the values are wrong"
done
grep -c '^ortskurven: saved' "$WORK/program.err" | grep -qx 4 || fail "stderr: $(cat "$WORK/program.err")"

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

press 1.5 F12
press 1.0 x
press 1.5 y
press 1.5 Return
press 0 j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"

# A folder that is not there: nothing is saved, the title and stderr say why, the program goes on.
start_program --mute --capture-dir "$WORK/missing"
sleep 2
press 1 Print
title=$(xdotool getwindowname "$WID")
[[ $title == "Ortskurven - not saved in $WORK/missing (no such folder)" ]] || fail "title: $title"
grep -qx "ortskurven: capture not saved in $WORK/missing (no such folder); going on" \
    "$WORK/program.err" || fail "stderr: $(cat "$WORK/program.err")"
press 1.5 Return
press 0 j
wait_exit 10
[[ $STATUS == 0 ]] || fail "exit status $STATUS, expected 0"
[[ ! -e $WORK/missing ]] || fail "the missing folder was made"
echo "ok"
