#!/bin/sh
# replay_round_trip.sh SKYHOP DIR LEVEL: the autopilot flies LEVEL headless while it is
# recorded; the replay, with no autopilot, must print the same final position (to the bit) and
# the same outcome line. A replay asked to stand for another level, and a cut-short or
# damaged copy of the file, are refused with status 2 and a reason.
set -u
bin=$1; dir=$2; level=$3
rm -rf "$dir"; mkdir -p "$dir"
fail() { echo "FAIL: $*"; exit 1; }

rec=$("$bin" --headless --autopilot --level "$level" --data-dir "$dir/rec" --record "$dir/run.skyreplay" \
    2>"$dir/rec.log")
echo "recorded:"; echo "$rec"
[ -s "$dir/run.skyreplay" ] || fail "no replay written"
# The replay reads nothing from a save and writes none: an empty folder of its own.
rep=$("$bin" --headless --replay "$dir/run.skyreplay" --data-dir "$dir/rep" 2>"$dir/rep.log")
echo "replayed:"; echo "$rep"
case "$rec" in *"final_position="*" bits="*"outcome="*) ;; *) fail "the recorded run did not say where it ended" ;; esac
[ "$rec" = "$rep" ] || fail "the replay differs from the recorded run"
[ ! -e "$dir/rep/prefs.sqlite" ] || fail "the replay wrote a save"

other=$(echo "$level" | sed 's/:.*//'):2
[ "$level" = "$other" ] && other=$(echo "$level" | sed 's/:.*//'):1
"$bin" --headless --replay "$dir/run.skyreplay" --level "$other" >/dev/null 2>"$dir/other.log"
[ $? -eq 2 ] || fail "a replay of $level played as $other"
grep -q "it is a replay of $level, not of $other" "$dir/other.log" || fail "no reason for refusing: $(cat "$dir/other.log")"

size=$(wc -c <"$dir/run.skyreplay")
head -c $((size / 2)) "$dir/run.skyreplay" >"$dir/cut.skyreplay"
"$bin" --headless --replay "$dir/cut.skyreplay" >/dev/null 2>"$dir/cut.log"
[ $? -eq 2 ] || fail "a cut-short replay was not refused with status 2"
grep -q "damaged replay: the file ends early" "$dir/cut.log" || fail "cut: $(cat "$dir/cut.log")"

cp "$dir/run.skyreplay" "$dir/bad.skyreplay"
printf 'Z' | dd of="$dir/bad.skyreplay" bs=1 seek=$((size - 3)) conv=notrunc 2>/dev/null
"$bin" --headless --replay "$dir/bad.skyreplay" >/dev/null 2>"$dir/bad.log"
[ $? -eq 2 ] || fail "a damaged replay was not refused with status 2"
grep -q "damaged replay" "$dir/bad.log" || fail "damaged: $(cat "$dir/bad.log")"
echo "ok"
