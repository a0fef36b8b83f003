#!/bin/sh
# command_line.sh SKYHOP WORK_DIR: every number on the command line is read whole, in range and
# finite; anything else, and an empty folder, key or scene, is refused with exit status 2
# before the store is touched. Good values round-trip through the store exactly.
set -u
bin=$1; work=$2
rm -rf "$work"; mkdir -p "$work/home"
# A refused option must never reach a real save: point every default at the work folder.
export HOME="$work/home" XDG_DATA_HOME="$work/home/share"
data="$work/data"
failures=0

refused() {
    timeout 30 "$bin" --headless --frames 1 "$@" >"$work/out.txt" 2>&1
    rc=$?
    if [ "$rc" -ne 2 ]; then
        echo "FAIL: exit $rc, not 2, for: $*"; cat "$work/out.txt"; failures=$((failures + 1))
    fi
}

refused --set-pref TotalScore=4294967296
refused --set-pref TotalScore=99999999999
refused --set-pref TotalScore=2147483648
refused --set-pref TotalScore=-2147483649
refused --set-pref TotalScore=
refused --set-pref TotalScore=12x
refused --set-pref "TotalScore= 12"
refused --set-pref TotalScore=1.5
refused --set-pref =5
refused --set-pref TotalScore
refused --time-limit nan
refused --time-limit inf
refused --time-limit -inf
refused --time-limit 0
refused --time-limit -3
refused --time-limit ""
refused --time-limit 5s
refused --frames 99999999999999999999
refused --frames ""
refused --frames -1
refused --frames " 3"
refused --width 63
refused --width 640.0
refused --level career:0
refused --level career:26
refused --level "career: 3"
refused --level career:
refused --level race:0
refused --level race:12
refused --level rescue:11
refused --level rescue:-1
refused --level "rescue:+3"
refused --level free:1
refused --menu-action ""
refused --menu-action "PlayGame,,Fly"
refused --menu-action "PlayGame,"
refused --menu-action "@wat:3"
refused --menu-action "@wait:"
refused --menu-action "@wait:-1"
refused --menu-action "@wait:nan"
refused --menu-action "=TotalScore"
refused --menu-action "=TotalScore:12x"
refused --menu-action "?"
refused --menu-action
refused --data-dir ""
refused --levels ""
refused --print-pref ""
refused --scene ""
refused --frames
refused --record ""
refused --record
refused --replay ""
refused --replay
refused --replay "$work/no-such.skyreplay"
refused --record "$work/missing-folder/x.skyreplay"
refused --record "$work/a.skyreplay" --replay "$work/a.skyreplay"
[ -e "$HOME/.local" ] || [ -e "$XDG_DATA_HOME" ] && {
    echo "FAIL: a refused command line created a store under the home folder"; failures=$((failures + 1)); }

# The extremes of 32 bits are stored exactly.
"$bin" --headless --frames 1 --data-dir "$data" --set-pref high=2147483647 --set-pref low=-2147483648 \
    --set-pref zero=-0 >/dev/null 2>&1 || { echo "FAIL: good --set-pref values refused"; failures=$((failures + 1)); }
got=$("$bin" --data-dir "$data" --print-pref high --print-pref low --print-pref zero 2>/dev/null)
expected=$(printf 'high=2147483647\nlow=-2147483648\nzero=0')
if [ "$got" != "$expected" ]; then
    echo "FAIL: stored values read back as:"; echo "$got"; failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "all command lines behaved"
exit "$failures"
