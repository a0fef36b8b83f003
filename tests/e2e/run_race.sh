#!/bin/sh
# run_race.sh SKYHOP DATA_DIR N [EXPECT]: the autopilot flies race N from a fresh store; the
# outcome must be EXPECT ("completed" unless told), and the exit status must say the same.
# With SKYHOP_AUTOPILOT_RACE_SPEED set it flies like a careless pilot.
bin=$1; dir=$2; n=$3; expect=${4:-completed}
rm -rf "$dir"; mkdir -p "$dir"
# Recorded, so that a failure comes with its replay (skyhop --replay FILE shows it again).
replay="$dir/run.skyreplay"
failed() { echo "replay of the failed run: $replay"; exit 1; }
out=$("$bin" --headless --autopilot --level "race:$n" --data-dir "$dir" --record "$replay" 2>"$dir/stderr.log")
status=$?
last=$(printf '%s\n' "$out" | tail -n 1)
echo "$last (exit status $status)"
case "$expect:$status" in
    completed:0 | failed:1) ;;
    *) tail -20 "$dir/stderr.log"; failed ;;
esac
case "$last" in
    "outcome=$expect level=race:$n "*) exit 0 ;;
    *) failed ;;
esac
