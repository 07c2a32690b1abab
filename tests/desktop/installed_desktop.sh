#!/bin/sh
# Installs the game into an empty folder and checks what the desktop reads of it: the entry, the metainfo and
# the icons, and that the entry's icon is the window's.
#
# Usage: installed_desktop.sh CMAKE BUILD_FOLDER DESKTOP_ID VERSION
set -eu

cmake=$1
build=$2
id=$3
version=$4
command -v desktop-file-validate appstreamcli >/dev/null || {
    echo 'FAILED: the checks need desktop-file-utils and appstream' >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The entry must quote the path of the executable when it holds a space.
prefix="$work/a prefix"

failed=
fail() {
    echo "FAILED: $1" >&2
    failed=1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icons=$prefix/share/icons/hicolor

# Hints come with a status of 0, and are shown as faults too.
report=$(desktop-file-validate "$entry" 2>&1) || fail 'the desktop entry is invalid'
[ -z "$report" ] || fail "the desktop entry has faults: $report"

# Unlike the check of the metainfo alone, this one also finds the entry that it launches. Pedantic notes pass.
report=$(appstreamcli validate-tree --no-net --explain "$prefix" 2>&1) || fail 'the metainfo is invalid'
if echo "$report" | grep -Eq '^ *[EWI]: '; then fail "the metainfo has faults: $report"; fi
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo does not list release $version"

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Icon)" = "$id" ] || fail "the entry's icon is not $id"
[ "$(value StartupWMClass)" = "$id" ] || fail "the entry's window class is not $id"
[ "$(value Exec)" = "\"$prefix/bin/zummerby\"" ] || fail "the entry starts $(value Exec)"
[ -x "$prefix/bin/zummerby" ] || fail 'the executable is not installed'


cmp -s "$icons/scalable/apps/$id.svg" "$prefix/share/zummerby/art/app_icon.svg" ||
    fail "the scalable icon is not the window's"

# A PNG's width and height are the two numbers after its first 16 bytes.
for size in 16 24 32 48 64 128 256 512; do
    png=$icons/${size}x$size/apps/$id.png
    if [ -f "$png" ]; then
        found=$(od -An -tu1 -j16 -N8 "$png" | awk '{ print $1 * 2^24 + $2 * 2^16 + $3 * 2^8 + $4 "x" $5 * 2^24 + $6 * 2^16 + $7 * 2^8 + $8 }')
        [ "$found" = "${size}x$size" ] || fail "the icon of ${size}x$size is $found"
    else
        fail "there is no icon of ${size}x$size"
    fi
done

[ -z "$failed" ]
