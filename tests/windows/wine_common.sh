# What the checks under Wine share, sourced by them: a Wine prefix of their own, made afresh and
# removed after, and a user's hands on the program's windows on the X display they are given.
# The sourcing script sets `build` (where screenshots go) first.

export LC_ALL=C.UTF-8
# Wine hands the environment on to Windows programs: the Linux platform's name would leave Qt
# for Windows without a platform.
unset QT_QPA_PLATFORM

# Debian keeps the Wine launcher out of the PATH.
wine=$(dpkg -L wine64 | grep -m1 '/wine64$')
work=$(mktemp -d)
export WINEPREFIX=$work/prefix WINEDEBUG=-all
# Without .NET and the HTML engine, which the program does not use: a new prefix would offer to
# download them. Without the menu builder, which would copy the Start menu's entries into this
# machine's own menus.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
pid=
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  "$wine" wineboot --shutdown >/dev/null 2>&1 || true
  WINEPREFIX=$WINEPREFIX "${wine%64}server64" -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "$(basename "$0" .sh): $*" >&2
  import -window root "$build/wine_failure.png" 2>/dev/null || true
  exit 1
}

# A Windows path for a folder of this machine: Wine shows the root folder as drive Z:.
windows_path() {
  printf 'Z:%s' "${1//\//\\}"
}

new_prefix() {
  local started=$SECONDS
  "$wine" wineboot --init >/dev/null 2>&1
  echo "$(basename "$0" .sh): a new Wine prefix in $((SECONDS - started)) s"
}

# The ids of the shown windows with exactly this title, waiting up to a minute for at least
# `count` of them. While `pid` names the program, its end ends the wait.
shown() {
  local title=$1 count=${2:-1} ids
  for _ in $(seq 600); do
    ids=$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null || true)
    if [ "$(printf '%s' "$ids" | grep -c .)" -ge "$count" ]; then
      printf '%s\n' "$ids"
      return
    fi
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for \"$title\""
    sleep 0.1
  done
  fail "no window \"$title\" shown"
}

# Waits up to half a minute until the main window `main` is no longer shown.
gone_main() {
  for _ in $(seq 300); do
    xwininfo -id "$main" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
    sleep 0.1
  done
  return 1
}

# The program's own windows have no controls of the server's: what is in them is reached by
# where it is, from the client area of the main window `main`, which starts with the menu bar,
# "Soubor" at its left and "Okna" beside it.
# xdotool counts the frame's offset twice for a window the window manager has reparented;
# xwininfo gives the client area's place on the screen.
origin() {
  xwininfo -id "$main" | sed -n "s/^ *Absolute upper-left $1: *//p"
}
click() {
  xdotool mousemove --sync $(($(origin X) + $1)) $(($(origin Y) + $2)) click 1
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
# "Konec", the last command of "Okna", must end the program: its windows go, and the process
# `pid`, when the check started it itself, ends with exit code 0.
konec_ends_program() {
  menu_okna
  key Up Return
  gone_main || fail "the program's window stayed after \"Konec\""
  if [ -z "$pid" ]; then
    echo "$(basename "$0" .sh): \"Konec\" ended the program"
    return
  fi
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "the program did not end on \"Konec\""
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || fail "the program ended on \"Konec\" with exit code $status"
  echo "$(basename "$0" .sh): \"Konec\" ended the program with exit code 0"
}

# The program's main window: its title ends in "Trasimo" ("Trasimo" alone, "Bez názvu –
# Trasimo", "name.tsp – Trasimo") and, unlike a message box of the same title, it has no owner,
# which Wine gives the X server as WM_TRANSIENT_FOR.
main_window() {
  local id
  for _ in $(seq 600); do
    for id in $(xdotool search --onlyvisible --name 'Trasimo$' 2>/dev/null || true); do
      if ! xprop -id "$id" WM_TRANSIENT_FOR 2>/dev/null | grep -q 'window id'; then
        echo "$id"
        return
      fi
    done
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for its main window"
    sleep 0.1
  done
  fail "no main window shown"
}

# The text of the program's message box, titled "Trasimo" as the main window may be too: a
# Windows message box copies its title, text and buttons with Ctrl+C.
message_text() {
  local message= ids
  for _ in $(seq 600); do
    ids=$(xdotool search --onlyvisible --name '^Trasimo$' 2>/dev/null || true)
    message=$(printf '%s\n' "$ids" | grep -vx -e "$main" -e '' | head -n 1 || true)
    [ -n "$message" ] && break
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for a message"
    sleep 0.1
  done
  [ -n "$message" ] || fail "no message shown"
  xdotool windowactivate --sync "$message"
  key ctrl+c
  xclip -selection clipboard -o 2>/dev/null | tr -d '\r' | sed -n '4p'
}

# A file of three cities whose coordinates are not whole map pixels, so that the program says
# it scaled them when it opens the file.
write_scaled_instance() {
  printf 'NAME : dropped\nTYPE : TSP\nDIMENSION : 3\nEDGE_WEIGHT_TYPE : EUC_2D\nNODE_COORD_SECTION\n1 0.5 0.5\n2 10.5 0.5\n3 5.5 8.5\nEOF\n' >"$1"
}

# The program just started with such a file must show the file's cities, saying it scaled them.
expect_scaled_instance_opened() {
  local how=$1 text
  main=$(main_window)
  text=$(message_text)
  case "$text" in
    "Souřadnice ze souboru jsou přepočteny"*) ;;
    *) fail "the file $how was not opened: the message was \"$text\"" ;;
  esac
  echo "$(basename "$0" .sh): the file $how was opened: \"$text\""
}
