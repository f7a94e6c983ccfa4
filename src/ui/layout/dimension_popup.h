// The dimension popup's own items: add an arrow, all texts automatic, remove the arrow that was
// right-clicked (with the arrow's distance in the caption), properties.
#pragma once

struct DrawingPopup;
class MainFormPopups;

// Shows the remove-arrow item only for a right-clicked arrow, its caption naming the distance.
void prepare_dimension_popup(MainFormPopups& popups, const DrawingPopup& popup);
// Connects the items to the dimension commands, as the popups are made; returns whether the
// popups hold all four items.
bool connect_dimension_popup(MainFormPopups& popups);
