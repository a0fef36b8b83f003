#!/bin/sh
# The headless program on one core, in one run:
#   - start-up to the first frame of a career level (the whole process, one frame), best of 5;
#   - a Next reload of the career scene (bench_next_reload: request to the next level's first
#     frame with its landscape, the game's own waits stepped over), mean and worst of 24;
#   - the headless autopilot flying career level 1, race 1 and rescue 1, whole process, best of
#     3: game seconds per wall second, and the outcome line (it must not change).
# Wall times, plus the CPU time the kernel counted (less sensitive to a busy machine), both
# measured by bench_process_clock around the program alone (the kernel's own accounting, to the
# microsecond).
#   bench/headless_startup.sh [build-dir]    SKYHOP=path runs another build (RELOAD=path its
#   bench_next_reload); CPU=n picks the core
build=${1:-build}
bin=${SKYHOP:-$build/skyhop}
cpu=${CPU:-0}
levels="$(dirname "$0")/../data"
echo "# $(date -u +%FT%TZ) load average $(cut -d' ' -f1-3 /proc/loadavg), core $cpu"
clock="$build/bench/bench_process_clock"
# best N ARGS...: bw, bc = the best wall and CPU milliseconds of N runs of the program with
# ARGS, each with a fresh data folder; out = the last run's output.
best() {
    n=$1; shift
    res=$(taskset -c "$cpu" "$clock" "$n" "$bin" --headless --levels "$levels" --data-dir "{dir}" "$@")
    figures=$(printf '%s\n' "$res" | tail -n 1)
    out=$(printf '%s\n' "$res" | sed '$d')
    bw=$(printf '%s\n' "$figures" | sed 's/.*wall_ms=\([0-9.]*\).*/\1/')
    bc=$(printf '%s\n' "$figures" | sed 's/.*cpu_ms=\([0-9.]*\).*/\1/')
}
best 5 --level career:1 --frames 1
echo "start-up to the first career frame (whole process, best of 5): $bw ms wall, $bc ms cpu (goal 30)"
reload="${RELOAD:-$build/bench/bench_next_reload}"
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
        END { if (s > 0) printf "  %.0f game s per wall s (%.1f s in %.1f ms wall, %.1f ms cpu; goal 3000)\n", s * 1000 / w, s, w, c }'
done
