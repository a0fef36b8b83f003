#!/bin/sh
# run_installed.sh BUILD_DIR WORK_DIR SOURCE_DIR: installs the build into a fresh prefix, runs the installed
# program from a folder far from the source tree (headless autopilot on career level 1), checks
# it read the installed level tables, validates the desktop files when the tools are there, and
# uninstalls again leaving nothing behind.
set -e
build=$1; work=$2; src=$3
rm -rf "$work"; mkdir -p "$work/elsewhere" "$work/data"
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log"
bin="$prefix/bin/skyhop"
[ -x "$bin" ] || { echo "no installed program at $bin"; exit 1; }
for f in share/applications/org.skyhop.Skyhop.desktop share/metainfo/org.skyhop.Skyhop.metainfo.xml \
         share/icons/hicolor/scalable/apps/org.skyhop.Skyhop.svg share/icons/hicolor/48x48/apps/org.skyhop.Skyhop.png \
         share/icons/hicolor/256x256/apps/org.skyhop.Skyhop.png share/skyhop/data/career.json; do
    [ -f "$prefix/$f" ] || { echo "install left out $f"; exit 1; }
done
[ -n "$(find "$prefix" -name skyhop_window.so)" ] || { echo "install left out the window module"; exit 1; }
cd "$work/elsewhere"
# A windowed start finds the installed window module (no display here: it then says it has no window).
env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen-none "$bin" --frames 1 --data-dir "$work/window-data" \
    >"$work/window.log" 2>&1 || true
if grep -q "window module" "$work/window.log"; then cat "$work/window.log"; exit 1; fi
version=$("$bin" --version)
echo "$version"
case "$version" in
    *"level tables: $prefix/share/skyhop/data"*) ;;
    *) echo "the installed program does not read its installed tables"; exit 1 ;;
esac
out=$("$bin" --headless --autopilot --level career:1 --data-dir "$work/data" 2>"$work/stderr.log") || {
    echo "$out"; tail -20 "$work/stderr.log"; exit 1; }
last=$(printf '%s\n' "$out" | tail -n 1)
echo "$last"
case "$last" in
    "outcome=completed level=career:1 "*) ;;
    *) exit 1 ;;
esac
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$prefix/share/applications/org.skyhop.Skyhop.desktop"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$prefix/share/metainfo/org.skyhop.Skyhop.metainfo.xml"
fi
# Uninstall removes exactly what install put, and nothing is left in the prefix but folders.
{ cat "$build/install_manifest.txt"; echo; echo "$prefix/share/skyhop/installed-files.txt"; } | grep -v '^$' \
    >"$prefix/share/skyhop/installed-files.txt"
"$src/scripts/install" --uninstall --prefix "$prefix" >/dev/null
left=$(find "$prefix" -type f | head -5)
[ -z "$left" ] || { echo "uninstall left: $left"; exit 1; }
echo "installed, ran and uninstalled"
