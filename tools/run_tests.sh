#!/usr/bin/env bash
# Sets up, builds and runs every test: first each test alone (CTest), then each test program
# whole, once, in a shuffled order under a German desktop locale, so that no test depends on
# the one before it or on the desktop's language. The shuffle's seed is printed: QUELT_TEST_SEED
# chooses another (a new order to try), and one program reruns in that order with
# LC_ALL=de_DE.UTF-8 build/bin/test_ui --gtest_shuffle --gtest_random_seed=N
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh"
build="${QUELT_BUILD_DIR:-$root/build}"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)"

seed="${QUELT_TEST_SEED:-505}"
echo "== Every test program whole, shuffled with seed $seed, under de_DE.UTF-8"
status=0
for program in "$build"/bin/test_*; do
  [ -x "$program" ] || continue
  if ! LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen timeout 900 \
      "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1; then
    echo "FAILED: $(basename "$program") (seed $seed)"
    status=1
  fi
done
exit $status
