// The restore dialog and the Restore command.
#include "ui/shell/project_restore_form.h"

#include "formats/archive_restore.h"
#include "formats/project_archive.h"
#include "model/e_global.h"
#include "model/file_helpers.h"
#include "model/language_texts.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "model/question_service.h"
#include "platform/pending_events.h"
#include "session/project_restore.h"
#include "session/project_session.h"
#include "ui/first_use_form.h"
#include "ui/form_base.h"
#include "ui/main_window_widget.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/project_commands.h"
#include "ui/shell/ui_language.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace
{

constexpr int kRestoreOpenTitle = 44;
constexpr int kArchiveFilter = 16;
// A save, autosave or automatic archive that is still running gets this long to end.
constexpr qint64 kSaveWaitMs = 10000;

QString text(int n)
{
    return lang_get_text(n, programSettings().languageIndex);
}

// The folder the dialog starts in: the one that holds the open project's folder, else home.
QString startFolder()
{
    // A restore makes a new project folder: never inside the open project's own folder.
    if (!doc().projectFolder.isEmpty() && !doc().projectSetting.nuBibliotek.isEmpty())
        return QFileInfo(QDir::cleanPath(doc().projectSetting.nuBibliotek)).absolutePath();
    return last_dialog_folder(DialogFolder::Open);
}

// The folder the archive is chosen in: the open project's archive folder, where its archives
// are written, when it exists; else the restore's start folder.
QString archiveFolder()
{
    if (!doc().projectFolder.isEmpty() && !doc().projectSetting.nuBibliotek.isEmpty()) {
        const QFileInfo archives(QFileInfo(archive_file_name()).absolutePath());
        if (archives.isDir())
            return archives.absoluteFilePath();
    }
    return startFolder();
}

bool waitForSave()
{
    QElapsedTimer waited;
    waited.start();
    while (doc().saveInProgress) {
        if (waited.elapsed() > kSaveWaitMs)
            return false;
        processPendingEvents();
        QThread::msleep(50);
    }
    return true;
}

} // namespace

TformRestore::TformRestore(QWidget* parent)
    : FormBase(parent)
{
    asksBeforeDiscarding = false; // a choice or a run: Cancel loses no work
    setObjectName(QStringLiteral("formRestore"));
    setButtonNames(QStringLiteral("ok"), QStringLiteral("av"), QStringLiteral("hlp"));
    helpContext = 132;
    m0 = new QLabel(this);
    m0->setObjectName(QStringLiteral("m0"));
    bibliotek = new QLineEdit(this);
    bibliotek->setObjectName(QStringLiteral("bibliotek"));
    browse = new QPushButton(QStringLiteral("..."), this);
    browse->setObjectName(QStringLiteral("browse"));
    browse->setAutoDefault(false);
    auto* folderRow = new QHBoxLayout;
    folderRow->addWidget(bibliotek, 1);
    folderRow->addWidget(browse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m0);
    layout->addLayout(folderRow);
    layout->addLayout(buttonRow());
    setMinimumWidth(460);
    connect(browse, &QPushButton::clicked, this, &TformRestore::browseClick);
    applyTexts();
    register_ui_language_window(
        QStringLiteral("TformRestore"), this, [this](const UiTexts&) { applyTexts(); });
}

void TformRestore::applyTexts()
{
    setWindowTitle(text(4260));
    m0->setText(text(4261));
    applyButtonTexts();
}

void TformRestore::browseClick()
{
    QFileDialog dialog(this, text(4260), bibliotek->text());
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    const QString folder = run_file_dialog(dialog);
    if (!folder.isEmpty())
        bibliotek->setText(QDir::toNativeSeparators(folder));
}

namespace
{
FirstUseForm<TformRestore>& formRestoreHolder()
{
    static FirstUseForm<TformRestore> form;
    return form;
}
} // namespace

TformRestore& formRestore()
{
    return formRestoreHolder().get();
}

void destroyFormRestore()
{
    formRestoreHolder().destroy();
}

void restore_projekt()
{
    QFileDialog dialog(mainWindowWidget(), text(kRestoreOpenTitle));
    dialog.setNameFilter(file_dialog_filter(kArchiveFilter, archiveExtension));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(archiveFolder());
    const QString archive = run_file_dialog(dialog);
    if (archive.isEmpty())
        return;
    // A file that is no archive ends the command without a word.
    if (!read_archive_version(archive))
        return;
    TformRestore& form = formRestore();
    form.applyTexts();
    if (form.bibliotek->text().isEmpty())
        form.bibliotek->setText(QDir::toNativeSeparators(startFolder()));
    QString projectPath;
    RestoreResult result = RestoreResult::FolderRefused;
    // A directory where the project's folder cannot be made (one of its name is there already,
    // or the directory is missing) has been named by error 52: the form asks for another
    // directory, the archive staying chosen.
    while (result == RestoreResult::FolderRefused) {
        if (show_dialog_centred(form) != 1 || form.bibliotek->text().trimmed().isEmpty())
            return;
        if (!waitForSave())
            return;
        const SaveInProgressScope saving;
        result = restore_archive_file(
            archive, QDir::fromNativeSeparators(form.bibliotek->text().trimmed()), projectPath);
    }
    if (result != RestoreResult::Restored || projectPath.isEmpty())
        return;
    TeMessage& question = eMessage();
    question.questionNr = kOpenRestoredQuestion;
    question.visashowmodal();
    if (question.svar != 1 || !projekt_ask_save_changes(true))
        return;
    QString name, folder, extension;
    if (split_file_path(projectPath, name, folder, extension) == fileKind_project)
        open_projekt(folder, name, false);
}
