#!/bin/sh
# Plays one replay twice, each time with a fresh data folder, and checks both summaries are the
# same and that the run reached the city.  Usage: replay_twice.sh GORVO REPLAY WORKDIR
set -eu
gorvo=$1 replay=$2 work=$3
rm -rf "$work"
first=$("$gorvo" --headless --play "$replay" --seed 5 --seconds 15 --data-dir "$work/1")
second=$("$gorvo" --headless --play "$replay" --seed 5 --seconds 15 --data-dir "$work/2")
printf '%s\n' "$first"
printf '%s\n' "$first" | grep -Eq 'scene: +1 \(City\)' || { echo "the replay did not reach the city"; exit 1; }
[ "$first" = "$second" ] || { echo "the second run differs:"; printf '%s\n' "$second"; exit 1; }
