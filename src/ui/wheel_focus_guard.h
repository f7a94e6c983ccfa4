// The mouse wheel over a number field, spin box or combo box changes it only while it has the
// keyboard focus: one filter on the application serves every such control of the program.
#pragma once

// Installs the filter on the application object; a second call changes nothing. Wheel events a
// control without focus receives go on to its parents (a scrolled dialog page scrolls), and the
// wheel never gives such a control the focus.
void installWheelFocusGuard();
