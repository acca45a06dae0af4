#!/bin/sh
# Runs the game and checks both that it exits with 0 and that its summary matches a pattern:
# the pattern alone would pass a run that crashes or reports leaks at shutdown.
# Usage: expect_summary.sh PATTERN GORVO ARGS...
#    or: expect_summary.sh -e PATTERN [-e PATTERN ...] GORVO ARGS...  (every pattern must match)
set -u
patterns=""
if [ "$1" = "-e" ]; then
  while [ "$1" = "-e" ]; do
    patterns="$patterns$2
"
    shift 2
  done
else
  patterns="$1
"
  shift
fi
output=$("$@")
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || { echo "the run exited with $status"; exit 1; }
printf '%s' "$patterns" | while IFS= read -r pattern; do
  printf '%s\n' "$output" | grep -Eq "$pattern" || { echo "the summary does not match '$pattern'"; exit 1; }
done || exit 1
