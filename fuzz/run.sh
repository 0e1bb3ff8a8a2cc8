#!/usr/bin/env bash
# Runs the fuzz targets of a build tree for a bounded time each:
#   fuzz/run.sh BUILD_DIR SECONDS [TARGET...]     (default: every target of kAllTargets)
# Seeds come fresh from fuzz_seeds; the corpus found so far, the findings (crash-*, timeout-*,
# oom-* inputs) and the logs stay under BUILD_DIR/fuzz. FUZZ_PARALLEL targets (default 4) run side
# by side, one core each; libFuzzer stops at a finding, and the target then starts again with the
# time that is left, up to kMaxFindings findings.
set -euo pipefail

build=${1:?usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]}
seconds=${2:?usage: fuzz/run.sh BUILD_DIR SECONDS [TARGET...]}
shift 2
targets=("$@")
kAllTargets=(chart_stream chart_paint chart_xml chart_changes gantt_stream gantt_xml dendrogram_stream
             dendrogram_xml pivot_stream pivot_xml xml_reader)
[ ${#targets[@]} -eq 0 ] && targets=("${kAllTargets[@]}")
parallel=${FUZZ_PARALLEL:-4}
source_dir=$(cd "$(dirname "$0")" && pwd)
work="$build/fuzz"
kMaxFindings=5

rm -rf "$work/seeds"
"$work/fuzz_seeds" "$work/seeds"
mkdir -p "$work/logs"

# One target: runs it until its time is up and prints its executions and findings.
fuzz_one() {
  local target=$1
  local corpus="$work/corpus/$target" findings="$work/findings/$target" log="$work/logs/$target.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  : >"$log"
  local options=(-timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings/" -print_final_stats=1)
  [ -f "$source_dir/$target.dict" ] && options+=(-dict="$source_dir/$target.dict")
  local end=$((SECONDS + seconds)) executions=0 session done_runs
  while [ "$SECONDS" -lt "$end" ] && [ "$(find "$findings" -type f | wc -l)" -lt "$kMaxFindings" ]; do
    session=$(mktemp)
    "$work/fuzz_$target" "${options[@]}" -max_total_time=$((end - SECONDS)) "$corpus" "$work/seeds/$target" \
      >"$session" 2>&1 || true
    cat "$session" >>"$log"
    # The executions of the session: its final statistics, or the last progress line before a finding.
    done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$session" | tail -1)
    [ -n "$done_runs" ] || done_runs=$(sed -n 's/^#\([0-9][0-9]*\).*/\1/p' "$session" | tail -1)
    executions=$((executions + ${done_runs:-0}))
    rm -f "$session"
  done
  echo "fuzz_$target: $seconds s, executions: $executions, findings: $(find "$findings" -type f | wc -l)" \
       "(in $findings; log $log)"
}

# The targets run side by side, at most $parallel at a time, one core each.
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  fuzz_one "$target" >"$work/logs/$target.summary" &
done
wait
status=0
for target in "${targets[@]}"; do
  cat "$work/logs/$target.summary"
  [ -z "$(find "$work/findings/$target" -type f)" ] || status=1
done
exit $status
