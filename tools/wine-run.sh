#!/usr/bin/env bash
# Runs a Windows program of a build tree under Wine, in the tree's own prefix (created and booted once;
# its wineserver stays up between tests).
set -euo pipefail
exe="$1"
shift
tree=$(cd "$(dirname "$exe")" && pwd)
while [ "$tree" != / ] && [ ! -f "$tree/CMakeCache.txt" ]; do tree=$(dirname "$tree"); done
here=$(dirname "$0")
source "$here/wine-env.sh" "$tree"
"$here/wine-prefix.sh" >/dev/null
# PZ_EVENT_LOG: Wine writes the event-log entries of the program and its children (its debug channel
# "eventlog", with WINEDEBUG asking for it) to its own error output, which then goes to that file.
if [ -n "${PZ_EVENT_LOG:-}" ]; then
  : >"$PZ_EVENT_LOG"
  exec "$PZ_WINE" "$exe" "$@" 2>>"$PZ_EVENT_LOG"
fi
exec "$PZ_WINE" "$exe" "$@"
