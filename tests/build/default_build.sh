#!/bin/sh
# default_build.sh SOURCE_DIR WORK_DIR: a plain release configure of the source, as someone
# building it for themselves would run it, keeps warnings as warnings (a new compiler's false
# warning must not stop their build); the developer presets turn them into errors.
set -eu
src=$1; work=$2
rm -rf "$work"
mkdir -p "$(dirname "$work")"
cmake -S "$src" -B "$work" -DCMAKE_BUILD_TYPE=Release -DSKYHOP_BUILD_TESTS=OFF -DSKYHOP_BUILD_BENCH=OFF >"$work.log" 2>&1 ||
    { cat "$work.log"; exit 1; }
grep -q '^SKYHOP_WERROR:BOOL=OFF$' "$work/CMakeCache.txt" || { echo "a plain build turns warnings into errors"; exit 1; }
if grep -rq -- '-Werror' "$work/compile_commands.json" 2>/dev/null; then
    echo "a plain build compiles with -Werror"; exit 1
fi
grep -q '"SKYHOP_WERROR": "ON"' "$src/CMakePresets.json" || { echo "the dev preset lost -Werror"; exit 1; }
rm -rf "$work" "$work.log"
echo "plain release build: warnings stay warnings"
