#!/bin/sh
# Frames per second of the menu scene, drawn, at 1280x720 under a virtual display with
# software GL: the program's own frame count over 600 frames on the main panel and on the
# garage. usage: bench/menu_fps.sh [build-dir]   (default: build)
build=${1:-build}
dir=$(mktemp -d)
export MESA_SHADER_CACHE_DIR="${TMPDIR:-/tmp}/skyhop-mesa-cache-$(id -u)"
for actions in "" "PlayGame"; do
    set -- --data-dir "$dir" --frames 600
    [ -n "$actions" ] && set -- "$@" --menu-action "$actions"
    printf 'menu %s: ' "${actions:-main panel}"
    xvfb-run -a -s "-screen 0 1280x720x24" "$build/skyhop" "$@" 2>&1 | grep -o '[0-9]* frames at [0-9.]* fps.*'
done
rm -rf "$dir"
