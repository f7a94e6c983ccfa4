#!/usr/bin/env bash
# Configures and builds Quelt into build/ (or the folder in QUELT_BUILD_DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${QUELT_BUILD_DIR:-$root/build}"
# The benchmarks are built too, so that they keep compiling; they run only by hand. A compiler
# warning stops the build: the code builds warning-free and stays so.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUELT_BUILD_BENCH=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
