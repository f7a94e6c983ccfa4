// The pictures of the drawing area's markers: the navigation marker, shown, hidden and moved
// as it blinks, and the edit pointer at the object whose dialog is open.
#pragma once

class QWidget;

// Puts the marker picture on `area` and lets the marker reach it; the picture is named
// "markeraBitmap".
void attach_navigation_marker(QWidget& area);
// Puts the edit pointer's picture on `area` and lets the pointer reach it; the picture is named
// "editPointer".
void attach_edit_pointer(QWidget& area);
