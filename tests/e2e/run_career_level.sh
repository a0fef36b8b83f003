#!/bin/sh
# run_career_level.sh SKYHOP DATA_DIR N [AIRCRAFT]: the autopilot must complete career level N,
# flying AIRCRAFT (1..9) when given, else the one a fresh store starts with. The run is recorded
# to DATA_DIR/run.skyreplay; a failure names the file (skyhop --replay FILE shows it again).
set -e
bin=$1; dir=$2; n=$3; aircraft=$4
rm -rf "$dir"; mkdir -p "$dir"
if [ -n "$aircraft" ]; then set -- --set-pref "currentplane=$aircraft"; else set --; fi
replay="$dir/run.skyreplay"
failed() { echo "replay of the failed run: $replay"; exit 1; }
out=$("$bin" --headless --autopilot --level "career:$n" --data-dir "$dir" --record "$replay" "$@" \
    2>"$dir/stderr.log") || { echo "$out"; tail -20 "$dir/stderr.log"; failed; }
last=$(printf '%s\n' "$out" | tail -n 1)
echo "$last"
case "$last" in
    "outcome=completed level=career:$n "*) exit 0 ;;
    *) failed ;;
esac
