#!/bin/sh
# Runs the game and checks both that it exits with 0 and that its summary matches a pattern:
# the pattern alone would pass a run that crashes or reports leaks at shutdown.
# Usage: expect_summary.sh PATTERN GORVO ARGS...
set -u
pattern=$1
shift
output=$("$@")
status=$?
printf '%s\n' "$output"
[ "$status" -eq 0 ] || { echo "the run exited with $status"; exit 1; }
printf '%s\n' "$output" | grep -Eq "$pattern" || { echo "the summary does not match '$pattern'"; exit 1; }
