// The state of one library link of a project as the project libraries dialog shows it: usable,
// another library than the project expects, or not usable by this program version.
#pragma once

#include <QString>
#include <QtGlobal>

enum class LibraryRowState {
    Usable, // no library, or a current library with the stamp the project expects
    OtherLibrary, // a current library with another stamp
    NotUsable, // missing, invalid, older or newer
};

// `path` may be relative to the Database folder.
LibraryRowState projectDBs_row_state(const QString& path, qint32 expectedStamp);
// The text shown for a library path: the name alone when the file lies directly in the
// Database folder, else the full path.
QString projectDBs_display_path(const QString& path);
