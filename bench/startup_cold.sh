#!/bin/sh
# Cold start to the first interactive menu frame, windowed under a virtual display with software
# GL and headless. usage: bench/startup_cold.sh [build-dir]   (default: build)
build=${1:-build}
export MESA_SHADER_CACHE_DIR="${TMPDIR:-/tmp}/skyhop-mesa-cache-$(id -u)"
exec xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/bench_startup_cold" --benchmark_counters_tabular=true
