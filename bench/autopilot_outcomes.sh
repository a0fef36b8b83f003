#!/bin/sh
# Every autopilot level (25 career, 11 race, 10 rescue) flown headless by one build or two: the
# outcome line and the final position, to the bit (as --record prints it). With two builds the
# two lists are compared and any level whose lines differ is shown; the exit status says
# whether they all agree. Work that must not change a single result is checked with it.
#   bench/autopilot_outcomes.sh BIN [OTHER-BIN]        JOBS=n runs n levels at once (8)
levels="$(dirname "$0")/../data"
jobs=${JOBS:-8}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# list BIN OUT: one block per level, in level order.
list() {
    i=0
    for m in career:25 race:11 rescue:10; do
        mode=${m%%:*}
        n=1
        while [ "$n" -le "${m##*:}" ]; do
            l="$mode:$n"
            d="$work/$l"
            mkdir -p "$d"
            ( r=$("$1" --headless --levels "$levels" --data-dir "$d" --level "$l" --autopilot --record "$d/rec" 2>/dev/null |
                  grep -E '^(final_position|outcome)=')
              printf '%s\n%s\n' "$l" "$r" > "$d/res" ) &
            i=$((i + 1))
            [ $((i % jobs)) -eq 0 ] && wait
            n=$((n + 1))
        done
    done
    wait
    : > "$2"
    for m in career:25 race:11 rescue:10; do
        n=1
        while [ "$n" -le "${m##*:}" ]; do
            cat "$work/${m%%:*}:$n/res" >> "$2"
            n=$((n + 1))
        done
    done
    rm -rf "$work"/*:*
}
list "$1" "$work/first"
if [ -z "$2" ]; then
    cat "$work/first"
    exit 0
fi
list "$2" "$work/second"
if cmp -s "$work/first" "$work/second"; then
    echo "all $(grep -c '^outcome=' "$work/first") outcome lines and final positions agree"
    exit 0
fi
diff "$work/first" "$work/second"
exit 1
