// The file menu's project commands end to end: a new project is created, saved, closed,
// opened again from the recent files and archived.
#include "formats/project_archive.h"
#include "model/column_store.h"
#include "model/e_global.h"
#include "model/program_settings.h"
#include "model/project_document.h"
#include "platform/byte_stream.h"
#include "session/project_session.h"
#include "session/recent_files.h"
#include "ui/error_window.h"
#include "ui/message_windows.h"
#include "ui/modal_runner.h"
#include "ui/shell/main_form_timers.h"
#include "ui/shell/menu_commands.h"
#include "ui/shell/new_project_form.h"
#include "ui/shell/open_document_ui.h"
#include "ui/shell/project_archive_form.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class MenuCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installMessageWindows();
        QDir(programDir.path()).mkpath("Temp");
        set_program_folders(programDir.path());
        programSettings().computerSetting.arkivera_projektVidAvslut = false;
        programSettings().computerSetting.keep_archive_files_in_folder = 0;
        // The window follows the document as start-up connects it: an open project goes to
        // the recent files.
        follow_open_document(&following);
    }
    void TearDown() override
    {
        close_document();
        clear_project_lists();
        set_program_folders(QString());
    }
    QTemporaryDir programDir;
    QTemporaryDir projects;
    QObject following; // the connections end with the test
};

} // namespace

TEST_F(MenuCommands, NewProjectSaveCloseReopenAndArchive)
{
    std::vector<QString> shown; // the dialogs and messages in their order
    ScopedModalHandler handler([&](QDialog& d) {
        shown.push_back(d.objectName());
        if (auto* form = qobject_cast<TnewProject*>(&d)) {
            form->bibliotek->setText(projects.path());
            form->newProj->setText("Line 3");
            form->skapaClick();
            return form->result();
        }
        if (auto* form = qobject_cast<TformArkivera*>(&d)) {
            form->sb_med->setChecked(false);
            return 1;
        }
        if (qobject_cast<ErrorWindow*>(&d))
            shown.back() += QString::number(errorMsg().shownNr);
        return 2; // any other dialog is cancelled
    });

    project_new();
    const QString folder = projects.filePath("Line 3/");
    const QString projectFile = folder + "Line 3.qlp";
    ASSERT_TRUE(QFile::exists(projectFile));
    EXPECT_EQ(doc().projectSetting.nuBibliotek, folder);
    EXPECT_FALSE(doc().projectFolder.isEmpty());
    const qint32 projID = doc().projectSetting.projID;

    doc().projectSetting.save_option_minutes = 7; // a change the save must keep
    projektChanged(true);
    menu_sparaClick();
    EXPECT_FALSE(doc().modified);
    close_document();
    EXPECT_TRUE(doc().projectFolder.isEmpty());

    const QList<RecentFile> recent = recent_files_to_show();
    ASSERT_FALSE(recent.isEmpty());
    EXPECT_EQ(recent.front().path(), projectFile);
    open_file_by_name(recent.front().path());
    ASSERT_FALSE(doc().projectFolder.isEmpty());
    EXPECT_EQ(doc().projectSetting.projID, projID);
    EXPECT_EQ(doc().projectSetting.save_option_minutes, 7);

    mnu_Arkivera();
    const QStringList archives = QDir(folder + "qlaOutput").entryList({ "*.qla" }, QDir::Files);
    ASSERT_EQ(archives.size(), 1);
    const QByteArray archive = readAll(folder + "qlaOutput/" + archives.front());
    const QByteArray project = readAll(projectFile);

    ByteWriter expected;
    for (quint8 b : { 123, 2, 3, 2, 0 }) // "{", version 2.3.2, no libraries
        expected.writeU8(b);
    expected.writeString16("Line 3");
    expected.writeI32(qint32(project.size()));
    expected.writeBytes(project);
    expected.writeU8(120);
    expected.writeI32(0); // no pages
    expected.writeBool(false); // no undo files
    expected.writeU8(203);
    expected.writeU8(247); // no pictures
    expected.writeI32(346224);
    EXPECT_EQ(archive.toHex().toStdString(), expected.data().toHex().toStdString());
    // Nothing else was asked or reported along the way; the archive reports itself.
    EXPECT_EQ(shown, std::vector<QString>({ "newProject", "formArkivera", "errorMsg53" }));
}
