// The picture of the navigation marker on the drawing area: shown, hidden and moved as the page
// view's marker blinks.
#pragma once

class QWidget;

// Puts the marker picture on `area` and lets the marker reach it; the picture is named
// "markeraBitmap".
void attach_navigation_marker(QWidget& area);
