#!/bin/sh
# check_race_progress.sh SKYHOP DATA_DIR: after the autopilot wins race 3 (level index 27) the
# store holds the unlock key of index 28, "StarMode2" = 27, 3500 more coins and the race still
# chosen; a race flown carelessly and lost afterwards adds nothing.
set -e
bin=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir"
"$bin" --headless --autopilot --level race:3 --data-dir "$dir" --set-pref TotalScore=500 >"$dir/run.log" 2>"$dir/stderr.log" || {
    cat "$dir/run.log"; tail -20 "$dir/stderr.log"; exit 1; }
tail -n 1 "$dir/run.log"
"$bin" --data-dir "$dir" --print-pref 28 --print-pref StarMode2 --print-pref TotalScore --print-pref RWhichLevel \
    --print-pref modedb >"$dir/prefs.txt"
cat "$dir/prefs.txt"
grep -qx "28=1" "$dir/prefs.txt"
grep -qx "StarMode2=27" "$dir/prefs.txt"
grep -qx "TotalScore=4000" "$dir/prefs.txt"
grep -qx "RWhichLevel=27" "$dir/prefs.txt"
grep -qx "modedb=1" "$dir/prefs.txt"
if SKYHOP_AUTOPILOT_RACE_SPEED=75 "$bin" --headless --autopilot --level race:2 --data-dir "$dir" >"$dir/lost.log" 2>>"$dir/stderr.log"; then
    echo "a careless race 2 was won"; exit 1
fi
tail -n 1 "$dir/lost.log"
"$bin" --data-dir "$dir" --print-pref 27 --print-pref StarMode2 --print-pref TotalScore >"$dir/after.txt"
cat "$dir/after.txt"
grep -qx "27=0" "$dir/after.txt"
grep -qx "StarMode2=27" "$dir/after.txt"
grep -qx "TotalScore=4000" "$dir/after.txt"
