#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers (into build-fuzz/, or the folder
# in QUELT_FUZZ_BUILD_DIR) and runs each target for a few seconds over its seed files
# (fuzz/seeds/<target>/). Fails when a target finds a crash, a leak, a timeout or runs out of
# memory, or writes any artifact. Usage: tools/fuzz_smoke.sh [seconds per target, default 10]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUELT_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${1:-10}"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DQUELT_BUILD_FUZZ=ON -DQUELT_BUILD_TESTS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
targets=()
for source in "$root"/fuzz/*_fuzz.cpp; do
  name="$(basename "$source" _fuzz.cpp)"
  targets+=("$name")
done
cmake --build "$build" -j 4 --target "${targets[@]/#/fuzz_}"
status=0
# A target that writes any artifact (crash, leak, timeout, out-of-memory input) fails the run,
# whatever its exit status; artifacts of earlier runs are cleared first.
rm -f "$build"/fuzz_*-*
for t in "${targets[@]}"; do
  corpus="$(mktemp -d)"
  dirs=("$corpus")
  if [ -d "$root/fuzz/seeds/$t" ]; then dirs+=("$root/fuzz/seeds/$t"); fi
  echo "== fuzz_$t for ${seconds}s"
  if ! "$build/bin/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -artifact_prefix="$build/fuzz_$t-" "${dirs[@]}"; then
    status=1
  fi
  rm -rf "$corpus"
  if compgen -G "$build/fuzz_$t-*" >/dev/null; then
    echo "fuzz_$t wrote artifacts:" "$build"/fuzz_"$t"-*
    status=1
  fi
done
exit $status
