// The project settings dialog and the dialog of the project's libraries as the project open
// calls them. Entry points that the project-setup subsystem fills in; until then the dialogs
// are not shown and answer as cancelled.
#pragma once

// Shows the project settings dialog; true when it was closed with OK and applied. `isNew`
// is set for the project just created.
bool projektSettings_dialog(bool isNew);
