#!/usr/bin/env bash
# Runs the undo sequences test over a range of seeds far past what CI runs, in pieces spread
# over the processors, and lists every failing seed with its edits and first difference.
# Usage: tools/undo_sweep.sh [-j JOBS] [-p SEEDS_PER_PROCESS | --fresh] [--layout] FROM-TO STEPS
#   -j       processes at once (default: every processor; take fewer while others build)
#   -p       seeds each process runs one after another (default: the range split over the jobs;
#            the whole range gives one process for all of them)
#   --fresh  each seed in a process of its own
#   --layout the sequences of the example's layout page in place of its circuit page
# Uses the test program of the build (build/, or the folder in QUELT_BUILD_DIR), built first.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUELT_BUILD_DIR:-$root/build}"
program="$build/bin/test_editor"
jobs="$(nproc)"
per=""
filter='Seeds/RandomUndoSequences.*'
usage() {
  echo "usage: $0 [-j JOBS] [-p SEEDS_PER_PROCESS | --fresh] [--layout] FROM-TO STEPS" >&2
  exit 2
}
while [ $# -gt 0 ]; do
  case "$1" in
    -j) jobs="${2:-}"; shift 2 || usage ;;
    -p) per="${2:-}"; shift 2 || usage ;;
    --fresh) per=1; shift ;;
    --layout) filter='LayoutSeeds/RandomLayoutUndoSequences.*'; shift ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -eq 2 ] || usage
range="$1"
steps="$2"
number='^[1-9][0-9]{0,8}$'
[[ "$range" =~ ^([1-9][0-9]{0,8})-([1-9][0-9]{0,8})$ ]] || usage
from="${BASH_REMATCH[1]}"
to="${BASH_REMATCH[2]}"
[[ "$steps" =~ $number && "$jobs" =~ $number && ( -z "$per" || "$per" =~ $number ) ]] || usage
[ "$from" -le "$to" ] || usage
[ -x "$program" ] || { echo "no test program at $program: build first" >&2; exit 2; }
total=$((to - from + 1))
[ -n "$per" ] || per=$(((total + jobs - 1) / jobs))

logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT

# One piece: its seeds in one process; its log is kept only when it did not pass.
run_piece() {
  local first="$1" last="$2" log="$logs/$1.log"
  if QUELT_UNDO_SEEDS="$first-$last" QUELT_UNDO_STEPS="$steps" QT_QPA_PLATFORM=offscreen \
      "$program" --gtest_filter="$filter" --gtest_brief=1 >"$log" 2>&1; then
    rm -f "$log"
  else
    echo "$first-$last" >"$logs/$1.failed"
  fi
}
export -f run_piece
export logs steps program filter

start=$(date +%s)
echo "== seeds $from-$to of $steps steps, $per per process, $jobs at once"
for ((first = from; first <= to; first += per)); do
  last=$((first + per - 1))
  [ "$last" -le "$to" ] || last="$to"
  echo "$first $last"
done | xargs -P "$jobs" -n 2 bash -c 'run_piece "$0" "$1"'
seconds=$(($(date +%s) - start))

failed=()
shopt -s nullglob
for mark in "$logs"/*.failed; do
  log="${mark%.failed}.log"
  piece="$(cat "$mark")"
  # Each failing seed's report: its line and the edits under it.
  reports="$(awk '/^seed [0-9]+: /{on=1} on&&!/^(seed [0-9]+: |edits:|  )/{on=0} on' "$log")"
  if [ -z "$reports" ]; then
    echo "-- seeds $piece: the test program stopped without a report:"
    tail -n 20 "$log"
    failed+=("$piece")
    continue
  fi
  echo "$reports"
  while read -r seed; do failed+=("$seed"); done < <(echo "$reports" | sed -n 's/^seed \([0-9]*\): .*/\1/p')
done
if [ "${#failed[@]}" -eq 0 ]; then
  echo "== all $total sequences passed in ${seconds}s"
  exit 0
fi
echo "== ${#failed[@]} failed of $total in ${seconds}s: $(printf '%s\n' "${failed[@]}" | sort -n | tr '\n' ' ')"
exit 1
