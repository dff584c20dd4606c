#!/bin/sh

# SPDX-FileCopyrightText: 2026 The addquiz developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the build into a temporary root and checks that every file stands where a desktop
# looks for it, that the files name each other rightly, and that both validators pass.
#   check-install.sh BUILD_DIR APP_ID
set -eu
build=$1
id=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
failed=0
check() { # description, command...
    what=$1
    shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=$((failed + 1)); fi
}
desktop=$root/usr/share/applications/$id.desktop
metainfo=$root/usr/share/metainfo/$id.metainfo.xml
manpage=$root/usr/share/man/man1/addquiz.1
check "binary on the PATH" test -x "$root/usr/bin/addquiz"
check "desktop entry" test -f "$desktop"
check "scalable icon in hicolor" test -f "$root/usr/share/icons/hicolor/scalable/apps/$id.svg"
check "metainfo" test -f "$metainfo"
check "manual page" test -f "$manpage"
check "entry starts addquiz" grep -qx 'Exec=addquiz' "$desktop"
check "entry names the icon" grep -qx "Icon=$id" "$desktop"
check "entry in Education and Math" grep -qx 'Categories=Education;Math;' "$desktop"
check "Chinese name and generic name" grep -q '^GenericName\[zh_CN\]=' "$desktop"
check "metainfo's id is the app id" grep -q "<id>$id</id>" "$metainfo"
check "metainfo launches the entry" grep -q "<launchable type=\"desktop-id\">$id.desktop<" "$metainfo"
check "desktop-file-validate" desktop-file-validate "$desktop"
# The project has no public homepage yet, so the metainfo has no true URL to give, and
# appstream 1.x warns url-homepage-missing (0.16 has no such check). That one warning is
# accepted by name; any other warning or error fails, as does a failure that names none.
metainfo_valid() {
    status=0
    report=$(appstreamcli validate --no-net --explain "$metainfo" 2>&1) || status=$?
    echo "$report"
    [ "$status" -ne 0 ] || return 0
    [ "$(echo "$report" | sed -n 's/^[EW]: [^ ]* \([^ ]*\).*/\1/p' | sort -u)" = url-homepage-missing ]
}
check "appstreamcli validate" metainfo_valid
# As lintian reads it: any warning from groff or man fails.
man_warnings() { LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$manpage" 2>&1 >/dev/null; }
check "manual page without warnings" test -z "$(man_warnings)"
echo "$(( 14 - failed )) passed, $failed failed"
[ "$failed" -eq 0 ]
