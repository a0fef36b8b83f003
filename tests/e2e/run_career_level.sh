#!/bin/sh
# run_career_level.sh SKYHOP DATA_DIR N: the autopilot must complete career level N.
set -e
bin=$1; dir=$2; n=$3
rm -rf "$dir"; mkdir -p "$dir"
out=$("$bin" --headless --autopilot --level "career:$n" --data-dir "$dir" 2>"$dir/stderr.log") || {
    echo "$out"; tail -20 "$dir/stderr.log"; exit 1; }
last=$(printf '%s\n' "$out" | tail -n 1)
echo "$last"
case "$last" in
    "outcome=completed level=career:$n "*) exit 0 ;;
    *) exit 1 ;;
esac
