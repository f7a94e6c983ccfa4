// Library link states for the project libraries dialog.
#include "session/project_libraries.h"

#include "formats/library_file_probes.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"

namespace
{

// The library version this program reads.
constexpr qint32 kMajor = 2, kMinor = 3, kBuild = 2;

} // namespace

// The version check comes before the stamp comparison, so a file that fails both is reported as
// NotUsable, and OtherLibrary implies that the version matched.
LibraryRowState projectDBs_row_state(const QString& path, qint32 expectedStamp)
{
    // An unused link is settled before any file is probed; expectedStamp plays no part then.
    if (path.isEmpty())
        return LibraryRowState::Usable;
    const QString full = make_database_path_absolute(path);
    QString versionText;
    if (symbib_check_file_version(kMajor, kMinor, kBuild, full, versionText) != symbibFileVersion_same)
        return LibraryRowState::NotUsable;
    return symbib_read_file_stamp(full) == expectedStamp ? LibraryRowState::Usable
                                                         : LibraryRowState::OtherLibrary;
}

// When get_name_in_folder returns false, the result is the resolved path, not the text passed in,
// so a relative link can be shown in its absolute form.
QString projectDBs_display_path(const QString& path)
{
    const QString full = make_database_path_absolute(path);
    QString name;
    return get_name_in_folder(programSettings().databaseFolder, full, name) ? name : full;
}
