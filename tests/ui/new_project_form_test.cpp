// The new-project dialog: Enter creates the project the fields name, Escape cancels; a Standard
// library asked for that cannot be linked stops the create before anything is made.
#include "model/column_store.h"
#include "model/program_settings.h"
#include "support/recorded_messages.h"
#include "ui/shell/new_project_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

class NewProjectForm : public ::testing::Test
{
protected:
    void SetUp() override { clear_project_lists(); }
    void TearDown() override { clear_project_lists(); }
    QTemporaryDir dir;
    ScopedMessageWindows messages;
};

} // namespace

TEST_F(NewProjectForm, DialogCreatesOnEnterAndCancelsOnEscape)
{
    TnewProject& form = newProject();
    form.bibliotek->setText(dir.path());
    form.newProj->setText("ByKey");
    form.copyProject->clear();
    form.setResult(0);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&form, &escape);
    EXPECT_EQ(form.result(), 2);
    EXPECT_FALSE(QDir(dir.filePath("ByKey")).exists());
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&form, &enter);
    EXPECT_EQ(form.result(), 1);
    EXPECT_TRUE(QDir(dir.filePath("ByKey/Data")).exists());
}

TEST_F(NewProjectForm, AStandardLibraryThatIsNotThereStopsTheCreateBeforeAnythingIsMade)
{
    const QString libraries = programSettings().databaseFolder;
    programSettings().databaseFolder = dir.path() + QStringLiteral("/Database/"); // holds no library
    TnewProject& form = newProject();
    form.bibliotek->setText(dir.path());
    form.newProj->setText("Without");
    form.copyProject->clear();
    form.standardLibrary->setChecked(true);
    form.setResult(0);

    form.skapaClick();

    EXPECT_EQ(form.result(), 0); // the dialog stays open
    EXPECT_EQ(messages.errors, QList<int> { 542 }); // no library at that path
    EXPECT_FALSE(QDir(dir.filePath("Without")).exists());
    form.standardLibrary->setChecked(false);
    programSettings().databaseFolder = libraries;
}

// Create with no name (or blanks only) says why nothing was created and leaves the dialog open.
TEST_F(NewProjectForm, CreateWithoutANameSaysSoAndStaysOpen)
{
    TnewProject& form = newProject();
    form.bibliotek->setText(dir.path());
    form.copyProject->clear();
    for (const char* name : { "", "   " }) {
        SCOPED_TRACE(name);
        messages.errors.clear();
        form.newProj->setText(QString::fromLatin1(name));
        form.setResult(0);
        form.skapa->click();
        EXPECT_EQ(form.result(), 0);
        EXPECT_EQ(messages.errors, QList<int> { 283 });
        EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
}
