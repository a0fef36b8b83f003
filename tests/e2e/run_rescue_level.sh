#!/bin/sh
# run_rescue_level.sh SKYHOP DATA_DIR N: the autopilot must complete rescue level N from a fresh
# store, and the exit status must say so.
bin=$1; dir=$2; n=$3
rm -rf "$dir"; mkdir -p "$dir"
# Recorded, so that a failure comes with its replay (skyhop --replay FILE shows it again).
replay="$dir/run.skyreplay"
failed() { echo "replay of the failed run: $replay"; exit 1; }
out=$("$bin" --headless --autopilot --level "rescue:$n" --data-dir "$dir" --record "$replay" 2>"$dir/stderr.log")
status=$?
last=$(printf '%s\n' "$out" | tail -n 1)
echo "$last (exit status $status)"
[ "$status" -eq 0 ] || { tail -20 "$dir/stderr.log"; failed; }
case "$last" in
    "outcome=completed level=rescue:$n "*) exit 0 ;;
    *) failed ;;
esac
