#!/usr/bin/env bash
# Sets up, builds and runs every test: first each test alone (CTest), then each test program
# whole, in two shuffled orders under a German desktop locale, so that no test depends on the one
# before it or on the desktop's language. The seeds are printed: QUELT_TEST_SEEDS chooses others
# (orders to try), and one program reruns in an order with
# LC_ALL=de_DE.UTF-8 build/bin/test_ui --gtest_shuffle --gtest_random_seed=N
# In a git checkout the run fails when the tests left a new or changed file in it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/tools/setup.sh"
bash "$root/tools/build.sh"
build="${QUELT_BUILD_DIR:-$root/build}"

# What the checkout held before the tests (on a fresh clone: nothing beside the commit, the
# ignored build folder aside); afterwards it must hold the same, to the byte.
checkout_state() {
  git -C "$root" status --porcelain --untracked-files=all
  git -C "$root" diff HEAD --binary | sha1sum
  (cd "$root" && git ls-files --others --exclude-standard -z | xargs -0 -r sha1sum)
}
in_checkout=0
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  in_checkout=1
  state_before="$(checkout_state)"
fi

status=0
(cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)") || status=1

seeds="${QUELT_TEST_SEEDS:-505 7}"
for seed in $seeds; do
  echo "== Every test program whole, shuffled with seed $seed, under de_DE.UTF-8"
  for program in "$build"/bin/test_*; do
    [ -x "$program" ] || continue
    # Run from the checkout's root: a file a test writes into its working folder shows below.
    if ! (cd "$root" && LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8 QT_QPA_PLATFORM=offscreen timeout 900 \
        "$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1); then
      echo "FAILED: $(basename "$program") (seed $seed)"
      status=1
    fi
  done
done

if [ "$in_checkout" = 1 ]; then
  state_after="$(checkout_state)"
  if [ "$state_after" != "$state_before" ]; then
    echo "FAILED: the tests left new or changed files in the checkout:"
    diff <(printf '%s\n' "$state_before") <(printf '%s\n' "$state_after") | grep '^>' || true
    status=1
  fi
fi
exit $status
