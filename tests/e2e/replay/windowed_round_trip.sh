#!/bin/sh
# windowed_round_trip.sh SKYHOP DIR: a run in a window (under a virtual display) steps by the
# measured frame time; recorded, its replay without a window must end at the same position to
# the bit. Skipped (passes) where there is no xvfb-run.
set -u
bin=$1; dir=$2
command -v xvfb-run >/dev/null 2>&1 || { echo "no xvfb-run: skipped"; exit 0; }
rm -rf "$dir"; mkdir -p "$dir"
rec=$(timeout 120 xvfb-run -a -n $((100 + $$ % 5000)) -s "-screen 0 1280x720x24" "$bin" --autopilot --level career:1 --frames 240 \
    --data-dir "$dir/rec" --record "$dir/run.skyreplay" 2>"$dir/rec.log" | grep '^final_position=')
rep=$("$bin" --headless --replay "$dir/run.skyreplay" --data-dir "$dir/rep" 2>"$dir/rep.log" |
    grep '^final_position=')
echo "recorded: $rec"; echo "replayed: $rep"
case "$rec" in final_position=*bits=*) ;; *) echo "FAIL: the windowed run did not say where it ended"; exit 1 ;; esac
[ "$rec" = "$rep" ] || { echo "FAIL: the replay ended elsewhere"; exit 1; }
echo ok
