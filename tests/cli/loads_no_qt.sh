#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Brevant contributors
# brevant-cli computes without loading Qt; only --save loads it, through the saving module.
#   loads_no_qt.sh BREVANT_CLI
set -euo pipefail
cli=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
fail() { echo "loads_no_qt: $*" >&2; exit 1; }

# The Qt libraries the dynamic loader opened while running the command.
qt_loaded() {
    LD_DEBUG=files QT_QPA_PLATFORM=offscreen "$@" 2>&1 >/dev/null |
        grep -o 'file=[^ ]*libQt6[A-Za-z]*' | sort -u || true
}

loaded=$(qt_loaded "$cli" diagram --system Ethanol-Water --pressure 760)
[[ -z $loaded ]] || fail "brevant-cli diagram loaded $loaded"

# The same run saving loads Qt (so this check sees what is loaded) and writes its results.
loaded=$(qt_loaded "$cli" diagram --system Ethanol-Water --pressure 760 --save probe \
    --results-root "$root")
[[ -n $loaded ]] || fail "brevant-cli diagram --save loaded no Qt library"
[[ -f $root/Results/VLE_Calculation_probe/VLE_Calculation_probe_Results.xlsx ]] ||
    fail "brevant-cli diagram --save wrote no workbook: $(ls -R "$root")"
echo "loads_no_qt: brevant-cli diagram loads no Qt; --save loads its module"
