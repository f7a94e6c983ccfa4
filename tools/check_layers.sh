#!/usr/bin/env bash
# Fails when a file of a lower layer includes a header of a higher one, or when a layer below the
# user interface includes a Qt Widgets or PrintSupport header. The layers, lowest first, are the
# folders of src/; each may include only its own headers and those of the layers below it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
layers=(platform model formats session render editor analysis lists layout components ui)
widget_headers='Q(Abstract[A-Za-z]*|Action|ActionGroup|Application|BoxLayout|ButtonGroup|CheckBox|ColorDialog|ComboBox|Dialog|DialogButtonBox|DockWidget|DoubleSpinBox|FileDialog|Form[A-Za-z]*|Frame|GridLayout|GroupBox|HBoxLayout|HeaderView|InputDialog|Label|LineEdit|ListWidget|MainWindow|Menu|MenuBar|MessageBox|Print[A-Za-z]*|ProgressBar|PushButton|RadioButton|ScrollArea|ScrollBar|SpinBox|Splitter|StackedWidget|StatusBar|Style|TabWidget|TableWidget|TextEdit|ToolButton|TreeWidget|VBoxLayout|Widget|WidgetAction)'

status=0
# One pass over every include of src/: a file's layer is its folder under src/, the included
# header's layer the first folder of its path.
order="${layers[*]}"
if ! grep -rnE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' "$root/src" \
    | awk -v order="$order" -v root="$root/" '
      BEGIN { n = split(order, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
      {
        split($0, parts, ":"); file = parts[1]; line = parts[2]
        rel = substr(file, length(root) + 1)          # src/<layer>/...
        split(rel, dirs, "/"); layer = dirs[2]
        match($0, /#include "[a-z_]+\//); target = substr($0, RSTART + 10, RLENGTH - 11)
        if (!(layer in rank)) next
        if (!(target in rank)) { print rel ":" line ": includes a header outside the layers: " target; bad = 1 }
        else if (rank[target] > rank[layer]) { print rel ":" line ": layer " layer " includes the higher layer " target; bad = 1 }
      }
      END { exit bad }'; then
  status=1
fi
for layer in "${layers[@]}"; do
  [ -d "$root/src/$layer" ] || continue
  if [ "$layer" != ui ]; then
    if grep -rnE "^#include <(QtWidgets/|QtPrintSupport/)?${widget_headers}>" --include='*.h' \
        --include='*.cpp' "$root/src/$layer"; then
      echo "layer $layer includes a widget header (only src/ui may)"
      status=1
    fi
  fi
done
# The headless command links every layer but the user interface.
if [ -d "$root/cli" ]; then
  if grep -rnE '^#include "ui/' --include='*.h' --include='*.cpp' "$root/cli"; then
    echo "cli includes a header of the user-interface layer"
    status=1
  fi
  if grep -rnE "^#include <(QtWidgets/|QtPrintSupport/)?${widget_headers}>" --include='*.h' --include='*.cpp' \
      "$root/cli"; then
    echo "cli includes a widget header (only src/ui may)"
    status=1
  fi
fi
[ "$status" -eq 0 ] && echo "layer check: every include goes to its own layer or one below"
exit "$status"
