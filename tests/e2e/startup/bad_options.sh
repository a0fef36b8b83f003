#!/bin/sh
# The start-up's options take only what they name; anything else ends the program with status 2
# before a window opens. bad_options.sh SKYHOP DATA_DIR
skyhop=$1
data=$2
mkdir -p "$data"
for args in "--lang" "--lang xx" "--lang C" "--consent-region" "--consent-region 12" "--consent-region DEU" \
            "--quality" "--quality 3" "--quality -1" "--quality 1.5" "--memory" "--memory 0" "--memory 12ab" \
            "--memory -5"; do
    # shellcheck disable=SC2086
    "$skyhop" --headless --data-dir "$data" --frames 1 $args >/dev/null 2>&1
    status=$?
    [ "$status" = 2 ] || { echo "$args: exit status $status, expected 2"; exit 1; }
done
for args in "--lang ar" "--lang pt-BR" "--lang ru" "--consent-region de" "--quality 0" "--memory 3000" "--show-fps"; do
    # shellcheck disable=SC2086
    "$skyhop" --headless --data-dir "$data" --frames 1 $args >/dev/null 2>&1 || { echo "$args refused"; exit 1; }
done
echo "start-up options ok"
