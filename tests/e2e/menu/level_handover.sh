#!/bin/sh
# level_handover.sh SKYHOP DATA_DIR: --level MODE:N leaves in the store what the menu's load
# operation for that mode writes ("respawnvalue" 0, the mode's level key, "modedb"), over a
# stale crash count, and on a fresh folder the menu's first-start values before them.
set -e
bin=$1; dir=$2
check() { # MODE:N KEY INDEX MODEDB
    rm -rf "$dir"; mkdir -p "$dir"
    "$bin" --headless --frames 2 --data-dir "$dir" --set-pref respawnvalue=5 --level "$1" >/dev/null 2>&1
    got=$("$bin" --data-dir "$dir" --print-pref respawnvalue --print-pref "$2" --print-pref modedb \
        --print-pref currentplane --print-pref TotalScore --print-pref FT --print-pref Oncetimeon)
    want=$(printf 'respawnvalue=0\n%s=%s\nmodedb=%s\ncurrentplane=1\nTotalScore=500\nFT=1\nOncetimeon=1' "$2" "$3" "$4")
    [ "$got" = "$want" ] || { echo "FAIL --level $1:"; echo "$got"; exit 1; }
}
check career:3 WhichLevel 2 0
check race:1 RWhichLevel 25 1
check race:11 RWhichLevel 35 1
check rescue:10 RescueLevels 46 2
echo "level hand-over as the menu writes it"
