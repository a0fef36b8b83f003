#!/bin/sh
# check_career_progress.sh SKYHOP DATA_DIR: after the autopilot completes career level 3 the
# store holds the unlock key of level index 3, "StarMode1" = 2 and 3500 more coins (500 before, 4000 after).
set -e
bin=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir"
db="$dir/prefs.sqlite"
"$bin" --headless --autopilot --level career:3 --data-dir "$dir" --set-pref TotalScore=500 >"$dir/run.log" 2>"$dir/stderr.log" || {
    cat "$dir/run.log"; tail -20 "$dir/stderr.log"; exit 1; }
tail -n 1 "$dir/run.log"
"$bin" --data-dir "$dir" --print-pref 3 --print-pref StarMode1 --print-pref TotalScore >"$dir/prefs.txt"
cat "$dir/prefs.txt"
grep -qx "3=1" "$dir/prefs.txt"
grep -qx "StarMode1=2" "$dir/prefs.txt"
grep -qx "TotalScore=4000" "$dir/prefs.txt"
tail -n 1 "$dir/run.log" | grep -q "coins=4000"
