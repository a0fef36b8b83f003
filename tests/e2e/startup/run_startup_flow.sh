#!/bin/sh
# The first scene end to end, headless, from a fresh data folder: splash, then the profile
# window (with the consent form first where the region asks for one, and the privacy dialog),
# continue, the menu; then a second start that goes straight to the menu.
#   run_startup_flow.sh SKYHOP DATA_DIR REGION
set -eu
skyhop=$1
data=$2
region=$3
rm -rf "$data"
mkdir -p "$data"

expect() { # KEY VALUE
    got=$("$skyhop" --headless --data-dir "$data" --print-pref "$1")
    [ "$got" = "$1=$2" ] || { echo "expected $1=$2, got $got"; exit 1; }
}

if [ "$region" = "DE" ]; then
    steps="?Avatarwindow,?ConsentDialog,DontAllow,Yes,Avatar3,Continue,?MenuCanvas"
else
    steps="?Avatarwindow,Yes,Avatar2,Continue,?MenuCanvas"
fi
out=$("$skyhop" --headless --data-dir "$data" --consent-region "$region" --time-limit 20 --menu-action "$steps" 2>&1)
echo "$out" | grep -q "menu-action=done steps=.* scene=mainmenu" || { echo "$out"; exit 1; }
expect FTStart 1
expect policyshow 1
expect load 1
expect planesss 1
if [ "$region" = "DE" ]; then
    expect npa 1
    grep -qx "answer=non-personalised" "$data/consent.txt" || { echo "consent answer not kept"; exit 1; }
else
    expect npa 0
    [ ! -e "$data/consent.txt" ] || { echo "no consent was asked for, yet an answer was kept"; exit 1; }
fi

# Second start: no profile window, no consent form, no privacy dialog; the menu comes by itself.
out=$("$skyhop" --headless --data-dir "$data" --consent-region "$region" --time-limit 5 --menu-action "?MenuCanvas" 2>&1)
echo "$out" | grep -q "menu-action=done steps=1 scene=mainmenu" || { echo "$out"; exit 1; }
echo "$out" | grep -q "pressing" && { echo "$out"; exit 1; }
echo "startup flow ($region) ok"
