#!/usr/bin/env bash
# The Windows Installer package under Wine's msiexec, on the X display it is given
# (run_under_xvfb.sh --wm gives a private one with a window manager), as a school's
# administrator installs it: silently, per machine. What it installs (the program, the Start
# menu's shortcut, the entry to remove it by, the .tsp type), the installed program started
# from there and through a .tsp file, a silent removal that leaves nothing of ours, the same
# version installed twice and a newer over an older one, each leaving one product; and a
# machine where .tsp files already open in another program keeps that. Wine runs in a prefix of
# its own, made afresh and removed after.
# Usage: msi_under_wine.sh <msi> <folder with twin.msi and older.msi> <Windows build folder>
#   twin.msi: the same version built again (a product code of its own); older.msi: version 0.0.1
set -euo pipefail
msi=$(realpath "$1")
others=$(realpath "$2")
build=$(realpath "$3")
source "$(dirname "$0")/wine_common.sh"
me=msi_under_wine
started=$SECONDS

new_prefix

programs="$WINEPREFIX/drive_c/Program Files/Trasimo"
# Windows puts a per-machine package's shortcut into the Start menu of all users; Wine's msiexec
# into that of the user installing it. Either is the Start menu's folder.
shortcuts() {
  find "$WINEPREFIX/drive_c" -path '*/Start Menu/Programs/Trasimo.lnk' 2>/dev/null
}
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
classes='HKLM\Software\Classes'

msiexec() {
  local action=$1 package=$2 status=0
  "$wine" msiexec "$action" "$(windows_path "$package")" /qn >/dev/null 2>&1 || status=$?
  [ "$status" = 0 ] || fail "msiexec $action $(basename "$package") /qn ended with $status"
}
product_code() {
  msiinfo export "$1" Property | tr -d '\r' | sed -n 's/^ProductCode\t//p'
}
# A registry value as `wine reg` reads it: /ve the default one. Empty when there is none.
value() {
  local key=$1 name=$2
  if [ "$name" = /ve ]; then
    "$wine" reg query "$key" /ve 2>/dev/null | tr -d '\r' | sed -n 's/^ *(Default) *REG_SZ *//p'
  else
    "$wine" reg query "$key" /v "$name" 2>/dev/null | tr -d '\r' |
      sed -n "s/^ *$name *REG_[A-Z_]* *//p"
  fi
}
key_exists() {
  "$wine" reg query "$1" >/dev/null 2>&1
}
# The products of ours that "Apps & features" lists, one version a line.
installed_versions() {
  "$wine" reg query "$uninstall" /s 2>/dev/null | tr -d '\r' |
    awk '/^HKEY/ { name = ""; version = "" }
         /^ *DisplayName +REG_SZ +Trasimo$/ { name = 1 }
         /^ *DisplayVersion +REG_SZ/ { version = $3 }
         name && version { print version; name = ""; version = "" }'
}
expect_one_product() {
  local versions
  versions=$(installed_versions)
  [ "$versions" = "$1" ] || fail "after $2, the installed products of ours are \"$versions\", not one of version $1"
  echo "$me: after $2 one product is installed, version $1"
}

version=$(msiinfo export "$msi" Property | tr -d '\r' | sed -n 's/^ProductVersion\t//p')
code=$(product_code "$msi")

# Installed silently: the program, its shortcut, its entry in "Apps & features", the .tsp type.
msiexec /i "$msi"
[ -f "$programs/trasimo.exe" ] || fail "no trasimo.exe in Program Files\\Trasimo"
shortcut=$(shortcuts)
[ -n "$shortcut" ] || fail "no shortcut \"Trasimo\" in the Start menu"
[ "$(value "$uninstall\\$code" DisplayName)" = Trasimo ] || fail "no entry \"Trasimo\" to remove it by"
for field in "DisplayVersion=$version" Publisher=Trasimo; do
  [ "$(value "$uninstall\\$code" "${field%%=*}")" = "${field#*=}" ] ||
    fail "the entry to remove it by lacks ${field%%=*} ${field#*=}"
done
[ "$(value "$classes\\.tsp" /ve)" = Trasimo.Instance ] || fail ".tsp files do not open in the program"
command=$(value "$classes\\Trasimo.Instance\\shell\\open\\command" /ve)
[ "$command" = '"C:\Program Files\Trasimo\trasimo.exe" "%1"' ] ||
  fail ".tsp files open with $command"
echo "$me: installed: Program Files\\Trasimo ($(find "$programs" -type f | wc -l) files), the shortcut ${shortcut#"$WINEPREFIX/drive_c/"}, the entry \"Trasimo\" $version, .tsp opening with $command"

# The installed program, as the shortcut starts it.
"$wine" "$programs/trasimo.exe" >"$work/trasimo.log" 2>&1 &
pid=$!
main=$(main_window)
shown Souřadnice >/dev/null
echo "$me: the installed program shows \"Trasimo\" and \"Souřadnice\""
import -window root "$build/wine_msi_installed.png" 2>/dev/null || true
konec_ends_program

# A .tsp file opened as a double-click in Explorer opens it: through the association.
tsp="$work/class cities.tsp"
write_scaled_instance "$tsp"
"$wine" start /unix "$tsp" >/dev/null 2>&1
expect_scaled_instance_opened "started through the association"
key Return
import -window root "$build/wine_msi_association.png" 2>/dev/null || true
konec_ends_program

# Removed silently: nothing of ours left.
nothing_left() {
  local what=$1
  [ -z "$(find "$programs" -type f 2>/dev/null)" ] || fail "files left in Program Files\\Trasimo after $what"
  [ -z "$(shortcuts)" ] || fail "the shortcut left after $what"
  for key in "$uninstall\\$code" "$classes\\Trasimo.Instance" "$classes\\Applications\\trasimo.exe" \
    'HKLM\Software\Trasimo'; do
    ! key_exists "$key" || fail "the registry key $key left after $what"
  done
}
msiexec /x "$msi"
nothing_left "removal"
! key_exists "$classes\\.tsp" || fail "the registry key $classes\\.tsp left after removal"
echo "$me: removed: no file, shortcut or registry key of ours left"

# Installed twice, then its twin: one product.
msiexec /i "$msi"
msiexec /i "$msi"
expect_one_product "$version" "installing the same package twice"
msiexec /i "$others/twin.msi"
expect_one_product "$version" "installing the same version built again"
[ -f "$programs/trasimo.exe" ] || fail "no trasimo.exe after installing the same version again"
msiexec /x "$others/twin.msi"
[ -z "$(installed_versions)" ] || fail "a product of ours left after removing the twin"

# A newer version over an older one: one product, the newer.
msiexec /i "$others/older.msi"
expect_one_product 0.0.1 "installing the older version"
msiexec /i "$msi"
expect_one_product "$version" "installing version $version over 0.0.1"
[ -f "$programs/trasimo.exe" ] || fail "no trasimo.exe after the upgrade"
[ "$(value "$classes\\.tsp" /ve)" = Trasimo.Instance ] || fail ".tsp files no longer open in the program after the upgrade"
msiexec /x "$msi"
nothing_left "removing the upgrade"

# Where .tsp files already open in another program, they still do, before and after removal;
# the program is offered beside it.
"$wine" reg add "$classes\\.tsp" /ve /d Other.Instance /f >/dev/null 2>&1
msiexec /i "$msi"
[ "$(value "$classes\\.tsp" /ve)" = Other.Instance ] || fail "the installation took .tsp files over from another program"
key_exists "$classes\\.tsp\\OpenWithProgids" || fail "the program is not offered to open .tsp files"
msiexec /x "$msi"
[ "$(value "$classes\\.tsp" /ve)" = Other.Instance ] || fail "the removal took .tsp files from another program"
nothing_left "removal beside another program"
echo "$me: .tsp files that opened in another program still do, before and after removal"
echo "$me: the checks took $((SECONDS - started)) s"
