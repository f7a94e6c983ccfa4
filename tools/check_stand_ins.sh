#!/usr/bin/env bash
# Lists every stand-in of the sources: each body that opens with a "// Not built yet:" comment,
# with its file, line, enclosing function and the whole comment. For planning; always exits 0.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root" || exit 0

marks="$(find src -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z | xargs -0 awk '
  function flush() { if (inMark) print where ": " fn ": " mark; inMark = 0 }
  FNR == 1 { flush(); fn = "" }
  # A definition starts at column 0: remember its signature for the marks inside it.
  /^[A-Za-z_].*\(/ && !/;[[:space:]]*$/ { fn = $0; sub(/[[:space:]]*\{?[[:space:]]*$/, "", fn) }
  inMark && /^[[:space:]]*\/\/ / {
    text = $0; sub(/^[[:space:]]*\/\/ /, "", text); mark = mark " " text; next
  }
  { flush() }
  /^[[:space:]]*\/\/ Not built yet:/ {
    inMark = 1; where = FILENAME ":" FNR
    mark = $0; sub(/^[[:space:]]*\/\/ /, "", mark)
  }
  END { flush() }
')"
if [ -n "$marks" ]; then
  printf '%s\n' "$marks"
  echo "stand-ins: $(printf '%s\n' "$marks" | wc -l)"
else
  echo "stand-ins: 0"
fi
exit 0
