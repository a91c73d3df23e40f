#!/usr/bin/env bash
# The settings program's start beside its floor, and its footprint, under Wine in the tree's prefix on a
# virtual X display (bench/settings/settings_footprint.cpp); prints its "name=value" lines and ends the
# tree's wineserver.   run-footprint.sh [TREE]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
tree=$(cd "${1:-build/win32}" && pwd)
source "$root/tools/wine-env.sh" "$tree"
"$root/tools/wine-prefix.sh" || exit 1
cd "$tree/bin" || exit 1
xvfb-run -a -s "-screen 0 1024x768x24" $PZ_WINE settings_footprint.exe 2>/dev/null | tr -d '\r'
status=${PIPESTATUS[0]}
wineserver -k >/dev/null 2>&1 || true
exit $status
