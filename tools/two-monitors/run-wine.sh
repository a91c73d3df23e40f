#!/usr/bin/env bash
# Runs a Windows program of a build tree under Wine on a two-monitor display (display.sh run), in a Wine
# prefix of its own for each placement of the second monitor: Wine keeps the monitors it found when its
# prefix was made, and the tree's usual prefix and wineserver stay on the usual display.
set -uo pipefail
tree=$(cd "$1" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX="$tree/wineprefix-two-monitors-${PZ_SECOND_MONITOR:-right-of}"
source "$here/../wine-env.sh" "$tree"
"$here/display.sh" run "$here/../wine-run.sh" "$@"
status=$?
wineserver -k >/dev/null 2>&1
exit $status
