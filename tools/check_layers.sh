#!/usr/bin/env bash
# Fails when a file of a lower layer includes a header of a higher one, or when a layer below the
# user interface includes a Qt Widgets or PrintSupport header. The layers, lowest first, are the
# folders of src/; each may include only its own headers and those of the layers below it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
layers=(platform model formats session render editor analysis lists layout components ui)
widget_headers='Q(Abstract[A-Za-z]*|Action|ActionGroup|Application|BoxLayout|ButtonGroup|CheckBox|ColorDialog|ComboBox|Dialog|DialogButtonBox|DockWidget|DoubleSpinBox|FileDialog|Form[A-Za-z]*|Frame|GridLayout|GroupBox|HBoxLayout|HeaderView|InputDialog|Label|LineEdit|ListWidget|MainWindow|Menu|MenuBar|MessageBox|Print[A-Za-z]*|ProgressBar|PushButton|RadioButton|ScrollArea|ScrollBar|SpinBox|Splitter|StackedWidget|StatusBar|Style|TabWidget|TableWidget|TextEdit|ToolButton|TreeWidget|VBoxLayout|Widget|WidgetAction)'

rank() {
  local i
  for i in "${!layers[@]}"; do
    [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }
  done
  echo -1
}

status=0
for i in "${!layers[@]}"; do
  layer="${layers[$i]}"
  [ -d "$root/src/$layer" ] || continue
  while IFS= read -r hit; do
    file="${hit%%:*}"
    rest="${hit#*:}"
    line="${rest%%:*}"
    target="$(sed -E 's/^[0-9]+:#include "([a-z_]+)\/.*/\1/' <<<"$rest")"
    r="$(rank "$target")"
    if [ "$r" -lt 0 ]; then
      echo "${file#$root/}:$line: includes a header outside the layers: $target"
      status=1
    elif [ "$r" -gt "$i" ]; then
      echo "${file#$root/}:$line: layer $layer includes the higher layer $target"
      status=1
    fi
  done < <(grep -rnE '^#include "[a-z_]+/' --include='*.h' --include='*.cpp' "$root/src/$layer" || true)
  if [ "$layer" != ui ]; then
    if grep -rnE "^#include <(QtWidgets/|QtPrintSupport/)?${widget_headers}>" --include='*.h' \
        --include='*.cpp' "$root/src/$layer"; then
      echo "layer $layer includes a widget header (only src/ui may)"
      status=1
    fi
  fi
done
[ "$status" -eq 0 ] && echo "layer check: every include goes to its own layer or one below"
exit "$status"
