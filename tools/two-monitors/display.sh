#!/usr/bin/env bash
# A headless X display with two monitors, for the programs that must see more than one.
#   display.sh start DIR [PLACE]  starts X.Org (dummy driver) on a free display, puts its second output
#                                 (800 x 600) PLACE the first (1024 x 768): right-of (default), left-of,
#                                 above or below; prints the display (":N"). DIR keeps the server's pid,
#                                 display and log.
#   display.sh stop DIR           ends that server.
#   display.sh run CMD...         CMD with DISPLAY on such a display (PZ_SECOND_MONITOR gives PLACE), then
#                                 ends it; exit 77 when the server cannot start.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)

start() {
  local dir="$1" place="${2:-right-of}" n pid
  mkdir -p "$dir"
  command -v Xorg >/dev/null || { echo "no Xorg on this machine (tools/setup-deps.sh installs it)" >&2; return 1; }
  for n in $(seq 80 99); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xorg ":$n" -config "$here/dummy.conf" -noreset -nolisten tcp -logfile "$dir/xorg.log" >"$dir/xorg.out" 2>&1 &
    pid=$!
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      if DISPLAY=":$n" xrandr >/dev/null 2>&1; then
        echo "$pid" >"$dir/pid"
        echo ":$n" >"$dir/display"
        DISPLAY=":$n" xrandr --addmode DUMMY1 800x600 >&2 &&
          DISPLAY=":$n" xrandr --output DUMMY1 --mode 800x600 "--$place" DUMMY0 >&2 &&
          # A full query, which probes the outputs: Wine reads the server's current configuration without
          # probing, and before such a query that still lacks the second output's CRTC (Wine then finds
          # one adapter and one monitor, in a fresh prefix and in an old one alike).
          DISPLAY=":$n" xrandr >/dev/null || {
          echo "xrandr could not place the second output" >&2
          stop "$dir"
          return 1
        }
        echo ":$n"
        return 0
      fi
      sleep 0.1
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    # Another server may have taken the display meanwhile; a server that fails at once will fail anywhere.
    [ -e "/tmp/.X$n-lock" ] || break
  done
  echo "X.Org with the dummy driver did not start; its output:" >&2
  tail -n 20 "$dir/xorg.out" >&2 2>/dev/null
  return 1
}

stop() {
  local dir="$1" pid
  pid=$(cat "$dir/pid" 2>/dev/null) || return 0
  kill "$pid" 2>/dev/null
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  rm -f "$dir/pid" "$dir/display"
}

case "${1:-}" in
start) start "$2" "${3:-}" ;;
stop) stop "$2" ;;
run)
  shift
  dir=$(mktemp -d)
  if ! display=$(start "$dir" "${PZ_SECOND_MONITOR:-right-of}"); then
    echo "SKIPPED: no two-monitor display (X.Org with the dummy driver could not start)" >&2
    rm -rf "$dir"
    exit 77
  fi
  DISPLAY="$display" "$@"
  status=$?
  stop "$dir"
  rm -rf "$dir"
  exit $status
  ;;
*)
  sed -n '2,10p' "$0" >&2
  exit 2
  ;;
esac
