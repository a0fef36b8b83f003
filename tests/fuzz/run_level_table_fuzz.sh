#!/bin/sh
# A short, bounded libFuzzer run of the level-table loader, for CTest. The main build uses g++,
# so this configures and builds the fuzz target with clang in a folder of its own, seeds it
# with the tables in data/ and fuzzes for a few seconds. Exits 77 (skipped) without clang.
#   usage: run_level_table_fuzz.sh SOURCE_DIR BUILD_DIR [SECONDS]
# For a long run by hand, see fuzz/CMakeLists.txt.
set -eu
src=$1
build=$2
secs=${3:-20}

cxx=$(command -v clang++ || true)
cc=$(command -v clang || true)
if [ -z "$cxx" ] || [ -z "$cc" ]; then
    echo "clang is not installed: skipping the fuzz run"
    exit 77
fi
mkdir -p "$build"
probe="$build/probe.cpp"
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe"
if ! "$cxx" -fsanitize=fuzzer "$probe" -o "$build/probe" >/dev/null 2>&1; then
    echo "clang has no libFuzzer runtime: skipping the fuzz run"
    exit 77
fi

generator=""
if command -v ninja >/dev/null 2>&1; then generator="-G Ninja"; fi
# shellcheck disable=SC2086
cmake -S "$src" -B "$build" $generator -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER="$cc" \
    -DCMAKE_CXX_COMPILER="$cxx" -DSKYHOP_FUZZ=ON -DSKYHOP_BUILD_TESTS=OFF -DSKYHOP_BUILD_BENCH=OFF >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
cmake --build "$build" --target fuzz_level_table

corpus="$build/corpus"
mkdir -p "$corpus"
cp "$src"/data/*.json "$corpus"/
"$build/fuzz/fuzz_level_table" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -dict="$src/fuzz/level_table.dict" -artifact_prefix="$build/" -print_final_stats=1 "$corpus"
