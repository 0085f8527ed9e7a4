#!/usr/bin/env bash
# Runs a command on Wayland alone: weston with its headless backend and no X server, on a
# runtime folder of its own. WAYLAND_DISPLAY is set; DISPLAY and QT_QPA_PLATFORM are unset, so
# the program picks its platform as it would in such a session.
# Usage: run_under_weston.sh command [arguments...]
set -euo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
weston --backend=headless-backend.so --socket=wayland-trasimo --idle-time=0 \
  >"$runtime/weston.log" 2>&1 &
weston=$!
cleanup() {
  kill "$weston" 2>/dev/null || true
  wait "$weston" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
for _ in $(seq 100); do
  [ -S "$runtime/wayland-trasimo" ] && break
  kill -0 "$weston" 2>/dev/null || { cat "$runtime/weston.log" >&2; echo "run_under_weston: weston did not start" >&2; exit 1; }
  sleep 0.1
done
[ -S "$runtime/wayland-trasimo" ] || { echo "run_under_weston: no Wayland socket" >&2; exit 1; }

export WAYLAND_DISPLAY=wayland-trasimo
unset DISPLAY XAUTHORITY QT_QPA_PLATFORM
# The program keeps its settings in a folder of this run's own, as on a fresh account: what it
# remembers never reaches the user's settings nor the next run.
export XDG_CONFIG_HOME=$runtime/config
"$@"
