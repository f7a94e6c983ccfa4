// What a right click and a double click on the drawing area reach in the select tool: the popup
// menu chosen by what lies under the pointer, and the editor of the object under it.
#pragma once

#include <QString>

// The popup menu a right click opens: the main window's menu by name (empty: none) and, for the
// symbol menu, the family it is prepared for (0 black-box connection, 1 symbol, 2 cable part).
struct DrawingPopup {
    QString menu;
    int family = -1;
    // The arrow row the dimension menu's arrow item edits; 0 hides the item.
    int arrowRow = 0;
};

// The popup of the object owning the hit of the encoded object reference `hit` by its kind: a
// graphic entry (1 to 1,999,999,999: its owner is the entry's parent), a picture (2,000,000,000
// up: its owner is the picture's refID) or a text (0 or below: the text's RefID).
DrawingPopup popup_for_owner_kind(int ownerKind);
// The right click in tool mode 0 at surface pixel (px, py): the first test that hits decides
// (a free graphic, a free text, a placed object by its owner's kind, a picture, nothing).
DrawingPopup right_click_popup(int px, int py);

// The double-click action at the pointer (editorState().cursorPixel): in tool mode 0 opens the
// editor of what lies there; in every mode refreshes the undo captions.
void Tavla_Click_Dubbelklick();
