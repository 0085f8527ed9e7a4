#!/usr/bin/env bash
# Runs a command on a private Xvfb display with the xcb platform. Xvfb picks a free display
# number itself (-displayfd), so parallel runs and a display already up do not collide.
# Usage: run_under_xvfb.sh command [arguments...]
set -euo pipefail

numberfile=$(mktemp)
trap 'rm -f "$numberfile"' EXIT
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$numberfile" 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -f "$numberfile"' EXIT

for _ in $(seq 100); do
  [ -s "$numberfile" ] && break
  kill -0 "$server" 2>/dev/null || { echo "run_under_xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$numberfile" ] || { echo "run_under_xvfb: Xvfb gave no display number" >&2; exit 1; }

export DISPLAY=":$(head -n1 "$numberfile")"
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
"$@"
