#!/bin/sh
# check_rescue_progress.sh SKYHOP DATA_DIR: after the autopilot completes the last rescue (level
# index 46) the store holds the unlock key of index 47, "StarMode3" = 46, 3500 more coins and the
# rescue still chosen, and the run logged the rescue's completion line.
set -e
bin=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir"
"$bin" --headless --autopilot --level rescue:10 --data-dir "$dir" --set-pref TotalScore=500 >"$dir/run.log" 2>"$dir/stderr.log" || {
    cat "$dir/run.log"; tail -20 "$dir/stderr.log"; exit 1; }
tail -n 1 "$dir/run.log"
grep -qx "RescueLEvelComplete=46" "$dir/stderr.log"
"$bin" --data-dir "$dir" --print-pref 47 --print-pref StarMode3 --print-pref TotalScore --print-pref RescueLevels \
    --print-pref modedb --print-pref StarMode1 >"$dir/prefs.txt"
cat "$dir/prefs.txt"
grep -qx "47=1" "$dir/prefs.txt"
grep -qx "StarMode3=46" "$dir/prefs.txt"
grep -qx "TotalScore=4000" "$dir/prefs.txt"
grep -qx "RescueLevels=46" "$dir/prefs.txt"
grep -qx "modedb=2" "$dir/prefs.txt"
grep -qx "StarMode1=0" "$dir/prefs.txt"
