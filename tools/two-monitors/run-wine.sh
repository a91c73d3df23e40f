#!/usr/bin/env bash
# Runs a Windows program of a build tree under Wine on a two-monitor display (display.sh run), in a Wine
# prefix of its own for each placement of the second monitor: Wine keeps the monitors it last found in its
# prefix, and the tree's usual prefix and wineserver stay on the usual display.
set -uo pipefail
tree=$(cd "$1" && pwd)
shift
here=$(cd "$(dirname "$0")" && pwd)
export WINEPREFIX="$tree/wineprefix-two-monitors-${PZ_SECOND_MONITOR:-right-of}"
source "$here/../wine-env.sh" "$tree"
# A first Wine session lets its desktop process take the monitors of this display into the prefix; the
# program under test runs in the next one. Programs of the session whose desktop process does that still
# see the monitors the prefix held before.
"$here/display.sh" run bash -c '"$0/../wine-prefix.sh" && "$PZ_WINE" cmd /c exit && wineserver -w &&
  exec "$0/../wine-run.sh" "$@"' "$here" "$@"
status=$?
wineserver -k >/dev/null 2>&1
exit $status
