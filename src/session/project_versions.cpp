// Version classification, the upgrade of 1.x projects, the restore information an archive
// restore left and the repair of early projects.
#include "session/project_versions.h"

#include "formats/archive_restore.h"
#include "formats/library/symbib_upgrade.h"
#include "formats/project_upgrade_v1.h"
#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "platform/files.h"
#include "session/session_services.h"

#include <QDir>
#include <QFile>

namespace
{

// Sorts project files by version and carries old or restored projects over to what the program
// expects. check_project_file_version and upgrade_project_file work on the file on disk, while
// read_restore_info and fixup_old_project change the document held by doc(), so that document must
// be the project in question when they run. project_needs_fixup tells from the version numbers
// whether the repair applies.
constexpr qint64 kRestoreInfoMaxBytes = 1 << 20;

} // namespace

int check_project_file_version(const QString& path, QString& versionText)
{
    const std::optional<V1Version> triple = read_v1_version(path);
    if (!triple)
        return kProjectVersionInvalid;
    const auto [major, minor, build] = *triple;
    // Rejected before versionText is written, so the caller's text is unchanged for an invalid
    // file.
    if (major <= 0 || major >= 3 || minor < 0 || minor >= 50 || build < 0 || build >= 50)
        return kProjectVersionInvalid;
    versionText = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(build);
    // Must come before the next test, which looks only at major and minor: 2.3.3 is newer, 2.3.2
    // current, and 2.2.9 or any valid 1.x older.
    if (major == 2 && (minor > 3 || (minor == 3 && build > 2)))
        return kProjectVersionNewer;
    if (major == 2 && minor == 3)
        return kProjectVersionCurrent;
    return kProjectVersionOlder;
}

int upgrade_project_file(const QString& folder, const QString& name)
{
    switch (run_project_upgrade_v1(V1ProjectFiles { folder, name })) {
    case V1UpgradeResult::Upgraded:
        return 1;
    case V1UpgradeResult::NothingToDo:
        return 2;
    case V1UpgradeResult::NotOpened:
    case V1UpgradeResult::Failed:
        break;
    }
    return 0;
}

bool read_restore_info(const QString& folder, bool& changed)
{
    // Cleared before anything can return, so list pages from an earlier restore do not linger when
    // there is no file or it cannot be read.
    doc().restoredListPages.clear();
    const QString path = restore_info_path(folder);
    QFile file(path);
    if (!file.exists())
        return true;
    if (!openRegularFile(file))
        return false;
    // The file holds a few short lines; a larger one is not ours and is read no further.
    const QByteArray bytes = file.read(kRestoreInfoMaxBytes);
    // A failed read may still have returned some bytes; they are dropped before any setting is
    // touched.
    if (file.error() != QFileDevice::NoError)
        return false;
    // Closed before the removal at the end, since Windows normally refuses to delete a file that
    // is open.
    file.close();
    const RestoreInfo info = decode_restore_info(bytes);
    projectSetting_Memory& settings = doc().projectSetting;
    for (int slot = 1; slot <= 10; ++slot) {
        if (info.libraryPaths[slot].isEmpty())
            continue;
        settings.symbolDatabas_A1[slot] = info.libraryPaths[slot];
        settings.symbolDatabas_B1[slot] = info.libraryPaths[slot] + QStringLiteral("00");
        changed = true;
    }
    if (!info.fontFile.isEmpty()) {
        settings.font = info.fontFile;
        // A restored font file stands at a full path, which is no font name: the project
        // goes back to the default font and its corrections.
        const QString& font = info.fontFile;
        // Tested by hand because Qt treats "C:\..." as a relative path on systems other than
        // Windows. The size test comes first so that the indexing stays within the text.
        const bool drivePath = font.size() > 3 && font[1] == QLatin1Char(':') && font[2] == QLatin1Char('\\');
        if (drivePath || QDir::isAbsolutePath(font)) {
            // A freshly constructed settings record supplies the defaults. The four corrections
            // belong to the font, so they are reset along with it.
            const projectSetting_Memory defaults;
            settings.font = defaults.font;
            settings.breddKorrigering = defaults.breddKorrigering;
            settings.leftdeadZone = defaults.leftdeadZone;
            settings.heightAdjust = defaults.heightAdjust;
            settings.upDeadZone = defaults.upDeadZone;
            changed = true;
        }
    }
    doc().restoredListPages = info.listPages;
    // Deleted last, so the information is applied once and an earlier failure leaves the file in
    // place. If the deletion fails the result is false, but the settings already taken over
    // remain.
    return removeFile(path);
}

bool project_needs_fixup(int major, int minor, int build)
{
    // 2.0.5 is the last version that needs the repair; 2.0.6 does not.
    return major == 1 || (major == 2 && minor == 0 && build <= 5);
}

bool fixup_old_project()
{
    const int logicRows = doc().store.table(StoreFamily::pageLogic).rowCount();
    // Row 0 is left alone. Matching rows are overwritten with an empty record rather than removed,
    // so the other rows keep their numbers.
    for (int row = 1; row < logicRows; ++row) {
        const pageLogic logic = get_pageLogic(row);
        if (logic.aktiv && (logic.group == 99996 || logic.group == 99997))
            put_pageLogic(row, pageLogic());
    }
    const int pages = doc().store.table(StoreFamily::pageSummary).rowCount();
    for (int row = 0; row < pages; ++row) {
        const pageSummary page = get_pageSummary(row);
        // Runs after the pair rows are cleared, so the logic is rebuilt without them.
        if (page.aktiv && page.typ == 1)
            sessionServices().openPageForUpgrade(row);
    }
    return true;
}

bool symbib_upgrade_file(const QString& path)
{
    return symbibUpgrade_run(path);
}
