#!/bin/sh
# A landscape's life per frame, headless and windowed at 1280x720 under a virtual display with
# software GL. usage: bench/world_life.sh [build-dir] [benchmark args...]   (default: build)
build=${1:-build}
[ $# -gt 0 ] && shift
export MESA_SHADER_CACHE_DIR="${TMPDIR:-/tmp}/skyhop-mesa-cache-$(id -u)"
exec xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/bench_world_life" --benchmark_counters_tabular=true "$@"
