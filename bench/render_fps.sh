#!/bin/sh
# Frames per second of the renderer at 1280x720 under a virtual display with software GL.
# usage: bench/render_fps.sh [build-dir]   (default: build)
build=${1:-build}
export MESA_SHADER_CACHE_DIR="${TMPDIR:-/tmp}/skyhop-mesa-cache-$(id -u)"
exec xvfb-run -a -s "-screen 0 1280x720x24" "$build/bench/bench_render_fps" --benchmark_counters_tabular=true
