#!/usr/bin/env bash
# The Windows build under Wine, on the X display it is given (run_under_xvfb.sh --wm gives a
# private one with a window manager): the suites without an application, then the packed
# program as a user meets it, unpacked from its zip into a fresh folder and driven with real
# input, and once more with a file on its command line. Wine runs in a prefix of its own, made
# afresh and removed after.
# Usage: under_wine.sh <zip> <Windows build folder> <Qt for Windows folder>
set -euo pipefail
zip=$(realpath "$1")
build=$(realpath "$2")
qt=$(realpath "$3")
export LC_ALL=C.UTF-8
# Wine hands the environment on to Windows programs: the Linux platform's name would leave Qt
# for Windows without a platform.
unset QT_QPA_PLATFORM

# Debian keeps the Wine launcher out of the PATH.
wine=$(dpkg -L wine64 | grep -m1 '/wine64$')
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# Without .NET and the HTML engine, which the program does not use: a new prefix would offer to
# download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  "$wine" wineboot --shutdown >/dev/null 2>&1 || true
  WINEPREFIX=$WINEPREFIX "${wine%64}server64" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "under_wine: $*" >&2
  import -window root "$build/wine_failure.png" 2>/dev/null || true
  exit 1
}

# A Windows path for a folder of this machine: Wine shows the root folder as drive Z:.
windows_path() {
  printf 'Z:%s' "${1//\//\\}"
}

started=$SECONDS
"$wine" wineboot --init >/dev/null 2>&1
echo "under_wine: a new Wine prefix in $((SECONDS - started)) s"

# The suites find Qt's DLLs and the compiler's runtime where they were built.
gxx=x86_64-w64-mingw32-g++-posix
winepath="$(windows_path "$qt/bin")"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  winepath+=";$(windows_path "$(dirname "$(realpath "$($gxx -print-file-name=$dll)")")")"
done
started=$SECONDS
WINEPATH=$winepath ctest --test-dir "$build" --output-on-failure -j1 ||
  fail "the suites without an application failed under Wine"
echo "under_wine: the suites without an application passed in $((SECONDS - started)) s"

started=$SECONDS
mkdir "$work/unpacked"
unzip -q "$zip" -d "$work/unpacked"
exe=$(find "$work/unpacked" -name trasimo.exe)
[ -n "$exe" ] || fail "no trasimo.exe in $zip"
"$wine" "$exe" >"$work/trasimo.log" 2>&1 &
pid=$!

# The ids of the shown windows with exactly this title, waiting up to a minute for at least
# `count` of them.
shown() {
  local title=$1 count=${2:-1} ids
  for _ in $(seq 600); do
    ids=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null || true)
    if [ "$(printf '%s' "$ids" | grep -c .)" -ge "$count" ]; then
      printf '%s\n' "$ids"
      return
    fi
    kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$title\""
    sleep 0.1
  done
  fail "no window \"$title\" shown"
}

main=$(shown Trasimo)
cities=$(shown Souřadnice)
for id in $main $cities; do
  echo "under_wine: shown: \"$(xdotool getwindowname "$id")\""
done

# The program's own windows have no controls of the server's: what is in them is reached by
# where it is. The client area of the main window starts with the menu bar, "Soubor" at its left
# and "Okna" beside it.
# xdotool counts the frame's offset twice for a window the window manager has reparented;
# xwininfo gives the client area's place on the screen.
origin() {
  xwininfo -id "$main" | sed -n "s/^ *Absolute upper-left $1: *//p"
}
origin_x=$(origin X)
origin_y=$(origin Y)
click() {
  xdotool mousemove --sync $((origin_x + $1)) $((origin_y + $2)) click 1
}
# Keys one by one, each with time to open or close a menu.
key() {
  xdotool key --clearmodifiers --delay 300 "$@"
  sleep 0.3
}
menu_okna() {
  xdotool windowactivate --sync "$main"
  click 15 10
  sleep 0.5
  key Right
}

# "Generuj náhodné" stands at the top right of the window below the menu bar.
click 212 32
shown Mapa >/dev/null
echo "under_wine: \"Generuj náhodné\" showed the map"
import -window root "$build/wine_generated.png" 2>/dev/null || true

# "Řešení heuristické" is the first command of the third menu, two to the right of "Okna".
menu_okna
key Right Right Return
message=$(shown Trasimo 2 | grep -vx "$main")
# A Windows message box copies its title, text and buttons with Ctrl+C.
xdotool windowactivate --sync "$message"
key ctrl+c
text=$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r' | sed -n '4p')
[ "$text" = "Konec " ] || fail "the heuristic search ended with \"$text\", not \"Konec \""
echo "under_wine: \"Řešení heuristické\" ended with \"$text\""
import -window root "$build/wine_heuristic.png" 2>/dev/null || true
key Return

# "Konec" is the last command of "Okna".
menu_okna
key Up Return
for _ in $(seq 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on \"Konec\""
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended on \"Konec\" with exit code $status"
echo "under_wine: \"Konec\" ended the program with exit code 0"

# A file given on the command line, as Explorer gives a .tsp dropped on trasimo.exe: opened at
# start. Its coordinates are not whole map pixels, so the program says it scaled them.
tsp="$work/dropped cities.tsp"
printf 'NAME : dropped\nTYPE : TSP\nDIMENSION : 3\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n1 0.5 0.5\n2 10.5 0.5\n3 5.5 8.5\nEOF\n' >"$tsp"
"$wine" "$exe" "$(windows_path "$tsp")" >"$work/trasimo.log" 2>&1 &
pid=$!
main=$(shown Trasimo)
message=$(shown Trasimo 2 | grep -vx "$main")
xdotool windowactivate --sync "$message"
key ctrl+c
text=$(xclip -selection clipboard -o 2>/dev/null | tr -d '\r' | sed -n '4p')
case "$text" in
  "Souřadnice ze souboru jsou přepočteny"*) ;;
  *) fail "the file on the command line was not opened: the message was \"$text\"" ;;
esac
echo "under_wine: the file on the command line was opened: \"$text\""
import -window root "$build/wine_command_line.png" 2>/dev/null || true
key Return
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=
echo "under_wine: the program's checks took $((SECONDS - started)) s"
