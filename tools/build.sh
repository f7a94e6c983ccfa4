#!/usr/bin/env bash
# Configures and builds Quelt into build/ (or the folder in QUELT_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUELT_BUILD_DIR:-$root/build}"
# The benchmarks are built too, so that they keep compiling; they run only by hand.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELT_BUILD_BENCH=ON "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
