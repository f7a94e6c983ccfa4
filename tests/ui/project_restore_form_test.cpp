// The Restore command as a user runs it: the archive picked in the file dialog, the folder typed
// into the restore dialog, the question to open the restored project.
#include "formats/project_archive.h"
#include "model/project_document.h"
#include "session/project_restore.h"
#include "session/project_session.h"
#include "support/project_session_fixture.h"
#include "support/recording_session_services.h"
#include "ui/modal_runner.h"
#include "ui/shell/project_restore_form.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace
{

class RestoreCommand : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString folder = f.createProject(QStringLiteral("Demo"));
        ASSERT_FALSE(folder.isEmpty());
        ASSERT_TRUE(open_projekt(folder, QStringLiteral("Demo"), false));
        archive = f.root() + QStringLiteral("/Demo.qla");
        ASSERT_TRUE(write_project_archive(archive, false, false));
        close_document();
        target = f.root() + QStringLiteral("/restored");
        ASSERT_TRUE(QDir().mkpath(target));
    }

    // Picks `picked` in the file dialog and answers the restore dialog with `answer` after
    // typing the target folder; records the dialogs shown.
    ModalRunner::Handler user(const QString& picked, int answer)
    {
        return [=, this](QDialog& dialog) {
            shown << dialog.objectName();
            if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
                files->selectFile(picked);
                return 1;
            }
            if (auto* form = qobject_cast<TformRestore*>(&dialog)) {
                form->bibliotek->setText(QDir::toNativeSeparators(target));
                return answer;
            }
            return 2;
        };
    }

    ProjectSessionFixture f;
    RecordingSessionServices services;
    QString archive;
    QString target;
    QStringList shown;
};

} // namespace

TEST_F(RestoreCommand, RestoresIntoTheChosenFolderAndOpensOnYes)
{
    ScopedModalHandler modal(user(archive, 1));
    f.questionAnswer = 1;
    restore_projekt();
    EXPECT_EQ(shown, (QStringList { QStringLiteral("QFileDialog"), QStringLiteral("formRestore") }));
    EXPECT_EQ(f.shown.questions, QList<int> { kOpenRestoredQuestion });
    EXPECT_TRUE(f.shown.errors.isEmpty());
    EXPECT_EQ(doc().projectSetting.nuBibliotek, target + QStringLiteral("/Demo/"));
    EXPECT_FALSE(doc().saveInProgress);
}

TEST_F(RestoreCommand, ACancelledDialogOrAFileThatIsNoArchiveDoesNothing)
{
    {
        ScopedModalHandler modal(user(archive, 2));
        restore_projekt();
    }
    const QString other = f.root() + QStringLiteral("/other.txt");
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text");
    file.close();
    {
        ScopedModalHandler modal(user(other, 1));
        restore_projekt();
    }
    // The restore dialog was shown for the archive only; nothing was asked or written.
    EXPECT_EQ(shown.count(QStringLiteral("formRestore")), 1);
    EXPECT_TRUE(QDir(target).isEmpty());
    EXPECT_TRUE(f.shown.questions.isEmpty());
    EXPECT_TRUE(f.shown.errors.isEmpty());
}

// A folder where the project's folder cannot be made (the project is there already, or the
// typed folder is missing) is named by error 52 and the dialog comes again for another folder,
// the archive staying chosen; the second folder restores.
TEST_F(RestoreCommand, ARefusedFolderAsksForAnotherWithTheArchiveKept)
{
    ASSERT_TRUE(QDir().mkpath(target + QStringLiteral("/Demo")));
    const QString fresh = f.root() + QStringLiteral("/fresh");
    const QStringList folders = { target, f.root() + QStringLiteral("/none/deeper"), fresh };
    int files = 0;
    int forms = 0;
    ScopedModalHandler modal([&](QDialog& dialog) {
        if (auto* picker = qobject_cast<QFileDialog*>(&dialog)) {
            ++files;
            picker->selectFile(archive);
            return 1;
        }
        if (auto* form = qobject_cast<TformRestore*>(&dialog)) {
            form->bibliotek->setText(QDir::toNativeSeparators(folders.value(forms++)));
            return 1;
        }
        return 2;
    });
    ASSERT_TRUE(QDir().mkpath(fresh));
    f.questionAnswer = 2;
    restore_projekt();
    EXPECT_EQ(files, 1);
    EXPECT_EQ(forms, 3);
    EXPECT_EQ(f.shown.errors, (QList<int> { kArchiveRestoreError, kArchiveRestoreError }));
    EXPECT_EQ(f.shown.questions, QList<int> { kOpenRestoredQuestion });
    EXPECT_TRUE(QFile::exists(fresh + QStringLiteral("/Demo/Demo.qlp")));
    EXPECT_TRUE(QDir(target + QStringLiteral("/Demo")).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(f.root() + QStringLiteral("/none")));
    formRestore().bibliotek->clear();
}

// The archive is chosen where the open project's archives are written; the target offered is the
// folder that holds the open project's folder, where a restored project sits beside it, not the
// project's own folder.
TEST_F(RestoreCommand, OffersTheFolderBesideTheOpenProject)
{
    ASSERT_TRUE(open_projekt(f.root() + QStringLiteral("/Demo/"), QStringLiteral("Demo"), false));
    ASSERT_TRUE(QDir().mkpath(f.root() + QStringLiteral("/Demo/qlaOutput")));
    formRestore().bibliotek->clear();
    QString offered;
    QString archivesShown;
    ScopedModalHandler modal([&](QDialog& dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(&dialog)) {
            archivesShown = files->directory().absolutePath();
            files->selectFile(archive);
            return 1;
        }
        if (auto* form = qobject_cast<TformRestore*>(&dialog))
            offered = QDir::fromNativeSeparators(form->bibliotek->text());
        return 2;
    });
    restore_projekt();
    EXPECT_EQ(QDir::cleanPath(archivesShown), QDir::cleanPath(f.root() + QStringLiteral("/Demo/qlaOutput")));
    EXPECT_EQ(QDir::cleanPath(offered), QDir::cleanPath(f.root()));
    formRestore().bibliotek->clear();
}

TEST_F(RestoreCommand, TheDialogAnswersEnterAndEscape)
{
    TformRestore& form = formRestore();
    for (const auto& [key, result] : { std::pair { Qt::Key_Return, 1 }, { Qt::Key_Escape, 2 } }) {
        form.setResult(0);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&form, &press);
        EXPECT_EQ(form.result(), result);
    }
}
