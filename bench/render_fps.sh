#!/bin/sh
# Frames per second of the renderer at 1280x720 under a virtual display with software GL.
#   bench/render_fps.sh [build-dir]          the renderer's own scenes (Google Benchmark)
#   bench/render_fps.sh [build-dir] levels   the game's levels flown by the autopilot, on two
#       cores (LP_NUM_THREADS=2, taskset) and on all, uncapped with a fixed step: frames per
#       second and frame-time p50/p95/p99 from the fifth game second on, at scale 1 and at the
#       scale the game picks (auto); then the machine's full-screen fill baseline.
#   SCALES="1 auto" LEVELS="career:1 ..." FRAMES=540 CORES="two all" override the lists;
#   SKYHOP=path runs another build of the program (a before/after comparison).
# Runs on two cores hold a lock on CPUs 0 and 1 (LOCK=path, /tmp/skyhop-cpu01.lock), so two
# measurements started at once take turns instead of sharing the cores and both reading slow.
build=${1:-build}
export MESA_SHADER_CACHE_DIR="${TMPDIR:-/tmp}/skyhop-mesa-cache-$(id -u)"
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
if [ "$2" != levels ]; then
    exec xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/bench_render_fps" --benchmark_counters_tabular=true
fi
levels=${LEVELS:-"career:1 career:3 career:6 career:7 career:20 race:1 rescue:1"}
scales=${SCALES:-"1 auto"}
cores=${CORES:-"two all"}
frames=${FRAMES:-540}
lock=${LOCK:-/tmp/skyhop-cpu01.lock}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
echo "# $(date -u +%FT%TZ) $(nproc) cpus, load average $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-10s %-4s %-5s %7s %7s %7s %7s %7s %6s %6s\n' level cpus scale fps p50ms p95ms p99ms maxms chosen tris
for c in $cores; do
    for s in $scales; do
        for l in $levels; do
            if [ "$c" = two ]; then pin="flock $lock taskset -c 0,1"; thr=2; else pin=""; thr=$(nproc); fi
            out=$(LP_NUM_THREADS=$thr $pin xvfb-run -a -s "-screen 0 1280x720x24" "${SKYHOP:-$build/skyhop}" \
                --levels "$(dirname "$0")/../data" --level "$l" --autopilot --uncapped --render-scale "$s" --frames "$frames" \
                --data-dir "$data" --ads off 2>&1)
            times=$(echo "$out" | grep -o 'frame time p50 [0-9.]* p95 [0-9.]* p99 [0-9.]* max [0-9.]* mean [0-9.]*')
            chosen=$(echo "$out" | sed -n 's/.*render scale \([0-9.]*\) (mean \([0-9.]*\)).*/\1/p')
            tris=$(echo "$out" | sed -n 's/.*last frame \([0-9]*\) triangles.*/\1/p')
            set -- $times
            p50=$4 p95=$6 p99=$8 max=${10} mean=${12}
            fps=$(awk -v m="$mean" 'BEGIN { if (m > 0) printf "%.1f", 1000 / m; else print "-" }')
            printf '%-10s %-4s %-5s %7s %7s %7s %7s %7s %6s %6s\n' "$l" "$c" "$s" "$fps" "$p50" "$p95" "$p99" "$max" "$chosen" "$tris"
        done
    done
done
echo "# fill baseline (one full-screen lit layer), two cores then all:"
for c in $cores; do
    if [ "$c" = two ]; then pin="flock $lock taskset -c 0,1"; thr=2; else pin=""; thr=$(nproc); fi
    LP_NUM_THREADS=$thr $pin xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/bench_render_fps" \
        --benchmark_filter=FullScreenFill --benchmark_counters_tabular=true 2>&1 | grep -E 'FullScreenFill'
done
echo "# $(date -u +%FT%TZ) load average $(cut -d' ' -f1-3 /proc/loadavg)"
