// The property dialogs of texts, graphic elements and pictures that the editor reaches through
// PropertyDialogView.
#pragma once

class PropertyDialogView;

PropertyDialogView& propertyDialogsUi();
// Destroys the dialogs' windows (at the end of the program).
void destroyPropertyDialogForms();
