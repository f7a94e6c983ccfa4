// Opening a project: the steps from closing the previous document to reopening the last page,
// opening by full path, the application font and the check for a second instance.
#include "formats/library/symbib_container.h"
#include "formats/library/symbib_graphics_cache.h"
#include "formats/library_file_probes.h"
#include "formats/project_backups.h"
#include "formats/project_file_reader.h"
#include "formats/project_file_writer.h"
#include "formats/project_upgrade_v1.h"
#include "model/bib_id.h"
#include "model/crossref_addresses.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/lista_table.h"
#include "model/program_settings.h"
#include "model/progress_service.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/instance_lock.h"
#include "platform/pending_events.h"
#include "platform/startup_timing.h"
#include "session/autosave.h"
#include "session/lock_file.h"
#include "session/project_session.h"
#include "session/project_versions.h"
#include "session/session_services.h"
#include "session/symbib_session.h"
#include "session/table_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <cerrno>

namespace
{

const QString kCurrentVersionText = QStringLiteral("2.3.2");
constexpr int kOpenProgressJob = 21;
constexpr int kLockNotWrittenError = 976;
constexpr int kUpgradeCutFileError = 56;
// "The project ##1 cannot be opened: a name on its path holds bytes that are not UTF-8 text..."
constexpr int kNameNotUtf8Error = 772;
// "The project ##1 is not opened: ##2 is a symbolic link..."
constexpr int kLinkedFolderError = 773;
// "The last save of the project ##1 did not finish: its new file ##2 was cut off..."
constexpr int kUnfinishedSaveError = 774;
// "The last save of the project ##1 did not finish, but its new file ##2 was written whole..."
constexpr int kQuestionWholeUnfinishedSave = 81;

void showError(int nr, const QString& text1)
{
    errorMsg().text1 = text1;
    show_error_over_progress(nr);
}

QString libraryPath(int slot)
{
    return make_database_path_absolute(doc().projectSetting.symbolDatabas_A1[slot]);
}

// The version of the library of `slot` against this program's: 0 current, 1 invalid, 2 older,
// 3 newer; `versionText` gets the file's version.
int checkLibraryVersion(int slot, QString& versionText)
{
    return symbib_check_file_version(2, 3, 2, libraryPath(slot), versionText);
}

// Step 13: every linked library's version; an older one is upgraded. True when every library
// can be loaded.
bool checkLinkedLibraries()
{
    const StartupPhaseScope phase(StartupPhase::Libraries);
    bool problem = false;
    doc().libraryLoaded = false;
    for (int slot = 1; slot <= 10; ++slot) {
        if (doc().projectSetting.symbolDatabas_A1[slot].isEmpty())
            continue;
        QString versionText;
        const int version = checkLibraryVersion(slot, versionText);
        TerrorMsg& error = errorMsg();
        error.text1 = error.text3 = libraryPath(slot);
        switch (version) {
        case symbibFileVersion_same:
            doc().libraryLoaded = true;
            break;
        case symbibFileVersion_invalid:
            problem = true;
            show_error_over_progress(542);
            break;
        case symbibFileVersion_older:
            error.text1 = versionText;
            error.text2 = kCurrentVersionText;
            if (symbib_upgrade_file(libraryPath(slot))) {
                show_error_over_progress(109);
                doc().libraryLoaded = true;
            } else {
                problem = true;
                show_error_over_progress(110);
            }
            break;
        default:
            problem = true;
            error.text2 = versionText;
            show_error_over_progress(111);
            break;
        }
    }
    return !problem;
}

// Step 14: the libraries dialog after a library problem; true when it was confirmed and every
// library is now current.
bool askForLibraries(bool& cancelled)
{
    utskriftProgress().pausForm();
    const bool confirmed = sessionServices().confirmProjectLibraries();
    cancelled = !confirmed;
    bool problem = false;
    if (confirmed) {
        for (int slot = 1; slot <= 10 && !problem; ++slot) {
            if (doc().projectSetting.symbolDatabas_A1[slot].isEmpty())
                continue;
            QString versionText;
            if (checkLibraryVersion(slot, versionText) == symbibFileVersion_same)
                doc().libraryLoaded = true;
            else
                problem = true;
        }
        projektChanged(true);
        utskriftProgress().reShowForm();
    }
    return confirmed && !problem;
}

// Step 15: the linked libraries into their slots. False when one could not be opened.
bool loadLinkedLibraries()
{
    const StartupPhaseScope phase(StartupPhase::Libraries);
    qint64 total = 0;
    for (int slot = 1; slot <= 10; ++slot) {
        if (!doc().projectSetting.symbolDatabas_A1[slot].isEmpty())
            total += container_get_file_size(libraryPath(slot));
    }
    utskriftProgress().setMaximum(ProgressBar::progress2, int(qMin<qint64>(total / 1024 + 1, 1 << 30)));
    processPendingEvents();
    bool problem = false;
    for (int slot = 1; slot <= 10; ++slot) {
        if (doc().projectSetting.symbolDatabas_A1[slot].isEmpty()) {
            symbib_reset_slot(slot);
            continue;
        }
        const QString path = libraryPath(slot);
        SymbibOpenFailure failure = SymbibOpenFailure::None;
        if (!symbib_open_slot(slot, path, false, &failure)) {
            if (!problem) {
                problem = true;
                if (failure != SymbibOpenFailure::NotRead)
                    show_library_too_large(get_symbolDatabas_text(slot), failure);
                else
                    showError(43, get_symbolDatabas_text(slot));
            }
        } else if (!problem && symbib_read_file_stamp(path) != doc().projectSetting.symbolDatabas_ID1[slot]) {
            showError(46, get_symbolDatabas_text(slot));
        }
        utskriftProgress().progress2_stepIt(int(container_get_file_size(path) / 1024 + 1));
    }
    return !problem;
}

// Step 12: the project font, replaced by the default when it is not installed, and its metric
// table. False when the table cannot be built.
bool checkProjectFont()
{
    if (!fontInstalled(doc().projectSetting.font)) {
        errorMsg().text1 = doc().projectSetting.font;
        errorMsg().text2 = kDefaultProjectFont;
        show_error_over_progress(14);
        doc().projectSetting.font = kDefaultProjectFont;
    }
    utskriftProgress().setMaximum(ProgressBar::progress1, 2);
    utskriftProgress().progress1_stepIt(1);
    const bool built = sessionServices().buildFontTable();
    utskriftProgress().progress1_stepIt(1);
    if (!built)
        showError(546, doc().projectSetting.font);
    return built;
}

// Step 10: the version of the file just read; an older project may be upgraded.
bool judgeVersion(const QString& projectPath, const QString& folder, const QString& name, bool& converted)
{
    QString versionText;
    const int version = check_project_file_version(projectPath, versionText);
    errorMsg().text1 = versionText;
    errorMsg().text2 = kCurrentVersionText;
    switch (version) {
    case kProjectVersionInvalid:
        showError(34, projectPath);
        return false;
    case kProjectVersionOlder: {
        TutskriftProgress& progress = utskriftProgress();
        progress.pausForm();
        eMessage().questionNr = 65;
        eMessage().visashowmodal();
        bool ok = eMessage().svar == 1;
        if (ok) {
            const int result = upgrade_project_file(folder, name);
            errorMsg().text1 = versionText;
            errorMsg().text2 = kCurrentVersionText;
            if (result == 1) {
                converted = true;
                errorMsg().visa(104);
                // A record file cut short lost records: say which, and where the originals are.
                for (const QString& cut : v1_cut_record_files()) {
                    errorMsg().text1 = QDir::toNativeSeparators(cut);
                    errorMsg().text2
                        = QDir::toNativeSeparators(v1_originals_folder(V1ProjectFiles { folder, name }));
                    errorMsg().visa(kUpgradeCutFileError);
                }
            } else if (result == 0) {
                ok = false;
                // A settings record cut short is the one failure the upgrade can name.
                errorMsg().text3.clear();
                if (const std::optional<V1CutSettings>& cut = v1_cut_settings_file())
                    errorMsg().text3 = lang_get_text_params(12948, programSettings().languageIndex,
                        QDir::toNativeSeparators(cut->path), QString::number(cut->size),
                        QString::number(cut->recordSize));
                errorMsg().visa(105);
            }
        }
        progress.reShowForm();
        return ok;
    }
    case kProjectVersionNewer:
        show_error_over_progress(100);
        return false;
    default:
        return true;
    }
}

// Step 4: a project file of a known version. A name the file system does not know because
// the path could not be written in its bytes, and a file that is no ordinary file (a FIFO, a
// device), get messages of their own.
bool checkProjectFile(const QString& projectPath)
{
    QString versionText;
    if (check_project_file_version(projectPath, versionText) != kProjectVersionInvalid)
        return true;
    QFile file(projectPath);
    int error = 0;
    openRegularFile(file, &error);
    if (error == ENOENT && projectPath.contains(QChar::ReplacementCharacter)) {
        // The folder's or file's name held bytes that are no UTF-8 text: each became U+FFFD
        // when the path was read, so the path names no file.
        showError(kNameNotUtf8Error, projectPath);
    } else if (error == kNotARegularFileError) {
        errorMsg().text2 = file_failure_reason(error);
        showError(kFileNotReadableError, projectPath);
    } else {
        showError(34, projectPath);
    }
    return false;
}

bool isRequiredSubFolder(const QString& sub)
{
    return sub == QStringLiteral("Bitmap") || sub == QStringLiteral("Data");
}

// Step 5, first: no folder the program writes into may be a symbolic link, at any depth. The
// project may come from someone else (an archive, a shared folder): its saves, backups, lock,
// output and the removal of what a killed save left must never land outside it.
bool checkNoLinkedFolders(const QString& folder, const QString& name)
{
    const QString link = find_linked_project_folder(folder, true);
    if (link.isEmpty())
        return true;
    errorMsg().text2 = QDir::toNativeSeparators(link);
    showError(kLinkedFolderError, folder + name + projectExtension);
    return false;
}

// Every write below the project's folder from now until the close reaches its file from the
// folder opened here and refuses a link on the way: a folder that becomes a link while the
// project is open (a shared folder) cannot lead any write, rename or removal outside.
bool anchorProjectWrites(const QString& folder)
{
    int error = 0;
    if (anchorWritesBelow(folder, &error))
        return true;
    errorMsg().text2 = file_failure_reason(error);
    showError(kFileNotReadableError, QDir::toNativeSeparators(folder));
    return false;
}

// Step 5: the sub-folders "Bitmap" and "Data" must be there.
bool checkSubFolders(const QString& folder)
{
    bool ok = true;
    for (const QString& sub : projectSubFolders) {
        const QString path = folder + sub;
        if (isRequiredSubFolder(sub) && !QFileInfo(path).isDir()) {
            ok = false;
            showError(63, path);
        }
    }
    return ok;
}

// The output folders and "Backup" that are missing are made again once the open goes ahead,
// before anything is saved into them: an open that is refused leaves the folder as it was.
void makeMissingSubFolders(const QString& folder)
{
    for (const QString& sub : projectSubFolders) {
        if (!isRequiredSubFolder(sub) && !QFileInfo(folder + sub).isDir())
            createFolders(folder + sub);
    }
}

// Step 24: the lock of the project; a lock that cannot be written (a read-only project
// folder, a full disk) refuses the open with the reason.
bool writeProjectLock(const QString& folder, const QString& name)
{
    int error = 0;
    if (write_lock_file(&error))
        return true;
    const QString path = projectLockFilePath(folder, name);
    errorMsg().text1 = folder + name + projectExtension;
    errorMsg().text2 = path;
    errorMsg().text3 = file_failure_reason(error);
    show_error_over_progress(kLockNotWrittenError);
    return false;
}

struct OpenPass {
    bool fail = false;
    bool unfinishedSavesSettled = false; // no other running instance holds the project
    QStringList cutSaves; // new files of unfinished saves cut short: named, then removed
    QStringList sparedSaves; // whole ones that could be neither opened nor kept: they stay
    bool lockWritten = false;
    bool libraryProblem = false;
    bool converted = false;
    bool typedFiles = false; // a project of versions 1.0.0 to 1.1.9, converted into the store
    bool progressShown = false;
    qint32 major = 0, minor = 0, build = 0;
    qint32 lastPage = 0, lastList = 0, lastListID = 0;
};

// Whether `bytes` are a whole project file of this program's version: every section and the
// end value read. It is read into the store, which the read of the project file empties again.
bool isWholeProjectFile(const QByteArray& bytes)
{
    qint32 major = 0, minor = 0, build = 0;
    return read_project_file_bytes(bytes, false, major, minor, build) == 0 && major == kProjectFileVersionA
        && minor == kProjectFileVersionB && build == kProjectFileVersionC;
}

// Step 6, last: the new files of saves that never finished and are newer than the project
// file. A whole one is the user's last complete save: the user chooses between opening the
// project as it holds it (the save is finished now: the project file becomes its backup) and
// keeping it as a backup that no save removes. A cut one is named at the end of the open,
// where it goes.
void settleUnfinishedSaves(OpenPass& p, const QString& folder, const QString& name)
{
    const QString projectPath = folder + name + projectExtension;
    for (const QString& unfinished : unfinished_project_files_newer_than_project(folder, name)) {
        QFile file(unfinished);
        const QByteArray bytes = openRegularFile(file) ? file.readAll() : QByteArray();
        file.close();
        if (!isWholeProjectFile(bytes)) {
            p.cutSaves.append(unfinished);
            continue;
        }
        // The file holds the counter of the save after the one that wrote it.
        const qint32 counter = doc().projectSetting.backup_counter - 1;
        const qint32 keep = doc().projectSetting.backup_save_number_of_files;
        const QString backups = folder + QStringLiteral("Backup");
        QDir().mkpath(backups);
        TeMessage& question = eMessage();
        question.questionNr = kQuestionWholeUnfinishedSave;
        question.str1 = QDir::toNativeSeparators(projectPath);
        question.str2 = QDir::toNativeSeparators(unfinished);
        question.str3 = QDir::toNativeSeparators(backups);
        question.visashowmodal();
        FileFailure failure;
        // Once the project file holds it, the new file is one more temporary file that goes.
        const bool settled = question.svar == 1
            ? replaceProjectFileWithBackup(projectPath, bytes, counter, keep, &failure)
            : !keepUnfinishedSaveAsBackup(projectPath, unfinished, qint64(counter) + 1, &failure).isEmpty();
        if (!settled) {
            p.sparedSaves.append(unfinished);
            show_project_not_saved(projectPath, failure.path, failure.code);
        }
    }
}

// Steps 15 to 33: one pass from loading the libraries to reopening the last page.
void runLoadPass(OpenPass& p, const QString& folder, const QString& name, const QString& projectPath)
{
    if (!loadLinkedLibraries())
        p.libraryProblem = true;
    symbib_check_symbib_revision();
    translation_build_lib_slot_map();
    doc().projectSetting.nuBibliotek = folder;
    doc().projectSetting.nuProjekt = name;
    doc().projectFolder = folder + name;
    doc().pageFilePrefix = folder + QStringLiteral("Data/P");
    doc().pageSetting.ref_nuSida = 0;
    doc().lastOpenedPageRef = -1;
    if (!p.fail && !check_project_tables(projectPath, p.major == 1))
        p.fail = true;
    if (!p.fail && project_needs_fixup(p.major, p.minor, p.build) && !fixup_old_project())
        p.fail = true;
    if (!p.fail && p.converted && !p.libraryProblem)
        makeMissingSubFolders(folder);
    // The files of a typed-file project go once it is saved in the current format; until then
    // the next open converts them again.
    if (!p.fail && p.converted && !p.libraryProblem && save_projekt(false) && p.typedFiles)
        delete_converted_v1_files(V1ProjectFiles { folder, name });
    // The project tree follows the pages.
    if (!p.fail && !p.libraryProblem)
        doc().announcePagesChanged();
    if (!p.fail && !p.libraryProblem && p.major == 1)
        sessionServices().regenerateAllListPages();
    if (!p.fail && programSettings().computerSetting.test_project_open)
        sessionServices().checkProject();
    if (!p.fail) {
        if (writeProjectLock(folder, name))
            p.lockWritten = true; // also by a first pass when the second one fails
        else
            p.fail = true;
    }
    if (!p.fail) {
        set_application_font(programSettings().computerSetting.quelt_use_font_from_project,
            doc().projectSetting.font, programSettings().computerSetting.quelt_use_font_size);
    }
    if (p.fail) {
        // The document is closed, and the window follows, once the open gives up.
        doc().projectFolder.clear();
        projektChanged(false);
    }
    // The project is loaded: the window follows it before its restored list pages are
    // generated and its last page opens.
    if (!p.fail && !p.libraryProblem)
        doc().announceOpened();
    if (!p.fail && !p.libraryProblem) {
        for (qint32 row : std::as_const(doc().restoredListPages)) {
            sessionServices().removePageNode(row);
            sessionServices().regenerateListPage(0, row, false);
        }
        doc().restoredListPages.clear();
        arm_save_timers();
    }
    if (p.progressShown) {
        if (p.fail)
            utskriftProgress().taBortForm();
        else
            utskriftProgress().taBortFormKLAR();
        p.progressShown = false;
    }
    if (!p.fail && !p.libraryProblem) {
        if (p.lastPage > 0) {
            const StartupPhaseScope phase(StartupPhase::PageOpen);
            sessionServices().openPage(p.lastPage, p.lastList, p.lastListID);
        }
        sessionServices().startMouseMovePause();
    }
}

} // namespace

void show_error_over_progress(int nr)
{
    TutskriftProgress& progress = utskriftProgress();
    const bool inTheWay = progress.isVisible() || progress.isTimerRunning();
    if (inTheWay)
        progress.pausForm();
    errorMsg().visa(nr);
    if (inTheWay)
        progress.reShowForm();
}

bool open_projekt(const QString& projectFolder, const QString& projectName, bool isNew)
{
    (void)isNew;
    const StartupPhaseScope phase(StartupPhase::ProjectRead);
    // The project closed below, or just before this open, freed memory this one fills again.
    const FreedMemoryKept keep;
    // Copies: a new project is opened by its own nuBibliotek and nuProjekt, which the close
    // below lets the window clear.
    const QString folder = projectFolder;
    const QString name = projectName;
    OpenPass p;
    const QString projectPath = folder + name + projectExtension;

    // 1-3: no tree, nothing open, empty caches.
    sessionServices().setProjectTreesEnabled(false);
    close_document();
    doc().restoredListPages.clear();
    symbib_reset_caches();
    sessionServices().clearPageCaches();
    clear_ritHuvud_grid_cache();

    // 4: a readable project file at all.
    if (!checkProjectFile(projectPath))
        p.fail = true;
    // 5-6: the folders and the lock.
    if (!p.fail && !checkNoLinkedFolders(folder, name))
        p.fail = true;
    if (!p.fail && !anchorProjectWrites(folder))
        p.fail = true;
    if (!p.fail && !checkSubFolders(folder))
        p.fail = true;
    if (!p.fail && !check_lock_file(projectLockFilePath(folder, name)))
        p.fail = true;
    // What a save stopped half-way left is settled before the project file is read, unless
    // another running instance holds the project and may be saving it now.
    if (!p.fail && !lock_held_by_other_instance(projectLockFilePath(folder, name))) {
        p.unfinishedSavesSettled = true;
        settleUnfinishedSaves(p, folder, name);
    }
    // 7-9: the file into the store.
    if (!p.fail) {
        TutskriftProgress& progress = utskriftProgress();
        progress.utskriftTyp = kOpenProgressJob;
        progress.textRad1 = projectPath;
        progress.visaForm();
        p.progressShown = true;
        // Nothing is changed yet. From here on whatever the open changes in the project (the
        // reader's format upgrade, a replaced font, the libraries dialog, the table check's
        // repairs) keeps it modified, so that closing offers to save it.
        projektChanged(false);
        // The list data table may hold rows of a page of the project open before: none of its
        // rows count as this project's.
        set_lista_loaded(-1, 0);
        if (read_project_file(folder, name + projectExtension, false, p.major, p.minor, p.build) != 0) {
            p.fail = true;
            errorMsg().text2 = read_failure_reason(projectPath);
            showError(kProjectReadError, projectPath);
        }
        processPendingEvents();
        p.lastPage = doc().projectSetting.last_page_page_Ref;
        p.lastList = doc().projectSetting.last_page_list;
        p.lastListID = doc().projectSetting.last_page_listID;
    }
    // 10-12: version, restore information, font.
    if (!p.fail && !judgeVersion(projectPath, folder, name, p.converted))
        p.fail = true;
    if (!p.fail && p.converted && p.major != 2 && !(p.major == 1 && p.minor == 2)) {
        // Typed files carry no project file header: the reader saw no version and read
        // nothing, and the upgrade filled the store as version 1.1.9 left it.
        p.typedFiles = true;
        p.major = 1;
        p.minor = 1;
        p.build = 9;
        p.lastPage = doc().projectSetting.last_page_page_Ref;
        p.lastList = doc().projectSetting.last_page_list;
        p.lastListID = doc().projectSetting.last_page_listID;
    }
    if (!p.fail && !read_restore_info(folder, p.converted))
        p.fail = true;
    if (!p.fail && !checkProjectFont())
        p.fail = true;
    // 13-14: the linked libraries.
    if (!p.fail && !checkLinkedLibraries()) {
        p.libraryProblem = true;
        bool cancelled = false;
        if (askForLibraries(cancelled))
            p.libraryProblem = false;
        else if (cancelled)
            p.fail = true;
    }
    // 15-34: load and finish; with a library problem the settings dialog may fix the paths
    // and the pass runs again.
    while (!p.fail) {
        runLoadPass(p, folder, name, projectPath);
        if (p.fail || !p.libraryProblem)
            break;
        doc().pageSetting.ref_nuSida = 0;
        if (sessionServices().confirmProjectSettings())
            p.libraryProblem = false;
        else
            p.fail = true;
    }
    if (p.progressShown) {
        utskriftProgress().taBortForm();
        p.progressShown = false;
    }
    // 35: the result.
    if (!p.fail) {
        remove_entries_of_erased_pages();
        makeMissingSubFolders(folder);
        // What a save killed half-way left behind goes; a new file cut short is named first.
        if (p.unfinishedSavesSettled) {
            for (const QString& cut : std::as_const(p.cutSaves)) {
                errorMsg().text2 = QDir::toNativeSeparators(cut);
                showError(kUnfinishedSaveError, QDir::toNativeSeparators(projectPath));
            }
            remove_unfinished_save_files(folder, name, p.sparedSaves);
        }
        sessionServices().setProjectTreesEnabled(true);
        return true;
    }
    // Whatever the failed open took (its lock, the library slots) goes with the document;
    // closing announces it, and the window shows that nothing is open. The lock this open
    // wrote names this installation; the close no longer knows the project, so it goes here.
    if (p.lockWritten)
        removeFile(projectLockFilePath(folder, name));
    doc().projectFolder.clear();
    doc().pageFilePrefix.clear();
    close_document();
    return false;
}

bool check_project_font()
{
    return checkProjectFont();
}

void open_file_by_name(const QString& path)
{
    QString name, folder, extension;
    const fileKind kind = split_file_path(path, name, folder, extension);
    if (kind == fileKind_library && QDir::cleanPath(path) == QDir::cleanPath(openSymbibPath))
        return;
    if (kind != fileKind_project && kind != fileKind_library)
        return;
    if (!symbib_ask_save_changes(true) || !projekt_ask_save_changes(true))
        return;
    if (kind == fileKind_project)
        open_projekt(folder, name, false);
    else
        sessionServices().openLibrary(folder, name);
}

bool second_instance_running()
{
    return programInstanceLock().anotherInstanceRunning();
}

void set_application_font(bool useProjectFont, const QString& fontName, int size)
{
    // Without the project's font the windows keep the font the program started with: the
    // desktop's general font, which the project's smaller page font must not replace.
    if (!useProjectFont) {
        sessionServices().setApplicationFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
        return;
    }
    const QString wanted = fontName;
    const int pointSize = size > 0 ? size : 8;
    QFont font = QGuiApplication::font();
    const QString family = installedFontFamily(wanted);
    if (!family.isEmpty() && font.family() != family)
        font.setFamily(family);
    if (font.pointSize() != pointSize)
        font.setPointSize(pointSize);
    sessionServices().setApplicationFont(font);
}
