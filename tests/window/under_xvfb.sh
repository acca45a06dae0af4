#!/bin/sh
# Runs one command under a virtual display of its own: starts Xvfb on a free display number,
# runs the command with DISPLAY set to it, then stops that Xvfb.  Usage: under_xvfb.sh COMMAND...
set -u
command -v Xvfb >/dev/null 2>&1 || { echo "under_xvfb.sh: Xvfb is missing (Debian package xvfb)"; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# Tests run side by side: a number another server holds makes Xvfb quit, so try the next one.
display=
n=$(( ( $$ % 400 ) + 100 ))
tries=0
while [ $tries -lt 40 ]; do
  if [ ! -e "/tmp/.X$n-lock" ] && [ ! -e "/tmp/.X11-unix/X$n" ]; then
    Xvfb ":$n" -screen 0 1280x720x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    waited=0
    while [ $waited -lt 50 ]; do
      if [ -e "/tmp/.X11-unix/X$n" ]; then display=":$n"; break; fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
      waited=$((waited + 1))
    done
    [ -n "$display" ] && break
    kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=
  fi
  n=$((n + 1))
  tries=$((tries + 1))
done
[ -n "$display" ] || { echo "under_xvfb.sh: no virtual display could be started"; cat "$work/xvfb.log"; exit 1; }

# Under the sanitizers, what the system's desktop bus library keeps is not ours to report.
here=$(cd "$(dirname "$0")" && pwd)
LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan.supp" \
  env -u WAYLAND_DISPLAY DISPLAY="$display" SDL_VIDEODRIVER=x11 "$@"
status=$?
exit $status
