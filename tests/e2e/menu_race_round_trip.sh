#!/bin/sh
# menu_race_round_trip.sh SKYHOP DATA_DIR: with race mode open, the menu's race list opens race 1;
# the autopilot wins it, the finish window's menu button leads back, and the store holds the
# unlock key of race 2 and the star of race 1.
set -e
bin=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir"
steps="?Avatarwindow,Yes,Continue,PlayGame,Fly,Race,?RaceLevelPanel,Race1,FlyRace1,@autopilot,CMenu"
steps="$steps,=26:1,=StarMode2:25,=modedb:1"
"$bin" --headless --data-dir "$dir" --consent-region US --set-pref racemodelockremove=1 --menu-action "$steps" \
    >"$dir/run.log" 2>"$dir/stderr.log" || {
    cat "$dir/run.log"; grep -E 'menu-action|error' "$dir/stderr.log" | tail -30; exit 1; }
cat "$dir/run.log"
