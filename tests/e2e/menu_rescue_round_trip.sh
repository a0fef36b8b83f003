#!/bin/sh
# menu_rescue_round_trip.sh SKYHOP DATA_DIR: with the career far enough for rescue mode (career
# level index 10 reached), the menu's rescue list opens the first rescue; the autopilot flies it,
# the finish window's menu button goes back, and the second rescue is open with the first starred.
set -e
bin=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir"
steps="?Avatarwindow,Yes,Continue,PlayGame,Fly,Rescue,Rescue1,FlyRescue1,@autopilot,CMenu"
steps="$steps,=38:1,=StarMode3:37,=RescueLevels:37,=modedb:2"
"$bin" --headless --data-dir "$dir" --consent-region US --set-pref WhichLevel=10 --menu-action "$steps" \
    >"$dir/run.log" 2>"$dir/stderr.log" || {
    cat "$dir/run.log"; grep -E 'menu-action|error' "$dir/stderr.log" | tail -30; exit 1; }
cat "$dir/run.log"
grep -qx "RescueLEvelComplete=37" "$dir/stderr.log"
