#!/bin/sh
# check_ads_option.sh SKYHOP DATA_DIR: --ads takes exactly its three modes; a bad one is a usage
# error (exit 2) before anything runs, and each good one runs the menu.
bin=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir"
for bad in "" bogus Always-Fill "off "; do
    "$bin" --headless --data-dir "$dir" --frames 1 --ads "$bad" >/dev/null 2>"$dir/err.txt"
    st=$?
    [ "$st" -eq 2 ] || { echo "--ads '$bad' exited $st, not 2"; exit 1; }
    grep -q -- "--ads needs one of" "$dir/err.txt" || { echo "no usage line for '$bad'"; exit 1; }
done
"$bin" --headless --data-dir "$dir" --frames 1 --ads >/dev/null 2>&1
[ $? -eq 2 ] || { echo "--ads without a value is not a usage error"; exit 1; }
for good in off always-fill flaky; do
    "$bin" --headless --data-dir "$dir" --frames 120 --ads "$good" >/dev/null 2>"$dir/err.txt" ||
        { echo "--ads $good failed"; cat "$dir/err.txt"; exit 1; }
done
echo ok
