// The clicks of the click state machine that drop layout and annotation objects: a placed
// layout symbol, rail, duct or engraving is stored from its template, a dragged layout symbol,
// layout-symbol text, rail or duct end, duct part edge or dimension handle is stored where it
// was dropped; each as one undo step, then the page is redrawn or reopened.
#pragma once

#include <QPoint>

// The drop of the current tool mode (200, 205, 206, 210, 214, 215, 217-220, 227-246, 251-253) at
// the snapped click point.
void click_layout_drop(const QPoint& click);
