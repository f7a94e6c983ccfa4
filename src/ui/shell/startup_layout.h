// The window layout of the computer settings file applied to the live forms after the second
// start-up stage has read it, and taken back from them before the file is written at
// shut-down: the docking of the project tree and the check log, their window bounds, the
// panel sizes, the log grid's column widths and filter boxes, the tool panels, and the main
// window's placement.
#pragma once

#include "model/computer_settings.h"
#include "formats/window_layout.h"

class TMain_form;

// Applies `layout` to the main form, its tree and log forms. Floating windows are clamped to
// the screens. `olderThan204` gives the handling of files before 2.0.4: a tree docked without
// first taking the panel's width, and a closed log whose window is left as it is.
void applyWindowLayout(TMain_form& form, const WindowLayout& layout, bool olderThan204 = false);

// Gives the tool panels on screen the widths of `layout`; a hidden panel gets its width when
// it shows.
void applyToolPanelWidths(TMain_form& form, const WindowLayout& layout);

// Fills the parts of `layout` and `settings` that the forms hold: tree and log states and
// bounds, panel sizes, the log grid's widths and filters, the tool panel side and widths, and
// the main window's placement (`open_maximized`, bounds, monitor).
void fillWindowLayoutFromForms(
    const TMain_form& form, WindowLayout& layout, computerSettingRecord_Memory& settings);
