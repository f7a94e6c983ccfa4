// Version classification and the repair of early projects. The upgrade of 1.x projects and the
// restore information are entry points that the upgrade chain and the archive restore fill in;
// until then a 1.x project cannot be upgraded and no restore information is read.
#include "session/project_versions.h"

#include "model/column_store.h"
#include "model/project_document.h"
#include "model/record_families_objects.h"
#include "model/record_families_pages.h"
#include "platform/byte_stream.h"
#include "session/session_services.h"

#include <QFile>

namespace
{

struct VersionTriple {
    qint32 major = -1;
    qint32 minor = -1;
    qint32 build = -1;
};

// The first three integers of the file, each -1 when the file ends before it; nothing when
// the file cannot be opened.
std::optional<VersionTriple> readTriple(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    ByteReader in(file.read(12));
    VersionTriple triple;
    for (qint32* value : { &triple.major, &triple.minor, &triple.build }) {
        if (in.remaining() >= 4)
            *value = in.i32();
    }
    return triple;
}

} // namespace

int check_project_file_version(const QString& path, QString& versionText)
{
    const std::optional<VersionTriple> triple = readTriple(path);
    if (!triple)
        return kProjectVersionInvalid;
    const auto [major, minor, build] = *triple;
    if (major <= 0 || major >= 3 || minor < 0 || minor >= 50 || build < 0 || build >= 50)
        return kProjectVersionInvalid;
    versionText = QStringLiteral("%1.%2.%3").arg(major).arg(minor).arg(build);
    if (major == 2 && (minor > 3 || (minor == 3 && build > 2)))
        return kProjectVersionNewer;
    if (major == 2 && minor == 3)
        return kProjectVersionCurrent;
    return kProjectVersionOlder;
}

int upgrade_project_file(const QString& folder, const QString& name)
{
    const std::optional<VersionTriple> triple = readTriple(folder + name + QStringLiteral(".qlp"));
    if (!triple)
        return 0;
    if (triple->major != 1)
        return 2;
    return 0; // the chain of 1.x conversions is not part of the program yet
}

bool read_restore_info(const QString& folder, bool& changed)
{
    (void)folder;
    (void)changed;
    return true;
}

bool project_needs_fixup(int major, int minor, int build)
{
    return major == 1 || (major == 2 && minor == 0 && build <= 5);
}

bool fixup_old_project()
{
    const int logicRows = doc().store.table(StoreFamily::pageLogic).rowCount();
    for (int row = 1; row < logicRows; ++row) {
        const pageLogic logic = get_pageLogic(row);
        if (logic.aktiv && (logic.group == 99996 || logic.group == 99997))
            put_pageLogic(row, pageLogic());
    }
    const int pages = doc().store.table(StoreFamily::pageSummary).rowCount();
    for (int row = 0; row < pages; ++row) {
        const pageSummary page = get_pageSummary(row);
        if (page.aktiv && page.typ == 1)
            sessionServices().openPageForUpgrade(row);
    }
    return true;
}

bool symbib_upgrade_file(const QString& path)
{
    (void)path;
    return false; // the conversion of old-format libraries is not part of the program yet
}
