#!/usr/bin/env bash
# The program read through the desktop's accessibility bus, as a screen reader reads it. Run
# on an X server (run_under_xvfb.sh) inside a session bus of its own (dbus-run-session):
# starts the accessibility bus, the program with the toolkit's accessibility on, and the
# reader, a11y_bus.py, with Debian's own python3 (python3-pyatspi is Debian's).
# Usage: a11y_bus.sh PROGRAM
set -euo pipefail
program=$1
launcher=$(dpkg -L at-spi2-core 2>/dev/null | grep '/at-spi-bus-launcher$' | head -n 1)
[ -x "$launcher" ] || { echo "a11y_bus: at-spi-bus-launcher missing (script/bootstrap installs at-spi2-core)" >&2; exit 1; }

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

"$launcher" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true' && break
  sleep 0.05
done

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" &
pids+=($!)
/usr/bin/python3 "$(dirname "$0")/a11y_bus.py"
