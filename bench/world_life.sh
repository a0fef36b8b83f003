#!/bin/sh
# The landscapes' life at its fullest, windowed and headless.
#   bench/world_life.sh [build-dir]
#     1. Windowed, 1280x720 under a virtual display with software GL, uncapped with a fixed
#        1/60 s step, at the render scale the game picks: each landscape's weather view
#        (<name>-weather: all of its life, its clouds and a rain curtain, the airfield in view)
#        and career level 5 (rain and clouds in play) flown by the autopilot; on two cores
#        (LP_NUM_THREADS=2, CPUs 0-1, taken in turns through the lock /tmp/skyhop-cpu01.lock)
#        and on all. Goal: >= 60 fps on two cores.
#     2. Headless on one core (CPU=n, default 5): the life's own cost per frame (life off, on,
#        on with weather) and the career autopilot, levels 1 and 5, in game seconds per wall
#        second. Goal: >= 1000.
#   bench/world_life.sh [build-dir] benchmark [args]   the Google Benchmark cases alone
#   SCENES, CORES ("two all"), FRAMES (600), SKYHOP=path (another build) override.
build=${1:-build}
export MESA_SHADER_CACHE_DIR="${TMPDIR:-/tmp}/skyhop-mesa-cache-$(id -u)"
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
if [ "$2" = benchmark ]; then
    shift 2
    exec xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/bench_world_life" --benchmark_counters_tabular=true "$@"
fi
bin=${SKYHOP:-$build/skyhop}
scenes=${SCENES:-"coast-weather mountains-weather city-weather desert-weather night-weather career:5"}
cores=${CORES:-"two all"}
frames=${FRAMES:-600}
cpu=${CPU:-5}
lock=${LOCK:-/tmp/skyhop-cpu01.lock}
levels="$(dirname "$0")/../data"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "# $(date -u +%FT%TZ) $(nproc) cpus, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-18s %-4s %7s %7s %7s %7s %6s %6s\n' scene cpus fps p50ms p95ms p99ms scale tris
for c in $cores; do
    for s in $scenes; do
        if [ "$c" = two ]; then pin="flock $lock taskset -c 0,1"; thr=2; else pin=""; thr=$(nproc); fi
        case $s in
        *:*) what="--level $s --autopilot --ads off" ;;
        *) what="--scene $s" ;;
        esac
        out=$(LP_NUM_THREADS=$thr $pin xvfb-run -a -s "-screen 0 1280x720x24" "$bin" --levels "$levels" \
            --data-dir "$data" $what --uncapped --frames "$frames" 2>&1)
        times=$(echo "$out" | grep -o 'frame time p50 [0-9.]* p95 [0-9.]* p99 [0-9.]* max [0-9.]* mean [0-9.]*')
        scale=$(echo "$out" | sed -n 's/.*render scale \([0-9.]*\) (mean.*/\1/p')
        tris=$(echo "$out" | sed -n 's/.*last frame \([0-9]*\) triangles.*/\1/p')
        set -- $times
        fps=$(awk -v m="${12}" 'BEGIN { if (m > 0) printf "%.1f", 1000 / m; else print "-" }')
        printf '%-18s %-4s %7s %7s %7s %7s %6s %6s\n' "$s" "$c" "$fps" "$4" "$6" "$8" "$scale" "$tris"
    done
done
echo "# headless, core $cpu: the life's cost per 1/60 s frame"
taskset -c "$cpu" "$build/bench/bench_world_life" --benchmark_filter=Headless --benchmark_min_time=0.5 2>/dev/null |
    grep BM_ | awk '{ l = ""; a = ""; for (i = 6; i <= NF; ++i) if ($i ~ /^allocs_per_frame=/) a = $i; else if (i > 6 || $i !~ /^[0-9]+$/) l = l " " $i;
        printf "  %-28s %8s %s  %s\n", l, $2, $3, a }'
echo "# headless, core $cpu: the career autopilot"
now() { date +%s.%N; }
for l in career:1 career:5; do
    t0=$(now)
    line=$(taskset -c "$cpu" "$bin" --headless --levels "$levels" --data-dir "$data" --level "$l" --autopilot 2>/dev/null)
    t1=$(now)
    echo "$line" | awk -v l="$l" -v a="$t0" -v b="$t1" '{ for (i = 1; i <= NF; ++i) if ($i ~ /^game_seconds=/) { split($i, p, "="); s = p[2] + 0 } }
        END { if (s > 0) printf "  %s: %.0f game seconds per wall second (%.1f s in %.2f s) %s\n", l, s / (b - a), s, b - a, $0 }'
done
echo "# $(date -u +%FT%TZ) load average $(cut -d' ' -f1-3 /proc/loadavg)"
