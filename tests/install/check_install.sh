#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
# Installs the build into a temporary prefix and checks the installed programs: brevant-cli
# answers --version, and brevant starts on the offscreen platform, finding its assets in
# share/brevant/Assets (it keeps running until `timeout` ends it), or names the asset it lacks.
#   check_install.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "check_install: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/brevant bin/brevant-cli \
    share/brevant/Assets/hvicon.ico "share/brevant/Assets/VLE Diagram V2.png" \
    share/brevant/Assets/brevant-theme.qss \
    share/applications/org.brevant.Brevant.desktop share/metainfo/org.brevant.Brevant.metainfo.xml \
    share/icons/hicolor/scalable/apps/org.brevant.Brevant.svg \
    share/icons/hicolor/48x48/apps/org.brevant.Brevant.png \
    share/icons/hicolor/128x128/apps/org.brevant.Brevant.png \
    share/icons/hicolor/256x256/apps/org.brevant.Brevant.png \
    share/man/man1/brevant.1.gz share/man/man1/brevant-cli.1.gz; do
    [[ -f $prefix/$file ]] || fail "not installed: $file"
done
[[ ! -e $prefix/bin/Assets ]] || fail "assets installed beside the programs"

out=$("$prefix/bin/brevant-cli" --version)
[[ $out == "brevant-cli $version" ]] || fail "brevant-cli --version printed \"$out\""

# A started program runs until it is ended: `timeout` ending it (124) is success here.
start() {
    local status=0
    HOME=$prefix/home QT_QPA_PLATFORM=offscreen timeout 5 "$prefix/bin/brevant" \
        >"$prefix/stdout" 2>"$prefix/stderr" || status=$?
    echo "$status"
}
status=$(start)
[[ $status == 124 ]] || fail "installed brevant ended with status $status: $(cat "$prefix/stderr")"
! grep -qi "asset" "$prefix/stderr" || fail "installed brevant reported: $(cat "$prefix/stderr")"

# The same check sees a missing asset (the program names it, then waits in its message box).
rm "$prefix/share/brevant/Assets/brevant-theme.qss"
status=$(start)
grep -q "cannot read the asset file .*brevant-theme.qss" "$prefix/stderr" ||
    fail "without its theme brevant ended with status $status and did not name the file"
echo "check_install: the installed programs start"
