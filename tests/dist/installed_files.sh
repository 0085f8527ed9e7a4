#!/usr/bin/env bash
# Installs a build into a scratch folder and packs it as a Debian package, then checks what a
# desktop and apt see: the menu entry and the catalogue entry pass their validators and name
# what was installed, the package holds the program, its menu entry, its icon and its
# catalogue entry and the definition of the file type it opens, carries the catalogue's version and depends on the Qt 6 widget library.
# Usage: installed_files.sh BUILD_DIR APP_ID ICON_SIZES...
set -euo pipefail
build=$1 app_id=$2
shift 2
icon_sizes=("$@")

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

parts=(
  bin/trasimo
  "share/applications/$app_id.desktop"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  "share/metainfo/$app_id.metainfo.xml"
  "share/mime/packages/$app_id.xml"
)
for size in "${icon_sizes[@]}"; do
  parts+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done

# A prefix of its own under DESTDIR: nothing may land outside either.
DESTDIR=$scratch/root cmake --install "$build" --prefix /opt/trasimo >/dev/null
root=$scratch/root/opt/trasimo
installed=$(cd "$scratch/root" && find . -type f | sort)
for part in "${parts[@]}"; do
  grep -qx "./opt/trasimo/$part" <<<"$installed" || fail "cmake --install left out $part"
done
stray=$(grep -v '^\./opt/trasimo/' <<<"$installed" || true)
[ -z "$stray" ] || fail "installed outside the prefix: $stray"

entry=$root/share/applications/$app_id.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the menu entry"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$root/bin/$exec_name" ] || fail "the menu entry starts '$exec_name', which is not installed"
icon_name=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/share/icons/hicolor/scalable/apps/$icon_name.svg" ] ||
  fail "the menu entry shows icon '$icon_name', which is not installed"

# The entry takes the file a file manager opens with it, of a type the installed definition
# gives to *.tsp files.
grep -qE '^Exec=[^ ]+ %f$' "$entry" || fail "the menu entry takes no file (%f)"
mime_xml=$root/share/mime/packages/$app_id.xml
mime_types=$(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' ')
[ -n "$mime_types" ] || fail "the menu entry names no file type"
for type in $mime_types; do
  grep -q "<mime-type type=\"$type\">" "$mime_xml" ||
    fail "the menu entry opens $type, which the installed file types do not define"
done
if command -v update-mime-database >/dev/null; then
  mkdir -p "$scratch/mime/packages"
  cp "$mime_xml" "$scratch/mime/packages/"
  update-mime-database "$scratch/mime" >"$scratch/mime.log" 2>&1 ||
    { cat "$scratch/mime.log" >&2; fail "update-mime-database rejects the file types"; }
  grep -q "application/x-tsplib-instance:\*\.tsp" "$scratch/mime/globs" ||
    fail "the file types give *.tsp no type of the program"
fi

metainfo=$root/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
  { cat "$scratch/appstream.log" >&2; fail "appstreamcli rejects the catalogue entry"; }
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the catalogue entry launches no $app_id.desktop"

# A PNG's width and height stand as big-endian 32-bit numbers at byte 16.
for size in "${icon_sizes[@]}"; do
  png=$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  [ -f "$png" ] || continue
  read -r width height < <(od -An -tu4 --endian=big -j16 -N8 "$png")
  [ "$width x $height" = "$size x $size" ] || fail "the $size px icon is $width x $height"
done

cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack failed"; exit 1; }
debs=("$scratch"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { fail "cpack made no single .deb"; exit 1; }
deb=${debs[0]}
listing=$(dpkg-deb --fsys-tarfile "$deb" | tar -t)
for part in "${parts[@]}"; do
  grep -qx "\./usr/$part" <<<"$listing" || fail "the package leaves out /usr/$part"
done
depends=$(dpkg-deb -f "$deb" Depends)
grep -qE '(^|, )libqt6widgets6( |,|$)' <<<"$depends" ||
  fail "the package does not depend on the Qt 6 widget library: $depends"
grep -qE '(^|, )qt6-translations-l10n( |,|$)' <<<"$depends" ||
  fail "the package does not depend on the toolkit's Czech translations: $depends"
version=$(dpkg-deb -f "$deb" Version)
grep -q "<release version=\"$version\"" "$metainfo" ||
  fail "the package's version $version is not the catalogue entry's release"

[ $failures -eq 0 ] && echo "installed files and package: all checks passed"
[ $failures -eq 0 ]
