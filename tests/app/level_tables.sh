#!/bin/sh
# level_tables.sh SKYHOP SOURCE_DIR WORK_DIR: a refused level table stops the program at start
# with exit status 2 and the error naming the file, level and field, before any level is
# flown or the save is touched; --levels DIR reads the tables from DIR; without it they are
# found next to the program (beside it, or installed under ../share/skyhop/data) before the
# source tree.
set -u
bin=$1; src=$2; work=$3
rm -rf "$work"; mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

copy_tables() { mkdir -p "$1" && cp "$src"/data/*.json "$1"/; }
break_career() { sed -i '0,/"landscape": "coast"/s//"landscape": "coest"/' "$1/career.json"; }
# A hard link keeps the program's own path (a symbolic one would name the original).
place_program() { mkdir -p "$(dirname "$1")" && { ln "$bin" "$1" 2>/dev/null || cp "$bin" "$1"; }; }

expect_refusal() { # expect_refusal NAME FILE_IN_MESSAGE COMMAND...
    name=$1; file=$2; shift 2
    timeout 60 "$@" >"$work/$name.out" 2>"$work/$name.err"
    rc=$?
    [ "$rc" -eq 2 ] || fail "$name: exit $rc, not 2"
    grep -q "level table was refused: $file" "$work/$name.err" || { fail "$name: no message naming $file"; cat "$work/$name.err"; }
    if grep -q "outcome=" "$work/$name.out"; then fail "$name: a level was flown"; fi
}

copy_tables "$work/good"
copy_tables "$work/bad-career"; break_career "$work/bad-career"
copy_tables "$work/bad-race"; printf '{"format": 1, "mode": "race", "levels": [{"index": "x"}]}' >"$work/bad-race/race.json"

expect_refusal career "$work/bad-career/career.json: level 0: landscape: unknown landscape \"coest\"" \
    "$bin" --headless --autopilot --level career:1 --levels "$work/bad-career" --data-dir "$work/save"
[ -e "$work/save" ] && fail "a refused start touched the save folder"
expect_refusal race "$work/bad-race/race.json: levels\[0\]" \
    "$bin" --headless --frames 5 --levels "$work/bad-race" --data-dir "$work/save"
expect_refusal missing "$work/none/career.json: cannot open the file" \
    "$bin" --headless --frames 5 --levels "$work/none" --data-dir "$work/save"

out=$("$bin" --headless --autopilot --level career:1 --levels "$work/good" --data-dir "$work/save-good" 2>/dev/null)
case "$out" in *"outcome=completed level=career:1 "*) ;; *) fail "--levels with good tables: $out" ;; esac

# Found next to the program, before the source tree the build came from.
place_program "$work/beside/skyhop"; copy_tables "$work/beside/data"; break_career "$work/beside/data"
expect_refusal beside "$work/beside/data/career.json" "$work/beside/skyhop" --headless --frames 5 --data-dir "$work/save"
place_program "$work/prefix/bin/skyhop"; copy_tables "$work/prefix/share/skyhop/data"; break_career "$work/prefix/share/skyhop/data"
expect_refusal installed "$work/prefix/share/skyhop/data/career.json" "$work/prefix/bin/skyhop" --headless --frames 5 \
    --data-dir "$work/save"
place_program "$work/lonely/bin/skyhop"
"$work/lonely/bin/skyhop" --headless --frames 5 --data-dir "$work/save-lonely" >/dev/null 2>&1 ||
    fail "with no tables beside it the program did not fall back to the source tree"

# In a window the player sees why before it closes.
if command -v xvfb-run >/dev/null 2>&1; then
    timeout 120 xvfb-run -a -n $((100 + $$ % 5000)) -s "-screen 0 1280x720x24" "$bin" --levels "$work/bad-career" --data-dir "$work/save" \
        --frames 5 --screenshot "$work/refused.png" >"$work/window.out" 2>&1
    rc=$?
    [ "$rc" -eq 2 ] || { fail "windowed refusal: exit $rc, not 2"; cat "$work/window.out"; }
    [ -s "$work/refused.png" ] || fail "windowed refusal drew nothing"
fi

[ "$failures" -eq 0 ] && echo "level tables: refused at start, found by --levels and next to the program"
exit "$failures"
