#!/bin/sh
# menu_career_round_trip.sh SKYHOP DATA_DIR: a fresh installation, played only through the
# menu's own buttons: career level 1 flown by the autopilot; back in the menu the first career
# page has level 2 open and the balance is 3500 coins up; then aircraft 2 is bought, given a
# tail and a left-wing sticker, and flies level 2 carrying them.
set -e
bin=$1; dir=$2
rm -rf "$dir"; mkdir -p "$dir"
# The program opens on the first scene: privacy dialog and profile window first.
steps="?Avatarwindow,Yes,Continue,PlayGame,Fly,Career,OpenMode1,?Mode0_Levels,Level1,FlyLevel1,@autopilot,CMenu"
steps="$steps,=1:1,=TotalScore:4000"
steps="$steps,PlayGame,Fly,Career,OpenMode1,?Mode0_Levels,Level2,?LevelDetails2"
steps="$steps,Back,Back,Garage,Thumb2,Buy2,=Plane2:1,=currentplane:2"
steps="$steps,Stickers,TailSticker3,TabLeftWing,LeftWingSticker5,Back,Fly"
steps="$steps,Career,OpenMode1,Level2,FlyLevel2,@autopilot"
steps="$steps,?TwoFanOBJ/TailStickers/Sticker3,?TwoFanOBJ/LeftWingStickers/Sticker5,CMenu,=2:1"
"$bin" --headless --data-dir "$dir" --consent-region US --menu-action "$steps" >"$dir/run.log" 2>"$dir/stderr.log" || {
    cat "$dir/run.log"; grep -E 'menu-action|error' "$dir/stderr.log" | tail -30; exit 1; }
cat "$dir/run.log"
"$bin" --data-dir "$dir" --print-pref TotalScore --print-pref currentplane --print-pref tailsticker \
    --print-pref leftwing --print-pref 2 >"$dir/prefs.txt"
cat "$dir/prefs.txt"
grep -qx "TotalScore=4500" "$dir/prefs.txt"
grep -qx "currentplane=2" "$dir/prefs.txt"
grep -qx "tailsticker=3" "$dir/prefs.txt"
grep -qx "leftwing=5" "$dir/prefs.txt"
grep -qx "2=1" "$dir/prefs.txt"
