#!/usr/bin/env bash
# The suite at work with no tablet attached: installs it into a Wine prefix of its own the way the
# installer does, opens wintab-canvas.exe, plays a pen session on a simulated tablet and a key press on a
# simulated keypad, saves the canvas to out/demo.png and prints a summary. Then it stops and removes the
# suite again. usage: run-demo.sh TREE [SCRIPT] [--keep]  (--keep leaves the service running)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tree=$(cd "$1" && pwd)
shift
script="" keep=no
for argument in "$@"; do
  case "$argument" in
    --keep) keep=yes ;;
    *) script=$(realpath "$argument") ;;
  esac
done
bin="$tree/bin"
work="$tree/demo"
mkdir -p "$work" "$root/out"
export WINEPREFIX="$work/prefix"
source "$root/tools/wine-env.sh" "$tree"
"$root/tools/wine-prefix.sh"

if [ -z "$script" ]; then
  script="$work/pen.script"
  reports=$(python3 "$root/tools/demo/pen_session.py" "$script" "$work/keypad.script")
else
  reports=$(grep -cE '^\s*(\+[0-9]+\s+)?[0-9a-fA-F]{2}(\s|$)' "$script" || true)
  printf '00 55 a0 aa a0\n+100 00 55 a1 aa a0\n+100 00 55 a0 aa a0\n' >"$work/keypad.script"
fi
# The canvas stays open for the whole session and saves itself when it closes.
duration_ms=$((reports * 5 + 14000))

source "$root/tools/demo/suite.sh"

windows_path() { "$PZ_WINE" winepath -w "$1" 2>/dev/null | tr -d '\r'; }

started=$(date +%s)
stamps="$work/stamps.log" probe_out="$work/probe.txt"
# Each demo starts from the installer's defaults: the uninstaller of the last one left its settings file.
rm -f "$stamps" "$probe_out" "$WINEPREFIX/drive_c/demo.bmp" "$WINEPREFIX/drive_c/settings.bmp" \
  "$WINEPREFIX/drive_c/mapping.bmp" \
  "$WINEPREFIX/drive_c/windows/system32/PzTablet.cfg"
# First the settings program (its pen page, then its mapping page keeping part of the tablet), then the
# canvas session with that part.
echo "demo: installing the suite into $WINEPREFIX"
if [ -f "$bin/settings-demo.exe" ]; then
  install_suite_under_settings_demo 'C:\settings.bmp' "$work/settings.txt" 'C:\mapping.bmp' ||
    echo "demo: the settings program's part did not finish"
else
  install_suite
fi
# The probe watches the pointer on this desktop and pairs every event with the report that caused it; the
# canvas is the Wintab client that gets the pen.
if [ -f "$bin/latency_probe.exe" ]; then
  wine_run "$bin/latency_probe.exe" --script "$(windows_path "$script")" --stamps "$(windows_path "$stamps")" \
    --no-wintab --settle-ms 2000 >"$probe_out" 2>/dev/null &
  probe=$!
  for _ in $(seq 100); do grep -q '^ready' "$probe_out" 2>/dev/null && break; sleep 0.1; done
fi
# The tablet is plugged in first, as on a real desk: the service opens it as soon as it starts, and the
# session's first lines keep the pen away until the canvas is open.
wine_run "$bin/simhid.exe" --index 0 --pid 0x8201 --report-length 8 --stamp-log "$(windows_path "$stamps")" \
  "$script" >/dev/null &
tablet=$!
echo "demo: opening wintab-canvas.exe and playing $reports pen reports"
wine_run "$bin/wintab-canvas.exe" --save 'C:\demo.bmp' --size 800x600 --close-after "$duration_ms" \
  >"$work/canvas.txt" 2>/dev/null &
canvas=$!
wait "$tablet"
wine_run "$bin/simhid.exe" --index 1 --pid 0x8201 --report-length 5 "$work/keypad.script" >/dev/null
wait "$canvas" || true
[ -n "${probe:-}" ] && { wait "$probe" || true; }

picture="$root/out/demo.png"
if [ -f "$WINEPREFIX/drive_c/demo.bmp" ]; then
  python3 "$root/tools/demo/bmp_to_png.py" "$WINEPREFIX/drive_c/demo.bmp" "$picture"
else
  picture="(none: the canvas saved nothing)"
fi

if [ "$keep" = yes ]; then
  echo "demo: the service keeps running in $WINEPREFIX (stop it with: WINEPREFIX=$WINEPREFIX wineserver -k)"
else
  echo "demo: stopping and removing the suite"
  remove_suite
  wineserver -k || true
fi

settings_picture="$root/out/settings.png"
if [ -f "$WINEPREFIX/drive_c/settings.bmp" ]; then
  python3 "$root/tools/demo/bmp_to_png.py" "$WINEPREFIX/drive_c/settings.bmp" "$settings_picture"
else
  settings_picture="(none)"
fi

mapping_picture="$root/out/mapping.png"
if [ -f "$WINEPREFIX/drive_c/mapping.bmp" ]; then
  python3 "$root/tools/demo/bmp_to_png.py" "$WINEPREFIX/drive_c/mapping.bmp" "$mapping_picture"
else
  mapping_picture="(none)"
fi

value() { grep -E "^$1=" "$probe_out" 2>/dev/null | cut -d= -f2 | tr -d '\r' || true; }
# The canvas prints how many packets it took from its context when it closes.
packets_delivered() { grep -E '^packets=' "$work/canvas.txt" 2>/dev/null | cut -d= -f2 | tr -d '\r' || true; }

echo
echo "Demo summary"
echo "  reports sent:             $reports"
echo "  pointer events injected:  $(value pointer_events)"
echo "  Wintab packets delivered: $(packets_delivered)"
# The reports written while the pipeline paused for a pen-end flip wait out the pause: not latency.
echo "  latency p50 / p99:        $(value pointer_p50_ms) / $(value pointer_p99_ms) ms (pen to pointer;" \
  "$(value reports_held_by_pause) reports held by the eraser-flip pause left out)"
echo "  pressure level set:       $(grep -E '^pressure_level=' "$work/settings.txt" 2>/dev/null | cut -d= -f2 | tr -d '\r')"
echo "  tablet area kept:         $(grep -E '^mapping_scale=' "$work/settings.txt" 2>/dev/null | cut -d= -f2 | tr -d '\r')"
echo "  settings program picture: $settings_picture"
echo "  mapping page picture:     $mapping_picture"
echo "  picture:                  $picture"
echo "  time:                     $(($(date +%s) - started)) s"
