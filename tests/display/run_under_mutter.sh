#!/usr/bin/env bash
# Runs a command in a session as GNOME's is on Wayland: mutter headless with Xwayland, on a
# D-Bus session of its own. WAYLAND_DISPLAY, DISPLAY and XAUTHORITY are set and
# XDG_SESSION_TYPE=wayland, QT_QPA_PLATFORM is unset: the program picks its platform as it
# would on such a desktop.
# Usage: run_under_mutter.sh command [arguments...]
set -euo pipefail

if [ -z "${TRASIMO_SESSION_BUS:-}" ]; then
  TRASIMO_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
unset TRASIMO_SESSION_BUS

runtime=$(mktemp -d)
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
mutter --headless --wayland --wayland-display=wayland-trasimo --virtual-monitor 1280x800 \
  >"$runtime/mutter.log" 2>&1 &
mutter=$!
cleanup() {
  kill "$mutter" 2>/dev/null || true
  wait "$mutter" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT

display=
for _ in $(seq 200); do
  kill -0 "$mutter" 2>/dev/null || { cat "$runtime/mutter.log" >&2; echo "run_under_mutter: mutter did not start" >&2; exit 1; }
  display=$(sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$runtime/mutter.log" | head -n 1)
  if [ -S "$runtime/wayland-trasimo" ] && [ -n "$display" ] &&
     ls "$runtime"/.mutter-Xwaylandauth.* >/dev/null 2>&1; then
    break
  fi
  sleep 0.1
done
[ -n "$display" ] || { echo "run_under_mutter: no X11 display from mutter" >&2; exit 1; }

export WAYLAND_DISPLAY=wayland-trasimo DISPLAY=$display XDG_SESSION_TYPE=wayland
export XDG_CURRENT_DESKTOP=GNOME
XAUTHORITY=$(ls "$runtime"/.mutter-Xwaylandauth.* | head -n 1)
export XAUTHORITY
unset QT_QPA_PLATFORM
# Xwayland is rootless: its root window shows nothing to grab.
export TRASIMO_NO_SCREEN_GRAB=1
# The first X client starts Xwayland; the window manager is up once it says so on the root.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
  { echo "run_under_mutter: mutter manages no X11 window" >&2; exit 1; }
# The program keeps its settings in a folder of this run's own, as on a fresh account: what it
# remembers never reaches the user's settings nor the next run.
export XDG_CONFIG_HOME=$runtime/config
"$@"
