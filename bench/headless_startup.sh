#!/bin/sh
# The headless program on one core: start-up to the first frame of a career level (the whole
# process, one frame), and the career autopilot flying level 1 (game seconds per wall second).
#   bench/headless_startup.sh [build-dir]    SKYHOP=path runs another build; CPU=n picks the core
build=${1:-build}
bin=${SKYHOP:-$build/skyhop}
cpu=${CPU:-0}
levels="$(dirname "$0")/../data"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "# $(date -u +%FT%TZ) load average $(cut -d' ' -f1-3 /proc/loadavg), core $cpu"
now() { date +%s.%N; }
best=""
for i in 1 2 3 4 5; do
    t0=$(now)
    taskset -c "$cpu" "$bin" --headless --levels "$levels" --data-dir "$data" --level career:1 --frames 1 >/dev/null 2>&1
    t1=$(now)
    ms=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
    best=$(awk -v a="$best" -v b="$ms" 'BEGIN { if (a == "" || b < a) print b; else print a }')
done
echo "start-up to the first career frame (whole process, best of 5): $best ms"
t0=$(now)
line=$(taskset -c "$cpu" "$bin" --headless --levels "$levels" --data-dir "$data" --level career:1 --autopilot 2>/dev/null)
t1=$(now)
echo "career autopilot: $line"
echo "$line" | awk -v a="$t0" -v b="$t1" '{ for (i = 1; i <= NF; ++i) if ($i ~ /^game_seconds=/) { split($i, p, "="); s = p[2] + 0 } }
    END { if (s > 0) printf "  %.0f game seconds per wall second (%.1f s in %.2f s)\n", s / (b - a), s, b - a }'
