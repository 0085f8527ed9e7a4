#!/usr/bin/env bash
# Runs a command on a private Xvfb display with the xcb platform. Xvfb picks a free display
# number itself (-displayfd), so parallel runs and a display already up do not collide.
# With --wm, openbox manages the display first, as a user's desktop has a window manager.
# Usage: run_under_xvfb.sh [--wm] command [arguments...]
set -euo pipefail

wm=0
if [ "${1:-}" = --wm ]; then
  wm=1
  shift
fi

numberfile=$(mktemp)
config=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -f "$numberfile"
  rm -rf "$config"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$numberfile" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$numberfile" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || { echo "run_under_xvfb: Xvfb did not start" >&2; exit 1; }
  sleep 0.1
done
[ -s "$numberfile" ] || { echo "run_under_xvfb: Xvfb gave no display number" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$numberfile")"

if [ $wm = 1 ]; then
  # A window manager of its own configuration: nothing from the user's home folder.
  openbox --config-file /etc/xdg/openbox/rc.xml >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "${pids[1]}" 2>/dev/null || { echo "run_under_xvfb: openbox did not start" >&2; exit 1; }
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    { echo "run_under_xvfb: openbox manages no window" >&2; exit 1; }
fi

export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY
# The program keeps its settings in a folder of this run's own, as on a fresh account: what it
# remembers never reaches the user's settings nor the next run.
export XDG_CONFIG_HOME=$config
"$@"
