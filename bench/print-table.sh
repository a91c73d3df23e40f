#!/usr/bin/env bash
# One table of every benchmark figure: the pipeline's Google Benchmark results (CSV of --benchmark_out)
# the end-to-end latencies of bench/latency/run-latency.sh and the settings program's start of
# bench/settings/run-footprint.sh.  usage: print-table.sh PIPELINE.csv LATENCY.txt [SETTINGS.txt]
set -uo pipefail
csv="$1" latency="$2" settings="${3:-}"

echo "| figure | value |"
echo "|---|---|"
if [ -f "$csv" ]; then
  # name,iterations,real_time,cpu_time,time_unit,...: the CPU time per call.
  awk -F, '/^"BM_/ { gsub(/"/, "", $1); sub(/^BM_/, "", $1); printf "| %s | %.1f %s |\n", $1, $4, $5 }' "$csv"
fi
if [ -n "$settings" ] && [ -f "$settings" ]; then
  awk -F= '
    { v[$1] = $2 }
    END {
      if (!("start_to_painted_ms" in v)) exit
      printf "| settings program: start to main window painted, median (min..max) | %s ms (%s..%s) |\n",
             v["start_to_painted_ms"], v["start_to_painted_min_ms"], v["start_to_painted_max_ms"]
      printf "| floor: empty dialog from a template, start to painted, median | %s ms |\n", v["floor_start_to_painted_ms"]
      printf "| settings program start over its floor | %s |\n", v["start_over_floor"]
    }' "$settings"
fi
[ -f "$latency" ] || exit 0
awk -F= '
  $1 == "rate_hz" { rate = $2; next }
  { v[rate, $1] = $2; if (!(rate in seen)) { seen[rate] = 1; order[++n] = rate } }
  function triple(r, p) { return v[r, p "_p50_ms"] " / " v[r, p "_p99_ms"] " / " v[r, p "_max_ms"] " ms" }
  function ratio(a, b) { return b > 0 ? sprintf("%.2f", a / b) : "-" }
  # p50 and p99 of a path as multiples of the floor of the same hops in the same run.
  function ratios(r, p, f) {
    return ratio(v[r, p "_p50_ms"], v[r, f "_p50_ms"]) " / " ratio(v[r, p "_p99_ms"], v[r, f "_p99_ms"])
  }
  END {
    for (i = 1; i <= n; ++i) {
      r = order[i]
      printf "| %s Hz: report to pointer event, p50 / p99 / max | %s |\n", r, triple(r, "pointer")
      if ((r, "floor_move_p50_ms") in v) {
        printf "| %s Hz: floor, pipe then injected move to a hook, p50 / p99 / max | %s |\n", r, triple(r, "floor_move")
        printf "| %s Hz: pointer event over its floor, p50 / p99 | %s |\n", r, ratios(r, "pointer", "floor_move")
      }
      if (v[r, "wintab"] == 1) {
        printf "| %s Hz: report to WT_PACKET, p50 / p99 / max | %s |\n", r, triple(r, "packet")
        printf "| %s Hz: report to packet read, p50 / p99 / max | %s |\n", r, triple(r, "packet_read")
        if ((r, "floor_post_p50_ms") in v) {
          printf "| %s Hz: floor, pipe then message to a window, p50 / p99 / max | %s |\n", r, triple(r, "floor_post")
          printf "| %s Hz: WT_PACKET over its floor, p50 / p99 | %s |\n", r, ratios(r, "packet", "floor_post")
        }
        if ((r, "hooked_post_p50_ms") in v)
          printf "| %s Hz: reference: the floor message to a thread with a message hook, p50 / p99 / max | %s |\n", r,
                 triple(r, "hooked_post")
      }
      printf "| %s Hz: changed samples without event or packet | %s of %s |\n", r,
             v[r, "changed_samples_unanswered"], v[r, "changed_samples"]
      if ((r, "packet_run_changed_samples") in v)
        printf "| %s Hz: changed samples without packet (packets watched alone) | %s of %s |\n", r,
               v[r, "packet_run_changed_samples_unanswered"], v[r, "packet_run_changed_samples"]
    }
  }' "$latency"
