#!/bin/sh
# The headless program on one core, in one run:
#   - start-up to the first frame of a career level (the whole process, one frame), best of 5;
#   - a Next reload of the career scene (bench_next_reload: request to the next level's first
#     frame with its landscape, the game's own waits stepped over), mean and worst of 24;
#   - the headless autopilot flying career level 1, race 1 and rescue 1, whole process, best of
#     3: game seconds per wall second, and the outcome line (it must not change).
# Wall times, plus the CPU time the kernel counted (less sensitive to a busy machine).
#   bench/headless_startup.sh [build-dir]    SKYHOP=path runs another build; CPU=n picks the core
build=${1:-build}
bin=${SKYHOP:-$build/skyhop}
cpu=${CPU:-0}
levels="$(dirname "$0")/../data"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "# $(date -u +%FT%TZ) load average $(cut -d' ' -f1-3 /proc/loadavg), core $cpu"
now() { date +%s.%N; }
# best WALL_MS CPU_MS of N runs of the program with the given arguments (output of the last in $out)
best() {
    n=$1; shift
    bw=""; bc=""
    for i in $(seq "$n"); do
        t0=$(now)
        out=$(/usr/bin/time -f "%U %S" -o "$data/time" taskset -c "$cpu" "$bin" --headless --levels "$levels" \
            --data-dir "$data/$i" "$@" 2>/dev/null)
        t1=$(now)
        w=$(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }')
        c=$(awk '{ printf "%.0f", ($1 + $2) * 1000 }' "$data/time")
        bw=$(awk -v a="$bw" -v b="$w" 'BEGIN { if (a == "" || b < a) print b; else print a }')
        bc=$(awk -v a="$bc" -v b="$c" 'BEGIN { if (a == "" || b < a) print b; else print a }')
        rm -rf "${data:?}/$i"
    done
}
best 5 --level career:1 --frames 1
echo "start-up to the first career frame (whole process, best of 5): $bw ms wall, $bc ms cpu (goal 30)"
reload="$build/bench/bench_next_reload"
if [ -x "$reload" ]; then
    line=$(taskset -c "$cpu" "$reload" 2>/dev/null | grep BM_CareerNextReload)
    echo "$line" | awk '{ for (i = 1; i <= NF; ++i) { split($i, p, "="); v[p[1]] = p[2] } }
        END { printf "Next reload (career, mean of 24): %.1f ms, worst %.1f ms, %d frames (goal 20)\n", v["mean_ms"], v["worst_ms"], v["frames"] }'
else
    echo "Next reload: $reload not built"
fi
for level in career:1 race:1 rescue:1; do
    best 3 --level "$level" --autopilot
    echo "autopilot $level: $out"
    echo "$out" | awk -v w="$bw" -v c="$bc" '{ for (i = 1; i <= NF; ++i) if ($i ~ /^game_seconds=/) { split($i, p, "="); s = p[2] + 0 } }
        END { if (s > 0) printf "  %.0f game s per wall s (%.1f s in %.0f ms wall, %.0f ms cpu; goal 3000)\n", s * 1000 / w, s, w, c }'
done
