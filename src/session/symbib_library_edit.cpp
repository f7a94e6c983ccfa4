// Library editing mode: the open for editing with its in-use mark and advisory lock, save and
// save-as of the open library, and its default references.
#include "session/symbib_library_edit.h"

#include "formats/library/symbib_container.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library/symbib_object_reader.h"
#include "formats/library_file_probes.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "platform/files.h"
#include "session/project_session.h"
#include "session/project_versions.h"
#include "session/session_services.h"
#include "session/symbib_default_check.h"
#include "session/symbib_session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

constexpr int kRecordSize = 88;
constexpr int kInUseOffset = 20; // the in-use mark: `info_symID` of record 1
constexpr int kQuestionInUse = 63;
constexpr int kErrorCannotOpen = 1;
constexpr int kErrorInvalidFile = 542;
constexpr int kErrorUpgraded = 109;
constexpr int kErrorUpgradeFailed = 110;
constexpr int kErrorNewer = 111;
constexpr int kErrorInUseElsewhere = 114;
constexpr int kErrorLinkedBackupFolder = 1560;
// The only sub-folder of a library's folder that library mode writes into: its backups.
const QString kBackupFolder = QStringLiteral("Backup");
const QString kEditVersionText = QStringLiteral("2.3.2");

// The lock of the library open for editing; not held while none is open.
HeldFileLock editLock;
symbibDefaultRefs defaultRefs;

QString libraryFilePath(const QString& folder, const QString& name)
{
    return folder + name + libraryExtension;
}

void showError(int nr, const QString& text1, const QString& text2 = {}, const QString& text3 = {})
{
    TerrorMsg& error = errorMsg();
    error.text1 = text1;
    error.text2 = text2;
    error.text3 = text3;
    error.visa(nr);
}

// Step 4: the version of the file; false when the open must stop. An older two-file library is
// converted into a container at the same path first.
bool libraryVersionUsable(const QString& path)
{
    QString versionText;
    switch (symbib_check_file_version(2, 3, 2, path, versionText)) {
    case symbibFileVersion_same:
        return true;
    case symbibFileVersion_older:
        if (symbib_upgrade_file(path)) {
            showError(kErrorUpgraded, versionText, kEditVersionText, path);
            return true;
        }
        showError(kErrorUpgradeFailed, versionText, kEditVersionText, path);
        return false;
    case symbibFileVersion_newer:
        showError(kErrorNewer, path, versionText);
        return false;
    default:
        showError(kErrorInvalidFile, path);
        return false;
    }
}

// Step 5: this program takes the lock beside the file; another program holding it, or a folder
// that forbids the lock file, keeps the library from being edited here.
bool takeEditLock(const QString& path)
{
    return editLock.take(symbib_edit_lock_path(path));
}

// The backups of a library that came from someone else (an archive, a shared folder) must
// never land outside its folder: a link in the place of the backup folder, or at any depth
// below it, refuses the open with the link named, before anything is written.
bool checkNoLinkedBackupFolder(const QString& folder, const QString& path)
{
    const QString backups = folder + kBackupFolder;
    const QString link = isSymbolicLink(backups) ? backups : findLinkedFolderBelow(backups);
    if (link.isEmpty())
        return true;
    showError(kErrorLinkedBackupFolder, QDir::toNativeSeparators(path), QDir::toNativeSeparators(link));
    return false;
}

// Every save of the library, its backups and their pruning reach their files from the folder
// opened here: a backup folder that becomes a link while the library is open leads no write or
// removal outside. Only the library's own files and its backup folder are held so: the folder
// may be any folder of the user's. A folder that cannot be opened anchors nothing.
void anchorLibraryWrites(const QString& folder)
{
    anchorWritesBelow(folder, nullptr, { kBackupFolder });
}

// Steps 6 to 9 and 11, after the file passed the version check and is locked; false stops the
// open (every message shown).
bool readLibraryIntoSlot(const QString& path)
{
    projectSetting_Memory& settings = doc().projectSetting;
    settings.symbolDatabas_A1[1] = path;
    settings.symbolDatabas_B1[1].clear();
    // A version the edit check accepts may still be one the slot reader refuses: say so
    // instead of ending without a word.
    SymbibOpenFailure failure = SymbibOpenFailure::None;
    if (!symbib_open_slot(1, path, false, &failure)) {
        if (failure != SymbibOpenFailure::NotRead)
            show_library_too_large(path, failure);
        else
            showError(kErrorInvalidFile, path);
        return false;
    }
    programSettings().workFileE2.clear();
    programSettings().workFileE3.clear();
    const symbolBib_v200 header = symbib_get_symbolBib(1, 0);
    if (header.typ != symbib_header) {
        showError(kErrorInvalidFile, path);
        return false;
    }
    settings.font = header.beskrivning[1].isEmpty() ? settings.font : header.beskrivning[1];
    if (!check_project_font())
        return false;
    const computerSettingRecord_Memory& computer = programSettings().computerSetting;
    set_application_font(computer.quelt_use_font_from_project, settings.font, computer.quelt_use_font_size);
    symbib_reset_caches();
    sessionServices().clearPageCaches();
    return symbib_load_default_refs();
}

} // namespace

int container_check_inUse(const QString& folder, const QString& name, qint32& previousMark)
{
    previousMark = 0;
    const QString path = libraryFilePath(folder, name);
    if (!openSymbibPath.isEmpty() && openSymbibPath == path)
        return symbibInUse_alreadyOpen;
    QFile file(path);
    if (!openRegularFile(file))
        return symbibInUse_refused;
    ByteReader in(file.read(2 * kRecordSize));
    if (in.size() < 2 * kRecordSize || !in.seek(kRecordSize + kInUseOffset) || !in.readI32(previousMark))
        return symbibInUse_refused;
    if (previousMark == 0)
        return symbibInUse_free;
    TeMessage& question = eMessage();
    question.questionNr = kQuestionInUse;
    question.str1 = name + libraryExtension;
    question.visashowmodal();
    return question.svar == 1 ? symbibInUse_free : symbibInUse_refused;
}

SymbibOpenResult symbib_open_library_file(const QString& folder, const QString& name)
{
    const QString path = libraryFilePath(folder, name);
    // Step 1: a click or timer waiting in the queue is handled before the library takes over.
    QCoreApplication::processEvents();
    // A library of the old two-file format has no in-use mark to test or write (the mark's place
    // is inside its header record): it becomes a container under the same name first.
    qint32 major = 0, minor = 0, build = 0;
    read_version_from_file(path, major, minor, build);
    if (major == 0 && symbib_check_file(path, 2) && !libraryVersionUsable(path))
        return SymbibOpenResult::Stopped;
    // A file that is no library at all is named so, before anything is asked or written.
    QString versionText;
    if (symbib_check_file_version(2, 3, 2, path, versionText) == symbibFileVersion_invalid) {
        showError(kErrorInvalidFile, path);
        return SymbibOpenResult::Stopped;
    }
    qint32 previousMark = 0;
    const int inUse = container_check_inUse(folder, name, previousMark);
    if (inUse == symbibInUse_alreadyOpen)
        return SymbibOpenResult::AlreadyOpen;
    if (inUse == symbibInUse_refused) {
        showError(kErrorCannotOpen, path);
        return SymbibOpenResult::Stopped;
    }
    if (!checkNoLinkedBackupFolder(folder, path))
        return SymbibOpenResult::Stopped;
    // Step 2: a file whose mark cannot be written is no library this program can edit; say so
    // instead of ending without a word.
    if (!container_put_inUse(symbib_inUse_mark, folder, name)) {
        showError(kErrorCannotOpen, path);
        return SymbibOpenResult::Stopped;
    }
    // Step 3: the document before goes, with its own library's mark and lock.
    sessionServices().setProjectTreesEnabled(false);
    close_document();
    doc().projectSetting.dec_digits = 4;
    symbib_reset_slot(1);
    openSymbibPath = path;
    anchorLibraryWrites(folder);

    bool opened = libraryVersionUsable(path);
    if (opened)
        symbib_set_changed(false);
    if (opened && !takeEditLock(path)) {
        showError(kErrorInUseElsewhere, path);
        opened = false;
    }
    opened = opened && readLibraryIntoSlot(path);
    utskriftProgress().taBortForm();

    if (!opened) {
        // The file gets back the mark it had before this open wrote its own: a library that
        // was free stays free, one that another program marked keeps that mark.
        container_put_inUse(previousMark, folder, name);
        releaseWriteAnchor();
        symbib_release_edit_lock();
        symbib_reset_slot(1);
        doc().projectSetting.symbolDatabas_A1[1].clear();
        openSymbibPath.clear();
        sessionServices().setProjectTreesEnabled(true);
        return SymbibOpenResult::Stopped;
    }
    for (int n = 2; n <= symbib_slot_count; ++n)
        doc().projectSetting.symbolDatabas_A1[size_t(n)].clear();
    sessionServices().setProjectTreesEnabled(true);
    return SymbibOpenResult::Opened;
}

QString symbib_edit_lock_path(const QString& libraryPath)
{
    return libraryPath + QStringLiteral(".lock");
}

void symbib_release_edit_lock()
{
    editLock.release();
}

bool symbib_edit_lock_held()
{
    return editLock.isHeld();
}

symbibDefaultRefs& symbibDefaults()
{
    return defaultRefs;
}

bool symbib_load_default_refs()
{
    if (symbibSlot(1).entryCount() < 3)
        return false;
    symbibDefaultRefs refs;
    // The object a default names counts only when it is of the expected type.
    auto objectOf = [](qint32 id, qint32 typ, symbolBib_v200& object) {
        if (id <= 0)
            return false;
        object = symbib_get_symbolBib(1, id);
        return object.typ == typ;
    };
    const std::array<qint32, 9>& ref = symbibSlot(1).index[0].start_E1;
    symbolBib_v200 object;
    if (objectOf(ref[1], symbibTyp_currency, object))
        refs.currencyId = ref[1];
    if (objectOf(ref[2], symbibTyp_unit, object))
        refs.lengthUnitName = object.symbolNamn;
    if (objectOf(ref[3], symbibTyp_pageFormat, object))
        refs.pageFormatId = ref[3];
    if (objectOf(ref[4], symbibTyp_unit, object))
        refs.weightUnitName = object.symbolNamn;
    if (objectOf(ref[6], symbibTyp_unit, object))
        refs.cableSizeUnitId = ref[6];
    if (objectOf(ref[7], symbibTyp_unit, object))
        refs.packageUnitId = ref[7];
    if (objectOf(ref[8], symbibTyp_unit, object))
        refs.outerUnitId = ref[8];
    symbibDefaults() = refs;
    return true;
}

namespace
{

// Writes slot 1 to folder + name; a new library gets its own id and save counter 1 and never
// replaces a file.
bool saveLibraryTo(const QString& folder, const QString& name, bool isNew)
{
    symbibSaveOptions options;
    options.isNew = isNew;
    options.folder = folder;
    options.name = name;
    options.backupsKept = programSettings().computerSetting.save_DB_backup_files;
    // A library whose defaults or references are broken is not written.
    bool cancelled = false;
    if (!symbib_check_default_refs(cancelled))
        return false;
    FileFailure failure;
    options.failure = &failure;
    const SymbibSaveResult result = symbib_save_container(options);
    if (result == SymbibSaveResult::Failed && !show_refused_link(failure.path, failure.code))
        errorMsg().visa(symbib_save_error);
    return result == SymbibSaveResult::Saved;
}

} // namespace

bool symbib_save_open_library()
{
    const QFileInfo file(openSymbibPath);
    return saveLibraryTo(file.absolutePath() + QLatin1Char('/'), file.completeBaseName(), false);
}

bool symbib_save_as_path(const QString& chosen)
{
    const QString path = chosen_path_with_extension(chosen, libraryExtension, 4);
    if (path.isEmpty())
        return false;
    QString name, folder, extension;
    if (split_file_path(path, name, folder, extension) != fileKind_library)
        return false;
    const QString oldPath = openSymbibPath;
    if (!saveLibraryTo(folder, name, true))
        return false;
    // Only now that the new file stands is the old one given up: a failed save-as leaves the
    // library open on its old file, still marked and locked.
    const QString newPath = libraryFilePath(folder, name);
    const QFileInfo old(oldPath);
    if (QFile::exists(oldPath))
        container_put_inUse(0, old.absolutePath() + QLatin1Char('/'), old.completeBaseName());
    symbib_release_edit_lock();
    takeEditLock(newPath);
    anchorLibraryWrites(folder);
    openSymbibPath = newPath;
    doc().projectSetting.symbolDatabas_A1[1] = newPath;
    return true;
}
