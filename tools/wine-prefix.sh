#!/usr/bin/env bash
# Creates and boots the Wine prefix named by WINEPREFIX (architecture WINEARCH, loader PZ_WINE) once and
# imports the project's settings (wine-prefix.reg) whenever they change; later calls return at once.
set -euo pipefail
: "${WINEPREFIX:?}" "${PZ_WINE:?}"
settings="$(dirname "$0")/wine-prefix.reg"
marker="$WINEPREFIX/.settings-$(md5sum <"$settings" | cut -c1-12)"
[ -f "$WINEPREFIX/.booted" ] && [ -f "$marker" ] && exit 0
mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -f "$WINEPREFIX/.booted" ]; then
  "$PZ_WINE" wineboot -i >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.booted"
fi
if [ ! -f "$marker" ]; then
  # regedit reads non-ASCII names only from a UTF-16 file.
  reg=$(mktemp --suffix=.reg)
  iconv -f UTF-8 -t UTF-16 "$settings" >"$reg"
  "$PZ_WINE" regedit /S "Z:${reg//\//\\}" >/dev/null 2>&1
  wineserver -w
  rm -f "$reg" "$WINEPREFIX"/.settings-*
  # Debian's Wine does not find its own Marlett, which draws caption buttons and frame-control glyphs;
  # a copy in the prefix's font folder is loaded at start.
  marlett=/usr/share/wine/fonts/marlett.ttf
  [ -f "$marlett" ] && cp "$marlett" "$WINEPREFIX/drive_c/windows/Fonts/"
  touch "$marker"
fi
