#!/bin/sh
# window_module.sh SKYHOP WORK_DIR: a headless run needs none of the window's libraries (SDL,
# GL, fonts, libnotify are the window module's), and a windowed start finds and loads that
# module beside the program, every symbol bound (without a display it then fails to open a
# window, which says so).
set -u
bin=$1; work=$2
rm -rf "$work"; mkdir -p "$work/home"
export HOME="$work/home" XDG_DATA_HOME="$work/home/share"
failures=0
libs=$(ldd "$bin")
for lib in libSDL2 libepoxy libfreetype libnotify libharfbuzz libGL; do
    case "$libs" in
        *"$lib"*) echo "FAIL: the program itself needs $lib"; failures=$((failures + 1)) ;;
    esac
done
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen-none timeout 30 "$bin" --frames 1 \
    --data-dir "$work/data" >"$work/out.txt" 2>&1
if grep -q "window module" "$work/out.txt"; then
    echo "FAIL: the window module did not load:"; cat "$work/out.txt"; failures=$((failures + 1))
fi
out=$(timeout 30 "$bin" --headless --frames 1 --data-dir "$work/data2" 2>&1)
case "$out" in
    *"window module"*) echo "FAIL: a headless run asked for the window module: $out"; failures=$((failures + 1)) ;;
esac
[ "$failures" -eq 0 ] && echo "window module: ok"
exit "$failures"
