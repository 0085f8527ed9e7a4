#!/usr/bin/env bash
# The Windows build under Wine, on the X display it is given (run_under_xvfb.sh --wm gives a
# private one with a window manager): the suites without an application, then the packed
# program as a user meets it, unpacked from its zip into a fresh folder and driven with real
# input, once more with a file on its command line, and once proving the shortest round trip. Wine runs in a prefix of its own, made
# afresh and removed after.
# Usage: under_wine.sh <zip> <Windows build folder> <Qt for Windows folder>
set -euo pipefail
zip=$(realpath "$1")
build=$(realpath "$2")
qt=$(realpath "$3")
source "$(dirname "$0")/wine_common.sh"

new_prefix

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

main=$(main_window)
cities=$(shown Souřadnice)
for id in $main $cities; do
  echo "under_wine: shown: \"$(xdotool getwindowname "$id")\""
done

# "Generuj náhodné" stands at the top right of the window below the menu bar.
click 212 32
shown Mapa >/dev/null
echo "under_wine: \"Generuj náhodné\" showed the map"
import -window root "$build/wine_generated.png" 2>/dev/null || true

# "Řešení heuristické" is the first command of the third menu, two to the right of "Okna".
menu_okna
key Right Right Return
text=$(message_text)
[ "$text" = "Konec " ] || fail "the heuristic search ended with \"$text\", not \"Konec \""
echo "under_wine: \"Řešení heuristické\" ended with \"$text\""
import -window root "$build/wine_heuristic.png" 2>/dev/null || true
key Return

konec_ends_program

# A file given on the command line, as Explorer gives a .tsp dropped on trasimo.exe: opened at
# start. Its coordinates are not whole map pixels, so the program says it scaled them.
tsp="$work/dropped cities.tsp"
write_scaled_instance "$tsp"
"$wine" "$exe" "$(windows_path "$tsp")" >"$work/trasimo.log" 2>&1 &
pid=$!
expect_scaled_instance_opened "on the command line"
import -window root "$build/wine_command_line.png" 2>/dev/null || true
key Return
konec_ends_program

# The proven optimum, worked out by the linear programming library built for Windows: twenty
# cities on a grid of 5 × 4 points 100 map pixels apart, kept in pixels by the program's own
# note. No leg is shorter than 100 and a round trip of twenty legs of 100 runs along the grid,
# so the shortest measures 2000.
grid="$work/grid.tsp"
{
  printf 'NAME : grid\nCOMMENT : Trasimo: pixely; kresba okruh; spoje 0\nTYPE : TSP\n'
  printf 'DIMENSION : 20\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n'
  # Row by row, so the city table's own order is no shortest round trip.
  for i in $(seq 0 19); do
    printf '%d %d %d\n' $((i + 1)) $((50 + 100 * (i % 5))) $((50 + 100 * (i / 5)))
  done
  printf 'EOF\n'
} >"$grid"
"$wine" "$exe" "$(windows_path "$grid")" >"$work/trasimo.log" 2>&1 &
pid=$!
main=$(main_window)
shown Mapa >/dev/null
# "Přesné optimum" is the third command of "Řeš optimální", after the two searches.
menu_okna
key Right Right Down Down Return
shown Porovnání >/dev/null
text=$(message_text)
expected="Nejkratší okružní cesta měří 2000 pixelů mapy; žádná kratší není."
[ "$text" = "$expected" ] || fail "\"Přesné optimum\" ended with \"$text\", not \"$expected\""
echo "under_wine: \"Přesné optimum\" ended with \"$text\""
key Return
# Its legs over the map: "Spoje optima", the last command of "Mapa".
menu_okna
key Right Up Return
import -window root "$build/wine_optimum.png" 2>/dev/null || true
konec_ends_program

# The menu bar on a screen at 200 %, as Windows sets it (192 dots per inch): it must still hold
# every menu on one line (look at the screenshot; the X11 test asserts it).
"$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 192 /f >/dev/null 2>&1
"$wine" "$exe" >"$work/trasimo.log" 2>&1 &
pid=$!
main=$(main_window)
sleep 1
import -window "$main" "$build/wine_scale_2.png" 2>/dev/null || true
echo "under_wine: at 200 % the main window is $(xwininfo -id "$main" | sed -n 's/^ *Width: //p') px wide (wine_scale_2.png)"
konec_ends_program

echo "under_wine: the program's checks took $((SECONDS - started)) s"
