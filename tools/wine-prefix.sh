#!/usr/bin/env bash
# Creates and boots the Wine prefix named by WINEPREFIX (architecture WINEARCH, loader PZ_WINE) once and
# gives it the CJK font replacement; later calls return at once.
set -euo pipefail
: "${WINEPREFIX:?}" "${PZ_WINE:?}"
[ -f "$WINEPREFIX/.booted" ] && [ -f "$WINEPREFIX/.cjk-fonts" ] && exit 0
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -f "$WINEPREFIX/.booted" ]; then
  "$PZ_WINE" wineboot -i >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.booted"
fi
if [ ! -f "$WINEPREFIX/.cjk-fonts" ]; then
  # regedit reads non-ASCII names only from a UTF-16 file.
  reg=$(mktemp --suffix=.reg)
  iconv -f UTF-8 -t UTF-16 "$(dirname "$0")/cjk-fonts.reg" >"$reg"
  "$PZ_WINE" regedit /S "Z:${reg//\//\\}" >/dev/null 2>&1
  wineserver -w
  rm -f "$reg"
  touch "$WINEPREFIX/.cjk-fonts"
fi
