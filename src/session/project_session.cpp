// Saving the open project, saving a copy under a new name, the save question and closing the
// open document.
#include "session/project_session.h"

#include "formats/library/symbib_container.h"
#include "formats/project_archive.h"
#include "formats/project_file_writer.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/error_service.h"
#include "model/file_helpers.h"
#include "model/lista_table.h"
#include "model/open_page.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "model/record_families_pages.h"
#include "model/symbib_state.h"
#include "model/translation_slots.h"
#include "model/undo_list.h"
#include "platform/files.h"
#include "platform/huge_pages.h"
#include "session/autosave.h"
#include "session/lock_file.h"
#include "session/session_services.h"
#include "session/symbib_library_edit.h"
#include "session/table_check.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace
{

// "The project ##1 is not saved: ##2 is a symbolic link..."
constexpr int kLinkedFolderNotSavedError = 775;

QString openProjectFile()
{
    return doc().projectSetting.nuBibliotek + doc().projectSetting.nuProjekt + projectExtension;
}

void stampOpenPageWhenModified()
{
    if (doc().pageModified && doc().pageSetting.ref_nuSida > 0) {
        stamp_page_modified(doc().pageSetting.ref_nuSida);
        doc().pageModified = false;
    }
}

// Copies `source` to `target`; a missing source is skipped when `optional`.
bool copyPageFile(const QString& source, const QString& target, bool optional)
{
    if (optional && !QFileInfo::exists(source))
        return true;
    return copyFileAtomically(source, target);
}

// The per-page files of every page: the undo files of drawing pages and the list cache files.
// A list cache file that was never written is left out: the copy's open offers to generate it.
bool copyPageFiles(const QString& sourceFolder, const QString& targetFolder)
{
    const QString sourcePrefix = sourceFolder + QStringLiteral("Data/P");
    const QString targetPrefix = targetFolder + QStringLiteral("Data/P");
    const int pages = doc().store.table(StoreFamily::pageSummary).rowCount();
    for (int row = 0; row < pages; ++row) {
        const pageSummary page = get_pageSummary(row);
        QStringList names;
        if (page.typ == 1 || page.typ == 2)
            names.append(QString::number(row) + QStringLiteral(".qlp20"));
        for (const QString& file : list_page_files(QString(), row, page.typ, page.list_infoMisc))
            names.append(file);
        for (const QString& name : names) {
            if (!copyPageFile(sourcePrefix + name, targetPrefix + name, true))
                return false;
        }
    }
    return true;
}

// The pictures placed on pages (texts of typ 11 that no symbol owns) from the "Bitmap" folder.
// A name that is not a plain file name is never used as a path.
bool copyPictures(const QString& sourceFolder, const QString& targetFolder)
{
    const int texts = doc().store.table(StoreFamily::pageText).rowCount();
    for (int row = 1; row < texts; ++row) {
        const pageText text = get_pageText(row);
        if (!text.aktiv || text.typ != 11 || text.symbol_Ref != 0)
            continue;
        const QString name = text.text[0];
        if (!is_plain_file_name(name))
            continue;
        if (!copyFileAtomically(sourceFolder + QStringLiteral("Bitmap/") + name,
                targetFolder + QStringLiteral("Bitmap/") + name))
            return false;
    }
    return true;
}

// The opens in progress (FreedMemoryKept), and whether a close's freed memory waits for the
// last of them to end before it is given back.
int freedMemoryKeepers = 0;
bool freedMemoryWaiting = false;

void giveBackUnlessKept()
{
    if (freedMemoryKeepers > 0) {
        freedMemoryWaiting = true;
        return;
    }
    freedMemoryWaiting = false;
    giveBackFreedMemory();
}

// Gives the freed memory back once the command running now has returned (at once without an
// event loop): the user does not wait for it, and an open in the same command fills it first.
void giveBackAfterCommand()
{
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), giveBackUnlessKept);
    else
        giveBackUnlessKept();
}

} // namespace

QString find_linked_project_folder(const QString& folder, bool atAnyDepth)
{
    for (const QString& sub : projectSubFolders) {
        const QString path = folder + sub;
        const QString link = isSymbolicLink(path) ? path : atAnyDepth ? findLinkedFolderBelow(path) : QString();
        if (!link.isEmpty())
            return link;
    }
    return {};
}

void show_project_not_saved(const QString& failedFile, int code)
{
    show_project_not_saved(openProjectFile(), failedFile, code);
}

void show_project_not_saved(const QString& projectFile, const QString& failedFile, int code)
{
    errorMsg().text1 = QDir::toNativeSeparators(projectFile);
    errorMsg().text2 = QDir::toNativeSeparators(failedFile);
    errorMsg().text3 = file_failure_reason(code);
    errorMsg().visa(kProjectWriteError);
}

bool save_projekt(bool force)
{
    if (doc().saveInProgress && !force)
        return false;
    // A project without a folder of its own has no file to save into: its name alone would
    // write it into whatever folder the program was started in.
    if (!QDir::isAbsolutePath(doc().projectSetting.nuBibliotek))
        return false;
    doc().saveInProgress = true;
    stampOpenPageWhenModified();
    projektChanged(false);
    bool saved = false;
    try {
        const QString path = openProjectFile();
        // A folder of the project may have become a link since the open (a shared folder): the
        // save is refused with the link named. The folders below them are not walked: the save
        // writes into none of them, and every write refuses a link on its way by itself.
        const QString link = find_linked_project_folder(doc().projectSetting.nuBibliotek, false);
        if (!link.isEmpty()) {
            errorMsg().text1 = QDir::toNativeSeparators(path);
            errorMsg().text2 = QDir::toNativeSeparators(link);
            errorMsg().visa(kLinkedFolderNotSavedError);
        } else {
            FileFailure failure;
            saved = write_project_file(path, &failure) == 0;
            if (!saved)
                show_project_not_saved(failure.path.isEmpty() ? path : failure.path, failure.code);
        }
    } catch (...) {
        saved = false;
    }
    projektChanged(!saved);
    doc().saveInProgress = false;
    return saved;
}

void stamp_page_modified(int row)
{
    if (row <= 0 || row >= doc().store.table(StoreFamily::pageSummary).rowCount())
        return;
    pageSummary page = get_pageSummary(row);
    page.modified = QDateTime::currentDateTime();
    page.modified_anvandare_initialer = programSettings().computerSetting.anvandare_initialer;
    put_pageSummary(row, page, true);
}

bool copy_project_to(const QString& folder, const QString& name)
{
    const QString target = folder + name + QLatin1Char('/');
    const QString source = doc().projectSetting.nuBibliotek;
    bool ok = create_project_folders(folder + name);
    if (ok) {
        // The copy is written from memory, so it carries every edit not yet saved; the project
        // file on disk stays as it is.
        stampOpenPageWhenModified();
        const std::optional<QByteArray> image = build_project_file_image();
        ok = image && writeFileAtomically(target + name + projectExtension, *image);
    }
    ok = ok && copyPageFiles(source, target) && copyPictures(source, target);
    errorMsg().visa(ok ? kErrorProjectCopied : kErrorProjectNotCopied);
    if (!ok)
        return false;
    return open_projekt(target, name, false);
}

bool projekt_ask_save_changes(bool ask)
{
    bool result = true;
    if (ask && !doc().projectFolder.isEmpty() && doc().modified) {
        TeMessage& question = eMessage();
        question.questionNr = kQuestionSaveChanges;
        question.visashowmodal();
        if (question.svar == 1)
            result = save_projekt(false);
        else if (question.svar == 3)
            result = false;
    }
    return result;
}

void close_document()
{
    // A close with nothing open (the first step of every open) frees nothing worth giving back.
    const bool somethingOpen = !doc().projectFolder.isEmpty() || !openSymbibPath.isEmpty();
    // 1-2: no archive timer from here on; the archive on close when the settings ask for it.
    stop_archive_timer();
    if (!doc().projectFolder.isEmpty() && programSettings().computerSetting.arkivera_projektVidAvslut)
        auto_archive_projekt(true);
    // 3: the modified state is dropped without a save, Save disabled.
    projektChanged(false);
    // 4-5: the locks of the project and of a library open for editing.
    remove_lock_file();
    if (!openSymbibPath.isEmpty()) {
        const QFileInfo library(openSymbibPath);
        container_put_inUse(0, library.absolutePath() + QLatin1Char('/'), library.completeBaseName());
        symbib_release_edit_lock();
    }
    // The last write of the project or library is done: its folder is let go.
    releaseWriteAnchor();
    // 6: log, project tree and page view.
    sessionServices().resetCheckLog();
    sessionServices().clearProjectTree();
    sessionServices().closePageView();
    // 7-9: nothing open: the document starts afresh (its store, settings, open page and slot
    // map with it), and no library languages.
    doc().replaceWithFresh();
    openSymbibPath.clear();
    // The symbol editor's object went with the library: nothing is left to store.
    openSymbibObjectType = 0;
    symbolEditChanged = false;
    for (auto& languages : symbibLang)
        languages.fill(0);
    // 10: the work files of the copy buffers and the undo list; no step of this document can
    // be undone or redone in the next.
    forget_undoList();
    programSettings().workFileE2 = programSettings().programFolder + QStringLiteral("temp.e2");
    programSettings().workFileE3 = programSettings().programFolder + QStringLiteral("temp.e3");
    // 11: the window follows (favourite-symbol hints, caption, menus of no document).
    doc().announceClosed();
    // What the project held is freed now, the rows of its lists and the memory its saves wrote
    // the project file in with it; the system gets it back, not only the next project.
    release_lista_tables();
    release_project_file_image();
    // It gets it once the command that closed has returned, and not while an open runs: an
    // open (another project, or this one again) fills the freed memory again instead of mapping
    // it afresh page by page, a page fault for every 4 KiB it reads, and gives back the rest
    // at its end.
    if (somethingOpen)
        giveBackAfterCommand();
}

FreedMemoryKept::FreedMemoryKept()
{
    ++freedMemoryKeepers;
}

FreedMemoryKept::~FreedMemoryKept()
{
    if (--freedMemoryKeepers == 0 && freedMemoryWaiting)
        giveBackAfterCommand();
}
